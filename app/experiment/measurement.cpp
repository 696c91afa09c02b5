// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/measurement.h"

#include "experiment/bounds.h"
#include "experiment/experiment_key.h"

#include <zalt.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <new>
#include <vector>

namespace experiment {

namespace {

using Clock = std::chrono::steady_clock;

// The program may have no heap table (a bare runner); then one lives for one Measure.
class HeapTableScope {
public:
    HeapTableScope() {
        if (HeapTable) return;
        HeapTable = new HeapPag*[HeapPag::MaxHeaps]();
        m_bOwner = true;
    }
    // Every heap prepared here went with its tree before this runs.
    ~HeapTableScope() {
        if (!m_bOwner) return;
        delete[] HeapTable;
        HeapTable = nullptr;
    }
    HeapTableScope(const HeapTableScope&) = delete;
    HeapTableScope& operator=(const HeapTableScope&) = delete;

private:
    bool m_bOwner = false;
};

// What one reading pair of the clock costs, in nanoseconds: the median of many empty intervals.
double clockCost() {
    static const double cost = [] {
        std::vector<long long> d(2001);
        for (long long& x : d) {
            const Clock::time_point t0 = Clock::now();
            x = (Clock::now() - t0).count();
        }
        std::nth_element(d.begin(), d.begin() + 1000, d.end());
        return static_cast<double>(d[1000]);
    }();
    return cost;
}

double medianNs(std::vector<long long>& d) {
    if (d.empty()) return 0;
    const std::size_t mid = d.size() / 2;
    std::nth_element(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(mid), d.end());
    return std::max(0.0, static_cast<double>(d[mid]) - clockCost());
}

// Runs op(key) over `keys`, timing each call into `durations`; false when stopped.
template <class Op>
bool timedPass(const std::vector<unsigned>& keys, const std::atomic<bool>& stop,
               std::vector<long long>& durations, Op op) {
    durations.clear();
    durations.reserve(keys.size());
    for (unsigned k : keys) {
        if (stop.load(std::memory_order_relaxed)) return false;
        const Clock::time_point t0 = Clock::now();
        const bool goOn = op(k);
        durations.push_back((Clock::now() - t0).count());
        if (!goOn) return false;
    }
    return true;
}

double per(std::uint32_t count, std::uint32_t ops) {
    return ops ? static_cast<double>(count) / ops : 0.0;
}

// The extraction order covers the full tree's keys 1..keys exactly once; a pattern with repeats
// extracts in its random permutation instead.
std::vector<unsigned> extractionSequence(const PointSetup& setup, unsigned keys) {
    const Pattern p = setup.extraction == Pattern::randomRepeats ? Pattern::random : setup.extraction;
    return KeySequence(p, keys,
                       MixSeed(setup.seed, 100 + static_cast<unsigned>(setup.pattern), setup.size,
                               setup.rep));
}

// The tree of one point, with the heap of its own in the Cursors store.
struct PointTree {
    std::unique_ptr<ZALT> tree;
    const HeapPag* heap = nullptr;

    bool Settle(const PointSetup& setup) {
        const int type = setup.store == Store::cursors ? 0 : 1;
        if (type == 0) {
            if (!HeapPag::PrepareHeap(HeapPag::MaxCells)) return false;
            heap = HeapTable[HeapPag::CurrentHeap()];
        }
        tree = std::make_unique<ZALT>();
        if (tree->SettleToBe(setup.order, type, setup.form)) return true;
        if (type == 0) ZALT().SettleToBe(1, 0); // a tree settled for a moment takes the heap
        return false;
    }
};

class PointRun {
public:
    PointRun(const PointSetup& setup, const std::atomic<bool>& stop) : m_setup(setup), m_stop(stop) {}

    Outcome Run(Measurement* out) {
        if (!m_t.Settle(m_setup)) return Outcome::failed;
        ZALT& tree = *m_t.tree;
        out->form = m_setup.form;
        out->order = m_setup.order;
        out->store = m_setup.store;
        out->pattern = m_setup.pattern;
        out->rep = m_setup.rep;

        // 1) Insert the pattern, each insertion timed.
        const std::vector<unsigned> inserts = KeySequence(
            m_setup.pattern, m_setup.size,
            MixSeed(m_setup.seed, static_cast<unsigned>(m_setup.pattern), m_setup.size, m_setup.rep));
        std::vector<bool> stored(m_setup.size + 1);
        bool heapFull = false;
        if (!timedPass(inserts, m_stop, m_times, [&](unsigned k) {
                if (stored[k]) { // a repeat: refused, the probe stays ours
                    ExperimentKey probe(k);
                    return tree.Insert(probe) == 0;
                }
                auto key = std::make_unique<ExperimentKey>(k);
                if (!tree.Insert(key.get())) return !(heapFull = true);
                key.release(); // the tree's from here on
                stored[k] = true;
                return true;
            }))
            return !heapFull                          ? Outcome::stopped
                   : m_setup.store == Store::cursors ? Outcome::heapFull
                                                    : Outcome::failed; // no memory
        out->insertNs = medianNs(m_times);

        // 2) The full tree's shape.
        out->keys = tree.Card();
        out->levels = tree.NoLevels();
        out->pages = tree.NoPages();
        const PageLimits limits = LimitsOf(m_setup.form, m_setup.order);
        out->fill = per(out->keys, out->pages * limits.most);
        out->levelsMin = LevelsMin(limits, out->keys);
        out->levelsMax = LevelsMax(limits, out->keys);

        // 3) Search every key, then 4) extract every key, both in the second pattern.
        const std::vector<unsigned> second = extractionSequence(m_setup, out->keys);
        if (!timedPass(second, m_stop, m_times, [&](unsigned k) {
                ExperimentKey probe(k);
                tree.Search(probe);
                return true;
            }))
            return Outcome::stopped;
        out->searchNs = medianNs(m_times);
        out->hitRate = tree.CacheHitRate();
        if (!timedPass(second, m_stop, m_times, [&](unsigned k) {
                ExperimentKey probe(k);
                tree.Extract(probe);
                return true;
            }))
            return Outcome::stopped;
        out->extractNs = medianNs(m_times);

        // 5) The counters of both phases, as rates.
        tagStatus s{};
        tree.GetStatus(&s);
        out->splits = per(s.splits, s.inserts);
        out->merges = per(s.merges, s.extracts);
        out->leftBorrows = per(s.left_borrows, s.inserts + s.extracts);
        out->rightBorrows = per(s.right_borrows, s.inserts + s.extracts);
        return Outcome::measured;
    }

private:
    HeapTableScope m_table; // declared first: outlives the tree and its heap
    PointTree m_t;
    const PointSetup& m_setup;
    const std::atomic<bool>& m_stop;
    std::vector<long long> m_times;
};

} // namespace

const char* StoreName(Store s) {
    return s == Store::cursors ? "cursors" : "pointers";
}

bool StoreFromName(const std::string& name, Store* store) {
    if (name == "pointers") *store = Store::pointers;
    else if (name == "cursors") *store = Store::cursors;
    else return false;
    return true;
}

bool HeapCanHold(unsigned order, unsigned keys) {
    const unsigned long long fewestPages = (keys + 2ull * order - 1) / (2ull * order);
    return keys + fewestPages <= HeapPag::MaxCells - 1;
}

Outcome Measure(const PointSetup& setup, const std::atomic<bool>& stop, Measurement* out) {
    try {
        *out = Measurement{};
        return PointRun(setup, stop).Run(out);
    } catch (const std::bad_alloc&) {
        return Outcome::failed;
    }
}

} // namespace experiment
