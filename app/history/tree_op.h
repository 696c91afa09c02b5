// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three operations a user gives a tree. One enum for the whole program: the document's watch
// around an engine call, the films of the Steps panel and the history's changes all name an
// operation by it, so that none of them depends on another's order of values.
#pragma once

enum class TreeOp { search, insert, extract };
