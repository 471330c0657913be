// --help and --version as the three programs read them: each stands anywhere on the line, and
// the help wins over the version.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnela::cli {

enum class InfoRequest { none, help, version };

// What the arguments after the program's name ask for: the help ("--help" or "-h"), else the
// version ("--version"), else nothing.
InfoRequest infoRequest(const std::vector<std::string>& args);

// "varnela-nm (Varnela N-M) 2.0\n": the program's name, the suite's and the version CMake
// gives.
std::string versionText(std::string_view program);

} // namespace varnela::cli
