// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Replacement allocation functions for the test process (see alloc_failure.h). Unarmed, they are
// malloc and free.
#include "alloc_failure.h"

#include <cstdlib>
#include <new>

namespace {

// Replaces the global operator new and delete so that one countdown governs every replaced form of
// new. The throwing and nothrow forms share Allocate and differ only in how they report a refusal.
long budget = -1; // allocations still allowed; -1: unarmed
long refused = 0;

void* Allocate(std::size_t n) {
    if (budget == 0) {
        // The budget stays at 0, so after Arm(2) two allocations succeed and each later one is
        // refused until Disarm or another Arm.
        ++refused;
        return nullptr;
    }
    if (budget > 0) --budget;
    // malloc(0) may return null, which would look like a failure, so a request for zero bytes
    // takes one.
    return std::malloc(n != 0 ? n : 1);
}

void* AllocateOrThrow(std::size_t n) {
    void* p = Allocate(n);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

} // namespace

namespace allocfail {

void Arm(long allowed) {
    budget = allowed;
    refused = 0;
}

void Disarm() {
    // The refused count is kept, so it can still be read after a Scope has ended.
    budget = -1;
}

long Refused() {
    return refused;
}

} // namespace allocfail

void* operator new(std::size_t n) {
    return AllocateOrThrow(n);
}
void* operator new[](std::size_t n) {
    return AllocateOrThrow(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return Allocate(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return Allocate(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// Called when a constructor throws after a nothrow new.
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
