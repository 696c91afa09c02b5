// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree forms, one row each: the engine's FormZALT with the names and words the program shows
// it by. Every floor that names a form reads its row: the tree-type dialog's radios, the .btr
// file's form code, korvel-cli's --form, --order and --degree, info and experiment, the window
// title and status bar, the captions' and pseudocode's letter, the Experiment window's choice.
// The forms' fill limits are the engine's (ZALT::MaxKeys, MinKeys); a new form is its engine
// part (engine/zalt.h) and one row here.
#pragma once

#include <zalt.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace forms {

struct TreeForm {
    FormZALT form;           // the engine's value. Invariant: row i has form i
    const char* cliName;     // korvel-cli's --form, info and the CSV's form column: "min-degree"
    const char* dialogLabel; // the tree-type dialog's radio, with its mnemonic: "&Minimum degree"
    const char* title;       // the window title's and status bar's words: "B+ tree"
    // The form's parameter (ZALT::Ord()): korvel-cli's option and info line ("order", "degree"),
    // the tree-type dialog's group, and the letter captions and pseudocode call it ("n", "t").
    const char* parameter;
    const char* parameterTitle; // the dialog's group title, with its mnemonic: " &Order"
    const char* letter;
    // The tree with its parameter (%1): the print header's "order 2" (the classic form's words
    // of every earlier version), "B+ tree of order 2"; a window title names a tree of another
    // form so.
    const char* described;
    const char* pane; // the status bar's order pane: "Order %1", "Degree %1", "B+ order %1"
    const char* propertiesLabel; // the "Properties" dialog's row of the parameter
    unsigned leastParameter; // the smallest order or degree the form has: 1, or 2 for t
    // A page but the root holds at least parameter + this many keys: 0 for an order n, -1 for a
    // degree t. Trees of two forms with equal smallest pages are compared (the Compare window).
    int smallestPageOffset;
    bool cursors;            // the cursor store can hold it (the new forms are pointers only)
    // Bits 8 to 15 of the node-type code at offset 0 of a .btr file (document/korvel_doc.h): 0
    // for the classic form, whose files are as they always were.
    std::uint32_t fileCode;
};

// All rows, in the engine's order of FormZALT.
std::span<const TreeForm> TreeForms();
// The row of an engine form, of a korvel-cli name, of a file code; null when there is none.
const TreeForm* FormOf(int form);
const TreeForm* FormNamed(std::string_view cliName);
const TreeForm* FormOfFileCode(std::uint32_t fileCode);
// The rows' korvel-cli names: "classic, min-degree or plus" with ", " and " or ".
std::string FormNames(std::string_view separator, std::string_view last);

} // namespace forms
