// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Key copies for the deep copies of both page stores.
#pragma once

#include "zalt.h"

#include <new>

// A copy of `key`, or null when memory runs out: a key class may allocate with a throwing `new`,
// and the engine lets no exception out of its interface.
inline NodZALT* CloneOrNull(const NodZALT* key) {
    try {
        return key->Clone();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
