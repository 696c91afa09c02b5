// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An experiment: every combination of order, store, pattern, size and repetition, measured one
// after another (experiment/measurement.h). Sizes are the outer loop, so that every series
// grows together and a run cut short still covers all of them up to some size.
#pragma once

#include "experiment/measurement.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace experiment {

struct Plan {
    // The forms (FormZALT); one other than classic is measured in the pointer store only, its
    // points with cursors are no part of the plan.
    std::vector<int> forms{formClassic};
    bool formColumn = false;      // the CSV names each row's form (--forms was given)
    std::vector<unsigned> orders; // a min-degree tree's: its degrees t
    std::vector<Store> stores;
    std::vector<Pattern> patterns;
    std::vector<unsigned> sizes; // ascending
    unsigned reps = 1;
    std::uint64_t seed = 1;
    // Order of the searches and extractions; none: the insertion pattern, drawn afresh.
    std::optional<Pattern> extraction;

    // Repetitions in all, skipped ones included: the length of the progress.
    unsigned long long Points() const;
    // The stores a tree of `form` is measured in.
    std::vector<Store> StoresOf(int form) const;
};

// Told of each repetition as it ends, in plan order. `done` counts the repetitions finished
// (skipped ones included) out of `total`.
class PlanListener {
public:
    virtual ~PlanListener() = default;
    // A repetition is about to be measured; `point` names it ("pointers order 2 random 100 keys
    // rep 1") and `done` repetitions are finished.
    virtual void OnStarting(const std::string& point, unsigned long long done,
                            unsigned long long total) {
        (void)point, (void)done, (void)total;
    }
    virtual void OnMeasured(const Measurement& m, unsigned long long done,
                            unsigned long long total) = 0;
    // A repetition (or, with every repetition, a whole point) that was not measured; `why` is
    // one sentence naming it, e.g. "cursors order 1 random 100000 keys: ...".
    virtual void OnSkipped(const std::string& why, unsigned long long done,
                           unsigned long long total) = 0;
};

enum class PlanResult { completed, stopped };

// Runs `plan`; `stop` ends it within one engine operation.
PlanResult RunPlan(const Plan& plan, const std::atomic<bool>& stop, PlanListener& listener);

} // namespace experiment
