// The command line of an experiment, read into a Plan. Every refusal names its option.
#pragma once

#include "experiment/plan.h"

#include <string>
#include <vector>

namespace experiment {

struct Options {
    Plan plan;
    std::string csvFile; // empty: standard output
    bool progressLines = false;
    bool help = false;
};

// False with `error` ("--orders: ...") when an argument is wrong.
bool ParseOptions(const std::vector<std::string>& args, Options* options, std::string* error);

} // namespace experiment
