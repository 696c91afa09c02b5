# SPDX-FileCopyrightText: 2026 The Korvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# korvel_run_flags: the flags through which the GUI thread and the benchmark worker share a run.
# Standard library only, so that the worker, its benchmark and its ThreadSanitizer tests build
# without Qt; korvel_platform links it for everyone above.
korvel_include_root(platform korvel_platform_root)
add_library(korvel_run_flags STATIC ${CMAKE_CURRENT_LIST_DIR}/run_flags.cpp)
target_include_directories(korvel_run_flags PUBLIC ${korvel_platform_root})
