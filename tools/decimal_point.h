// The decimal point of the rating commands' section values: "0.6" reads as the window's
// "0,6". The window, and varnela-nm without a command (which stands for it), keep the decimal
// comma alone.
#pragma once

#include <string>
#include <string_view>

namespace varnela::cli {

// The text with its one decimal point made a comma when that makes a number the calculation
// reads ("0.6" gives "0,6", "1.5e3" gives "1,5e3"); any other text unchanged, so that the
// calculation names it as typed ("0.6.1", "0,6", "abc", "1.0e5000").
std::string withDecimalComma(std::string_view text);

} // namespace varnela::cli
