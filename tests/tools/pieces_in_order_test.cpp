// Pieces worked out side by side: results taken in the order of their pieces, a bounded
// number out at once, and the error of the earliest piece raised, for any number of threads.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "pieces_in_order.h"

namespace varnela::cli {
namespace {

// Work of uneven length, counted in steps rather than time.
int unevenWork(int piece) {
    volatile int sum = 0;
    for (int k = 0; k < (piece * 7919) % 13 * 2000; ++k)
        sum = sum + k;
    return piece;
}

TEST(PiecesInOrder, ResultsComeInTheOrderOfTheirPiecesWithABoundedNumberOut) {
    for (const unsigned threads : {1u, 2u, 4u, 7u}) {
        const std::size_t window = 2 * threads;
        int next = 0;
        std::atomic<std::size_t> out{0}, mostOut{0};
        std::vector<int> consumed;
        processInOrder(
            threads, window,
            [&]() -> std::optional<int> {
                if (next == 200) return std::nullopt;
                const std::size_t now = ++out;
                for (std::size_t seen = mostOut;
                     now > seen && !mostOut.compare_exchange_weak(seen, now);) {
                }
                return next++;
            },
            [](int piece) { return unevenWork(piece); },
            [&](int result) {
                consumed.push_back(result);
                --out;
            });
        ASSERT_EQ(consumed.size(), 200u) << threads;
        for (int k = 0; k < 200; ++k)
            EXPECT_EQ(consumed[k], k) << threads;
        EXPECT_LE(mostOut.load(), window) << threads;
    }
}

// The first piece waits until the next two are done: they finish first and still come after
// it.
TEST(PiecesInOrder, PiecesFinishedEarlyWaitForTheirTurn) {
    int next = 0;
    std::atomic<int> done{0};
    std::vector<int> consumed;
    processInOrder(
        3, 3,
        [&]() -> std::optional<int> { return next < 6 ? std::optional(next++) : std::nullopt; },
        [&](int piece) {
            while (piece == 0 && done.load() < 2)
                std::this_thread::yield();
            ++done;
            return piece;
        },
        [&](int result) { consumed.push_back(result); });
    EXPECT_EQ(consumed, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// Pieces 5 and 9 fail in their work and the input fails at piece 20: the run stops with the
// error of piece 5 after the pieces before it, whatever the number of threads.
TEST(PiecesInOrder, TheErrorOfTheEarliestPieceIsRaised) {
    for (const unsigned threads : {1u, 2u, 4u}) {
        int next = 0;
        std::vector<int> consumed;
        try {
            processInOrder(
                threads, 8,
                [&]() -> std::optional<int> {
                    if (next == 20) throw std::runtime_error("input fails at 20");
                    return next++;
                },
                [](int piece) {
                    if (piece == 5 || piece == 9)
                        throw std::runtime_error("piece " + std::to_string(piece) + " fails");
                    return unevenWork(piece);
                },
                [&](int result) { consumed.push_back(result); });
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "piece 5 fails") << threads;
        }
        EXPECT_EQ(consumed, (std::vector<int>{0, 1, 2, 3, 4})) << threads;
    }
}

TEST(PiecesInOrder, AnInputErrorComesAfterThePiecesBeforeIt) {
    for (const unsigned threads : {1u, 3u}) {
        int next = 0;
        std::vector<int> consumed;
        EXPECT_THROW(processInOrder(
                         threads, 4,
                         [&]() -> std::optional<int> {
                             if (next == 3) throw std::runtime_error("cannot read");
                             return next++;
                         },
                         [](int piece) { return piece; },
                         [&](int result) { consumed.push_back(result); }),
                     std::runtime_error);
        EXPECT_EQ(consumed, (std::vector<int>{0, 1, 2})) << threads;

        consumed.clear(); // and an empty input is no work at all
        processInOrder(
            threads, 4, []() -> std::optional<int> { return std::nullopt; },
            [](int piece) { return piece; }, [&](int result) { consumed.push_back(result); });
        EXPECT_TRUE(consumed.empty());
    }
}

// A consumer error (a failed write, say) stops the run too.
TEST(PiecesInOrder, AConsumerErrorStopsTheRun) {
    int next = 0, consumed = 0;
    EXPECT_THROW(processInOrder(
                     2, 4, [&]() -> std::optional<int> { return next++; },
                     [](int piece) { return piece; },
                     [&](int result) {
                         if (result == 7) throw std::runtime_error("disk full");
                         ++consumed;
                     }),
                 std::runtime_error);
    EXPECT_EQ(consumed, 7);
}

} // namespace
} // namespace varnela::cli
