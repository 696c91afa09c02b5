// korvel-cli experiment: the measurements of experiment/plan.h without a window.
//
//   korvel-cli experiment [--orders LIST] [--stores LIST] [--patterns LIST] [--sizes LIST]
//                         [--reps N] [--seed S] [--extract PATTERN] [--csv FILE] [--progress]
//
// Exit: 0 every point measured or skipped for want of heap cells, 1 failed or stopped (an
// interrupt, a CSV file that cannot be written), 2 usage. On anything but 0 no CSV file is left:
// rows go to a temporary file beside FILE, renamed to FILE only at the end.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace experiment {

// Runs the command; `args` are the arguments after "experiment". Rows go to `out` unless --csv
// names a file; skipped points, progress and messages go to `err`, whose file descriptor
// `errFd` tells whether a terminal shows them.
int RunExperimentCommand(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err, int errFd);

std::string ExperimentUsage();

} // namespace experiment
