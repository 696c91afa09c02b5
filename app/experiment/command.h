// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli experiment: the measurements of experiment/plan.h without a window.
//
//   korvel-cli experiment [--orders LIST] [--stores LIST] [--patterns LIST] [--sizes LIST]
//                         [--reps N] [--seed S] [--extract PATTERN] [--csv FILE] [--progress]
//
// Exit: 0 every point measured or skipped for want of heap cells, 1 failed or stopped (an
// interrupt, a CSV file or a standard output that cannot be written), 2 usage. FILE is checked
// before the first measurement (a folder, a pipe, a device or a read-only file is refused at
// once) and replaced only at the end, as every writer replaces a file
// (platform/replacing_file.h): on anything but 0 it is left as it was.
#pragma once

#include "experiment/options.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace experiment {

// Runs the command with the options the command line gave (experiment/options.h). Rows go to
// `out` unless --csv names a file; skipped points, progress and messages go to `err`, each
// message beginning "korvel-cli: ", whose file descriptor `errFd` tells whether a terminal shows
// them.
int RunExperimentCommand(const std::vector<GivenOption>& given, std::ostream& out,
                         std::ostream& err, int errFd);

std::string ExperimentUsage();
// --help: the usage on `out`; 1 with a message on `err` when it cannot be written.
int PrintExperimentUsage(std::ostream& out, std::ostream& err);

} // namespace experiment
