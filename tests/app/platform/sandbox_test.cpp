// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Isolated runs of untrusted parsing code.
#include "platform/sandbox.h"

#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using platform::RunIsolated;

// The last argument limits the size of the result: 100000 bytes fit well within 1048576.
TEST(Sandbox, ReturnsTheChildsOutput) {
    const auto out = RunIsolated([] { return std::optional<QByteArray>(QByteArray(100000, 'z')); },
                                 5000, 1 << 20);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, QByteArray(100000, 'z'));
}

// No result, a crash, an abort and a result one byte over the limit of 100 all give an empty
// optional, so the caller cannot tell them apart.
TEST(Sandbox, FailuresOfTheChildGiveNothing) {
    EXPECT_FALSE(RunIsolated([] { return std::optional<QByteArray>(); }, 5000, 100));
    EXPECT_FALSE(RunIsolated(
        []() -> std::optional<QByteArray> {
            std::raise(SIGSEGV);
            return {};
        },
        5000, 100));
    EXPECT_FALSE(RunIsolated([]() -> std::optional<QByteArray> { std::abort(); }, 5000, 100));
    EXPECT_FALSE(
        RunIsolated([] { return std::optional<QByteArray>(QByteArray(101, 'z')); }, 5000, 100));
}

TEST(Sandbox, AChildThatHangsIsKilled) {
    EXPECT_FALSE(RunIsolated(
        []() -> std::optional<QByteArray> {
            // pause() returns after a handled signal, so the loop keeps the child hanging until
            // the time limit of 200 ends it.
            for (;;)
                pause();
        },
        200, 100));
}

} // namespace
