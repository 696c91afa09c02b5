// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program says about itself: its version (the project's, from the build), its copyright
// and its licence. The About dialog, `korvel --version` and the handbook window show these
// texts; nothing else spells them.
#pragma once

#include <QString>

namespace program_info {

// "1.0": the project's version, given by the build as KORVEL_VERSION.
QString Version();
// "© 2026 The Korvel developers"
QString Copyright();
// One sentence: the program's licence, and the engine's.
QString Licence();
// What `korvel --version` prints, as GNU programs print it.
QString VersionText();

} // namespace program_info
