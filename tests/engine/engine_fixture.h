// A section state after a run with the window's start texts.
#pragma once

#include <cmath>
#include <gtest/gtest.h>

#include "section_state.h"

namespace varnela::test {

inline void runDefaults(SectionState& s, const char* bars = "4") {
    s.Oblicz("0,5", "0,05", "1,4", "35", "435", "200", "2,02", "0", "0", bars);
}

// Equal to the ten significant digits a worked example gives.
inline testing::AssertionResult TenDigits(double actual, double expected) {
    const double tol = std::fabs(expected) * 6e-10;
    if (std::fabs(actual - expected) <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " differs from " << expected;
}

} // namespace varnela::test
