// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/experiment_command.h"

#include "experiment/command.h"
#include "platform/file_io.h"

#include <QTextStream>

#include <iostream>
#include <unistd.h>

namespace cli {

std::vector<Option> ExperimentOptions() {
    std::vector<Option> options;
    for (const experiment::OptionName& name : experiment::OptionNames())
        options.push_back({name.name, name.valued ? "a value" : nullptr});
    return options;
}

// Standard C++ throughout (experiment/command.h); the streams are handed over flushed.
int RunExperiment(const Arguments& args, QTextStream& out, QTextStream& err) {
    out.flush();
    err.flush();
    if (args.Has(QStringLiteral("help")))
        return experiment::PrintExperimentUsage(std::cout, std::cerr);
    std::vector<experiment::GivenOption> given; // as the system gave them: a name keeps its bytes
    for (const auto& [name, value] : args.Given())
        given.push_back({name.toStdString(), platform::EncodeFileName(value).toStdString()});
    return experiment::RunExperimentCommand(given, std::cout, std::cerr, STDERR_FILENO);
}

} // namespace cli
