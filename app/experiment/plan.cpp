#include "experiment/plan.h"

#include <zalt.h>

namespace experiment {

namespace {

std::string pointName(const PointSpec& s) {
    return std::string(StoreName(s.store)) + " order " + std::to_string(s.order) + ' ' +
           PatternName(s.pattern) + ' ' + std::to_string(s.size) + " keys";
}

const std::string kHeapCells = std::to_string(HeapPag::MaxCells);

} // namespace

unsigned long long Plan::Points() const {
    return static_cast<unsigned long long>(orders.size()) * stores.size() * patterns.size() *
           sizes.size() * reps;
}

PlanResult RunPlan(const Plan& plan, const std::atomic<bool>& stop, PlanListener& listener) {
    const unsigned long long total = plan.Points();
    unsigned long long done = 0;
    PointSpec spec;
    spec.seed = plan.seed;
    for (unsigned size : plan.sizes)
        for (unsigned order : plan.orders)
            for (Store store : plan.stores)
                for (Pattern pattern : plan.patterns) {
                    spec.size = size;
                    spec.order = order;
                    spec.store = store;
                    spec.pattern = pattern;
                    spec.extraction = plan.extraction.value_or(pattern);
                    if (store == Store::cursors && !HeapCanHold(order, size)) {
                        done += plan.reps;
                        listener.OnSkipped(pointName(spec) + ": skipped, more than one page heap of " +
                                               kHeapCells + " cells can hold",
                                           done, total);
                        continue;
                    }
                    for (unsigned rep = 1; rep <= plan.reps; ++rep) {
                        spec.rep = rep;
                        listener.OnStarting(pointName(spec) + " rep " + std::to_string(rep), done,
                                            total);
                        Measurement m;
                        const Outcome outcome = Measure(spec, stop, &m);
                        if (outcome == Outcome::stopped) return PlanResult::stopped;
                        ++done;
                        if (outcome == Outcome::measured) {
                            listener.OnMeasured(m, done, total);
                            continue;
                        }
                        listener.OnSkipped(
                            pointName(spec) + " rep " + std::to_string(rep) +
                                (outcome == Outcome::heapFull
                                     ? ": skipped, its pages outgrew one page heap of " +
                                           kHeapCells + " cells"
                                     : ": skipped, no memory for the tree"),
                            done, total);
                    }
                }
    return stop.load() ? PlanResult::stopped : PlanResult::completed;
}

} // namespace experiment
