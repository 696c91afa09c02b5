// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The experiment's CSV: one header line, then one row per point and repetition, fields in the
// header's order. Numbers never follow the program's locale (std::to_chars out, std::from_chars
// in: a decimal comma would split a field): whole numbers as such, rates and times with six
// significant digits. The window reads back what the command line writes.
#pragma once

#include "experiment/measurement.h"

#include <istream>
#include <string>
#include <vector>

namespace experiment {

inline constexpr const char* kCsvHeader =
    "order,store,pattern,keys,rep,levels,pages,fill,splits,merges,left_borrows,right_borrows,"
    "hit_rate,insert_ns,search_ns,extract_ns,levels_min,levels_max";

// The CSV of a run that measured chosen forms (--forms) has one column more, the last: the
// form's korvel-cli name ("classic", "min-degree", "plus"). Without it every row is classic.
inline constexpr const char* kCsvFormColumn = "form";
// The header, with the form column or without.
std::string CsvHeader(bool formColumn);

// One row, without the line end.
std::string FormatRow(const Measurement& m, bool formColumn = false);
// The row `line` (a trailing '\r' allowed), with the form column or without, or false with
// `error` saying which field is wrong.
bool ParseRow(const std::string& line, Measurement* m, std::string* error);
// Every row of a CSV text that starts with either header; false with `error` (naming the line)
// at the first line that is no row.
bool ReadCsv(std::istream& in, std::vector<Measurement>* rows, std::string* error);

} // namespace experiment
