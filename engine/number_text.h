// Number texts as the user types them: decimal comma, whatever the machine's locale.
//
// A number text is: optional spaces, an optional sign, digits with at most one decimal
// comma (at least one digit), an optional exponent (E or e, an optional sign, digits),
// optional spaces. The value is the 80-bit extended value nearest to the decimal one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace varnela {

// The value, or nothing when the text breaks the grammar or lies beyond the extended range.
std::optional<long double> tryParseFloatText(std::string_view text) noexcept;

// As above, raising "'<text>' is not a valid floating point value" on failure.
long double parseFloatText(std::string_view text);

// The text follows the grammar above, whatever its value: with tryParseFloatText failing, it
// lies beyond the extended range ("1e5000").
bool hasFloatGrammar(std::string_view text) noexcept;

// A decimal integer: optional leading spaces, an optional sign, digits, within 32 bits.
std::optional<std::int32_t> tryParseIntegerText(std::string_view text) noexcept;

// As above, raising "''<text>'' is not a valid integer value" on failure.
std::int32_t parseIntegerText(std::string_view text);

} // namespace varnela
