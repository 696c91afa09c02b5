/*
 * Defines three program-wide atomic integers that start at zero.
 */
#include "platform/run_flags.h"

std::atomic<int> g_bWorkerActive{0};
std::atomic<int> g_bRunRequested{0};
std::atomic<int> g_bRestorePending{0};
