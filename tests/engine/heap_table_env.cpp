// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program that uses the engine supplies the heap table; for the test process this environment
// does, once. At the end it drops the heaps no tree uses (prepared heaps otherwise live until the
// program ends), so that a heap still in use shows up as a leak.
#include "heap.h"

#include <gtest/gtest.h>

namespace {

class HeapTableEnvironment : public ::testing::Environment {
public:
    void SetUp() override { HeapTable = new HeapPag*[HeapPag::MaxHeaps](); }
    void TearDown() override {
        HeapAccess::DropUnused();
        delete[] HeapTable;
        HeapTable = nullptr;
    }
};

[[maybe_unused]] const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new HeapTableEnvironment);

} // namespace
