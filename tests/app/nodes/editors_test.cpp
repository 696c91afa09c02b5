// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The key editors: the "Positive number" dialog, the random-nodes dialog, the colour chooser and
// the file-open dialogs, driven through the seam.
#include "nodes/nod_bmp.h"
#include "nodes/nod_color.h"
#include "nodes/nod_int.h"
#include "scripted_seam.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using testing_seam::Ctl;
using testing_seam::ScriptedSeam;

// Opens the key editors with scripted answers and checks the texts shown, the values stored and
// the results returned. Each test creates the seam first, queues a dialog handler or an answer,
// and only then calls Edit() or AskRandom(), which uses it up. Edit() returns 1 when a value was
// taken and 0 when it was not, in which case the key keeps its old value. After AskRandom() on a
// picture key, NextRandom() steps through the chosen files until it returns 0. Messages and
// requests recorded by the seam are examined last.
TEST(PositiveDialog, ShowsItsTextsAndOpensOnZero) {
    ScriptedSeam seam;
    seam.ExpectModal([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Positive number");
        ASSERT_TRUE(Ctl<QLineEdit>(d, 1013));
        EXPECT_EQ(Ctl<QLineEdit>(d, 1013)->text(), "0");
        EXPECT_EQ(Ctl<QAbstractButton>(d, 1)->text(), "O&K");
        EXPECT_EQ(Ctl<QAbstractButton>(d, 2)->text(), "&Cancel");
        Ctl<QAbstractButton>(d, 2)->click();
    });
    CNodInt node(33);
    // The field opened on 0 although the key held 33, so the dialog does not start from the key's
    // value; cancelling must still leave 33.
    EXPECT_EQ(node.Edit(), 0);
    EXPECT_EQ(node.m_dwValue, 33u);
}

// `value` is compared only for accepted input; the rejected cases carry a 0 that is not looked at,
// because the key then keeps 33.
struct NumberCase {
    const char* name;
    const char* text;
    const char* message; // null: accepted
    std::uint32_t value;
};

class PositiveDialogInput : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PositiveDialogInput, AcceptsOnlyOneTo4294967295) {
    const NumberCase& c = GetParam();
    ScriptedSeam seam;
    seam.ExpectModal([&](QDialog& d) {
        Ctl<QLineEdit>(d, 1013)->setText(c.text);
        Ctl<QAbstractButton>(d, 1)->click();
        // A refused text leaves the dialog open after OK, and Edit() would not return until it
        // closes. An accepted one has already closed it, so Cancel is skipped.
        if (d.isVisible()) Ctl<QAbstractButton>(d, 2)->click();
    });
    CNodInt node(33);
    EXPECT_EQ(node.Edit(), c.message ? 0 : 1);
    EXPECT_EQ(node.m_dwValue, c.message ? 33u : c.value);
    if (c.message) {
        ASSERT_EQ(seam.Messages().size(), 1u);
        EXPECT_EQ(seam.Messages()[0].text, c.message);
    } else {
        EXPECT_TRUE(seam.Messages().empty());
    }
}

// Zero is a number outside the range and gets the range message. 4294967296 is one more than 32
// bits can hold and gets the same message as letters or an empty field.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PositiveDialogInput,
    ::testing::Values(NumberCase{"one", "1", nullptr, 1},
                      NumberCase{"largest", "4294967295", nullptr, 4294967295u},
                      NumberCase{"zero", "0", "Please enter an integer between 1 and 4294967295.",
                                 0},
                      NumberCase{"empty", "", "Please enter a positive integer.", 0},
                      NumberCase{"letters", "x1", "Please enter a positive integer.", 0},
                      NumberCase{"tooLarge", "4294967296", "Please enter a positive integer.", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RandomDialog, ShowsItsTextsAndPresets) {
    ScriptedSeam seam;
    seam.ExpectModal([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "After this enter min & MAX");
        EXPECT_EQ(Ctl<QLineEdit>(d, 1035)->text(), "10");
        EXPECT_EQ(Ctl<QAbstractButton>(d, 1037)->text(), "Do&n't set limits");
        EXPECT_EQ(Ctl<QAbstractButton>(d, 1038)->text(), "Set and &leave'em");
        EXPECT_EQ(Ctl<QAbstractButton>(d, 1039)->text(), "Set and &erase'em");
        EXPECT_TRUE(Ctl<QAbstractButton>(d, 1038)->isChecked());
        EXPECT_FALSE(Ctl<QAbstractButton>(d, 1037)->isChecked());
        EXPECT_EQ(Ctl<QAbstractButton>(d, 1)->text(), "OK");
        EXPECT_EQ(Ctl<QAbstractButton>(d, 2)->text(), "Cancel");
        // The label is looked up by its text among all labels, not by a control number.
        bool labelled = false;
        for (const QLabel* label : d.findChildren<QLabel*>())
            labelled |= label->text() == "No of random nodes";
        EXPECT_TRUE(labelled);
        // A count that is no number keeps the dialog open.
        Ctl<QLineEdit>(d, 1035)->setText("");
        // OK on an empty count gives the one message expected below and keeps the dialog open for
        // a second try with 2.
        Ctl<QAbstractButton>(d, 1)->click();
        EXPECT_TRUE(d.isVisible());
        Ctl<QLineEdit>(d, 1035)->setText("2");
        // Moves the choice away from the preset 1038, so that the mode 0 read below shows that the
        // click was taken over.
        Ctl<QAbstractButton>(d, 1037)->click();
        Ctl<QAbstractButton>(d, 1)->click();
    });
    CNodInt node(4);
    EXPECT_EQ(node.AskRandom(), 2u);
    EXPECT_EQ(node.LimitsMode(), 0);
    ASSERT_EQ(seam.Messages().size(), 1u);
    EXPECT_EQ(seam.Messages()[0].text, "Please enter a positive integer.");
}

