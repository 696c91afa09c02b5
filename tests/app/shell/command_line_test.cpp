// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel's command line as GNU programs read theirs: options before or after the files, a value
// after "=", "--" ending the options, and each misuse named.
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

// Feeds argument lists to CCommandLineInfo::Parse and compares the result, without starting the
// shell. One table holds valid lines with the shell command, files and printer each should give;
// the other holds misuses, which must give the command Invalid and a fixed error text. The parser
// returns its findings as a value, so the rows do not depend on each other or on their order.
TEST(CommandLineInfo, OptionsGoAnywhereAndTakeTheirValueAfterAnEqualsSign) {
    const struct {
        const char* name;
        QStringList arguments;
        CCommandLineInfo::Shell shell;
        QStringList files;
        const char* printer;
    } rows[] = {
        {"no file", {}, CCommandLineInfo::FileNew, {}, ""},
        {"files and a lone dash",
         {"a.btr", "-", "b.btr"},
         CCommandLineInfo::FileOpen,
         {"a.btr", "-", "b.btr"},
         ""},
        {"print after the file", {"a.btr", "--print"}, CCommandLineInfo::FilePrint, {"a.btr"}, ""},
        {"printer after =",
         {"--print-to=lp", "a.btr"},
         CCommandLineInfo::FilePrintTo,
         {"a.btr"},
         "lp"},
        {"printer last but one",
         {"a.btr", "--print-to", "lp"},
         CCommandLineInfo::FilePrintTo,
         {"a.btr"},
         "lp"},
        {"a file named like an option",
         {"--", "-x.btr"},
         CCommandLineInfo::FileOpen,
         {"-x.btr"},
         ""},
    };
    for (const auto& row : rows) {
        // The list starts with the first real argument, not with the program's name: an empty list
        // means FileNew, and "a.btr" in first place is already a file.
        const CCommandLineInfo info = CCommandLineInfo::Parse(row.arguments);
        EXPECT_EQ(info.m_nShellCommand, row.shell) << row.name;
        // The order of the files is compared too, and a lone "-" counts as a file.
        EXPECT_EQ(info.m_files, row.files) << row.name;
        EXPECT_EQ(info.m_strPrinter, QString::fromUtf8(row.printer)) << row.name;
    }
}

// The expected message doubles as the label of a failing row. Messages are compared whole, so a
// change of wording in the parser has to be made here as well.
TEST(CommandLineInfo, EachMisuseIsNamed) {
    const struct {
        QStringList arguments;
        const char* error;
    } rows[] = {
        {{"-x"}, "Unknown option -x."},
        {{"a.btr", "--frobnicate"}, "Unknown option --frobnicate."},
        {{"a.btr", "--print-to"}, "--print-to needs a printer."},
        {{"--print", "--print-to=lp", "a.btr"}, "Only one file can be printed at a time."},
        {{"--print"}, "Name exactly one file to print."},
        {{"--print", "a.btr", "b.btr"}, "Name exactly one file to print."},
    };
    for (const auto& row : rows) {
        const CCommandLineInfo info = CCommandLineInfo::Parse(row.arguments);
        EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::Invalid) << row.error;
        EXPECT_EQ(info.m_strError, QString::fromUtf8(row.error));
    }
    // --print takes no value, so "=a.btr" must not be read as the file to print. Only the command
    // is checked here, not the message.
    EXPECT_EQ(CCommandLineInfo::Parse({"--print=a.btr"}).m_nShellCommand,
              CCommandLineInfo::Invalid);
}

} // namespace
