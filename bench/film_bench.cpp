// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a film of an operation costs, against the same operation without one, in the same run.
//
//   OneInsertion/<Store>   one insertion into a tree of 20 000 integer keys (order 2), taken back
//                          after each iteration. Two trees built alike: each iteration times the
//                          insertion into one with no step receiver, and into the other with the
//                          film recorder (the film taken and dropped), the order alternating. The
//                          second tree's films keep its mirror: the insertion is filmed, and so
//                          is the extraction that takes it back (untimed), so each timed film
//                          finds the mirror as the film before left it, the way the Steps panel's
//                          films of one document do. Counters: plain_us, filmed_us,
//                          filmed_per_plain; counted_us, an insertion of another key into the first
//                          tree with a receiver that only counts the steps (what the engine's
//                          reporting costs by itself), counted_per_plain and filmed_per_counted.
//                          Memory: film_KiB, what a film adds to its kept
//                          mirror (over 128 films kept at once); mirror_KiB, a kept mirror, with
//                          mirror_keys, its key copies (those of keys gone from the tree too, at
//                          most as many as it holds before it is read again); first_film_KiB, a
//                          film with the tree read whole (its pages, key copies and steps, the
//                          mirror gone);
//                          levels_KiB, that less its key copies; one_set_KiB, the tree's levels
//                          once as a film holds them (the film of a search that misses, read
//                          whole, less its key copies); level_sets, levels_KiB over one_set_KiB;
//                          mirror_sets, the mirror less its key copies over one_set_KiB.
//   FirstFilm/<Store>      what the first film of a tree pays instead, the tree read whole:
//                          first_us, against the insertion alone (plain_us, first_per_plain) and
//                          against capture_us, the least such a read costs (the tree read once
//                          through PageLevels and each key copied), first_per_capture.
//   CliPeakMemory          korvel-cli insert and korvel-cli steps ... insert on a file of 10^5
//                          keys (order 2, Pointers), alternately; their peak resident sizes
//                          (as /usr/bin/time measures them) and the ratio.
#include "document/heap_table.h"
#include "document/korvel_tree.h"
#include "nodes/nod_int.h"
#include "playback/operation_film.h"
#include "playback/tree_mirror.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using FilmHolder = std::unique_ptr<playback::OperationFilm>;
using MirrorPtr = std::shared_ptr<playback::TreeMirror>;

constexpr std::uint32_t kFilmKeys = 20000;
constexpr std::uint32_t kCliKeys = 100000;

std::size_t Allocated() {
    return mallinfo2().uordblks;
}

// Distinct keys spread over the range: a multiplier prime to the modulus.
std::uint32_t Value(std::uint32_t i) {
    return std::uint32_t((std::uint64_t(i) * 2654435761u) % 4000000007u) + 1;
}

// A receiver that only counts the steps: what the engine's reporting itself costs.
class CountingSink final : public StepSinkZALT {
public:
    void OnStepZALT(const ZALT&, const tagStepZALT& step) override { steps += step.kind >= 0; }
    long steps = 0;
};

struct FilmedTree {
    explicit FilmedTree(int type) {
        if (type == 0) HeapPag::PrepareHeap(HeapPag::MaxCells);
        tree.SettleToBe(2, type);
        for (std::uint32_t i = 1; i <= kFilmKeys; ++i)
            tree.Insert(new CNodInt(Value(i)));
    }
    ~FilmedTree() { tree.Void(); }

    // Runs `op` on `value` (filmed from `kept` when `film` is given, the mirror read whole when
    // `kept` is null); the seconds it took, the film taken included.
    double Run(TreeOp op, std::uint32_t value, FilmHolder* film, MirrorPtr* kept = nullptr) {
        auto* key = new CNodInt(value);
        std::unique_ptr<playback::FilmRecorder> recorder;
        const Clock::time_point start = Clock::now();
        if (film) {
            recorder = std::make_unique<playback::FilmRecorder>(op, tree, *key, kept);
            tree.SetStepSink(recorder.get());
        }
        int owned = 0;
        if (op == TreeOp::insert)
            owned = tree.Insert(key);
        else if (op == TreeOp::extract)
            tree.Extract(key);
        else
            tree.Search(key);
        if (film) {
            tree.SetStepSink(nullptr);
            *film = recorder->Take();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!owned) delete key;
        return seconds;
    }

