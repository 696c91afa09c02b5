// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "doc_fixtures.h"

#include "nodes/key_text.h"
#include "cli/tree_text.h"
#include "document/heap_table.h"
#include "nodes/nod.h"
#include "platform/archive.h"

#include <QBuffer>
#include <QPushButton>
#include <QtEndian>
#include <gtest/gtest.h>

namespace doc_test {

// Builds documents, turns them into bytes and back, and lists their contents, so tests can work
// without dialogs. MakeDoc parses each key text and inserts it in the given order, while Write and
// Read go through the document's own storing and loading. A key the tree accepts belongs to the
// tree and is released here; a refused one, such as a duplicate, is freed by its unique_ptr.
std::unique_ptr<CKorvelDoc> MakeDoc(unsigned order, int impl, int nodType, const QStringList& keys,
                                    int form) {
    auto doc = std::make_unique<CKorvelDoc>();
    EXPECT_TRUE(doc->NewTree(order, impl, nodType, form));
    for (const QString& text : keys) {
        QString error;
        std::unique_ptr<CNod> key = nodes::ParseKey(nodType, text, &error);
        EXPECT_TRUE(key) << error.toStdString();
        if (key && doc->m_pTree->Insert(key.get())) key.release();
    }
    doc->m_pTree->RootLevel();
    return doc;
}

QByteArray Write(CKorvelDoc& doc) {
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    doc.Serialize(ar);
    return bytes;
}

std::unique_ptr<CKorvelDoc> Read(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    auto doc = std::make_unique<CKorvelDoc>();
    // A failed load destroys the half-read document and gives the caller null.
    if (!doc->LoadFrom(buffer)) return nullptr;
    return doc;
}

QStringList Keys(CKorvelDoc& doc) {
    return cli::KeyLines(*doc.m_pTree);
}

QStringList Pages(CKorvelDoc& doc) {
    return cli::PageLines(*doc.m_pTree);
}

void DropUnusedHeaps() {
    HeapTableStorage::ReleaseUnusedHeaps();
    // ASSERT leaves only this helper; the calling test records the failure and carries on.
    ASSERT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap) << "a cursor tree outlived its test";
}

testing_seam::ScriptedSeam::DialogScript Click(int id) {
    // The id is captured by value because the script runs after Click has returned.
    return [id](QDialog& dlg) {
        QPushButton* button = testing_seam::Ctl<QPushButton>(dlg, id);
        ASSERT_TRUE(button) << "no button " << id;
        button->click();
    };
}

} // namespace doc_test
