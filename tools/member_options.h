// The column data of a member on the command line (EN 1992-1-1 5.8): the effective lengths
// given (--l0, --l0y, --l0z) or worked out from the clear length and the end restraints
// (--length, --k1, --k2 and their y and z forms), the effective creep ratio given (--phi-ef)
// or worked out (--phi-inf, or --rh, --t0 and --cement by Annex B, with --mqp-ratio),
// --unbraced, --curvature-factor and --method. Shared by check and design, and by batch for
// the options of a whole run (--curvature-factor and --method: its lines hold the rest).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli_options.h"
#include "design_check.h"
#include "fault_cause.h"
#include "project_file.h"

namespace varnela::cli {

// Every member option, or those of a whole batch run.
enum class MemberOptionSet { all, run };
std::vector<KnownOption> memberOptions(MemberOptionSet set = MemberOptionSet::all);

class MemberOptions {
  public:
    // Takes a member option; false when the argument is not one. Raises UsageError naming the
    // option for a value that is not a number, lies outside its range or is not one of the
    // words it takes.
    bool take(const Argument& argument);

    // Raises UsageError for options that do not go together: l0 of a plane given and worked
    // out, a clear length without both k of its plane (or the reverse), --rh, --t0 and
    // --cement not all three, phi(inf,t0) typed and by Annex B, phi_ef given and worked out,
    // --mqp-ratio without phi(inf,t0), an unbraced member pinned at both ends.
    void check() const;

    // The options over the given ones (a project's column data, or the defaults): each datum
    // the command line gives wins with what it was worked out from; l0 worked out, a phi_ef of
    // Annex B left for the section (optionsForSection). Raises EngineError for an unbraced
    // project's member pinned at both ends on the command line.
    void applyTo(CheckOptions& options) const;

    // A project's column data with the texts of each datum the command line gives replaced
    // (its inputs dropped), before the project is read: the option wins, even over a datum
    // of the project that does not read.
    void replaceIn(ProjectMember& member) const;

    // The options that give l0y, l0z and phi_ef named in the names of the inputs, over a
    // project's names, so that a fault a datum causes names its option.
    void nameIn(InputNames& names) const;

  private:
    template <typename T> struct Given {
        std::optional<T> value;
        std::string option; // the option that gave it
    };
    struct Plane {
        Given<double> l0, l, k1, k2;
    };
    Plane y_, z_;
    Given<double> phiEf_, phiInf_, RH_, t0_, mqpRatio_, c_;
    Given<CementClass> cement_;
    Given<SecondOrderMethod> method_;
    bool unbraced_ = false;
};

// Help lines of the member options, and of those of a whole batch run.
extern const char* const kMemberOptionsHelp;
extern const char* const kRunMemberOptionsHelp;

} // namespace varnela::cli
