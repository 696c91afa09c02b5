// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli film FILE insert|extract|search KEY --out OUT [--scale F] [--glide N]: the film of
// one operation on FILE's tree written to OUT (playback/film_export.h: a .gif, a .pdf, or a
// folder of SVG frames for a name ending in "/"). FILE is left as it was. A key the tree refuses
// (a duplicate insert, an absent extract) is no error: the film shows the refusal.
//
//   exit 0  written
//   exit 1  FILE could not be read, KEY is no key of its type, or OUT could not be written
//           (nothing of it is left, and a file that was there stays as it was)
//   exit 2  usage: a missing or unknown argument, a bad --scale or --glide, an OUT of no known
//           kind
#pragma once

#include "cli/arguments.h"

class QTextStream;

namespace cli {

// The operands are FILE, the operation and KEY.
int RunFilm(const Arguments& args, QTextStream& out, QTextStream& err);

} // namespace cli
