# korvel_worker: the statistics benchmark's worker thread and its progress mailbox. Engine and
# standard library only: the application, bench/ and tests/tsan all link this one library.
korvel_include_root(stats korvel_stats_root)
add_library(korvel_worker STATIC
  ${CMAKE_CURRENT_LIST_DIR}/benchmark_worker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_progress.cpp)
target_include_directories(korvel_worker PUBLIC ${korvel_stats_root})
target_link_libraries(korvel_worker PUBLIC zalt korvel_run_flags Threads::Threads)
