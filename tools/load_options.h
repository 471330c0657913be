// The load cases of a command line: --load "NAME;NEd;MEd" (repeatable) and --loads FILE, read
// in the order given. Shared by the commands that rate loads against one section.
#pragma once

#include <string>
#include <vector>

#include "cli_options.h"
#include "design_check.h"

namespace varnela::cli {

// --load and --loads, both taking a value.
std::vector<KnownOption> loadOptions();

bool isLoadOption(const Argument& argument);

// Every case of the arguments, in order; a case from --load without a name is named by its
// place among all the cases ("LC3"). Raises EngineError "FILE:LINE: what is wrong" for a
// table ("standard input" for "-"), "--load 'TEXT': what is wrong" for one case, and the
// system's reason for a file that cannot be read.
std::vector<LoadCase> readLoadOptions(const std::vector<Argument>& loadArguments);

// Help lines for --load and --loads.
extern const char* const kLoadOptionsHelp;

// Help lines for the options every rating command shares: --no-min-eccentricity, --format,
// -o and --help.
extern const char* const kReportOptionsHelp;

} // namespace varnela::cli