    // An insertion of `value` with `sink` as the receiver, taken back; the insertion's seconds.
    double InsertWith(std::uint32_t value, StepSinkZALT& sink) {
        auto* key = new CNodInt(value);
        const Clock::time_point start = Clock::now();
        tree.SetStepSink(&sink);
        const int owned = tree.Insert(key);
        tree.SetStepSink(nullptr);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!owned) delete key;
        CNodInt probe(value);
        tree.Extract(probe);
        return seconds;
    }

    // An insertion of `value` taken back, filmed from `kept` or not; the insertion's seconds.
    double InsertAndBack(std::uint32_t value, MirrorPtr* kept) {
        FilmHolder film;
        const double seconds = Run(TreeOp::insert, value, kept ? &film : nullptr, kept);
        film.reset();
        Run(TreeOp::extract, value, kept ? &film : nullptr, kept);
        return seconds;
    }

    // The least a film of the whole tree can cost: the tree read once and each key copied.
    double Capture() {
        std::vector<std::unique_ptr<NodZALT>> copies;
        copies.reserve(tree.Card());
        const Clock::time_point start = Clock::now();
        for (const auto& level : tree.PageLevels())
            for (const tagLevelPageZALT& page : level)
                for (const NodZALT* key : page.keys)
                    copies.emplace_back(key->Clone());
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    CKorvelTree tree;
};

// The bytes of kFilmKeys + 2 integer keys: a film's key copies.
std::size_t KeyCopyBytes() {
    const std::size_t before = Allocated();
    std::vector<std::unique_ptr<CNod>> keys;
    keys.reserve(kFilmKeys + 2);
    for (std::uint32_t i = 0; i <= kFilmKeys + 1; ++i)
        keys.emplace_back(new CNodInt(i));
    return Allocated() - before;
}

void BM_OneInsertion(benchmark::State& state) {
    const HeapTableStorage storage;
    const int type = int(state.range(0));
    FilmedTree plainTree(type);
    FilmedTree filmedTree(type);
    MirrorPtr mirror;
    filmedTree.InsertAndBack(Value(kFilmKeys + 1), &mirror); // the tree's first film reads it whole
    double plain = 0;
    double counted = 0;
    double recorded = 0;
    CountingSink counting;
    std::uint32_t next = kFilmKeys + 2;
    bool plainFirst = true;
    for (auto _ : state) {
        const std::uint32_t value = Value(next++);
        if (plainFirst) plain += plainTree.InsertAndBack(value, nullptr);
        recorded += filmedTree.InsertAndBack(value, &mirror);
        if (!plainFirst) plain += plainTree.InsertAndBack(value, nullptr);
        counted += plainTree.InsertWith(Value(next + 3 * kFilmKeys), counting); // a path of its own
        plainFirst = !plainFirst;
    }
    const std::size_t copies = KeyCopyBytes();
    // What a film adds to its kept mirror, over kKeptFilms films kept at once (they hold the pages
    // their steps replaced), and the mirror itself: its pages and its copies of the keys, those
    // of keys gone from the tree too (at most as many as the tree holds, then it is read again).
    std::size_t filmBytes = 0;
    std::size_t mirrorBytes = 0;
    int mirrorKeys = 0;
    {
        constexpr int kKeptFilms = 64;
        std::vector<FilmHolder> films(2 * kKeptFilms);
        const std::size_t empty = Allocated();
        for (int i = 0; i < kKeptFilms; ++i) {
            filmedTree.Run(TreeOp::insert, Value(next + std::uint32_t(i)), &films[2 * i], &mirror);
            filmedTree.Run(TreeOp::extract, Value(next + std::uint32_t(i)), &films[2 * i + 1],
                           &mirror);
        }
        filmBytes = (Allocated() - empty) / (2 * kKeptFilms);
        films.clear();
        mirrorKeys = mirror->Keys()->Count();
        const std::size_t before = Allocated();
        mirror.reset();
        mirrorBytes = before - Allocated();
    }
    // A film with the tree read whole, and one set of the tree's levels as a film holds them: a
    // search that misses changes nothing, so its film holds the tree once, with its key copies
    // and the sought key's.
    std::size_t firstBytes = 0;
    std::size_t oneSet = 0;
    {
        FilmHolder film;
        const std::size_t empty = Allocated();
        plainTree.Run(TreeOp::insert, Value(next), &film);
        firstBytes = Allocated() - empty;
        film.reset();
        plainTree.Run(TreeOp::extract, Value(next), nullptr);
        const std::size_t before = Allocated();
        plainTree.Run(TreeOp::search, 0, &film); // no key of the tree is 0
        oneSet = Allocated() - before - copies;
    }
    const std::size_t levels = firstBytes - copies;
    const double n = double(state.iterations());
    state.counters["plain_us"] = plain / n * 1e6;
    state.counters["filmed_us"] = recorded / n * 1e6;
    state.counters["filmed_per_plain"] = recorded / plain;
    state.counters["counted_us"] = counted / n * 1e6;
    state.counters["counted_per_plain"] = counted / plain;
    state.counters["filmed_per_counted"] = recorded / counted;
    state.counters["film_KiB"] = double(filmBytes) / 1024.0;
    state.counters["mirror_KiB"] = double(mirrorBytes) / 1024.0;
    state.counters["first_film_KiB"] = double(firstBytes) / 1024.0;
    state.counters["levels_KiB"] = double(levels) / 1024.0;
    state.counters["one_set_KiB"] = double(oneSet) / 1024.0;
    state.counters["level_sets"] = double(levels) / double(oneSet);
    const double perCopy = double(copies) / double(kFilmKeys + 2);
    state.counters["mirror_keys"] = double(mirrorKeys);
    state.counters["mirror_sets"] =
        (double(mirrorBytes) - perCopy * double(mirrorKeys)) / double(oneSet);
}
BENCHMARK(BM_OneInsertion)->ArgName("Pointers")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneInsertion)->ArgName("Cursors")->Arg(0)->Unit(benchmark::kMillisecond);

