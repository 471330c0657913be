// One rule for the names every reader takes (load tables, --load, projects, batch lines, and
// a project's title and title block): no control characters (C0 but TAB, DEL, C1), no
// bidirectional controls (U+202A to U+202E, U+2066 to U+2069), which would reach a terminal as
// commands or turn a report's line around, and no more than kMaxNameCharacters characters, so
// that a text stays one a page can show and a report lays out in its time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace varnela {

inline constexpr std::size_t kMaxNameCharacters = 1000;

// The characters (code points) of a UTF-8 text: its bytes that begin a sequence.
std::size_t characterCount(std::string_view text) noexcept;

// More than kMaxNameCharacters characters: the fault forbiddenInName says first.
bool longerThanAName(std::string_view text) noexcept;

// What a UTF-8 name holds that a name must not, as the message says it after "holds": "more
// than 1000 characters" (said first, whatever else the text holds), "a control character
// (\x1b)" or "a bidirectional control (U+202E)"; nothing for a good name.
std::optional<std::string> forbiddenInName(std::string_view name);

} // namespace varnela
