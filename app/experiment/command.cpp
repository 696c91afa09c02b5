/*
 * Carries out one experiment run from the command line and turns its outcome into an exit status.
 * Options are parsed first, then the CSV target is opened and given its header, and only then does
 * RunPlan start, reporting to a CommandListener that sends rows to the CSV and everything to the
 * progress display. A signal merely raises a shared flag that the plan is handed. The CSV file
 * takes its final name as the last step, so each earlier exit leaves an existing file of that name
 * as it was.
 */
#include "experiment/command.h"

#include "experiment/csv.h"
#include "experiment/options.h"
#include "experiment/progress.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace experiment {

namespace {

// Raised by Ctrl+C (SIGINT) or a polite kill (SIGTERM); the run reads it before every engine
// operation. A lock-free atomic is safe to store from a signal handler.
std::atomic<bool> g_bInterrupted{false};
// Stops the build on a platform where the flag would need a lock, which a handler could find
// already held by the very thread it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free);

// Does nothing but set the flag; stopping, cleaning up and reporting happen in ordinary code after
// RunPlan returns. It has C linkage because sigaction hands it to the C library.
extern "C" void onInterrupt(int) {
    g_bInterrupted.store(true);
}

// The handlers of one run, put back afterwards.
class InterruptScope {
public:
    InterruptScope() {
        // Cleared before the handlers go in, so an interrupt from an earlier run does not stop
        // this one, and a signal arriving right after installation is not wiped out.
        g_bInterrupted.store(false);
        // With no flags set the handler stays installed after the first signal, so a second Ctrl+C
        // just sets the flag again instead of ending the process.
        struct sigaction sa {};
        sa.sa_handler = onInterrupt;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGINT, &sa, &m_oldInt);
        sigaction(SIGTERM, &sa, &m_oldTerm);
    }
    ~InterruptScope() {
        sigaction(SIGINT, &m_oldInt, nullptr);
        sigaction(SIGTERM, &m_oldTerm, nullptr);
    }
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;

private:
    struct sigaction m_oldInt {}, m_oldTerm {};
};

// Rows for FILE go to a temporary file beside it (same folder, so the rename is atomic); only
// Commit puts it in FILE's place. Otherwise the destructor removes it.
class CsvFile {
public:
    bool Open(const std::string& path, std::string* error) {
        m_path = path;
        // mkstemp overwrites the six X's in place, so m_temp afterwards holds the real name, which
        // Commit and the destructor rely on.
        m_temp = path + ".XXXXXX";
        const int fd = mkstemp(m_temp.data());
        if (fd < 0 || !(m_file = fdopen(fd, "w"))) {
            *error = "cannot write \"" + path + "\": " + std::strerror(errno);
            if (fd >= 0) close(fd);
            m_temp.clear();
            return false;
        }
        // mkstemp creates the file readable by its owner alone, and the rename would keep that.
        // This gives it the usual permissions: with a umask of 027, 0644 becomes 0640.
        fchmod(fd, 0644 & ~currentUmask());
        return true;
    }
    // Needs a successful Open and no Commit yet, since m_file is null otherwise.
    void Line(const std::string& line) {
        std::fputs(line.c_str(), m_file);
        std::fputc('\n', m_file);
    }
    bool Commit(std::string* error) {
        // Flushing moves the C library's buffer to the system and fsync moves it on to the disk.
        // Both come before the rename, so that the final name is not given to data that could
        // still be lost in a crash.
        const bool written = std::fflush(m_file) == 0 && fsync(fileno(m_file)) == 0;
        const bool closed = std::fclose(m_file) == 0;
        // fclose releases the stream even when it reports an error, so the pointer is dropped at
        // once to keep the destructor from closing it again.
        m_file = nullptr;
        // After a failed write or close the rename is not tried. m_temp keeps its name on this
        // path, which is what makes the destructor delete the temporary file.
        if (!written || !closed || std::rename(m_temp.c_str(), m_path.c_str()) != 0) {
            *error = "cannot write \"" + m_path + "\": " + std::strerror(errno);
            return false;
        }
        m_temp.clear();
        return true;
    }
    // The two members tell how far things got: both are set when a run was stopped, only m_temp
    // after a failed Commit, and neither after a successful one or when Open was not called.
    ~CsvFile() {
        if (m_file) std::fclose(m_file);
        if (!m_temp.empty()) std::remove(m_temp.c_str());
    }

private:
    // The mask can only be read by replacing it, so it is set to 0 and put back straight away. It
    // belongs to the whole process, not to this object.
    static mode_t currentUmask() {
        const mode_t mask = umask(0);
        umask(mask);
        return mask;
    }

    std::string m_path, m_temp;
    std::FILE* m_file = nullptr;
};

