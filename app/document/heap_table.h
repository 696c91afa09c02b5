// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Storage of the engine's heap table (HeapPag::MaxHeaps entries), which the program that uses the
// engine supplies: one object of this class lives as long as the program uses cursor trees.
#pragma once

class HeapTableStorage {
public:
    // Allocates the table unless one is installed already (then this object does nothing).
    HeapTableStorage();
    // Frees the table it allocated, with the heaps prepared but never used by a tree (those
    // stay in the table otherwise). Every cursor tree must be gone by then.
    ~HeapTableStorage();
    HeapTableStorage(const HeapTableStorage&) = delete;
    HeapTableStorage& operator=(const HeapTableStorage&) = delete;

    // Destroys the heaps from the current one down that no tree uses; stops at one in use.
    static void ReleaseUnusedHeaps();

private:
    bool m_bOwner = false;
};
