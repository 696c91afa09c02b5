// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The options of an experiment, read into a Plan. Every refusal names its option. The words of
// the command line are korvel-cli's to read (cli/arguments.h); this reads the options it found.
#pragma once

#include "experiment/plan.h"

#include <string>
#include <vector>

namespace experiment {

struct Options {
    Plan plan;
    std::string csvFile; // empty: standard output
    bool progressLines = false;
};

// One option as the command line gave it: "--orders" and its value, empty for --progress.
struct GivenOption {
    std::string name;
    std::string value;
};

// The options there are, without their dashes, and whether each takes a value.
struct OptionName {
    const char* name;
    bool valued;
};
std::vector<OptionName> OptionNames();

// The options in the order given, a later value of one replacing an earlier; false with `error`
// ("--orders: ...") when one is wrong.
bool ReadOptions(const std::vector<GivenOption>& given, Options* options, std::string* error);

} // namespace experiment
