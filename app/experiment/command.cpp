// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/command.h"

#include "experiment/csv.h"
#include "experiment/options.h"
#include "experiment/progress.h"
#include "platform/replacing_file.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <ostream>
#include <unistd.h>

namespace experiment {

namespace {

// Raised by Ctrl+C (SIGINT) or a polite kill (SIGTERM); the run reads it before every engine
// operation. A lock-free atomic is safe to store from a signal handler.
std::atomic<bool> g_bInterrupted{false};
// The build fails where this atomic would need a lock, since a handler that waits for a lock held
// by the very thread it interrupted would hang the program.
static_assert(std::atomic<bool>::is_always_lock_free);

// Both signals end up here and are treated alike, so the number is ignored. The handler does
// nothing but store the flag: few library calls are allowed inside a signal handler, so messages
// and clean-up wait until RunPlan has returned.
extern "C" void onInterrupt(int) {
    g_bInterrupted.store(true);
}

// The handlers of one run, put back afterwards.
class InterruptScope {
public:
    // The flag is cleared before the handlers go in. That way a stop left over from an earlier run
    // cannot end this one, and a signal that arrives right after sigaction is not wiped out.
    InterruptScope() {
        g_bInterrupted.store(false);
        // Zeroed, so sa_flags is 0 and SA_RESTART is off: a blocking system call may return early
        // with EINTR when one of these signals arrives.
        struct sigaction sa {};
        sa.sa_handler = onInterrupt;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGINT, &sa, &m_oldInt);
        sigaction(SIGTERM, &sa, &m_oldTerm);
    }
    // From here on Ctrl+C acts as it did before the run, which includes the time in which
    // RunExperimentCommand prints its message or puts FILE in place.
    ~InterruptScope() {
        sigaction(SIGINT, &m_oldInt, nullptr);
        sigaction(SIGTERM, &m_oldTerm, nullptr);
    }
    // A copy would put the old handlers back a second time, perhaps over ones installed since.
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;

private:
    struct sigaction m_oldInt {}, m_oldTerm {};
};

// Where the rows go: FILE, through the file that replaces it only at Close
// (platform/replacing_file.h), an anonymous file until then, so that an interrupted or killed run
// leaves FILE as it was; else standard output. The first failed write is kept, in the system's
// words, and every later line is dropped.
class RowSink {
public:
    // Only a reference is kept, so `out` must outlive the sink.
    explicit RowSink(std::ostream& out) : m_out(out) {}

    // `path` empty: standard output. False with Error() set when FILE cannot be written.
    bool Open(const std::string& path) {
        // m_file stays null here, and that is how Line and Close know that the rows go to standard
        // output.
        if (path.empty()) return true;
        m_path = path;
        m_file = std::make_unique<platform::ReplacingFile>(path);
        // failed() records the reason and returns false, so `ok || failed()` is true on success
        // and otherwise false with the error set. Line and Close use the same form.
        return m_file->Open() || failed();
    }
    bool Line(const std::string& line) {
        // Keeps the first error from being overwritten by a later one, and keeps rows from
        // following a gap in the output.
        if (!m_error.empty()) return false;
        if (m_file) return m_file->Write(line + '\n') || failed();
        m_out << line << std::endl; // a line at a time: a watching program sees each row come
        return static_cast<bool>(m_out) || outFailed(errno);
    }
    // Puts FILE in place; false with Error() set after any failure.
    bool Close() { return m_error.empty() && (!m_file || m_file->Commit() || failed()); }
    const std::string& Error() const { return m_error; }

private:
    // Reads m_file, so it may be called only once Open has created it; every call follows an
    // operation on that file.
    bool failed() {
        m_error = "cannot write \"" + m_path + "\": " + m_file->Error();
        return false;
    }
    // The caller passes errno as an argument, so it is read before the string work below can
    // change it.
    bool outFailed(int error) {
        m_error = std::string("cannot write to standard output: ") + std::strerror(error);
        return false;
    }

