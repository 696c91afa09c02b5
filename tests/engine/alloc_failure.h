// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the test process's allocations fail on demand, to show what the engine does when memory
// runs out. While armed, the next `allowed` allocations succeed and every later one fails: the
// throwing forms of operator new throw std::bad_alloc, the nothrow forms return null.
#pragma once

namespace allocfail {

void Arm(long allowed);
void Disarm();
long Refused(); // allocations refused since the last Arm

// Armed for the scope's lifetime.
class Scope {
public:
    explicit Scope(long allowed) { Arm(allowed); }
    ~Scope() { Disarm(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

} // namespace allocfail
