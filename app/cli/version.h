// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What `korvel-cli --version` prints, as GNU programs print it: the name and the project's
// version (KORVEL_VERSION, from the build), the copyright and the licence.
#pragma once

#include <QString>

namespace cli {

QString VersionText();

} // namespace cli
