// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The experiment runner over a whole run of the size students start with: orders 1, 2, 16 and
// 64, both stores, random and ascending insertion, N = 10 to 100 000 with four sizes a decade
// (Cursors as far as one page heap holds), one repetition. Wall-clock time of the whole run;
// the counters give the points measured and skipped.
#include "experiment/plan.h"
#include "experiment/sizes.h"

#include <benchmark/benchmark.h>

namespace {

class Count : public experiment::PlanListener {
public:
    void OnMeasured(const experiment::Measurement&, unsigned long long, unsigned long long) override {
        ++measured;
    }
    void OnSkipped(const std::string&, unsigned long long, unsigned long long) override {
        ++skipped;
    }
    unsigned measured = 0, skipped = 0;
};

void BM_ClosingRun(benchmark::State& state) {
    experiment::Plan plan;
    plan.orders = {1, 2, 16, 64};
    plan.stores = {experiment::Store::pointers, experiment::Store::cursors};
    plan.patterns = {experiment::Pattern::random, experiment::Pattern::ascending};
    std::string error;
    experiment::ParseSizes("10:100000:log10/4", &plan.sizes, &error);
    const std::atomic<bool> goOn{false};
    Count count;
    for (auto _ : state) {
        count = Count();
        experiment::RunPlan(plan, goOn, count);
    }
    state.counters["measured"] = count.measured;
    state.counters["skipped"] = count.skipped;
}
BENCHMARK(BM_ClosingRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
