// The fire check on the command line (EN 1992-1-2, 5.3.2, method A): --fire R90 with
// --l0-fi, --mu-fi (a number, or auto) and --eta-fi. Shared by check and design.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "check_run.h"
#include "cli_options.h"
#include "fire_texts.h"
#include "project_check.h"

namespace varnela::cli {

std::vector<KnownOption> fireOptions();

class FireOptions {
  public:
    // Takes a fire option; false when the argument is not one. Raises UsageError naming the
    // option for a value it does not take (fire_texts.h).
    bool take(const Argument& argument);
    // Raises UsageError for a fire option without --fire, --eta-fi without --mu-fi auto.
    void check() const;
    bool given() const { return texts_.given(); }

    // The fire check of the input: l0,fi given or the larger of the column data's l0y and
    // l0z; αcc of the design data, else `alphaCC`. Raises UsageError when no l0,fi is given
    // and the column data have none.
    std::optional<FireCheck> fireCheck(const SectionInput& input, double alphaCC) const;

  private:
    FireTexts texts_;
};

extern const char* const kFireOptionsHelp;

} // namespace varnela::cli
