#include "bar_count.h"

#include "number_text.h"

namespace varnela {

std::optional<int> spinnerBarCount(std::string_view text) noexcept {
    const std::optional<std::int32_t> n = tryParseIntegerText(text);
    if (!n || *n < 4 || *n > 12 || *n % 2 != 0) return std::nullopt;
    return *n;
}

} // namespace varnela
