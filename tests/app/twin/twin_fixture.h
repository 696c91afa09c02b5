// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fixture of the twin's tests: a heap table of the test's own, a document list whose dialogs a
// script answers, a pointer tree to compare and its twin made as Compare makes it; the trees as
// their shapes and keys, and trees built alone by one store for comparison.
#pragma once

#include "dialog_scripts.h"
#include "scripted_seam.h"

#include "document/heap_table.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_int.h"
#include "platform/doc_manager.h"
#include "twin/twin.h"
#include "twin/twin_maker.h"
#include "twin/twin_store.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace twin_test {

using Keys = std::vector<std::uint32_t>;

// A tree as its pages' key counts in pre-order and its keys ascending: equal pictures are equal
// trees.
struct Picture {
    std::vector<std::uint32_t> sizes;
    Keys keys;
    friend bool operator==(const Picture&, const Picture&) = default;
};

inline Picture PictureOf(const ZALT& tree) {
    tagShape shape;
    std::vector<const NodZALT*> keys;
    Picture picture;
    if (!tree.GetShape(shape, &keys)) return picture;
    picture.sizes = shape.sizes;
    for (const NodZALT* key : keys)
        picture.keys.push_back(static_cast<const CNodInt*>(key)->m_dwValue);
    return picture;
}

// Integer keys to give a twin, owned.
struct KeyRun {
    explicit KeyRun(const Keys& values) {
        for (std::uint32_t v : values) {
            owned.push_back(std::make_unique<CNodInt>(v));
            keys.push_back(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<CNod>> owned;
    std::vector<CNod*> keys;
};

// A tree of `impl` and `order` built alone: `keys` inserted in that order (a cursor tree on the
// current heap).
inline std::unique_ptr<CKorvelTree> Alone(int impl, unsigned order, const Keys& keys,
                                          int form = formClassic) {
    auto tree = std::make_unique<CKorvelTree>();
    EXPECT_TRUE(tree->SettleToBe(order, impl, form));
    for (std::uint32_t v : keys) {
        auto* key = new CNodInt(v);
        if (tree->InsertKey(key) != CKorvelTree::inserted) delete key;
    }
    return tree;
}

class TwinTest : public ::testing::Test {
protected:
    void SetUp() override {
        HeapTableStorage::ReleaseUnusedHeaps();
        ASSERT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap);
    }
    void TearDown() override {
        twin.reset();
        docs.reset();
        HeapTableStorage::ReleaseUnusedHeaps();
        EXPECT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap) << "a cursor tree outlived its test";
    }

    // A new pointer document of `order` holding `keys` inserted in that order.
    CKorvelDoc& Source(unsigned order, const Keys& keys) {
        seam.ExpectModal(testing_seam::TreeType(kPointers, 0, QString::number(order)));
        auto* doc = qobject_cast<CKorvelDoc*>(docs->OpenNewDocument());
        EXPECT_TRUE(doc);
        for (std::uint32_t v : keys) {
            auto* key = new CNodInt(v);
            if (doc->m_pTree->InsertKey(key) != CKorvelTree::inserted) delete key;
        }
        doc->m_pTree->RootLevel();
        return *doc;
    }
    // The twin of `source` in the other store, as Compare makes it (the heap question answered
    // with `heapAnswer` when a heap exists), and the link.
    CKorvelDoc& TwinOf(CKorvelDoc& source, int heapAnswer = 1054) {
        return TwinOf(source, *twin::PartnerOf(*source.m_pTree), heapAnswer);
    }
    // The twin of `source` in `store`.
    CKorvelDoc& TwinOf(CKorvelDoc& source, const twin::TwinStore& store, int heapAnswer = 1054) {
        if (store.impl == kCursors && HeapPag::CurrentHeap() != HeapPag::NoHeap)
            seam.ExpectModal(testing_seam::HeapAnswer(heapAnswer));
        const twin::MadeTwin made = twin::MakeTwin(*docs, source, store);
        EXPECT_TRUE(made.doc);
        twin = std::make_unique<twin::Twin>(source, *made.doc);
        note = made.note;
        return *made.doc;
    }

    HeapTableStorage table;
    testing_seam::ScriptedSeam seam;
    std::unique_ptr<CDocManager> docs = std::make_unique<CDocManager>(
        CDocTemplate{&CKorvelDoc::classCKorvelDoc, QStringLiteral("BTree"),
                     QStringLiteral("BTree Files (*.btr)"), QStringLiteral(".btr")});
    std::unique_ptr<twin::Twin> twin;
    QString note; // what making the twin said
};

} // namespace twin_test