// Rows to the CSV (file or `out`), everything else through the progress display.
class CommandListener : public PlanListener {
public:
    // A null `file` sends the rows to `out`. Nothing is owned here, so file, stream and progress
    // must outlive the listener.
    CommandListener(CsvFile* file, std::ostream& out, Progress& progress)
        : m_file(file), m_out(out), m_progress(progress) {}

    void OnStarting(const std::string& point, unsigned long long done,
                    unsigned long long total) override {
        m_progress.Starting(point, done, total);
    }
    void OnMeasured(const Measurement& m, unsigned long long done,
                    unsigned long long total) override {
        // Formatted once, so the CSV and the progress display get identical text. On `out` each
        // row is flushed as it is written, so a reading program sees it immediately.
        const std::string row = FormatRow(m);
        if (m_file) m_file->Line(row);
        else m_out << row << std::endl;
        m_progress.Measured(row, done, total);
    }
    // A skipped repetition goes to the progress display alone and leaves no row or gap in the CSV.
    void OnSkipped(const std::string& why, unsigned long long done,
                   unsigned long long total) override {
        m_progress.Skipped(why, done, total);
    }

private:
    CsvFile* m_file;
    std::ostream& m_out;
    Progress& m_progress;
};

// Like failure below, it returns the exit status, so the caller can report and leave in one
// statement.
int usageError(std::ostream& err, const std::string& message) {
    err << "korvel-cli experiment: " << message << "\n"
        << "Try \"korvel-cli experiment --help\"." << std::endl;
    return 2;
}

int failure(std::ostream& err, const std::string& message) {
    err << "korvel-cli experiment: " << message << std::endl;
    return 1;
}

} // namespace

int RunExperimentCommand(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err, int errFd) {
    Options options;
    std::string error;
    // Runs before any file is touched: neither a bad argument nor a request for help creates a
    // temporary file.
    if (!ParseOptions(args, &options, &error)) return usageError(err, error);
    if (options.help) {
        out << ExperimentUsage() << std::flush;
        return 0;
    }

    CsvFile file;
    if (!options.csvFile.empty() && !file.Open(options.csvFile, &error))
        return failure(err, error);
    // From here on a null csv means standard output.
    CsvFile* const csv = options.csvFile.empty() ? nullptr : &file;
    if (csv) csv->Line(kCsvHeader);
    else out << kCsvHeader << std::endl;

    // An explicit --progress wins even on a terminal; otherwise a terminal gets the bar, and a
    // pipe or log file gets the quiet style.
    const Progress::Style style = options.progressLines ? Progress::lines
                                  : isatty(errFd)       ? Progress::bar
                                                        : Progress::quiet;
    Progress progress(err, style);
    CommandListener listener(csv, out, progress);
    PlanResult result;
    {
        // The block limits the handlers to the plan itself. Once it ends, Ctrl+C has its former
        // effect again, also during Commit.
        InterruptScope interrupts;
        result = RunPlan(options.plan, g_bInterrupted, listener);
    }
    progress.Finish();
    // Returns without Commit, so the file's destructor discards the rows. Rows already sent to
    // standard output cannot be withdrawn, hence the shorter message.
    if (result == PlanResult::stopped)
        return failure(err, csv ? "interrupted; no CSV written" : "interrupted");
    if (csv && !file.Commit(&error)) return failure(err, error);
    return 0;
}

// The column list repeats kCsvHeader and the exit statuses repeat the values returned above, so a
// change to either must be made here too.
std::string ExperimentUsage() {
    return "Usage: korvel-cli experiment [OPTION...]\n"
           "Builds trees from input patterns, measures each, and writes one CSV row per point\n"
           "and repetition.\n"
           "\n"
           "  --orders LIST     orders n, comma-separated, 1 to 99999 (default 1,2,16)\n"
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
           "  --extract PATTERN order of the searches and extractions after the insertions\n"
           "                    (default: the insertion pattern, drawn afresh)\n"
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
           "  keys    keys in the full tree (N, fewer with random-repeats)\n"
           "  levels, pages   the full tree's shape; fill = keys / (pages x 2n)\n"
           "  splits  per insertion; merges per extraction; left_borrows, right_borrows per\n"
           "          insertion or extraction\n"
           "  hit_rate        the tree's search hit rate after one search of every key\n"
           "  insert_ns, search_ns, extract_ns   median time of one operation, nanoseconds\n"
           "  levels_min, levels_max   the fewest and the most levels any B-tree of that order\n"
           "          can have with that many keys\n"
           "\n"
           "Every point is a fresh tree; a cursors point has a page heap of its own of 32768\n"
           "cells. A cursors size that no such heap can hold is skipped with a line on standard\n"
           "error, and the run goes on. Ctrl+C stops the run within a second.\n"
           "Exit status: 0 done, 1 failed or interrupted, 2 bad arguments.\n";
}

} // namespace experiment
