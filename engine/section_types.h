// Table types and small enumerations shared by the engine, the drawings and the window
// (the language is language.h).
#pragma once

#include <array>
#include <cstdint>

namespace varnela {

// One entry per neutral-axis position (row i = 0..129).
using tab_dlu = std::array<double, 130>;
// One entry per angular bar position (k = 0..12); n bars use 0..n.
using tab_kru = std::array<double, 13>;
// Row i = 0..129 by column 0..13; column c belongs to bar position c - 1.
using tab_esf = std::array<std::array<double, 14>, 130>;

inline constexpr int kRows = 130;
inline constexpr int kMaxBars = 12;

// Which bar layout the section sketch shows: czerwony layout 2, niebieski layout 1 (the
// names are the states'; the bars take the layout's colour on the diagram).
enum class TKolorKola : std::uint8_t { czerwony = 0, niebieski = 1 };

} // namespace varnela