TEST(ColorEditor, StartsFromBlackWithTheProgramsCustomColours) {
    ScriptedSeam seam;
    // Red, as the lowest byte holds the red part. The chooser is still expected to open on black,
    // not on this colour.
    CNodColor node(0x0000FF);
    // No colour stands for a cancelled chooser.
    seam.AnswerColor(std::nullopt);
    EXPECT_EQ(node.Edit(), 0);
    EXPECT_EQ(node.m_color, 0x0000FFu);
    seam.AnswerColor(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(node.Edit(), 1);
    // The bytes are in reverse order: red 0x12 lowest, then green 0x34, then blue 0x56 give
    // 0x563412.
    EXPECT_EQ(node.m_color, 0x563412u);
    ASSERT_EQ(seam.ColorRequests().size(), 2u);
    EXPECT_EQ(seam.ColorRequests()[0].initial, QColor(Qt::black));
    // Compares addresses: the chooser is handed the shared list itself, not a copy with equal
    // colours.
    EXPECT_EQ(seam.ColorRequests()[0].customColors, &CNodColor::CustomColors());
    EXPECT_EQ(CNodColor::CustomColors().size(), 16);
}

TEST(ImageEditor, StoresBitmapsByPathAndMetafilesByName) {
    ScriptedSeam seam;
    // The current folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const QString saved = QDir::currentPath();
    CNodBMP node;
    // An empty list stands for a cancelled file dialog.
    seam.AnswerFiles({});
    EXPECT_EQ(node.Edit(), 0);
    EXPECT_TRUE(node.m_strPath.isEmpty());

    const struct {
        QString chosen;
        QString stored;
        int bitmap;
    } cases[] = {
        {"/tmp/Pics/a.BMP", "/tmp/Pics/a.BMP", 1}, {"/tmp/Pics/b.png", "/tmp/Pics/b.png", 1},
        {"/tmp/Pics/c.jpg", "/tmp/Pics/c.jpg", 1}, {"/tmp/Pics/d.wmf", "d.wmf", 0},
        {"/tmp/Pics/e.emf", "e.emf", 0},           {"/tmp/Pics/f.svg", "f.svg", 0},
    };
    // One key goes through all the cases, so each choice must replace both the path and the bitmap
    // flag of the one before.
    for (const auto& c : cases) {
        seam.AnswerFiles({c.chosen});
        EXPECT_EQ(node.Edit(), 1);
        EXPECT_EQ(node.m_strPath, c.stored);
        EXPECT_EQ(node.m_bBitmap, c.bitmap);
    }
    // The first request is the cancelled one; it was recorded too.
    const platform::FileDialogRequest& request = seam.FileRequests().front();
    ASSERT_GE(request.nameFilters.size(), 2);
    EXPECT_EQ(request.nameFilters[0], "Bitmap Files ( *.bmp ) (*.bmp)");
    EXPECT_EQ(request.nameFilters[1], "Windows Meta Files ( *.wmf ) (*.wmf)");
    EXPECT_EQ(request.defaultSuffix, "BMP");
    EXPECT_FALSE(request.multiple);
    QDir::setCurrent(saved);
}

// The random run takes a name ending in "bmp" for a bitmap, whatever comes before those three
// characters; the added raster formats go by their extension.
TEST(ImageRandomRun, ANameEndingInBmpIsABitmap) {
    ScriptedSeam seam;
    const QString saved = QDir::currentPath();
    CNodBMP node;
    const std::vector<std::pair<QString, int>> expected = {
        {"/tmp/x/scan.xbmp", 1}, {"/tmp/x/scanbmp", 1},   {"/tmp/x/a.Bmp", 1},
        {"/tmp/x/b.JPEG", 1},    {"/tmp/x/c.bmp.wmf", 0}, {"/tmp/x/d.bm", 0},
    };
    QStringList files;
    for (const auto& e : expected)
        files.append(e.first);
    seam.AnswerFiles(files);
    // 1 says that a selection was made; it is not the number of files, which is six here.
    ASSERT_EQ(node.AskRandom(), 1u);
    std::vector<std::pair<QString, int>> values;
    // Each call loads the next file into the key and returns 0 when none is left, so the
    // comparison covers the order as well.
    while (node.NextRandom())
        values.emplace_back(node.m_strPath, node.m_bBitmap);
    EXPECT_EQ(values, expected);
    QDir::setCurrent(saved);
}

TEST(ImageRandomRun, EveryFileOfTheSelectionIsOneValue) {
    ScriptedSeam seam;
    const QString saved = QDir::currentPath();
    CNodBMP node;
    seam.AnswerFiles({"/tmp/x/one.bmp", "/tmp/x/two.wmf", "/tmp/x/three.BMP"});
    ASSERT_EQ(node.AskRandom(), 1u);
    EXPECT_TRUE(seam.FileRequests().back().multiple);
    std::vector<std::pair<QString, int>> values;
    while (node.NextRandom())
        values.emplace_back(node.m_strPath, node.m_bBitmap);
    // The metafile keeps its full path in a random run, whereas Edit() stores it by name alone.
    EXPECT_EQ(values, (std::vector<std::pair<QString, int>>{
                          {"/tmp/x/one.bmp", 1}, {"/tmp/x/two.wmf", 0}, {"/tmp/x/three.BMP", 1}}));
    EXPECT_EQ(node.NextRandom(), 0);

    seam.AnswerFiles({});
    // A cancelled selection returns 0 and leaves no files from the earlier run to step through.
    EXPECT_EQ(node.AskRandom(), 0u);
    EXPECT_EQ(node.NextRandom(), 0);
    QDir::setCurrent(saved);
}

} // namespace
