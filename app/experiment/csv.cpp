// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/csv.h"

#include "forms/tree_forms.h"

#include <charconv>
#include <sstream>

namespace experiment {

namespace {

// Six significant digits as printf's %.6g writes them in the C locale, whatever the program's
// locale: a comma-decimal locale would split one field into two.
std::string number(double v) {
    // Ample for six digits with sign, point and exponent: "-1.23457e-308" takes 13 characters, so
    // the conversion cannot run out of room. 1234567 becomes "1.23457e+06".
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6).ptr);
}

// The number must fill the whole field: "12x" stops at the x and is refused, though *v already
// holds 12. A sign, an empty field or a value too large for unsigned is refused too.
bool parseUnsigned(const std::string& s, unsigned* v) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// Reads the exponent form that number() may write, such as "1.23457e+06", and always takes a point
// as the decimal mark.
bool parseDouble(const std::string& s, double* v) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// Taken by value because a trailing '\r' is cut off, which lets files with Windows line ends
// through.
std::vector<std::string> fields(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> out;
    std::stringstream ss(line);
    std::string f;
    while (std::getline(ss, f, ','))
        out.push_back(f);
    // getline reports no field after a final comma, so the empty one is added here: "a,b," gives
    // three fields, not two. Without it a missing last value would be miscounted.
    if (!line.empty() && line.back() == ',') out.emplace_back();
    return out;
}

// Names for ParseRow's error messages. The order must match kCsvHeader, FormatRow and the index
// ranges in ParseRow.
const char* const kFieldNames[] = {"order",        "store",         "pattern",   "keys",
                                   "rep",          "levels",        "pages",     "fill",
                                   "splits",       "merges",        "left_borrows",
                                   "right_borrows", "hit_rate",     "insert_ns", "search_ns",
                                   "extract_ns",   "levels_min",    "levels_max"};
constexpr std::size_t kFields = std::size(kFieldNames);

} // namespace

std::string CsvHeader(bool formColumn) {
    return std::string(kCsvHeader) + (formColumn ? std::string(",") + kCsvFormColumn : "");
}

// The fields are joined without quoting, so no name written here may contain a comma.
std::string FormatRow(const Measurement& m, bool formColumn) {
    std::string row = std::to_string(m.order) + ',' + StoreName(m.store) + ',' +
                      PatternName(m.pattern) + ',' + std::to_string(m.keys) + ',' +
                      std::to_string(m.rep) + ',' + std::to_string(m.levels) + ',' +
                      std::to_string(m.pages);
    for (double v : {m.fill, m.splits, m.merges, m.leftBorrows, m.rightBorrows, m.hitRate,
                     m.insertNs, m.searchNs, m.extractNs})
        row += ',' + number(v);
    row += ',' + std::to_string(m.levelsMin) + ',' + std::to_string(m.levelsMax);
    if (formColumn) row += std::string(",") + forms::FormOf(m.form)->cliName;
    return row;
}

// Fields are stored as they are read, so after a failure *m may be partly filled and should not be
// used.
bool ParseRow(const std::string& line, Measurement* m, std::string* error) {
    std::vector<std::string> f = fields(line);
    if (f.size() != kFields && f.size() != kFields + 1) {
        *error = std::to_string(f.size()) + " fields instead of " + std::to_string(kFields);
        return false;
    }
    // Set first, because a row without the form column says nothing of the form and *m may hold an
    // old one.
    m->form = formClassic;
    if (f.size() == kFields + 1) {
        const forms::TreeForm* form = forms::FormNamed(f.back());
        if (!form) {
            *error = std::string(kCsvFormColumn) + " \"" + f.back() + "\" cannot be read";
            return false;
        }
        m->form = form->form;
        // With the form gone, both layouts have the same 18 fields and share the loop below.
        f.pop_back();
    }
    // Indexed by column 0 to 6; the nulls stand for store and pattern, which are read by name.
    unsigned* const whole[] = {&m->order, nullptr, nullptr, &m->keys, &m->rep, &m->levels,
                               &m->pages};
    double* const real[] = {&m->fill,        &m->splits,  &m->merges,
                            &m->leftBorrows, &m->rightBorrows, &m->hitRate,
                            &m->insertNs,    &m->searchNs, &m->extractNs};
    bool ok = true;
    std::size_t bad = 0;
    // Columns 7 to 15 are the real numbers, offset by 7: hit_rate is column 12 and goes to
    // real[5]. The loop ends at the first bad field, whose index stays in `bad`.
    for (std::size_t i = 0; i < kFields && ok; ++i) {
        bad = i;
        if (i == 1) ok = StoreFromName(f[i], &m->store);
        else if (i == 2) {
            const std::optional<Pattern> p = PatternFromName(f[i]);
            ok = p.has_value();
            if (ok) m->pattern = *p;
        } else if (i < 7) ok = parseUnsigned(f[i], whole[i]);
        else if (i < 16) ok = parseDouble(f[i], real[i - 7]);
        else ok = parseUnsigned(f[i], i == 16 ? &m->levelsMin : &m->levelsMax);
    }
    if (!ok) *error = std::string(kFieldNames[bad]) + " \"" + f[bad] + "\" cannot be read";
    return ok;
}

bool ReadCsv(std::istream& in, std::vector<Measurement>* rows, std::string* error) {
    std::string line;
    // The headers are compared field by field, so a '\r' at the end does no harm.
    if (!std::getline(in, line) ||
        (fields(line) != fields(CsvHeader(false)) && fields(line) != fields(CsvHeader(true)))) {
        *error = "line 1 is not the header";
        return false;
    }
    for (unsigned n = 2; std::getline(in, line); ++n) {
        if (line.empty() || line == "\r") continue;
        Measurement m;
        if (!ParseRow(line, &m, error)) {
            *error = "line " + std::to_string(n) + ": " + *error;
            return false;
        }
        // Rows are appended: earlier contents stay, and so do the rows read before a faulty line.
        rows->push_back(m);
    }
    return true;
}

} // namespace experiment
