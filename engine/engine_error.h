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

// A case that the chosen method cannot rate on this column, though nothing typed is wrong:
// NEd at or above the buckling load, or As/Ac below 0,002 by nominal stiffness (EN 1992-1-1
// 5.8.7). The case fails on this column; a search passes the column over.
class CaseNotRatable : public EngineError {
  public:
    using EngineError::EngineError;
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
