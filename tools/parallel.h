// Running the items of a step on several threads: each item is independent and the results
// land in per-item places, so the outcome is the same for any number of threads.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace varnela::cli {

// Calls work(i) for every i in [0, count) on up to `threads` threads (the caller's among them).
// The first exception thrown by any call is raised again once all threads have stopped.
template <typename Work> void parallelFor(std::size_t count, unsigned threads, Work&& work) {
    const unsigned extraThreads = static_cast<unsigned>(
        std::min<std::size_t>(threads > 0 ? threads - 1 : 0, count > 0 ? count - 1 : 0));
    std::atomic<std::size_t> next{0};
    std::exception_ptr error;
    std::atomic_flag errorTaken = ATOMIC_FLAG_INIT;
    auto run = [&] {
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
            try {
                work(i);
            } catch (...) {
                if (!errorTaken.test_and_set()) error = std::current_exception();
                next.store(count);
            }
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(extraThreads);
    for (unsigned t = 0; t < extraThreads; ++t)
        pool.emplace_back(run);
    run();
    for (std::thread& t : pool)
        t.join();
    if (error) std::rethrow_exception(error);
}

} // namespace varnela::cli