    std::ostream& m_out;
    std::string m_path;
    // Null for standard output. Destroying the sink without Close drops the file uncommitted,
    // which is how a stopped run leaves FILE alone.
    std::unique_ptr<platform::ReplacingFile> m_file;
    // Empty as long as nothing has failed; Line, Close and RunExperimentCommand all test it for
    // that.
    std::string m_error;
};

// Rows to the sink, everything else through the progress display. A row that cannot be written
// stops the run.
class CommandListener : public PlanListener {
public:
    // `formColumn` must be the value the header was written with, or the rows would have one field
    // more or fewer than the header.
    CommandListener(RowSink& rows, Progress& progress, bool formColumn)
        : m_rows(rows), m_progress(progress), m_bFormColumn(formColumn) {}

    void OnStarting(const std::string& point, unsigned long long done,
                    unsigned long long total) override {
        m_progress.Starting(point, done, total);
    }
    void OnMeasured(const Measurement& m, unsigned long long done,
                    unsigned long long total) override {
        const std::string row = FormatRow(m, m_bFormColumn);
        // A failed write raises the same flag as Ctrl+C, because that flag is what RunPlan
        // watches. RunExperimentCommand tells the two apart afterwards by looking at the sink's
        // error first.
        if (!m_rows.Line(row)) g_bInterrupted.store(true);
        m_progress.Measured(row, done, total);
    }
    // A skipped repetition leaves no row in the CSV; only the progress display hears of it.
    void OnSkipped(const std::string& why, unsigned long long done,
                   unsigned long long total) override {
        m_progress.Skipped(why, done, total);
    }

private:
    RowSink& m_rows;
    Progress& m_progress;
    bool m_bFormColumn;
};

// Every message begins so, as korvel-cli's do.
int usageError(std::ostream& err, const std::string& message) {
    err << "korvel-cli: " << message << "\n"
        << "Try 'korvel-cli experiment --help' for more information." << std::endl;
    return 2;
}

int failure(std::ostream& err, const std::string& message) {
    err << "korvel-cli: " << message << std::endl;
    return 1;
}

} // namespace

int PrintExperimentUsage(std::ostream& out, std::ostream& err) {
    // Flushed before the stream is tested, because a write error on buffered text may not show
    // until then.
    out << ExperimentUsage() << std::flush;
    return out ? 0 : failure(err, std::string("cannot write to standard output: ") +
                                      std::strerror(errno));
}

// Reads the options, opens the sink, runs the plan and only then commits FILE. Each early return
// leaves without Close, so FILE is replaced on the path that returns 0 and on no other.
int RunExperimentCommand(const std::vector<GivenOption>& given, std::ostream& out,
                         std::ostream& err, int errFd) {
    Options options;
    std::string error;
    if (!ReadOptions(given, &options, &error)) return usageError(err, error);
    // FILE is checked, and its file made, before the first measurement.
    RowSink rows(out);
    const bool formColumn = options.plan.formColumn;
    // The header is tried only if Open succeeded, and either failure has left its text in
    // rows.Error(). An unwritable output is thus reported before time is spent on measuring.
    if (!rows.Open(options.csvFile) || !rows.Line(CsvHeader(formColumn)))
        return failure(err, rows.Error());

    // --progress wins even on a terminal. Without it a terminal gets the bar, and a redirected
    // standard error gets the quiet style, so a log file does not fill with bar updates.
    const Progress::Style style = options.progressLines ? Progress::lines
                                  : isatty(errFd)       ? Progress::bar
                                                        : Progress::quiet;
    Progress progress(err, style);
    CommandListener listener(rows, progress, formColumn);
    PlanResult result;
    {
        // The inner block limits the handlers to the run itself: they are gone before the result
        // is looked at.
        InterruptScope interrupts;
        result = RunPlan(options.plan, g_bInterrupted, listener);
    }
    // Comes before any message below, since the display and the messages share `err`.
    progress.Finish();
    // Tested before the result, because a failed row also stops the run and would otherwise be
    // reported as "interrupted".
    if (!rows.Error().empty()) return failure(err, rows.Error());
    if (result == PlanResult::stopped) // FILE goes with `rows`
        return failure(err, options.csvFile.empty() ? "interrupted" : "interrupted; no CSV written");
    return rows.Close() ? 0 : failure(err, rows.Error());
}

