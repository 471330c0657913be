// Where a one-section command takes its section, load cases, minimum-eccentricity switch and
// column data from: the section options, --load / --loads, the member options, and
// --project FILE (a project file of the window, its "member" the column data). The section options
// take a decimal point as well as a comma (withDecimalComma); a project's texts are read as the
// window reads them. The command line wins: its section options over the project's texts, its cases
// in place of the project's, --no-min-eccentricity over the project's switch, its design data over
// the project's (design_options.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli_options.h"
#include "design_check.h"
#include "design_options.h"
#include "engine_error.h"
#include "fire_options.h"
#include "member_options.h"
#include "project_check.h"
#include "project_file.h"
#include "section_texts.h"

namespace varnela::cli {

class SectionSources {
  public:
    // --project, --load and --loads (the section options and --no-min-eccentricity are the
    // command's to list, as a command may search some of them).
    static std::vector<KnownOption> knownOptions();

    // Takes --project, --load, --loads, --no-min-eccentricity, a member option or a section
    // option; false for any other argument. Raises UsageError for a bad member option.
    bool take(const Argument& argument);
    // Raises UsageError for member options that do not go together (MemberOptions::check), and
    // for a model option beside the design data that give its input.
    void checkTaken() const {
        member_.check();
        fire_.check();
        design_.checkAgainst(sectionArguments_);
        if (design_.alphaCC() && !design_.given() && !fire_.given())
            throw UsageError("--alpha-cc goes with the design data or with --fire");
    }
    // The bar diameters [mm] of a search, one of which the design data are read with: they then
    // need no --bar-mm.
    void setSearchedBars(std::vector<double> bars) { searchedBars_ = std::move(bars); }

    // The start texts under the command line's section options, for checks of the command
    // line alone.
    const SectionTexts& commandLineTexts() const { return commandLine_; }
    // Load cases were given, on the command line or by a project.
    bool hasLoadSource() const { return project_ || !loadArguments_.empty(); }

    // Reads the project and the load cases; without withLoadOptions the cases of --load and
    // --loads are left to the caller (loadArguments()), and the input holds none when there
    // are any. Raises EngineError: "FILE: what is wrong" for a project ("standard input" for
    // "-"), as LoadCases for the cases, and "FILE: no load cases" for a project without
    // cases when the command line gives none.
    SectionInput read(bool withLoadOptions = true) const;
    const std::vector<Argument>& loadArguments() const { return loadArguments_; }
    // The files read: the project and the load tables.
    std::vector<std::string> inputFiles() const;

  private:
    SectionTexts commandLine_ = SectionTexts::start();
    std::vector<Argument> sectionArguments_, loadArguments_;
    MemberOptions member_; // applied over the project's column data
    DesignOptions design_; // read over the project's design data
    FireOptions fire_;
    std::vector<double> searchedBars_;
    std::optional<std::string> project_;
    bool noMinEccentricity_ = false;
};

// The help lines of --project.
extern const char* const kProjectOptionHelp;

} // namespace varnela::cli
