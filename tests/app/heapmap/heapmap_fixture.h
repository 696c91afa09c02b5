// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fixture of the Heap map's tests: a heap table of the test's own, a document list whose
// documents' dialogs are answered by a script, and helpers that make cursor and pointer trees in
// it as New does, then fill them as commands do (each change followed by the views' update).
#pragma once

#include "dialog_scripts.h"
#include "scripted_seam.h"

#include "document/heap_table.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "heapmap/heap_map_dock.h"
#include "nodes/nod_int.h"
#include "platform/doc_manager.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace heapmap_test {

class HeapMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        HeapTableStorage::ReleaseUnusedHeaps();
        ASSERT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap);
    }
    void TearDown() override {
        dock.reset();
        docs.reset();
        HeapTableStorage::ReleaseUnusedHeaps();
        EXPECT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap) << "a cursor tree outlived its test";
    }

    // A new document's tree of `impl` and `order`, on a heap of its own (`newHeap`) or on the
    // current one, holding `keys` inserted in that order.
    CKorvelDoc* AddTree(int impl, unsigned order, const std::vector<std::uint32_t>& keys,
                        bool newHeap = false) {
        seam.ExpectModal(testing_seam::TreeType(impl, 0, QString::number(order)));
        if (impl == kCursors && HeapPag::CurrentHeap() != HeapPag::NoHeap)
            seam.ExpectModal(testing_seam::HeapAnswer(newHeap ? 1054 : 3));
        auto* doc = qobject_cast<CKorvelDoc*>(docs->OpenNewDocument());
        EXPECT_TRUE(doc);
        if (doc) Insert(*doc, keys);
        return doc;
    }
    static void Insert(CKorvelDoc& doc, const std::vector<std::uint32_t>& keys) {
        for (std::uint32_t v : keys) {
            auto* key = new CNodInt(v);
            if (doc.m_pTree->InsertKey(key) != CKorvelTree::inserted) {
                ADD_FAILURE() << "refused " << v;
                delete key;
            }
        }
        doc.m_pTree->RootLevel();
        doc.UpdateAllViews(nullptr);
    }
    // The dock over the document list, shown (a hidden dock reads nothing).
    heapmap::HeapMapDock& Dock() {
        if (!dock) {
            dock = std::make_unique<heapmap::HeapMapDock>(*docs);
            dock->resize(dock->sizeHint());
            dock->show();
        }
        return *dock;
    }
    // Lets the dock's refresh of this turn of the event loop run.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    HeapTableStorage table;
    testing_seam::ScriptedSeam seam;
    std::unique_ptr<CDocManager> docs = std::make_unique<CDocManager>(
        CDocTemplate{&CKorvelDoc::classCKorvelDoc, QStringLiteral("BTree"),
                     QStringLiteral("BTree Files (*.btr)"), QStringLiteral(".btr")});
    std::unique_ptr<heapmap::HeapMapDock> dock;
};

} // namespace heapmap_test
