// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The experiment's CSV reads back as it was written.
#include "experiment/csv.h"

#include <gtest/gtest.h>
#include <sstream>

namespace experiment {
namespace {

// Checks that a Measurement written as a line of CSV and parsed again gives the same text, first
// for a single row, then through a whole file with its header. sample() supplies the row that the
// tests copy and alter, so a value changed here must also change in the row spelled out in the
// first test. Broken input has to be refused with a message that names the line or field at fault.
Measurement sample() {
    Measurement m;
    m.order = 16;
    m.store = Store::cursors;
    m.pattern = Pattern::randomRepeats;
    m.keys = 9000;
    m.rep = 3;
    m.levels = 3;
    m.pages = 412;
    // Six significant digits, like the hit rate below; the expected text shows both in full.
    m.fill = 0.682645;
    m.splits = 0.0412;
    m.merges = 0.0398;
    m.leftBorrows = 0.00125;
    m.rightBorrows = 1.5e-05;
    m.hitRate = 0.0123457;
    m.insertNs = 187;
    m.searchNs = 96.5;
    m.extractNs = 230;
    m.levelsMin = 3;
    m.levelsMax = 4;
    return m;
}

TEST(Csv, ARowWrittenAndReadBackIsTheSameRow) {
    const std::string row = FormatRow(sample());
    EXPECT_EQ(row, "16,cursors,random-repeats,9000,3,3,412,0.682645,0.0412,0.0398,0.00125,1.5e-05,"
                   "0.0123457,187,96.5,230,3,4");
    Measurement back;
    std::string error;
    // A line from a file with CRLF ends still carries its carriage return once split at the
    // newline, so the parser has to drop it.
    ASSERT_TRUE(ParseRow(row + "\r", &back, &error)) << error;
    EXPECT_EQ(FormatRow(back), row);
    EXPECT_EQ(back.pattern, Pattern::randomRepeats);
    EXPECT_DOUBLE_EQ(back.fill, 0.682645);
}

TEST(Csv, AFileOfRowsReadsBackAndBadLinesAreNamed) {
    Measurement second = sample();
    second.store = Store::pointers;
    second.order = 1;
    std::stringstream file;
    file << kCsvHeader << '\n' << FormatRow(sample()) << '\n' << FormatRow(second) << '\n';
    std::vector<Measurement> rows;
    std::string error;
    ASSERT_TRUE(ReadCsv(file, &rows, &error)) << error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(FormatRow(rows[1]), FormatRow(second));

    struct Case {
        std::string text, says;
    };
    const std::string header = std::string(kCsvHeader) + "\n";
    for (const Case& c : {Case{"order,store\n", "line 1 is not the header"},
                          Case{header + "1,2,3\n", "line 2: 3 fields instead of 18"},
                          Case{header + FormatRow(sample()) + "\n" +
                                   "16,trees,random,9,1,1,1,1,0,0,0,0,1,1,1,1,1,1\n",
                               "line 3: store \"trees\""},
                          Case{header + "16,cursors,random,9,1,1,1,x,0,0,0,0,1,1,1,1,1,1\n",
                               "fill \"x\""}}) {
        std::stringstream in(c.text);
        rows.clear();
        EXPECT_FALSE(ReadCsv(in, &rows, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// With --forms every row ends in its form's name, under a header that names the column; a
// reader takes files of both kinds.
TEST(Csv, TheFormColumnIsTheLastAndReadsBack) {
    Measurement plus = sample();
    plus.form = formBPlus;
    plus.store = Store::pointers;
    EXPECT_EQ(CsvHeader(true), std::string(kCsvHeader) + ",form");
    EXPECT_EQ(CsvHeader(false), kCsvHeader);
    const std::string row = FormatRow(plus, true);
    EXPECT_EQ(row, FormatRow(plus) + ",plus");
    std::stringstream file;
    file << CsvHeader(true) << '\n' << row << '\n' << FormatRow(sample(), true) << '\n';
    std::vector<Measurement> rows;
    std::string error;
    ASSERT_TRUE(ReadCsv(file, &rows, &error)) << error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].form, formBPlus);
    EXPECT_EQ(rows[1].form, formClassic);
    EXPECT_EQ(FormatRow(rows[0], true), row);
    Measurement bad;
    // Even without a header the nineteenth field is taken as a form. The message has no line
    // number, since ParseRow sees a single row.
    EXPECT_FALSE(ParseRow(FormatRow(sample()) + ",oak", &bad, &error));
    EXPECT_EQ(error, "form \"oak\" cannot be read");
}

} // namespace
} // namespace experiment
