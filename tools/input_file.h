// Reading a whole input file given on the command line ("-" for standard input).
#pragma once

#include <cstddef>
#include <string>

namespace varnela::cli {

// The bytes of the file; raises std::runtime_error "<name>: <system's reason>".
std::string readInputFile(const std::string& path);

// The bytes of a table, read no further than a line longer than maxLineBytes (without a CR
// before its LF): for that line, LoadTableError(line, kLineTooLong), so an endless input
// (/dev/zero) ends at once. Other faults as readInputFile.
std::string readTableFile(const std::string& path, std::size_t maxLineBytes);

} // namespace varnela::cli
