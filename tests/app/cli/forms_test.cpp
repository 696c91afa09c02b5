// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli and the tree forms: new --form with its own parameter, what info, keys and pages
// say of each form, steps of a B+ tree, a damaged file of a new form refused by every command
// (check included), and the bad input of new: a message, exit 2 and no file.
#include "cli_fixture.h"
#include "file_words.h"

#include <QFile>
#include <QImage>

namespace {

using namespace cli_testing;
using file_words::Words;

TEST_F(KorvelCli, EveryFormIsMadeAndDescribed) {
    struct Case {
        QStringList options;
        QStringList info;
        QStringList pages;
    };
    const QStringList keys{"1", "2", "3", "4", "5", "6", "7", "8"};
    // The same eight keys, inserted in rising order, tell the forms apart. Order 1 allows 2 keys
    // in a page, minimum degree 2 allows 3, so the second tree is one level lower. The B+ tree
    // keeps all its keys in the leaves and repeats some above as separators: 7 leaves, 3 pages
    // over them and the root make 11 pages for 8 keys.
    const Case cases[] = {
        {{"--form", "classic", "--order", "1"},
         {"type: int", "form: classic", "order: 1", "implementation: Pointers", "keys: 8", "pages: 7", "levels: 3"},
         {"4", "2 | 6", "1 | 3 | 5 | 7 8"}},
        {{"--form", "min-degree", "--degree", "2"},
         {"type: int", "form: min-degree", "degree: 2", "implementation: Pointers", "keys: 8",
          "pages: 5", "levels: 2"},
         {"2 4 6", "1 | 3 | 5 | 7 8"}},
        {{"--form", "plus", "--order", "1"},
         {"type: int", "form: plus", "order: 1", "implementation: Pointers", "keys: 8", "pages: 11",
          "levels: 3"},
         {"3 5", "2 | 4 | 6 7", "1 | 2 | 3 | 4 | 5 | 6 | 7 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        // Every round writes over the same file, so after the loop it holds the last case, the B+
        // tree, on which the JSON check at the end relies.
        Lines(QStringList{"new", file} + c.options +
              QStringList{"--impl", "pointers", "--type", "int"} + keys);
        EXPECT_EQ(Lines({"info", file}), c.info);
        EXPECT_EQ(Lines({"pages", file}), c.pages) << "a B+ tree's separators as they are stored";
        // Separators must not be listed as keys: counting them too would give 2 to 7 twice.
        EXPECT_EQ(Lines({"keys", file}), keys) << "a B+ tree's leaves";
        const QString png = dir.filePath("tree.png");
        Lines({"render", file, png});
        EXPECT_FALSE(QImage(png).isNull()) << "a picture of every form";
        // The expected line is built from the info lines, so check and info have to agree: "pages:
        // 7" becomes "pages 7". The name before the first colon is cut off, and value(0) gives an
        // empty text instead of failing when a line is missing.
        EXPECT_EQ(Lines({"check", file}).value(0).section(':', 1).trimmed(),
                  QStringLiteral("sound, keys 8, %1, %2")
                      .arg(c.info.filter("pages:").value(0).replace(":", ""),
                           c.info.filter("levels:").value(0).replace(":", "")));
    }
    EXPECT_EQ(Lines({"info", file, "--json"}),
              QStringList({"{\"form\":\"plus\",\"implementation\":\"Pointers\",\"keys\":8,"
                           "\"levels\":3,\"order\":1,\"pages\":11,\"type\":\"int\"}"}));
}

// Also shows that --json may stand before the file as well as after it, and that the members come
// in alphabetical order.
TEST_F(KorvelCli, AClassicTreesInfoJsonNamesItsForm) {
    Lines({"new", file, "--order", "2", "--impl", "cursors", "--type", "color", "#102030"});
    EXPECT_EQ(Lines({"info", "--json", file}),
              QStringList({"{\"form\":\"classic\",\"implementation\":\"Cursors\",\"keys\":1,"
                           "\"levels\":1,\"order\":2,\"pages\":1,\"type\":\"color\"}"}));
}

// The leaf 1 2 is full at order 1. With 3 it becomes 1 2 3 and splits into 1 and 2 3, and 2 goes
// up while staying in its leaf; a classic tree would move it out. --save writes the result back,
// which the last check needs to see it.
TEST_F(KorvelCli, TheStepsOfABPlusInsertionCopyAKeyUp) {
    Lines({"new", file, "--form", "plus", "--order", "1", "--impl", "pointers", "--type", "int",
           "1", "2"});
    const QStringList steps = Lines({"steps", file, "insert", "3", "--save"});
    EXPECT_TRUE(steps.contains("5 copy-up: Split the leaf: copy 2, the first key of the new "
                               "right leaf, up into the parent"))
        << steps.join('\n').toStdString();
    EXPECT_EQ(Lines({"pages", file}), QStringList({"2", "1 | 2 3"}));
}

// A damaged file of a new form is refused as damaged by every command that reads it.
TEST_F(KorvelCli, ADamagedFileOfANewFormIsRefused) {
    // B+ order 1 over 1, 2, 3 with the separator 5: the right leaf's keys lie left of it.
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A separator sends the keys from itself upward to the right leaf. With 5 above them, 2 and 3
    // would be sought on the left and not found, although the leaves themselves are in order.
    damaged.write(
        Words({0x200, 1, 1, 1, 1, 3, 2, 3, 1, 0xFFFFFFFF, 5, 1, 2, 1, 2, 0xFFFFFFFF, 2, 3}));
    // Closing writes out what is still buffered, so the program started below reads the whole
    // file.
    damaged.close();
    for (const char* command : {"info", "pages", "check"}) {
        SCOPED_TRACE(command);
        const Result result = Run({command, file});
        EXPECT_EQ(result.exitCode, 1);
        // The whole text is compared, so the three commands must give the same message and nothing
        // after it.
        EXPECT_EQ(result.err, "korvel-cli: Unexpected file format.\n");
    }
}

TEST_F(KorvelCli, BadFormsAndParametersAreUsageErrorsThatWriteNothing) {
    struct Case {
        QStringList options;
        const char* message;
    };
    // The degree is tried just below its least value 2 and as text; the other rows give a form the
    // parameter of another one, or a name that is no form. Without --form the tree is classic, so
    // --degree alone is refused with the advice for a B-tree.
    const Case cases[] = {
        {{"--form", "min-degree", "--degree", "1"},
         "The minimum degree must be a whole number from 2 to 99999."},
        {{"--form", "min-degree", "--degree", "x"},
         "The minimum degree must be a whole number from 2 to 99999."},
        {{"--form", "plus", "--degree", "3"},
         "--degree is for --form min-degree only; a B+ tree takes --order."},
        {{"--degree", "3"}, "--degree is for --form min-degree only; a B-tree takes --order."},
        {{"--form", "min-degree", "--order", "3"},
         "A tree of minimum degree takes --degree, not --order."},
        {{"--form", "oak", "--order", "3"},
         "Unknown form \"oak\": the form must be classic, min-degree or plus."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const Result result = Run(QStringList{"new", file} + c.options +
                                  QStringList{"--impl", "pointers", "--type", "int", "5"});
        EXPECT_EQ(result.exitCode, 2);
        // The line break belongs to the comparison: the message must be the complete first line,
        // while further text may follow it.
        EXPECT_TRUE(result.err.startsWith("korvel-cli: " + QString::fromUtf8(c.message) + '\n'))
            << result.err.toStdString();
        // No case may create the file, and as all of them share its name, one left by an earlier
        // round would fail the later ones too.
        EXPECT_FALSE(QFile::exists(file));
    }
    // Each form gets the parameter it takes, with a valid value, so that the cursors are the one
    // thing left to refuse.
    for (const char* form : {"plus", "min-degree"}) {
        SCOPED_TRACE(form);
        const Result result =
            Run({"new", file, "--form", form, QString(form) == "plus" ? "--order" : "--degree", "2",
                 "--impl", "cursors", "--type", "int"});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.contains("--impl cursors is for the classic form only"))
            << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(file));
    }
}

} // namespace
