// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Icons by theme name: the desktop's theme wins where it has the name, our own picture stands in
// where it has not, and every button of the command table has a picture of ours to fall back on.
#include "shell/command_table.h"
#include "shell/theme_icon.h"
#include "theme/contrast.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace {

QImage Picture(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// More than one colour in the square: an empty or failed rendering, like a solid theme picture,
// has one.
bool HasDrawing(const QImage& image) {
    QColor first = image.pixelColor(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != first) return true;
    return false;
}

TEST(ThemeIconTest, EveryButtonHasOurPictureAtTheSizesItIsDrawnFor) {
    for (const cmd::CommandInfo& info : cmd::Commands()) {
        if (!info.icon || info.toolbarPlace == 0) continue;
        const QString path = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(info.icon));
        ASSERT_TRUE(QFile::exists(path)) << info.icon;
        for (int size : {16, 22, 32}) {
            const QImage image = Picture(QIcon(path), size);
            EXPECT_EQ(image.size(), QSize(size, size)) << info.icon;
            EXPECT_TRUE(HasDrawing(image)) << info.icon << " at " << size;
        }
    }
}

// Our pictures have a light outline under their dark lines, so that on a dark toolbar as on a
// light one a good part of each stands out at 3:1 or more from the toolbar (contrast ratio of the
// accessibility guidelines).
TEST(ThemeIconTest, OurPicturesStandOutOnDarkAndLightToolbars) {
    const QColor dark(0x35, 0x35, 0x35); // the dark Fusion palette's buttons
    const QColor light(0xEF, 0xEF, 0xEF); // Fusion's light ones
    for (const cmd::CommandInfo& info : cmd::Commands()) {
        if (!info.icon || info.toolbarPlace == 0) continue;
        const QIcon icon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(info.icon)));
        for (const QColor& toolbar : {dark, light}) {
            QImage image(16, 16, QImage::Format_RGB32);
            image.fill(toolbar);
            QPainter painter(&image);
            icon.paint(&painter, image.rect());
            painter.end();
            int standingOut = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (theme::ContrastRatio(image.pixelColor(x, y), toolbar) >= theme::kMinContrast)
                        ++standingOut;
            EXPECT_GE(standingOut, 24) << info.icon << " on " << toolbar.name().toStdString();
        }
    }
}

// A theme with a solid red document-new and, as hicolor has once Korvel is installed, the
// application icon korvel in solid blue: the theme's picture is used for the names it has, ours for
// the others, also where a name's dash-shortened prefix (btree-lock, btree) is no icon of the theme.
TEST(ThemeIconTest, TheThemeWinsWhereItHasTheName) {
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    const QDir root(themes.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("solid/16x16/actions")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("solid/16x16/apps")));
    QFile index(root.filePath(QStringLiteral("solid/index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=solid\nDirectories=16x16/actions,16x16/apps\n\n"
                "[16x16/actions]\nSize=16\nContext=Actions\nType=Fixed\n\n"
                "[16x16/apps]\nSize=16\nContext=Applications\nType=Fixed\n");
    index.close();
    for (const auto& [file, colour] : {std::pair{"actions/document-new.png", Qt::red},
                                       std::pair{"apps/korvel.png", Qt::blue}}) {
        QImage solid(16, 16, QImage::Format_ARGB32);
        solid.fill(colour);
        ASSERT_TRUE(solid.save(root.filePath(QStringLiteral("solid/16x16/") + QLatin1String(file))));
    }

    const QStringList savedPaths = QIcon::themeSearchPaths();
    const QString savedTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("solid"));

    const QImage themed = Picture(ThemeIcon(QStringLiteral("document-new")), 16);
    QStringList notOurs;
    for (const cmd::CommandInfo& info : cmd::Commands()) {
        if (!info.icon || QString::fromLatin1(info.icon) == u"document-new") continue;
        const QString name = QString::fromLatin1(info.icon);
        const QImage shown = Picture(ThemeIcon(name), 16);
        if (shown != Picture(QIcon(QStringLiteral(":/icons/%1.svg").arg(name)), 16))
            notOurs.append(name);
    }

    QIcon::setThemeName(savedTheme);
    QIcon::setThemeSearchPaths(savedPaths);

    EXPECT_EQ(themed.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_FALSE(HasDrawing(themed));
    EXPECT_TRUE(notOurs.isEmpty()) << notOurs.join(u' ').toStdString();
}

} // namespace
