// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/plan.h"

#include "forms/tree_forms.h"

#include <zalt.h>

namespace experiment {

namespace {

// "pointers order 2 random 100 keys"; another form than classic says its name and parameter:
// "pointers min-degree degree 3 random 100 keys".
std::string pointName(const PointSetup& s) {
    // The form has to be one that FormOf knows, because the row it returns is dereferenced
    // straight away.
    const forms::TreeForm& form = *forms::FormOf(s.form);
    const std::string named =
        s.form == formClassic ? std::string() : std::string(form.cliName) + ' ';
    return std::string(StoreName(s.store)) + ' ' + named + form.parameter + ' ' +
           std::to_string(s.order) + ' ' + PatternName(s.pattern) + ' ' + std::to_string(s.size) +
           " keys";
}

const std::string kHeapCells = std::to_string(HeapPag::MaxCells);

} // namespace

// A form whose row allows cursors gets the plan's stores unchanged; for another, or one FormOf has
// no row for, only the pointers entries are kept. The result is empty when the plan lists cursors
// alone, and such a form then adds nothing to Points or to the loops of RunPlan.
std::vector<Store> Plan::StoresOf(int form) const {
    const forms::TreeForm* row = forms::FormOf(form);
    if (row && row->cursors) return stores;
    std::vector<Store> pointers;
    for (Store s : stores)
        if (s == Store::pointers) pointers.push_back(s);
    return pointers;
}

// The stores are summed form by form because forms can differ in how many they get. With both
// stores, one form with cursors and one without give 3 trees; times 2 orders, 1 pattern, 3 sizes
// and 5 repetitions that is 90. The factors must match the loops of RunPlan, or its progress would
// not end at the total.
unsigned long long Plan::Points() const {
    unsigned long long trees = 0;
    for (int form : forms)
        trees += StoresOf(form).size();
    return trees * orders.size() * patterns.size() * sizes.size() * reps;
}

PlanResult RunPlan(const Plan& plan, const std::atomic<bool>& stop, PlanListener& listener) {
    const unsigned long long total = plan.Points();
    unsigned long long done = 0;
    PointSetup setup;
    setup.seed = plan.seed;
    for (unsigned size : plan.sizes)
        for (unsigned order : plan.orders)
            for (int form : plan.forms)
                for (Store store : plan.StoresOf(form))
                    for (Pattern pattern : plan.patterns) {
                        setup.size = size;
                        setup.order = order;
                        setup.form = form;
                        setup.store = store;
                        setup.pattern = pattern;
                        // Without an extraction order of its own, the plan reuses the insertion
                        // pattern of the point at hand.
                        setup.extraction = plan.extraction.value_or(pattern);
                        // The answer depends on order and size alone, so it holds for the whole
                        // point: the listener is told once, and done moves on by all its
                        // repetitions at once.
                        if (store == Store::cursors && !HeapCanHold(order, size)) {
                            done += plan.reps;
                            listener.OnSkipped(pointName(setup) +
                                                   ": skipped, more than one page heap of " +
                                                   kHeapCells + " cells can hold",
                                               done, total);
                            continue;
                        }
                        for (unsigned rep = 1; rep <= plan.reps; ++rep) {
                            setup.rep = rep;
                            listener.OnStarting(pointName(setup) + " rep " + std::to_string(rep),
                                                done, total);
                            Measurement m;
                            const Outcome outcome = Measure(setup, stop, &m);
                            // The interrupted repetition is neither counted nor reported, so the
                            // listener's last count covers finished ones only.
                            if (outcome == Outcome::stopped) return PlanResult::stopped;
                            ++done;
                            if (outcome == Outcome::measured) {
                                listener.OnMeasured(m, done, total);
                                continue;
                            }
                            // What is left here is a full heap or a lack of memory. Either costs
                            // this one repetition, and the loop goes on with the next.
                            listener.OnSkipped(
                                pointName(setup) + " rep " + std::to_string(rep) +
                                    (outcome == Outcome::heapFull
                                         ? ": skipped, its pages outgrew one page heap of " +
                                               kHeapCells + " cells"
                                         : ": skipped, no memory for the tree"),
                                done, total);
                        }
                    }
    // A stop set after the last Measure returned still makes the result stopped, even though done
    // has reached the total.
    return stop.load() ? PlanResult::stopped : PlanResult::completed;
}

} // namespace experiment
