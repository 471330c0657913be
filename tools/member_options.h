// The column data of a member on the command line (EN 1992-1-1 5.8): --l0, --l0y, --l0z,
// --phi-ef, --unbraced and --curvature-factor. Shared by check, design and batch (which takes
// only --curvature-factor: its lines hold the rest).
#pragma once

#include <string>
#include <vector>

#include "cli_options.h"
#include "member_moments.h"

namespace varnela::cli {

// Every member option, or only --curvature-factor.
std::vector<KnownOption> memberOptions(bool curvatureFactorOnly = false);

// Takes a member option into the data; false when the argument is not one. Raises
// UsageError naming the option for a value that is not a number or lies outside its range.
bool takeMemberOption(const Argument& argument, MemberData& member);

// Help lines of the member options, and of --curvature-factor alone.
extern const char* const kMemberOptionsHelp;
extern const char* const kCurvatureFactorHelp;

} // namespace varnela::cli
