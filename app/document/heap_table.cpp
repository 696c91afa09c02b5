// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/heap_table.h"

#include "document/korvel_tree.h"

#include <zalt.h>

HeapTableStorage::HeapTableStorage() {
    if (HeapTable) return;
    HeapTable = new HeapPag*[HeapPag::MaxHeaps]();
    m_bOwner = true;
}

void HeapTableStorage::ReleaseUnusedHeaps() {
    while (HeapTable && HeapPag::CurrentHeap() != HeapPag::NoHeap &&
           HeapTable[HeapPag::CurrentHeap()]->Refs() == 0) {
        // A heap goes with the last tree using it: a tree settled on it for a moment takes it.
        ZALT adopter;
        if (!adopter.SettleToBe(1, kCursors)) break;
    }
}

HeapTableStorage::~HeapTableStorage() {
    if (!m_bOwner) return;
    ReleaseUnusedHeaps();
    delete[] HeapTable;
    HeapTable = nullptr;
}
