// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every file of the fuzz corpus is a valid tree file: it opens, and writes back to the same
// header and length. Files named "refused-*" hold keys that no page heap has room for: each is
// refused with one message.
#include "doc_fixtures.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace doc_test;

namespace {

TEST(FuzzCorpus, EveryFileOpensAndWritesBack) {
    DropUnusedHeaps();
    testing_seam::ScriptedSeam seam;
    const QDir corpus(QStringLiteral(KORVEL_FUZZ_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << KORVEL_FUZZ_CORPUS;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (name.startsWith(u"refused-")) {
            const std::size_t before = seam.Messages().size();
            EXPECT_FALSE(Read(bytes));
            EXPECT_EQ(seam.Messages().size(), before + 1);
            continue;
        }
        auto doc = Read(bytes);
        ASSERT_TRUE(doc);
        const QByteArray again = Write(*doc);
        EXPECT_EQ(again.left(24), bytes.left(24));
        EXPECT_EQ(again.size(), bytes.size());
        EXPECT_TRUE(doc->m_pTree->Verify().empty());
    }
    DropUnusedHeaps();
}

} // namespace