// The first film of a tree: the insertion filmed with the tree read whole, against the least such
// a read costs, and against the insertion alone.
void BM_FirstFilm(benchmark::State& state) {
    const HeapTableStorage storage;
    FilmedTree tree(int(state.range(0)));
    double plain = 0;
    double first = 0;
    double capture = 0;
    std::uint32_t next = kFilmKeys + 1;
    for (auto _ : state) {
        const std::uint32_t value = Value(next++);
        plain += tree.InsertAndBack(value, nullptr);
        FilmHolder film;
        first += tree.Run(TreeOp::insert, value, &film);
        film.reset();
        tree.Run(TreeOp::extract, value, nullptr);
        capture += tree.Capture();
    }
    const double n = double(state.iterations());
    state.counters["plain_us"] = plain / n * 1e6;
    state.counters["first_us"] = first / n * 1e6;
    state.counters["capture_us"] = capture / n * 1e6;
    state.counters["first_per_capture"] = first / capture;
    state.counters["first_per_plain"] = first / plain;
}
BENCHMARK(BM_FirstFilm)->ArgName("Pointers")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFilm)->ArgName("Cursors")->Arg(0)->Unit(benchmark::kMillisecond);

// Runs korvel-cli with `args` under /usr/bin/time; its peak resident size in KiB, -1 when it
// failed. The time program stands between: a child's peak counts the memory of whatever process
// it was started from, and this one is large by now, /usr/bin/time is not.
long PeakKiB(const QString& report, const QStringList& args) {
    std::vector<std::string> words{"/usr/bin/time",      "-f",           "%M", "-o",
                                   report.toStdString(), KORVEL_CLI_PATH};
    for (const QString& arg : args)
        words.push_back(arg.toStdString());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    bool ok = false;
    const long kib = QString::fromLatin1(file.readAll()).trimmed().toLong(&ok);
    return ok ? kib : -1;
}

void BM_CliPeakMemory(benchmark::State& state) {
    QTemporaryDir dir;
    const QString tree = dir.filePath(QStringLiteral("big.btr"));
    const QString copy = dir.filePath(QStringLiteral("copy.btr"));
    QStringList create{QStringLiteral("new"),     tree,
                       QStringLiteral("--order"), QStringLiteral("2"),
                       QStringLiteral("--impl"),  QStringLiteral("pointers"),
                       QStringLiteral("--type"),  QStringLiteral("int")};
    for (std::uint32_t i = 1; i <= kCliKeys; ++i)
        create.append(QString::number(Value(i)));
    const QString report = dir.filePath(QStringLiteral("peak.txt"));
    if (PeakKiB(report, create) < 0) state.SkipWithError("korvel-cli new failed");
    const QString key = QString::number(Value(kCliKeys + 1));
    long insert = 0;
    long steps = 0;
    for (auto _ : state) {
        QFile::remove(copy);
        QFile::copy(tree, copy);
        const long a = PeakKiB(report, {QStringLiteral("insert"), copy, key});
        const long b =
            PeakKiB(report, {QStringLiteral("steps"), tree, QStringLiteral("insert"), key});
        if (a < 0 || b < 0) state.SkipWithError("korvel-cli failed");
        insert = std::max(insert, a);
        steps = std::max(steps, b);
    }
    state.counters["insert_MiB"] = double(insert) / 1024.0;
    state.counters["steps_MiB"] = double(steps) / 1024.0;
    state.counters["steps_per_insert"] = double(steps) / double(insert);
}
BENCHMARK(BM_CliPeakMemory)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
