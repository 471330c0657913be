// The commands of varnela-nm. Each takes the arguments after its name and returns the exit
// status; it raises UsageError (status 2) or any other error (status 1, its message the last
// line of standard error).
#pragma once

#include <string>
#include <vector>

namespace varnela::cli {

// The curves of one section as the window's results file (no command name).
int runCurves(const std::vector<std::string>& args);

// check: load cases rated against both curves of one section.
int runCheck(const std::vector<std::string>& args);

// batch: many columns and load cases from one table, on every core.
int runBatch(const std::vector<std::string>& args);

// design: the lightest bar arrangement of a catalogue that carries every case.
int runDesign(const std::vector<std::string>& args);

} // namespace varnela::cli
