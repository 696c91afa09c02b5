// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree-type dialog offers the last choice: the implementation, node type and order chosen
// last are kept in the profile, beside the recent files, and the next start's dialog begins with
// them. Values that are no choice of the dialog (a hand-edited profile) are left out.
#pragma once

class QSettings;

namespace shell {

void RestoreTreeTypeChoice(QSettings& profile);
void SaveTreeTypeChoice(QSettings& profile);

} // namespace shell
