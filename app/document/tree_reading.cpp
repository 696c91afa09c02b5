// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a classic tree section's records in file order (korvel_tree.h): the tree read back is
// the one inserting them one by one builds. Where that pays, every record is read first and that
// tree is laid out at once from the keys' ranks (document/file_order.h); files with equal keys,
// cursor trees whose heap cannot hold the result and small trees are inserted one by one.
#include "document/file_order.h"
#include "document/korvel_tree.h"

#include "nodes/key_types.h"
#include "nodes/nod.h"
#include "nodes/nod_factory.h"
#include "platform/archive.h"

#include <QIODevice>

#include <algorithm>
#include <new>
#include <numeric>

namespace {

// Pages of at least this many keys (2n) make inserting the records one by one slower than laying
// the tree out at once, as measured by bench/file_bench at 10^5 and 10^6 keys. A cursor page is
// scanned key by key at every insertion that passes it; a pointer page is searched by halves, but
// every key read goes in front of the page's others, which move up by one block move.
constexpr unsigned kCursorPageKeys = 8;
constexpr unsigned kPointerPageKeys = 512;

// Every record is at least this long: a bound on the records a file of its size can hold.
constexpr qint64 kLeastRecordBytes = 4;

// The places 0 .. n - 1 of `keys` ordered by their keys. A file lists each page's keys from the
// largest down, pages in pre-order, so it is runs of descending keys, one or more pages long: the
// runs are turned round and merged pairwise, which costs about log2(runs) comparisons a key,
// each run read in the order its keys were made. Equal keys may end in either order.
std::vector<std::uint32_t> SortedPlaces(const std::vector<std::unique_ptr<CNod>>& keys) {
    const auto less = [&](std::uint32_t a, std::uint32_t b) { return *keys[a] < *keys[b]; };
    const auto n = static_cast<std::uint32_t>(keys.size());
    std::vector<std::uint32_t> places(n);
    std::iota(places.begin(), places.end(), 0u);
    // 1) Runs, each ascending once turned round: bounds[k] is where run k starts.
    std::vector<std::uint32_t> bounds;
    for (std::uint32_t start = 0; start < n;) {
        std::uint32_t end = start + 1;
        if (end < n && less(end, start)) {
            while (end < n && less(end, end - 1))
                ++end;
            std::reverse(places.begin() + start, places.begin() + end);
        } else {
            while (end < n && !less(end, end - 1))
                ++end;
        }
        bounds.push_back(start);
        start = end;
    }
    bounds.push_back(n);
    // 2) Neighbouring runs merged until one is left.
    std::vector<std::uint32_t> merged(n);
    while (bounds.size() > 2) {
        std::vector<std::uint32_t> next;
        for (std::size_t k = 0; k + 1 < bounds.size(); k += 2) {
            const std::uint32_t mid = bounds[k + 1];
            const std::uint32_t end = k + 2 < bounds.size() ? bounds[k + 2] : mid;
            std::merge(places.begin() + bounds[k], places.begin() + mid, places.begin() + mid,
                       places.begin() + end, merged.begin() + bounds[k], less);
            next.push_back(bounds[k]);
        }
        next.push_back(n);
        places.swap(merged);
        bounds.swap(next);
    }
    return places;
}

// A key of type `nodType` read from its record; null when no key class has that code. Kept apart
// from readRecord so that the reading loops below have it inline: one call less a key.
std::unique_ptr<CNod> KeyFromRecord(int nodType, CArchive& ar) {
    std::unique_ptr<CNod> key(CreateNod(nodType));
    if (key) key->Serialize(ar);
    return key;
}

} // namespace

void CKorvelTree::readKeys(CArchive& ar, std::uint32_t count, unsigned freeCells) {
    std::vector<std::unique_ptr<CNod>> ahead;
    if (fileOrderPays()) {
        if (!readAhead(ar, count, ahead)) return;
        if (buildAsInserted(ahead)) {
            RootLevel();
            return;
        }
    }
    insertInFileOrder(ar, count, freeCells, std::move(ahead));
}

bool CKorvelTree::fileOrderPays() const {
    return Form() == formClassic &&
           2ull * Ord() >= (Type() == kCursors ? kCursorPageKeys : kPointerPageKeys);
}

bool CKorvelTree::readAhead(CArchive& ar, std::uint32_t count,
                            std::vector<std::unique_ptr<CNod>>& keys) {
    const QIODevice* device = ar.GetFile();
    if (device && !device->isSequential()) // a damaged count must not reserve gigabytes
        keys.reserve(std::min<std::size_t>(count, device->size() / kLeastRecordBytes + 1));
    for (std::uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<CNod> key = KeyFromRecord(m_nNodType, ar);
        if (!key) {
            m_nReadStatus = nodes::KeyTypeOf(m_nNodType) ? readNoMemory : readBadFormat;
            return false;
        }
        keys.push_back(std::move(key));
    }
    return true;
}

// 1) The keys' ranks from one sort of their places; 2) the tree their insertions build; 3) room
// for it, then its pages, counters and finger. Rebuild refuses keys that do not ascend: equal
// ones, whose records insertion one by one passes over.
bool CKorvelTree::buildAsInserted(std::vector<std::unique_ptr<CNod>>& keys) {
    try {
        const auto n = static_cast<std::uint32_t>(keys.size());
        const std::vector<std::uint32_t> places = SortedPlaces(keys);
        std::vector<std::uint32_t> ranks(n);
        std::vector<NodZALT*> ascending(n);
        for (std::uint32_t r = 0; r < n; ++r) {
            ranks[places[r]] = r;
            ascending[r] = keys[places[r]].get();
        }
        const file_order::Built built = file_order::Replay(ranks, Ord(), Type());
        if (std::uint64_t{n} + built.shape.sizes.size() > HeapRoom()) return false;
        if (!Rebuild(built.shape, ascending.data(), n)) return false;
        for (std::unique_ptr<CNod>& key : keys)
            key.release(); // the tree's now
        keys.clear();
        SetStatus(&built.status);
        SetFinger(built.finger);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Until the tree holds N keys: a record whose key is already in the tree does not count, so a
// file with equal keys is read past its end and fails there.
void CKorvelTree::insertInFileOrder(CArchive& ar, std::uint32_t count, unsigned freeCells,
                                    std::vector<std::unique_ptr<CNod>> ahead) {
    std::size_t next = 0; // ahead[next, end) are still to be inserted
    while (Card() < count) {
        std::unique_ptr<CNod> key =
            next < ahead.size() ? std::move(ahead[next++]) : KeyFromRecord(m_nNodType, ar);
        if (!key) {
            m_nReadStatus = nodes::KeyTypeOf(m_nNodType) ? readNoMemory : readBadFormat;
            return;
        }
        switch (InsertKey(key.get())) {
        case inserted:
            key.release(); // the tree's now
            break;
        case duplicate:
            break;
        case heapFull:
            ahead.erase(ahead.begin(), ahead.begin() + static_cast<std::ptrdiff_t>(next));
            rebuildAscending(ar, std::move(key), std::move(ahead), count);
            if (m_nReadStatus == readHeapFull) m_shortfall.freeCells = freeCells;
            return;
        case noMemory:
            m_nReadStatus = readNoMemory;
            return;
        }
    }
    RootLevel();
}

std::unique_ptr<CNod> CKorvelTree::readRecord(CArchive& ar) const {
    return KeyFromRecord(m_nNodType, ar);
}
