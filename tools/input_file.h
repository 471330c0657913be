// Reading a whole input file given on the command line ("-" for standard input): a project.
#pragma once

#include <string>

namespace varnela::cli {

// The bytes of the file; raises std::runtime_error "<name>: <system's reason>".
std::string readInputFile(const std::string& path);

} // namespace varnela::cli
