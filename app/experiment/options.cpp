// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/options.h"

#include "experiment/sizes.h"
#include "forms/tree_forms.h"

#include <zalt.h>

#include <algorithm>
#include <charconv>

namespace experiment {

namespace {

// Turns the command's options into the Options that drive a run. ReadOptions sets the defaults,
// looks each given option up in the table kOptions and calls that row's reader, which splits lists
// with items(), checks each value and stores it in the plan. A reader reports failure by returning
// false with a bare message, to which ReadOptions adds the option's name. Rules that span several
// options are checked by formsAgree after all have been read, so their order on the command line
// does not matter. On failure the Options may be partly changed.
std::vector<std::string> items(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(',', start);
        // For the last item `end` is npos and the length is huge; substr cuts it to what is left.
        // Empty items are kept, so "1,,2" gives "1", "" and "2", and empty text gives one empty
        // item for the reader to judge.
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

template <class T>
bool whole(const std::string& s, T* v) {
    // Only digits pass, so "+5", "-5" and " 5" are refused before the conversion.
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // What can still fail is a number too large for T, which from_chars reports as an error.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
    return ec == std::errc() && end == s.data() + s.size();
}

// Drops repeats and keeps the order of first mention: "2,1,2" gives 2, 1, so no point is measured
// twice for being named twice.
template <class T>
void addOnce(std::vector<T>& v, T x) {
    if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}

bool orders(const std::string& text, Plan* plan, std::string* error) {
    // Removes the defaults, or the list of an earlier --orders: the last one given wins. The other
    // list readers here do the same.
    plan->orders.clear();
    for (const std::string& item : items(text)) {
        unsigned n = 0;
        if (!whole(item, &n) || n == 0 || n > ZALT::MaxOrder) {
            *error = "\"" + item + "\" is not an order from 1 to " + std::to_string(ZALT::MaxOrder);
            return false;
        }
        addOnce(plan->orders, n);
    }
    return true;
}

bool formsOf(const std::string& text, Plan* plan, std::string* error) {
    plan->forms.clear();
    // The column depends on the option being given, not on its value: "--forms classic" adds it as
    // well.
    plan->formColumn = true;
    for (const std::string& item : items(text)) {
        const forms::TreeForm* form = forms::FormNamed(item);
        if (!form) {
            *error = "unknown form \"" + item + "\" (" + forms::FormNames(", ", " or ") + ")";
            return false;
        }
        addOnce(plan->forms, int(form->form));
    }
    return true;
}

// What --orders, --forms and --stores say together: each form's least parameter (a minimum
// degree of 2), and a store for each form.
bool formsAgree(const Plan& plan, std::string* error) {
    for (int form : plan.forms) {
        const forms::TreeForm& row = *forms::FormOf(form);
        // Each order is checked against each form, default orders included. So "--forms
        // min-degree" without --orders is refused, because the default list 1,2,16 contains 1 and
        // a minimum degree starts at 2.
        for (unsigned order : plan.orders)
            if (order < row.leastParameter) {
                *error = "--orders: \"" + std::to_string(order) + "\" is no " + row.parameter +
                         " of a " + row.title + " (" + std::to_string(row.leastParameter) +
                         " to " + std::to_string(ZALT::MaxOrder) + ")";
                return false;
            }
        // An empty result means that none of the chosen stores suits the form, which would leave
        // it without a single point to measure.
        if (plan.StoresOf(form).empty()) {
            *error = std::string("--forms: a ") + row.title +
                     " uses the pointer store, which --stores leaves out";
            return false;
        }
    }
    return true;
}

bool stores(const std::string& text, Plan* plan, std::string* error) {
    plan->stores.clear();
    for (const std::string& item : items(text)) {
        Store s;
        if (item == "both") {
            // Pointers come first, but a store already named keeps its place: "cursors,both" gives
            // cursors, then pointers.
            addOnce(plan->stores, Store::pointers);
            addOnce(plan->stores, Store::cursors);
        } else if (StoreFromName(item, &s)) {
            addOnce(plan->stores, s);
        } else {
            *error = "unknown store \"" + item + "\" (pointers, cursors or both)";
            return false;
        }
    }
    return true;
}

// Built from kAllPatterns, so the error message follows that list when a pattern is added.
std::string patternNames() {
    std::string names;
    for (Pattern p : kAllPatterns)
        names += (names.empty() ? "" : ", ") + std::string(PatternName(p));
    return names;
}

// *p is written only on success, so callers may pass an uninitialised Pattern as long as they test
// the result.
bool pattern(const std::string& item, Pattern* p, std::string* error) {
    const std::optional<Pattern> found = PatternFromName(item);
    if (!found) {
        *error = "unknown pattern \"" + item + "\" (" + patternNames() + ")";
        return false;
    }
    *p = *found;
    return true;
}

// The searches and extractions visit every key of the full tree once: a pattern that repeats keys
// is no such order.
bool extraction(const std::string& text, Plan* plan, std::string* error) {
    Pattern p;
    if (!pattern(text, &p, error)) return false;
    if (p == Pattern::randomRepeats) {
        *error = "random-repeats repeats keys, which no order of searches and extractions does "
                 "(ascending, descending, random or zigzag)";
        return false;
    }
    plan->extraction = p;
    return true;
}

bool patterns(const std::string& text, Plan* plan, std::string* error) {
    plan->patterns.clear();
    for (const std::string& item : items(text)) {
        Pattern p;
        if (!pattern(item, &p, error)) return false;
        addOnce(plan->patterns, p);
    }
    return true;
}

bool reps(const std::string& text, Plan* plan, std::string* error) {
    // The number is parsed straight into the plan, so an out-of-range count such as 1001 is left
    // there when this returns false.
    if (!whole(text, &plan->reps) || plan->reps == 0 || plan->reps > 1000) {
        *error = "\"" + text + "\" is not a count of repetitions from 1 to 1000";
        return false;
    }
    return true;
}

bool seed(const std::string& text, Plan* plan, std::string* error) {
    // Any value that fits the seed's type will do, 0 included.
    if (!whole(text, &plan->seed)) {
        *error = "\"" + text + "\" is not a whole number";
        return false;
    }
    return true;
}

using Reader = bool (*)(const std::string&, Options*, std::string*);

// Every option, one row each: its name, whether it takes a value, and what reads it into the
// options. korvel-cli declares the command's options from these rows (OptionNames).
struct OptionRow {
    // The name is held without its dashes; rowNamed adds them for the comparison.
    OptionName name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    Reader read;
};

// A new option needs a row here and an entry in ExperimentUsage, whose text is not made from this
// table.
const OptionRow kOptions[] = {
    {{"orders", true}, [](const std::string& v, Options* o, std::string* e) { return orders(v, &o->plan, e); }},
    {{"forms", true}, [](const std::string& v, Options* o, std::string* e) { return formsOf(v, &o->plan, e); }},
    {{"stores", true}, [](const std::string& v, Options* o, std::string* e) { return stores(v, &o->plan, e); }},
    {{"patterns", true}, [](const std::string& v, Options* o, std::string* e) { return patterns(v, &o->plan, e); }},
    {{"sizes", true}, [](const std::string& v, Options* o, std::string* e) { return ParseSizes(v, &o->plan.sizes, e); }},
    {{"reps", true}, [](const std::string& v, Options* o, std::string* e) { return reps(v, &o->plan, e); }},
    {{"seed", true}, [](const std::string& v, Options* o, std::string* e) { return seed(v, &o->plan, e); }},
    {{"extract", true}, [](const std::string& v, Options* o, std::string* e) { return extraction(v, &o->plan, e); }},
    {{"csv", true}, [](const std::string& v, Options* o, std::string* e) {
         o->csvFile = v;
         // An empty name is refused because RowSink::Open takes an empty path to mean standard
         // output, and the rows would go there without a word.
         if (!v.empty()) return true;
         *e = "the file name is empty";
         return false;
     }},
    {{"progress", false}, [](const std::string&, Options* o, std::string*) {
         o->progressLines = true;
         return true;
     }},
};

// Expects the name with its dashes and matches it exactly, without abbreviations. The pointer
// leads into the static table; null means an unknown option.
const OptionRow* rowNamed(const std::string& dashed) {
    for (const OptionRow& row : kOptions)
        if (dashed == std::string("--") + row.name.name) return &row;
    return nullptr;
}

} // namespace

bool ReadOptions(const std::vector<GivenOption>& given, Options* o, std::string* error) {
    // The defaults go in before the loop, so a given option replaces its default and the others
    // stay. ExperimentUsage states the same values.
    o->plan.orders = {1, 2, 16};
    o->plan.stores = {Store::pointers, Store::cursors};
    o->plan.patterns = {Pattern::random, Pattern::ascending};
    ParseSizes("10:100000:log10", &o->plan.sizes, error);
    for (const GivenOption& option : given) {
        const OptionRow* row = rowNamed(option.name);
        if (!row) {
            *error = option.name + ": unknown argument";
            return false;
        }
        if (!row->read(option.value, o, error)) {
            *error = option.name + ": " + *error;
            return false;
        }
    }
    // Its messages already begin with the option at fault, so no name is put in front.
    return formsAgree(o->plan, error);
}

std::vector<OptionName> OptionNames() {
    std::vector<OptionName> names;
    for (const OptionRow& row : kOptions)
        names.push_back(row.name);
    return names;
}

} // namespace experiment
