// The effective length of EN 1992-1-1 5.8.3.2(3) against figures worked by hand, the pinned
// ends by the limits of (5.15) and (5.16).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effective_length.h"
#include "error_message.h"

namespace varnela {
namespace {

constexpr double pin = kPinnedEnd;

TEST(EffectiveLength, HandFiguresOfBracedAndUnbracedMembers) {
    // Braced: 0,5·√((1 + k1/(0,45 + k1))·(1 + k2/(0,45 + k2))), where a pin turns its bracket into
    // 2. Unbraced: the larger of √(1 + 10·k1·k2/(k1 + k2)) and (1 + k1/(1 + k1))·(1 + k2/(1 +
    // k2)). For 0,1 and 0,1 that is 1,225 against 1,190; for 0,1 and 10 it is 1,411 against 2,083.
    const struct {
        const char* name;
        double k1, k2;
        bool braced;
        double ratio; // l0/l
    } cases[] = {
        {"braced, pinned-pinned", pin, pin, true, 1.0},
        {"braced, fixed-fixed (k = 0,1)", 0.1, 0.1, true, 0.5 * (1 + 0.1 / 0.55)},
        {"braced, fixed-pinned", 0.1, pin, true, 0.5 * std::sqrt((1 + 0.1 / 0.55) * 2)},
        {"braced, pinned-fixed", pin, 0.1, true, 0.5 * std::sqrt(2 * (1 + 0.1 / 0.55))},
        {"braced, k 0,5 and 2", 0.5, 2, true, 0.5 * std::sqrt((1 + 0.5 / 0.95) * (1 + 2 / 2.45))},
        {"unbraced, fixed-fixed: the first term", 0.1, 0.1, false, std::sqrt(1.5)},
        {"unbraced, k 0,1 and 10: the second term", 0.1, 10, false,
         (1 + 0.1 / 1.1) * (1 + 10.0 / 11)},
        {"unbraced, k 2 and 3", 2, 3, false, std::sqrt(13.0)},
        // k1 → ∞: k1·k2/(k1 + k2) → k2, k1/(1 + k1) → 1.
        {"unbraced, pinned and 0,1 (a cantilever)", pin, 0.1, false, 2 * (1 + 0.1 / 1.1)},
        {"unbraced, pinned and 1", pin, 1, false, std::sqrt(11.0)},
        {"unbraced, 1 and pinned", 1, pin, false, std::sqrt(11.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EffectiveLength r = effectiveLength(4.0, c.k1, c.k2, c.braced);
        // A relative tolerance of 1e-9 on l0, since l is 4.
        EXPECT_NEAR(r.l0, 4.0 * c.ratio, 4e-9 * c.ratio);
        // k = 0,1 sits on the least value and must not be reported as raised.
        EXPECT_FALSE(r.k1Raised);
        EXPECT_FALSE(r.k2Raised);
    }
    EXPECT_EQ(effectiveLength(6.0, pin, pin, true).l0, 6.0);
    // A length of 0 is allowed and gives 0, with no division by l.
    EXPECT_EQ(effectiveLength(0.0, pin, pin, true).l0, 0.0);
}

// The pinned figures are the limits of large k, not a separate rule.
TEST(EffectiveLength, APinIsTheLimitOfLargeK) {
    // Both ends pinned is left out, as that has no finite length when unbraced.
    for (const bool braced : {true, false})
        for (const double k : {0.1, 0.7, 5.0}) {
            SCOPED_TRACE(std::to_string(k) + (braced ? " braced" : " unbraced"));
            const double pinned = effectiveLength(3.0, pin, k, braced).l0;
            EXPECT_NEAR(effectiveLength(3.0, 1e12, k, braced).l0, pinned, 1e-9 * pinned);
            // Swapping the ends must give the same bits, not just a close value.
            EXPECT_EQ(effectiveLength(3.0, k, pin, braced).l0, pinned);
        }
}

// 5.8.3.2(3) NOTE: a fully rigid restraint is rare, k is taken as 0,1 at least.
TEST(EffectiveLength, KBelowTheLeastIsRaisedWithANote) {
    // The result returns the k values used, not those given, so a caller can show what was raised.
    const EffectiveLength rigid = effectiveLength(4.0, 0.0, 0.05, true);
    EXPECT_TRUE(rigid.k1Raised);
    EXPECT_TRUE(rigid.k2Raised);
    EXPECT_EQ(rigid.k1, 0.1);
    EXPECT_EQ(rigid.k2, 0.1);
    EXPECT_EQ(rigid.l0, effectiveLength(4.0, 0.1, 0.1, true).l0);
    const EffectiveLength one = effectiveLength(4.0, 0.02, pin, false);
    EXPECT_TRUE(one.k1Raised);
    EXPECT_FALSE(one.k2Raised);
    // The pin comes back unchanged and compares equal to kPinnedEnd.
    EXPECT_EQ(one.k2, pin);
}

TEST(EffectiveLength, ValuesOutOfRangeAreNamed) {
    // Each row has one fault, and the message names the argument at fault with its value. NaN and
    // infinity are refused as well. With both ends pinned and no bracing, k1·k2/(k1 + k2) grows
    // without bound, so no length exists.
    const struct {
        double l, k1, k2;
        bool braced;
        const char* message;
    } bad[] = {
        {4, -0.1, 1, true, "k1 must be 0 or more, or pinned, not -0,1"},
        {4, 1, NAN, false, "k2 must be 0 or more, or pinned, not nan"},
        {-1, 1, 1, true, "l must be a length of 0 or more [m], not -1"},
        {INFINITY, 1, 1, true, "l must be a length of 0 or more [m], not inf"},
        {4, pin, pin, false, "An unbraced member pinned at both ends is a mechanism"},
    };
    for (const auto& b : bad) {
        const std::string message =
            test::messageOf([&] { effectiveLength(b.l, b.k1, b.k2, b.braced); });
        // The message has to begin with the expected words; anything after them is left open.
        EXPECT_EQ(message.find(b.message), 0u) << message;
    }
}

} // namespace
} // namespace varnela
