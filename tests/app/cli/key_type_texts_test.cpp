// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What korvel-cli says of the key types, made from their rows: the usage text, the refusal of an
// unknown type, and keys in the JSON lines of steps (numbers for integers, text for the others).
#include "cli/commands.h"
#include "cli_process.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

TEST(KeyTypeTexts, UsageNamesEveryTypeAndHowItsKeysAreWritten) {
    const QStringList lines = cli::Usage().split(u'\n');
    EXPECT_TRUE(lines.contains("  korvel-cli new FILE --order N --impl pointers|cursors --type "
                               "int|color|image [KEY...]"));
    EXPECT_TRUE(lines.contains(
        "Keys are integers in decimal, colours as #RRGGBB, images as their file names."));
}

TEST(KeyTypeTexts, AnUnknownTypeIsRefusedNamingTheKnownOnes) {
    QTemporaryDir dir;
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    EXPECT_EQ(cli::Run({"new", dir.filePath("t.btr"), "--order", "2", "--impl", "pointers",
                        "--type", "sound"},
                       outStream, errStream),
              2);
    errStream.flush();
    EXPECT_TRUE(err.contains("The node type must be int, color or image.")) << err.toStdString();
}

// The keys of the search's last step (found): the sought key, as the type's row shows it.
QJsonValue foundKey(const QString& folder, const QString& type, const QString& key) {
    const QString file = QStringLiteral("tree.btr");
    EXPECT_EQ(
        RunCli(folder, {"new", file, "--order", "1", "--impl", "pointers", "--type", type, key})
            .exitCode,
        0);
    const CliResult steps = RunCli(folder, {"steps", file, "search", key, "--json"});
    EXPECT_EQ(steps.exitCode, 0) << steps.err.toStdString();
    const QStringList lines = steps.Lines();
    if (lines.isEmpty()) return {};
    const QJsonObject last = QJsonDocument::fromJson(lines.constLast().toUtf8()).object();
    EXPECT_EQ(last.value("kind").toString(), "found");
    return last.value("keys").toArray().at(0);
}

TEST(KeyTypeTexts, JsonShowsIntegersAsNumbersAndOtherKeysAsText) {
    QTemporaryDir dir;
    EXPECT_EQ(foundKey(dir.path(), "int", "4294967295"), QJsonValue(4294967295.0));
    EXPECT_EQ(foundKey(dir.path(), "color", "#0A0B0C"), QJsonValue("#0A0B0C"));
    EXPECT_EQ(foundKey(dir.path(), "image", "pic.svg"), QJsonValue("pic.svg"));
}

} // namespace
