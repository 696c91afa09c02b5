// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/tree_forms.h"

#include <array>

namespace forms {

namespace {

// Holds the table of tree forms and the lookups over it, by engine value, by command-line name and
// by file code. FormOf indexes the table directly, which rests on the row order checked at compile
// time; the other two scan the rows and return the first match. The table is constant and static,
// so the pointers and the span handed out stay valid for the whole run.
constexpr std::array kForms{
    TreeForm{formClassic, "classic", "Cla&ssic", "B-tree", "order", " &Order", "n", "order %1",
             "Order %1", "Order (smallest page):", 1, 0, true, 0},
    TreeForm{formMinDegree, "min-degree", "&Minimum degree", "B-tree of minimum degree", "degree",
             " Minimum &degree", "t", "B-tree of minimum degree %1", "Degree %1",
             "Minimum degree t (pages t-1 to 2t-1):", 2, -1, false, 1},
    TreeForm{formBPlus, "plus", "&B+ tree", "B+ tree", "order", " &Order", "n",
             "B+ tree of order %1", "B+ order %1", "B+ order (smallest page):", 1, 0, false, 2},
};

constexpr bool formsInOrder() {
    for (std::size_t i = 0; i < kForms.size(); ++i)
        if (kForms[i].form != int(i)) return false;
    return true;
}
static_assert(formsInOrder(), "FormOf reads a form's row at the form's own index");

} // namespace

std::span<const TreeForm> TreeForms() {
    return kForms;
}

const TreeForm* FormOf(int form) {
    // The range test comes before the index, so -1 or 3 gives null.
    return form >= 0 && form < int(kForms.size()) ? &kForms[std::size_t(form)] : nullptr;
}

const TreeForm* FormNamed(std::string_view cliName) {
    for (const TreeForm& row : kForms)
        if (cliName == row.cliName) return &row;
    return nullptr;
}

const TreeForm* FormOfFileCode(std::uint32_t fileCode) {
    for (const TreeForm& row : kForms)
        if (row.fileCode == fileCode) return &row;
    return nullptr;
}

std::string FormNames(std::string_view separator, std::string_view last) {
    std::string names;
    for (std::size_t i = 0; i < kForms.size(); ++i) {
        // The first name has nothing before it, the final one has `last`, those between have
        // `separator`; with two rows only `last` would appear.
        if (i > 0) names += i + 1 == kForms.size() ? last : separator;
        names += kForms[i].cliName;
    }
    return names;
}

} // namespace forms
