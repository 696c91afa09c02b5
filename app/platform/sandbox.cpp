// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sandbox.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

// Runs a job in a forked child and carries its bytes back over a pipe, so that a crash or an
// endless loop ends the child and not the program. The child mutes its output, lowers its own
// limits, runs the job and reports through its exit code. The parent drains the pipe against a
// deadline, kills the child unless the stream came to its end, and then reaps it.
constexpr rlim_t kChildExtraMemory = rlim_t(1) << 30; // bytes of address space beyond the parent's

// The child's output goes nowhere: the converters report damaged input on stderr.
void silenceChild() {
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull < 0) return;
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    close(devNull);
}

// A runaway conversion runs out of memory or CPU time in the child, not in the machine.
void limitChild(int timeoutMs) {
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // RLIMIT_CPU counts whole seconds, so the division is taken one up: 2500 ms gives 3 s, and so
    // does 2000 ms. The parent's deadline runs on elapsed time instead and also catches a child
    // that merely sleeps.
    const rlim_t seconds = rlim_t(timeoutMs / 1000 + 1);
    const rlimit cpu = {seconds, seconds};
    setrlimit(RLIMIT_CPU, &cpu);
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        unsigned long pages = 0;
        // The first field of statm is the total program size in pages. The forked child starts
        // with the parent's mappings, so the limit has to be counted from there.
        if (std::fscanf(statm, "%lu", &pages) == 1) {
            const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + kChildExtraMemory;
            const rlimit memory = {limit, limit};
            setrlimit(RLIMIT_AS, &memory);
        }
        std::fclose(statm);
    }
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= n;
    }
    return true;
}

[[noreturn]] void runChild(const std::function<std::optional<QByteArray>()>& job, int fd,
                           int timeoutMs) {
    silenceChild();
    limitChild(timeoutMs);
    const std::optional<QByteArray> out = job();
    // _exit skips the exit handlers and stdio buffers inherited from the parent. Code 1 means no
    // result, 2 a failed write.
    if (!out) _exit(1);
    _exit(writeAll(fd, *out) ? 0 : 2);
}

enum class ReadEnd { complete, timedOut, tooLong, failed };

ReadEnd readChild(int fd, int timeoutMs, qsizetype maxOutput, QByteArray* out) {
    using Clock = std::chrono::steady_clock;
    // Fixed once, so a child that trickles out bytes cannot extend its time.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char chunk[65536];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return ReadEnd::timedOut;
        pollfd p = {fd, POLLIN, 0};
        const int ready = poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return ReadEnd::failed;
        if (ready == 0) return ReadEnd::timedOut;
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ReadEnd::failed;
        if (n == 0) return ReadEnd::complete;
        out->append(chunk, n);
        if (out->size() > maxOutput) return ReadEnd::tooLong;
    }
}

} // namespace

std::optional<QByteArray> RunIsolated(const std::function<std::optional<QByteArray>()>& job,
                                      int timeoutMs, qsizetype maxOutput) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        close(fds[0]);
        runChild(job, fds[1], timeoutMs);
    }
    // While the parent held a write end of its own, read would never report the end of the stream.
    close(fds[1]);
    QByteArray output;
    const ReadEnd end = readChild(fds[0], timeoutMs, maxOutput, &output);
    close(fds[0]);
    if (end != ReadEnd::complete) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    // A crash closes the pipe as well and looks complete to readChild, so the exit status decides
    // whether the bytes count.
    if (end != ReadEnd::complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

} // namespace platform
