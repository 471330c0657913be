/*
 * Merges command-line options with an optional project file into one SectionInput. Arguments are
 * first sorted, one take() call each, into section, load, member, design and fire holders; read()
 * then loads the project and lays those holders over it. The sorting has to be complete before
 * read(), which works only from what was kept. Later steps in read() depend on earlier ones, so
 * their order matters.
 */
#include "section_sources.h"

#include "bar_count.h"
#include "echoed_text.h"
#include "engine_error.h"
#include "input_file.h"
#include "load_options.h"
#include "load_table.h"
#include "project_file.h"
#include "section_text_errors.h"

namespace varnela::cli {
namespace {

// The project's input, and its design data as typed: when the command line gives design
// data they are read over these by DesignOptions, not by the project's rule.
SectionInput readProjectFile(const std::string& path, const std::string& place,
                             const MemberOptions& member, const DesignOptions& design,
                             std::optional<DesignTexts>& projectDesign) {
    const std::string bytes = readInputFile(path);
    ProjectData project;
    try {
        project = readProject(bytes);
    } catch (const ProjectError& e) {
        throw EngineError(place + ": " + e.what());
    }
    // The command line's member values go in before projectInput, which therefore works on the
    // merged column data.
    if (project.member) member.replaceIn(*project.member);
    // Copied before the reset below empties it; read() hands the copy to DesignOptions::applyTo.
    projectDesign = project.design;
    if (design.given()) project.design.reset();
    return projectInput(project, place, CasesRequired::no); // --load may give them
}

} // namespace

std::vector<KnownOption> SectionSources::knownOptions() {
    std::vector<KnownOption> known = loadOptions();
    known.push_back({"--project", true});
    for (const KnownOption& m : memberOptions())
        known.push_back(m);
    for (const KnownOption& d : designDataOptions())
        known.push_back(d);
    for (const KnownOption& f : fireOptions())
        known.push_back(f);
    return known;
}

// The holders are tried in turn and the first to accept ends the search, so the result is false
// only when the member options decline as well. A section option is both applied to commandLine_
// and kept, because read() has to replay it over the project's texts.
bool SectionSources::take(const Argument& a) {
    if (takeSectionOption(a, commandLine_, DecimalMark::commaOrPoint))
        sectionArguments_.push_back(a);
    else if (isLoadOption(a))
        loadArguments_.push_back(a);
    else if (a.name == "--project")
        project_ = a.value;
    else if (a.name == "--no-min-eccentricity")
        noMinEccentricity_ = true;
    else if (!design_.take(a) && !fire_.take(a))
        return member_.take(a);
    return true;
}

SectionInput SectionSources::read(bool withLoadOptions) const {
    SectionInput in{SectionTexts::start(), {}, {}, {}, {}, {}, {}, {}};
    std::string place;
    std::optional<DesignTexts> projectDesign;
    if (project_) {
        place = *project_ == "-" ? "standard input" : *project_;
        in = readProjectFile(*project_, place, member_, design_, projectDesign);
    }
    for (const Argument& a : sectionArguments_) {
        // Skipped here, the option leaves both the text and its recorded origin as they were.
        if (design_.given() && a.name == "--gamma-c") continue; // γc of the design data
        takeSectionOption(a, in.section, DecimalMark::commaOrPoint);
        for (const InputDescription& d : kInputs)
            if (a.name == d.option) {
                // The input now comes from the command line, so its origin mark and its recorded
                // name change together.
                in.fromProject[static_cast<std::size_t>(d.input)] = false;
                in.places.names.section[static_cast<std::size_t>(d.input)] = a.name;
            }
    }
    if (!loadArguments_.empty()) {
        in.loads.clear(); // the command line's cases replace the project's
        in.places.cases.clear();
        if (withLoadOptions) in.loads = LoadCases(loadArguments_).all(&in.places.cases);
    } else if (in.loads.empty()) {
        throw EngineError(place + ": no load cases");
    }
    design_.applyTo(in, projectDesign, sectionArguments_, searchedBars_);
    member_.applyTo(in.options);
    // Built from the input after the design and member options have changed it; without an
    // alpha-cc option the factor is 1.0.
    if (fire_.given()) in.fire = fire_.fireCheck(in, design_.alphaCC().value_or(1.0));
    if (noMinEccentricity_) in.options.minEccentricity = false;
    member_.nameIn(in.places.names);
    // Comes last because it depends on the final load cases and the final options.
    in.options.memberMoments = hasMemberEffects(in.loads, in.options);
    return in;
}

std::vector<std::string> SectionSources::inputFiles() const {
    std::vector<std::string> files;
    // A project on standard input is listed as "-", as typed.
    if (project_) files.push_back(*project_);
    for (const Argument& a : loadArguments_)
        if (a.name == "--loads") files.push_back(a.value);
    return files;
}

const char* const kProjectOptionHelp =
    "  --project FILE         the section, the load cases, the minimum-eccentricity\n"
    "                         switch and the column data of a project file saved by the\n"
    "                         window; options on the command line win, and --load or\n"
    "                         --loads replace the project's cases\n";

} // namespace varnela::cli
