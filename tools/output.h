// Where a command's output goes: a file written whole or not at all, or standard output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnela::cli {

// Writes the bytes to the file (see writeWholeFile) or, without one, to standard output.
// Raises FileWriteError, naming the file or "standard output", when any byte is not written.
void writeOutput(const std::optional<std::string>& file, std::string_view bytes);

} // namespace varnela::cli