// The defaults named here are repeated by hand from ReadOptions, and the column list from
// kCsvHeader, so a change to either must be made in this text too.
std::string ExperimentUsage() {
    return "Usage: korvel-cli experiment [OPTION...]\n"
           "Builds trees from input patterns, measures each, and writes one CSV row per point\n"
           "and repetition.\n"
           "\n"
           "  --orders LIST     orders n, comma-separated, 1 to 99999 (default 1,2,16);\n"
           "                    for min-degree the minimum degrees t, 2 to 99999\n"
           "  --forms LIST      the tree forms: classic (order n, every page but the root\n"
           "                    n to 2n keys), min-degree (minimum degree t, t-1 to 2t-1\n"
           "                    keys, splits and top-ups on the way down), plus (a B+ tree\n"
           "                    of order n); default classic. min-degree and plus trees\n"
           "                    use the pointer store only. With --forms the CSV has one\n"
           "                    column more, the last: form\n"
           "  --stores LIST     pointers, cursors or both (default pointers,cursors)\n"
           "  --patterns LIST   insertion orders of the keys 1..N (default random,ascending):\n"
           "                      ascending, descending, random (a shuffled permutation),\n"
           "                      zigzag (1, N, 2, N-1, ...), random-repeats (random, a tenth\n"
           "                      of the insertions repeating an earlier key)\n"
           "  --sizes LIST      N values: numbers and ranges FROM:TO:STEP, STEP a whole number\n"
           "                    (linear), logB (times B) or logB/k (k points per factor B);\n"
           "                    default 10:100000:log10, that is 10, 100, 1000, 10000, 100000\n"
           "  --reps N          repetitions of every point, each with its own keys (default 1)\n"
           "  --seed S          seed of the random patterns (default 1)\n"
           "  --extract PATTERN order of the searches and extractions after the insertions:\n"
           "                    ascending, descending, random or zigzag (default: the\n"
           "                    insertion pattern, drawn afresh; random after random-repeats)\n"
           "  --csv FILE        write the CSV to FILE (default: standard output); FILE appears\n"
           "                    only when the run is complete\n"
           "  --progress        one line per point on standard error, for programs:\n"
           "                      measuring DONE TOTAL NAME   before a repetition starts\n"
           "                      point DONE TOTAL ROW        a finished repetition's CSV row\n"
           "                      skipped DONE TOTAL WHY      a repetition that was not measured\n"
           "                    (without it a terminal shows a progress bar)\n"
           "  --help            this text\n"
           "\n"
           "CSV columns:\n"
           "  order,store,pattern,keys,rep,levels,pages,fill,splits,merges,left_borrows,\n"
           "  right_borrows,hit_rate,insert_ns,search_ns,extract_ns,levels_min,levels_max\n"
           "  (and form, with --forms)\n"
           "  order   n, or the minimum degree t of a min-degree tree\n"
           "  keys    keys in the full tree (N, fewer with random-repeats)\n"
           "  levels, pages   the full tree's shape; fill = keys / (pages x the most keys\n"
           "          a page holds: 2n, or 2t-1); a B+ tree's keys are its leaves'\n"
           "  splits  per insertion; merges per extraction; left_borrows, right_borrows per\n"
           "          insertion or extraction\n"
           "  hit_rate        the tree's search hit rate after one search of every key\n"
           "  insert_ns, search_ns, extract_ns   median time of one operation, nanoseconds\n"
           "  levels_min, levels_max   the fewest and the most levels any tree of that form\n"
           "          and order can have with that many keys\n"
           "  form    classic, min-degree or plus\n"
           "\n"
           "Every point is a fresh tree; a cursors point has a page heap of its own of 32768\n"
           "cells. A cursors size that no such heap can hold is skipped with a line on standard\n"
           "error, and the run goes on. Ctrl+C stops the run within a second.\n"
           "Exit status: 0 done, 1 failed or interrupted, 2 bad arguments.\n";
}

} // namespace experiment
