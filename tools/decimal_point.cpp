/*
 * Swaps the first point for a comma and keeps the swap only if the number reader accepts the
 * result.
 */
#include "decimal_point.h"

#include "number_text.h"

namespace varnela::cli {

std::string withDecimalComma(std::string_view text) {
    std::string comma(text);
    const std::size_t point = comma.find('.');
    if (point == std::string::npos) return comma;
    comma[point] = ',';
    if (!tryParseFloatText(comma)) return std::string(text);
    return comma;
}

} // namespace varnela::cli
