// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli experiment [OPTION...]: the measurements of app/experiment, its options read by
// korvel-cli's parser and handed over as given (experiment/command.h).
#pragma once

#include "cli/arguments.h"

class QTextStream;

namespace cli {

// The experiment's options as this command declares them.
std::vector<Option> ExperimentOptions();

int RunExperiment(const Arguments& args, QTextStream& out, QTextStream& err);

} // namespace cli
