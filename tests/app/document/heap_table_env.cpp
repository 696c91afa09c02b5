// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The test program stands in for the application object: it supplies the engine's heap table.
#include "doc_fixtures.h"
#include "document/heap_table.h"

#include <gtest/gtest.h>

namespace {

class HeapTableEnvironment : public ::testing::Environment {
public:
    void SetUp() override { m_storage = std::make_unique<HeapTableStorage>(); }
    void TearDown() override {
        doc_test::DropUnusedHeaps();
        m_storage.reset();
    }

private:
    std::unique_ptr<HeapTableStorage> m_storage;
};

[[maybe_unused]] const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new HeapTableEnvironment);

} // namespace
