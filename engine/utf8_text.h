// Checks of the text encoding: every reader takes UTF-8 only, so that whatever it echoes
// (names in JSON, messages) is UTF-8 too.
#pragma once

#include <cstddef>
#include <string_view>

namespace varnela {

// The offset of the first byte that does not begin a well-formed UTF-8 sequence (RFC 3629:
// no overlong forms, no surrogates, nothing beyond U+10FFFF), or npos when all of it is UTF-8.
std::size_t firstNonUtf8Byte(std::string_view text) noexcept;

inline bool isUtf8(std::string_view text) noexcept {
    return firstNonUtf8Byte(text) == std::string_view::npos;
}

// The C1 control (U+0080 to U+009F) or bidirectional control (U+202A to U+202E, U+2066 to
// U+2069) whose UTF-8 sequence begins at text[at], or 0: a terminal would act on the one and
// a line would turn around at the other, so names refuse them and echoes escape them.
unsigned formatControlAt(std::string_view text, std::size_t at) noexcept;

inline bool isBidirectionalControl(unsigned point) noexcept {
    return (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

// A UTF-16 byte-order mark (FF FE or FE FF) at the start: a spreadsheet's "Unicode text".
bool startsWithUtf16Mark(std::string_view text) noexcept;

inline constexpr std::string_view kUtf16Refused = "UTF-16 is not read; save as UTF-8";
inline constexpr std::string_view kNotUtf8 = "the text is not UTF-8";

} // namespace varnela
