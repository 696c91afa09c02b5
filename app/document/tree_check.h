// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's validator in the program: the rules of the engine's structures that a tree breaks,
// one line each (ZALT::Verify: fill limits, key order, equal leaf depth, the counts, the level
// list, heap cells).
//
// Debug builds check the tree of every document after each change and stop the program at the
// first broken rule, before a view paints the tree. The one place is the document's
// UpdateAllViews (its updateRequested signal), which every change of a tree passes: Insert,
// Extract and their random runs, the view's double-click delete, Undo, Redo and the History
// window's moves, Replay Film, opening a file, the Statistic run's restore. Release builds leave
// the check out. korvel-cli check lists a file's broken rules instead of stopping.
#pragma once

#include <zalt.h>

#include <functional>
#include <string>
#include <vector>

class CKorvelDoc;
class QString;

namespace tree_check {

using Rules = std::vector<std::string>;
using Verifier = std::function<Rules(const ZALT&)>;

// Whether this is a debug build (CMAKE_BUILD_TYPE Debug), whose documents check their trees
// after every change. Release builds, the Debian package's included, do not.
bool ChecksAfterEveryChange();

// The rules `tree` breaks; empty for a sound tree.
Rules BrokenRules(const ZALT& tree);
// Puts `verifier` in the place of ZALT::Verify for BrokenRules, for the tests: no tree that
// breaks a rule can be made through the engine's interface. An empty one puts Verify back.
void SetVerifier(Verifier verifier);

// What a debug build writes to standard error before it aborts: the document's title (if it has
// one), how many rules, then each rule on a line of its own.
std::string StopMessage(const QString& title, const Rules& rules);

// Debug builds: from now on every UpdateAllViews of `doc` checks its tree (unless the Statistic
// worker is running, or a Pause lives), and a broken rule writes StopMessage and aborts. Release
// builds: nothing.
void CheckAfterEveryChange(CKorvelDoc& doc);

// While one lives the checks after changes do not run: korvel-cli check reads a file to list its
// broken rules, not to stop on them. GUI thread only.
class Pause {
public:
    Pause();
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;
};

} // namespace tree_check
