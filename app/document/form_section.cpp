// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree section of a min-degree or B+ tree: its pages exactly as they are, in pre-order, each
// page's key count (and a B+ page's chain link) before its key records, ascending; a B+ tree's
// separators are written in the pages above the leaves. The layout is drawn in
// document/korvel_doc.h. Reading lays the pages out as they were written (ZALT::RebuildPages),
// which also refuses any list that is no tree of the form: pages too full or too empty, keys out
// of order or outside their separators, a chain that is not the leaves in order.
#include "document/korvel_tree.h"

#include "nodes/key_types.h"
#include "nodes/nod.h"
#include "nodes/nod_factory.h"
#include "platform/archive.h"

#include <QIODevice>
#include <new>

namespace {

// Bytes before the first page record: the document's three values, the section's three, and
// the levels and pages of the tree.
constexpr qint64 kPagesHeaderBytes = 32;

} // namespace

bool CKorvelTree::TakePagesToWrite() {
    try {
        auto taken = std::make_unique<PagesToWrite>();
        if (!GetPages(taken->list, taken->keys)) return false;
        m_pPagesToWrite = std::move(taken);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void CKorvelTree::writePages(CArchive& ar) {
    ar << static_cast<std::uint32_t>(Ord()) << static_cast<std::uint32_t>(Type())
       << static_cast<std::uint32_t>(Card());
    if (!m_pPagesToWrite) TakePagesToWrite();
    // Without the list (no memory) the section says no page, which no reader takes for a tree
    // of Card() keys: the file is refused, never read as another tree.
    const std::unique_ptr<PagesToWrite> taken = std::move(m_pPagesToWrite);
    const tagPagesZALT empty;
    const tagPagesZALT& list = taken ? taken->list : empty;
    ar << list.shape.levels << static_cast<std::uint32_t>(list.shape.sizes.size());
    std::size_t next = 0;
    for (std::size_t page = 0; page < list.shape.sizes.size(); ++page) {
        const std::uint32_t size = list.shape.sizes[page];
        ar << size;
        if (Form() == formBPlus) ar << list.chain[page];
        for (std::uint32_t i = 0; i < size; ++i) {
            // The engine hands out keys as NodZALT; every key of this tree is a CNod.
            const auto* key = static_cast<const CNod*>(taken->keys[next++]);
            const_cast<CNod*>(key)->Serialize(ar); // storing reads the key only
        }
    }
}

void CKorvelTree::readPages(CArchive& ar) {
    m_nReadStatus = readBadFormat; // until the pages are the tree's
    m_shortfall = {};
    std::uint32_t order = 0;
    std::uint32_t type = 0;
    std::uint32_t count = 0;
    ar >> order >> type >> count;
    if (order != m_nExpectedOrder || type == kCursors || m_nExpectedType == kCursors ||
        !SettleToBe(order, static_cast<int>(type), m_nExpectedForm))
        return;
    std::uint32_t pages = 0;
    tagPagesZALT list;
    ar >> list.shape.levels >> pages;
    std::vector<std::unique_ptr<CNod>> keys;
    if (!readPageRecords(ar, pages, list, keys) || !endsAfterPages(ar, list, keys.size())) return;
    std::vector<NodZALT*> objects;
    objects.reserve(keys.size());
    for (const std::unique_ptr<CNod>& key : keys)
        objects.push_back(key.get());
    if (!RebuildPages(list, objects.data(), unsigned(objects.size()))) return;
    for (std::unique_ptr<CNod>& key : keys)
        key.release(); // the tree's now
    RootLevel();
    // The tree is settled and its keys are its own: a count that disagrees with the leaves is
    // a damaged file, which the document refuses with the tree.
    if (Card() == count) m_nReadStatus = readComplete;
}

bool CKorvelTree::readPageRecords(CArchive& ar, std::uint32_t pages, tagPagesZALT& list,
                                  std::vector<std::unique_ptr<CNod>>& keys) {
    // Each record takes 4 bytes at the least, so a count beyond the file fails at its end.
    for (std::uint32_t page = 0; page < pages; ++page) {
        std::uint32_t size = 0;
        ar >> size;
        if (size > MaxKeys()) return false; // no page of this form holds as many
        list.shape.sizes.push_back(size);
        if (Form() == formBPlus) {
            std::uint32_t next = 0;
            ar >> next;
            list.chain.push_back(next);
        }
        for (std::uint32_t i = 0; i < size; ++i) {
            std::unique_ptr<CNod> key(CreateNod(m_nNodType));
            if (!key) {
                m_nReadStatus = nodes::KeyTypeOf(m_nNodType) ? readNoMemory : readBadFormat;
                return false;
            }
            key->Serialize(ar);
            keys.push_back(std::move(key));
        }
    }
    return true;
}

bool CKorvelTree::endsAfterPages(const CArchive& ar, const tagPagesZALT& list,
                                 std::size_t keys) const {
    const QIODevice* device = ar.GetFile();
    const nodes::KeyType* type = nodes::KeyTypeOf(m_nNodType);
    if (!device || device->isSequential() || !type || type->recordBytes == 0) return true;
    const qint64 perPage = Form() == formBPlus ? 8 : 4;
    return device->size() == kPagesHeaderBytes + perPage * qint64(list.shape.sizes.size()) +
                                 type->recordBytes * qint64(keys);
}
