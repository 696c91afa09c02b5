// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The save dialog with a choice under the file name (Export Picture's colours): the real file
// dialog shows the choice's items, starts at the one asked for, and hands back the one chosen.
#include "platform/seam.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(SaveChoice, TheRealDialogShowsTheChoiceAndGivesBackTheOneChosen) {
    QTemporaryDir dir;
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Export Picture");
    request.startFolder = dir.path();
    request.nameFilters = {QStringLiteral("PNG Images (*.png)")};
    request.choiceLabel = QStringLiteral("Colours:");
    request.choices = {QStringLiteral("Black on white"), QStringLiteral("Dark")};
    int chosen = 0;
    request.chosen = &chosen;
    QStringList shown;
    QString label;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        auto* combo = dlg->findChild<QComboBox*>(QStringLiteral("fileDialogChoice"));
        ASSERT_TRUE(combo);
        for (int i = 0; i < combo->count(); ++i)
            shown.append(combo->itemText(i));
        for (QLabel* l : dlg->findChildren<QLabel*>())
            if (l->buddy() == combo) label = l->text();
        EXPECT_EQ(combo->currentIndex(), 0);
        combo->setCurrentIndex(1);
        dlg->selectFile(dir.filePath(QStringLiteral("dark.png")));
        QMetaObject::invokeMethod(dlg, "accept"); // the Save button's slot
    });
    const QString path = platform::GetSaveFileName(request);
    EXPECT_EQ(shown, request.choices);
    EXPECT_EQ(label, QStringLiteral("Colours:"));
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(path.endsWith(QStringLiteral("dark.png"))) << path.toStdString();
}

} // namespace
