// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture keeps its contrast whatever the palette: painted with the colours of Fusion's light
// palette, of our dark Fusion palette and of the high-contrast one, every colour that the frames,
// links, separation lines, key digits and the two marks leave on the paper has at least 3:1
// against it, measured on the painted pixels. Files: black on white unless dark is asked for.
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_int.h"
#include "scripted_seam.h"
#include "theme/contrast.h"
#include "theme/palettes.h"
#include "theme/picture_colours.h"
#include "view/picture_writer.h"
#include "view/tree_painter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using theme::ContrastRatio;
using theme::PictureColours;

class Contrast : public ::testing::Test {
protected:
    Contrast() {
        EXPECT_TRUE(m_doc.NewTree(1, 1, 0));
        for (std::uint32_t v : {40, 20, 60, 10, 30, 50, 70, 55}) {
            static_cast<CNodInt*>(m_doc.m_pNod)->m_dwValue = v;
            m_doc.m_bAsk = 0;
            m_doc.OnCmdMsg(cmd::ID_BTREE_INSERT);
        }
        m_found = std::make_unique<CNodInt>(30u);
    }

    // The tree with its current page and the found key marked, on `colours`' paper.
    QImage Paint(const PictureColours& colours) {
        TreePainter painter;
        painter.m_colours = colours;
        painter.m_bMarkTopPage = true;
        painter.m_pFound = m_found.get();
        m_doc.m_pTree->RootLevel();
        unsigned w = 0, h = 0;
        EXPECT_NE(painter.Layout(*m_doc.m_pTree, w, h), 0u);
        QImage image(QSize(int(w) + 20, int(h) + 20), QImage::Format_RGB32);
        image.fill(colours.paper);
        QPainter p(&image);
        TreePainter::SelectDefaults(p);
        painter.DrawTree(p, m_doc.m_pTree, m_doc.m_pNod, {});
        return image;
    }

    testing_seam::ScriptedSeam m_seam;
    CKorvelDoc m_doc;
    std::unique_ptr<CNodInt> m_found;
};

// How many pixels each colour of `image` has.
std::map<QRgb, int> histogram(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return counts;
}

// Every colour of the lines, frames, marks and digit cores has a hundred pixels or more in this
// picture; the blends that antialiased digits leave at their edges have a few dozen at most
// each, and are no colour of the picture.
constexpr int kDrawnPixels = 80;

// `least`: how many colours at the fewest the picture paints (its ink, its marks).
void expectLegible(const QImage& image, const QColor& paper, const char* palette, int least) {
    int colours = 0;
    for (const auto& [rgb, count] : histogram(image)) {
        if (count < kDrawnPixels || QColor(rgb) == paper) continue;
        ++colours;
        EXPECT_GE(ContrastRatio(QColor(rgb), paper), theme::kMinContrast)
            << palette << ": " << QColor(rgb).name().toStdString() << " on "
            << paper.name().toStdString() << ", " << count << " pixels";
    }
    EXPECT_GE(colours, least) << palette << ": not all of ink and marks painted";
}

TEST_F(Contrast, EveryPaintedColourHasThreeToOneInEachPalette) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    const struct {
        const char* name;
        QPalette palette;
    } palettes[] = {
        {"Fusion light", fusion->standardPalette()},
        {"Fusion dark", theme::DarkFusionPalette()},
        {"high contrast", theme::HighContrastPalette()},
    };
    for (const auto& row : palettes) {
        const PictureColours colours = PictureColours::FromPalette(row.palette);
        const QImage image = Paint(colours);
        expectLegible(image, colours.paper, row.name, 3);
        EXPECT_EQ(histogram(image).count(colours.topPage.rgb()), 1u) << row.name;
        EXPECT_EQ(histogram(image).count(colours.found.rgb()), 1u) << row.name;
    }
}

// A B+ tree's leaf chain: a grey between ink and paper, legible on light and dark paper alike.
TEST_F(Contrast, TheLeafChainHasThreeToOneOnEveryPaper) {
    for (const PictureColours& colours : {PictureColours::Light(), PictureColours::Dark(),
                                          PictureColours::FromPalette(theme::HighContrastPalette())}) {
        const theme::PaintingWith painting(colours);
        EXPECT_GE(ContrastRatio(TreePainter::ChainColour(), colours.paper), theme::kMinContrast)
            << TreePainter::ChainColour().name().toStdString() << " on "
            << colours.paper.name().toStdString();
    }
}

TEST_F(Contrast, LinksOfTheBreadcrumbStayLegible) {
    QPalette palette = theme::DarkFusionPalette();
    palette.setColor(QPalette::Link, QColor(0x00, 0x00, 0xFF)); // a theme that forgot its links
    EXPECT_GE(ContrastRatio(theme::LegibleLink(palette), palette.color(QPalette::Window)),
              theme::kMinContrast);
    EXPECT_EQ(theme::LegibleLink(theme::DarkFusionPalette()), QColor(0x56, 0xB4, 0xE9));
}

TEST_F(Contrast, FilesAreBlackOnWhiteWhateverTheDesktopUnlessDarkIsAsked) {
    QTemporaryDir dir;
    const QPalette desktop = QGuiApplication::palette();
    QGuiApplication::setPalette(theme::DarkFusionPalette()); // the desktop is dark
    const auto write = [&](const char* name, std::optional<PictureColours> colours) {
        TreePainter painter;
        painter.m_colours = colours;
        m_doc.m_pTree->RootLevel();
        unsigned w = 0, h = 0;
        EXPECT_NE(painter.Layout(*m_doc.m_pTree, w, h), 0u);
        const QString path = dir.filePath(QString::fromLatin1(name));
        QString message;
        EXPECT_EQ(view::WritePicture(painter, m_doc, QRect(0, 0, int(w), int(h) + 10), 1.0, path,
                                     &message),
                  1)
            << message.toStdString();
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    };
    const QImage plain = write("plain.png", std::nullopt);
    const QImage dark = write("dark.png", PictureColours::Dark());
    QGuiApplication::setPalette(desktop);
    EXPECT_EQ(QColor(plain.pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(histogram(plain).count(QColor(Qt::black).rgb()), 1u) << "black lines and digits";
    EXPECT_EQ(QColor(dark.pixel(0, 0)), PictureColours::Dark().paper);
    expectLegible(dark, PictureColours::Dark().paper, "dark file", 1);
}

} // namespace
