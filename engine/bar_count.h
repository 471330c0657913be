// The bar count as the window's spinner takes it: a whole number of 4, 6, 8, 10 or 12, read
// as the calculation reads it (leading spaces and a sign allowed, "04" is 4). The window's
// project reader and varnela-nm share it, so a project opens in both or in neither.
#pragma once

#include <optional>
#include <string_view>

namespace varnela {

std::optional<int> spinnerBarCount(std::string_view text) noexcept;

} // namespace varnela
