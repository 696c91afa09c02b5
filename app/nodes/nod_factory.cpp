// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nodes/nod_factory.h"

#include "nodes/key_types.h"
#include "nodes/nod.h"

CNod* CreateNod(int code) {
    const nodes::KeyType* type = nodes::KeyTypeOf(code);
    // Every key class derives from CObject through CNod, so its record makes a CNod.
    return type ? static_cast<CNod*>(type->keyClass->CreateObject()) : nullptr;
}
