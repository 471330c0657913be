/*
 * Turns a typed bar count into a number, or into nothing when it does not parse or, like "5", is
 * not offered.
 */
#include "bar_count.h"

#include "number_text.h"

namespace varnela {

std::optional<int> spinnerBarCount(std::string_view text) noexcept {
    const std::optional<std::int32_t> n = tryParseIntegerText(text);
    if (!n || !isOfferedBarCount(*n)) return std::nullopt;
    return *n;
}

} // namespace varnela
