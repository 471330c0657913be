// The one error type the engine raises; its message is what the user is shown.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace varnela {

class EngineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace messages {
inline constexpr std::string_view kDivisionByZero = "Floating point division by zero";
inline constexpr std::string_view kInvalidOperation = "Invalid floating point operation";
inline constexpr std::string_view kOverflow = "Floating point overflow";
} // namespace messages

// "'<text>' is not a valid floating point value"
[[noreturn]] void throwNotAFloat(std::string_view text);
// "''<text>'' is not a valid integer value"
[[noreturn]] void throwNotAnInteger(std::string_view text);
[[noreturn]] void throwDivisionByZero();
[[noreturn]] void throwInvalidOperation();
[[noreturn]] void throwOverflow();

} // namespace varnela
