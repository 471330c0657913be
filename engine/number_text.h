// Number texts as the user types them: decimal comma, whatever the machine's locale.
//
// A number text is: optional spaces, an optional sign, digits with at most one decimal
// comma (at least one digit), an optional exponent (E or e, an optional sign, digits),
// optional spaces. The value is the 80-bit extended value nearest to the decimal one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnela {

// The value, or nothing when the text breaks the grammar or lies beyond the extended range.
std::optional<long double> tryParseFloatText(std::string_view text) noexcept;

// As above, raising "'<text>' is not a valid floating point value" on failure.
long double parseFloatText(std::string_view text);

// The text follows the grammar above, whatever its value: with tryParseFloatText failing, it
// lies beyond the extended range ("1e5000").
bool hasFloatGrammar(std::string_view text) noexcept;

// The readers of the three ways a number is typed: the window's field (the grammar above,
// decimal comma alone), a table's field (a decimal comma or point, digit groups of the whole
// part) and the command line's section value (a decimal point read as the window's comma).

// A table's number text in the form tryParseFloatText reads: the digit groups of its whole
// part joined ("9 000" as a spreadsheet copies 9000, with a space, U+00A0 or U+202F between
// groups of three digits) and a decimal point made a comma. Nothing when the field mixes a
// point and a comma or holds more than one point.
std::optional<std::string> tableNumberText(std::string_view field);
// A table's number with a decimal comma or a decimal point and digit groups; nothing when it
// is not one.
std::optional<long double> tryParseTableNumber(std::string_view field);

// The text with its one decimal point made a comma when that makes a number the calculation
// reads ("0.6" gives "0,6", "1.5e3" gives "1,5e3"); any other text unchanged, so that the
// calculation names it as typed ("0.6.1", "0,6", "abc", "1.0e5000"). The window, and
// varnela-nm without a command (which stands for it), keep the decimal comma alone.
std::string withDecimalComma(std::string_view text);

// A decimal integer: optional leading spaces, an optional sign, digits, within 32 bits.
std::optional<std::int32_t> tryParseIntegerText(std::string_view text) noexcept;

// As above, raising "''<text>'' is not a valid integer value" on failure.
std::int32_t parseIntegerText(std::string_view text);

} // namespace varnela
