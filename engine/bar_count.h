// The bar counts offered, the one rule for every reader of a count: the window's spinner
// (4 to 12 in steps of 2), projects, varnela-nm's options, batch lines and the design search.
// The calculation itself takes 1 to 12 (checkBarCount): an even count gives each layout a
// bar on both ends of the bending diameter.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace varnela {

inline constexpr int kFewestBars = 4;
inline constexpr int kMostBars = 12;
inline constexpr int kBarCountStep = 2;

constexpr bool isOfferedBarCount(std::int64_t n) noexcept {
    return n >= kFewestBars && n <= kMostBars && (n - kFewestBars) % kBarCountStep == 0;
}

// Every offered count in ascending order, for the design search's default catalogue.
inline constexpr std::array<int, 5> kOfferedBarCounts{4, 6, 8, 10, 12};
static_assert(kOfferedBarCounts.front() == kFewestBars && kOfferedBarCounts.back() == kMostBars);
static_assert((kMostBars - kFewestBars) / kBarCountStep + 1 == kOfferedBarCounts.size());

// The offered counts in messages.
inline constexpr std::string_view kOfferedBarCountsText = "4, 6, 8, 10 or 12";

// The count as the spinner takes it: a whole number read as the calculation reads it (leading
// spaces and a sign allowed, "04" is 4) that is offered. The window's project reader and
// varnela-nm share it, so a project opens in both or in neither.
std::optional<int> spinnerBarCount(std::string_view text) noexcept;

} // namespace varnela
