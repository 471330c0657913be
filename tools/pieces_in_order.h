// Working through a stream of pieces on several threads while the results are taken in the
// order the pieces came: reading, working and writing overlap, and the outcome is the same
// for any number of threads.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace varnela::cli {

// Calls produce() for the pieces in turn (one call at a time) until it returns nothing,
// work(piece) for each piece on any of `threads` threads (the caller's among them), and
// consume(result) for the results one at a time, in the order of their pieces. At most
// `window` pieces are out (made and not yet consumed) at once, so memory stays bounded. An
// exception from any of the three stops the run and is raised again once every thread has
// stopped. Exceptions from produce and work are taken in the order of the pieces, so the
// one raised belongs to the earliest piece whatever the number of threads.
template <typename Produce, typename Work, typename Consume>
void processInOrder(unsigned threads, std::size_t window, Produce&& produce, Work&& work,
                    Consume&& consume) {
    using Piece = typename std::invoke_result_t<Produce&>::value_type;
    using Result = std::invoke_result_t<Work&, Piece&>;
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr error;
        bool done = false;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Slot> slots; // the pieces out, from the next to consume
    std::size_t consumedCount = 0;
    bool producing = false, consuming = false, exhausted = false, stopped = false;
    std::exception_ptr failure;
    window = std::max<std::size_t>(window, 1);

    auto run = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            if (stopped) return;
            // Taking the next result in order comes first: it frees memory.
            if (!consuming && !slots.empty() && slots.front().done) {
                Slot slot = std::move(slots.front());
                slots.pop_front();
                ++consumedCount;
                consuming = true;
                lock.unlock();
                std::exception_ptr error = slot.error;
                if (!error) {
                    try {
                        consume(*slot.result);
                    } catch (...) {
                        error = std::current_exception();
                    }
                }
                slot = {};
                lock.lock();
                consuming = false;
                if (error) {
                    failure = error;
                    stopped = true;
                }
                changed.notify_all();
                continue;
            }
            if (!producing && !exhausted && slots.size() + (consuming ? 1 : 0) < window) {
                producing = true;
                lock.unlock();
                std::optional<Piece> piece;
                std::exception_ptr error;
                try {
                    piece = produce();
                } catch (...) {
                    error = std::current_exception();
                }
                lock.lock();
                producing = false;
                if (error || !piece) {
                    exhausted = true;
                    if (error) slots.push_back({std::nullopt, error, true});
                    changed.notify_all();
                    continue;
                }
                const std::size_t number = consumedCount + slots.size();
                slots.emplace_back();
                changed.notify_all(); // another thread may make the next piece now
                lock.unlock();
                std::optional<Result> result;
                try {
                    result.emplace(work(*piece));
                } catch (...) {
                    error = std::current_exception();
                }
                piece.reset();
                lock.lock();
                Slot& slot = slots[number - consumedCount]; // not consumed before it is done
                slot.result = std::move(result);
                slot.error = error;
                slot.done = true;
                changed.notify_all();
                continue;
            }
            if (exhausted && slots.empty() && !consuming) return;
            changed.wait(lock);
        }
    };

    std::vector<std::thread> helpers;
    try {
        for (unsigned t = 1; t < threads; ++t)
            helpers.emplace_back(run);
    } catch (...) { // no more threads to be had: those started do the work
    }
    run();
    for (std::thread& t : helpers)
        t.join();
    if (failure) std::rethrow_exception(failure);
}

} // namespace varnela::cli
