// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree forms' words for the translation catalogue. Their table (app/forms/tree_forms.cpp)
// stays free of Qt, so its texts are marked here, in context "forms" (the status pane's in
// "cmd", the pane's own); every place that shows one translates it in that context. The German
// test fails for a form whose words have no entry here.
#include <QtGlobal>

namespace {

[[maybe_unused]] constexpr const char* kFormWords[] = {
    // The classic form.
    QT_TRANSLATE_NOOP("forms", "Cla&ssic"),
    QT_TRANSLATE_NOOP("forms", "B-tree"),
    QT_TRANSLATE_NOOP("forms", "order"),
    QT_TRANSLATE_NOOP("forms", " &Order"),
    QT_TRANSLATE_NOOP("forms", "order %1"),
    QT_TRANSLATE_NOOP("forms", "Order (smallest page):"),
    // Minimum degree.
    QT_TRANSLATE_NOOP("forms", "&Minimum degree"),
    QT_TRANSLATE_NOOP("forms", "B-tree of minimum degree"),
    QT_TRANSLATE_NOOP("forms", "degree"),
    QT_TRANSLATE_NOOP("forms", " Minimum &degree"),
    QT_TRANSLATE_NOOP("forms", "B-tree of minimum degree %1"),
    QT_TRANSLATE_NOOP("cmd", "Degree %1"),
    QT_TRANSLATE_NOOP("forms", "Minimum degree t (pages t-1 to 2t-1):"),
    // B+.
    QT_TRANSLATE_NOOP("forms", "&B+ tree"),
    QT_TRANSLATE_NOOP("forms", "B+ tree"),
    QT_TRANSLATE_NOOP("forms", "B+ tree of order %1"),
    QT_TRANSLATE_NOOP("cmd", "B+ order %1"),
    QT_TRANSLATE_NOOP("forms", "B+ order (smallest page):"),
};

} // namespace
