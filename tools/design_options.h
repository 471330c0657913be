// The design data on the command line, in the engineer's terms (design_texts.h): --class,
// --annex, --gamma-c (γc once design data are given), --gamma-s, --alpha-cc, --fyk, --bar-mm,
// --link-mm, --cnom or --exposure with --structural-class and --dcdev, and --aggregate. They
// give the model's fck, gamma_C, fyd, A0 and a, so the model option of the same input is a
// usage error beside them. Shared by check and design.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli_options.h"
#include "design_texts.h"
#include "project_check.h"

namespace varnela::cli {

// The design options (--gamma-c is a section option, read as γc with design data).
std::vector<KnownOption> designDataOptions();

class DesignOptions {
  public:
    // Takes a design option; false when the argument is not one.
    bool take(const Argument& argument);
    // A design option was given (--alpha-cc alone is the fire check's αcc: alphaCC).
    bool given() const;
    // The value of --alpha-cc, when given. Raises UsageError for one that does not read.
    std::optional<double> alphaCC() const;

    // Raises UsageError naming both options for a model option among `sectionOptions` that the
    // design data give (--fck beside --class, --cover beside --cnom ...).
    void checkAgainst(const std::vector<Argument>& sectionOptions) const;

    // Reads the design data of the command line over a project's (or over none) into the input
    // and, when the command line gives any, writes the model's texts they give over the input's.
    // --gamma-c among the section options is γc then. `searchedBars`: the bar diameters [mm]
    // of a search (design), which has none of its own: the data are read with the first that the
    // link does not exceed (the search passes the thinner ones over). A field that does not read
    // raises UsageError naming its option when the command line gave it, EngineError naming the
    // project's key otherwise.
    void applyTo(SectionInput& input, const std::optional<DesignTexts>& project,
                 const std::vector<Argument>& sectionOptions,
                 const std::vector<double>& searchedBars = {}) const;

  private:
    std::array<std::optional<Argument>, kDesignFieldCount> given_;
};

// Help lines of the design options but --bar-mm, and of --bar-mm (design chooses the bar).
extern const char* const kDesignOptionsHelp;
extern const char* const kBarOptionHelp;

} // namespace varnela::cli
