// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Node-type codes, the one vocabulary by which dialogs, trees and files name a key type, and the
// one factory that turns a code into a node. Each code has its row in nodes/key_types.h.
#pragma once

class CNod;

enum NodType : int {
    NOD_INT = 0,   // CNodInt, "Positive number on 16 bits"
    NOD_COLOR = 1, // CNodColor, "RGB color"
    NOD_BMP = 2,   // CNodBMP, "BMP image"
};

// A new node of the type `code` with its key not yet set; null for a code without a row or when
// memory is exhausted. The caller owns it.
CNod* CreateNod(int code);
