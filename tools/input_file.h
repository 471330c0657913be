// Reading a whole input file given on the command line ("-" for standard input): a project.
#pragma once

#include <cstddef>
#include <string>

namespace varnela::cli {

// More than any project holds (a million cases take about 80 MB): an endless input such as
// /dev/zero is refused instead of filling the memory.
inline constexpr std::size_t kMaxInputFileBytes = std::size_t{256} << 20;

// The bytes of the file; raises std::runtime_error "<name>: <system's reason>", or
// "<name>: the file is larger than 256 MiB".
std::string readInputFile(const std::string& path);

} // namespace varnela::cli
