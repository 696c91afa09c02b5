/*
 * Walks the plan's combinations in nested loops, fills one PointSetup for each and hands it to
 * Measure, one repetition at a time. The listener hears of each repetition before it starts and
 * again when it is measured or skipped. The running count of finished repetitions also takes in
 * the skipped ones, so it reaches Points() when the run completes.
 */
#include "experiment/plan.h"

#include <zalt.h>

namespace experiment {

namespace {

std::string pointName(const PointSetup& s) {
    return std::string(StoreName(s.store)) + " order " + std::to_string(s.order) + ' ' +
           PatternName(s.pattern) + ' ' + std::to_string(s.size) + " keys";
}

const std::string kHeapCells = std::to_string(HeapPag::MaxCells);

} // namespace

unsigned long long Plan::Points() const {
    // The cast comes first so that the whole product is computed as unsigned long long. An empty
    // list makes it 0.
    return static_cast<unsigned long long>(orders.size()) * stores.size() * patterns.size() *
           sizes.size() * reps;
}

PlanResult RunPlan(const Plan& plan, const std::atomic<bool>& stop, PlanListener& listener) {
    const unsigned long long total = plan.Points();
    unsigned long long done = 0;
    PointSetup setup;
    setup.seed = plan.seed;
    for (unsigned size : plan.sizes)
        for (unsigned order : plan.orders)
            for (Store store : plan.stores)
                for (Pattern pattern : plan.patterns) {
                    setup.size = size;
                    setup.order = order;
                    setup.store = store;
                    setup.pattern = pattern;
                    setup.extraction = plan.extraction.value_or(pattern);
                    // A point that cannot fit is dropped before any tree is built. Its repetitions
                    // are counted together and reported by one call: with 5 repetitions, done
                    // rises by 5.
                    if (store == Store::cursors && !HeapCanHold(order, size)) {
                        done += plan.reps;
                        listener.OnSkipped(pointName(setup) + ": skipped, more than one page heap of " +
                                               kHeapCells + " cells can hold",
                                           done, total);
                        continue;
                    }
                    for (unsigned rep = 1; rep <= plan.reps; ++rep) {
                        setup.rep = rep;
                        listener.OnStarting(pointName(setup) + " rep " + std::to_string(rep), done,
                                            total);
                        Measurement m;
                        const Outcome outcome = Measure(setup, stop, &m);
                        // A stopped repetition is neither counted nor reported, so done still
                        // holds the finished ones only.
                        if (outcome == Outcome::stopped) return PlanResult::stopped;
                        ++done;
                        if (outcome == Outcome::measured) {
                            listener.OnMeasured(m, done, total);
                            continue;
                        }
                        // A heap that fills up, or a lack of memory, costs this repetition alone;
                        // the loop goes on with the next.
                        listener.OnSkipped(
                            pointName(setup) + " rep " + std::to_string(rep) +
                                (outcome == Outcome::heapFull
                                     ? ": skipped, its pages outgrew one page heap of " +
                                           kHeapCells + " cells"
                                     : ": skipped, no memory for the tree"),
                            done, total);
                    }
                }
    // Skipped points never reach Measure, so a flag raised while the last ones are passed over is
    // first noticed here.
    return stop.load() ? PlanResult::stopped : PlanResult::completed;
}

} // namespace experiment
