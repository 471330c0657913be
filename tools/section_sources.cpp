#include "section_sources.h"

#include "bar_count.h"
#include "echoed_text.h"
#include "engine_error.h"
#include "input_file.h"
#include "load_options.h"
#include "load_table.h"
#include "member_options.h"
#include "project_file.h"
#include "section_text_errors.h"

namespace varnela::cli {
namespace {

struct ProjectInput {
    SectionTexts section;
    std::vector<LoadCase> loads;
    bool minEccentricity = true;
    MemberData member;
};

ProjectInput projectCases(const ProjectData& project) {
    ProjectInput in{project.section, {}, project.minEccentricity, {}};
    if (project.member) in.member = readProjectMember(*project.member);
    for (std::size_t k = 0; k < project.loads.size(); ++k) {
        const ProjectLoad& p = project.loads[k];
        LoadCase c{p.name.empty() ? "LC" + std::to_string(k + 1) : p.name, 0, 0};
        auto number = [&](const std::string& text, const char* what) {
            try {
                return readLoadNumber(text, what, 0);
            } catch (const LoadTableError& e) {
                throw EngineError("loads[" + std::to_string(k) + "]." + what + ": " + e.what());
            }
        };
        c.NEd = number(p.NEd, "NEd");
        if (const std::optional<ProjectEndMoments>& e = p.ends)
            c.ends = EndMoments{number(e->yTop, "My_top"), number(e->yBottom, "My_bottom"),
                                number(e->zTop, "Mz_top"), number(e->zBottom, "Mz_bottom")};
        else
            c.MEd = number(p.MEd, "MEd");
        in.loads.push_back(std::move(c));
    }
    return in;
}

ProjectInput readProjectFile(const std::string& path, const std::string& place) {
    const std::string bytes = readInputFile(path);
    try {
        return projectCases(readProject(bytes));
    } catch (const EngineError& e) {
        throw EngineError(place + ": " + e.what());
    }
}

SectionInput fromProject(ProjectInput project, const std::string& place) {
    SectionInput in{std::move(project.section), std::move(project.loads), {}, place, {}};
    in.options.minEccentricity = project.minEccentricity;
    in.options.member = project.member;
    in.fromProject.fill(true);
    return in;
}

} // namespace

std::vector<KnownOption> SectionSources::knownOptions() {
    std::vector<KnownOption> known = loadOptions();
    known.push_back({"--project", true});
    for (const KnownOption& m : memberOptions())
        known.push_back(m);
    return known;
}

bool SectionSources::take(const Argument& a) {
    if (takeSectionOption(a, commandLine_, DecimalMark::commaOrPoint))
        sectionArguments_.push_back(a);
    else if (isLoadOption(a))
        loadArguments_.push_back(a);
    else if (a.name == "--project")
        project_ = a.value;
    else if (a.name == "--no-min-eccentricity")
        noMinEccentricity_ = true;
    else if (MemberData checked; takeMemberOption(a, checked))
        memberArguments_.push_back(a); // applied over the project's column data
    else
        return false;
    return true;
}

SectionInput SectionSources::read(bool withLoadOptions) const {
    SectionInput in{SectionTexts::start(), {}, {}, {}, {}};
    std::string place;
    if (project_) {
        place = *project_ == "-" ? "standard input" : *project_;
        in = fromProject(readProjectFile(*project_, place), place);
    }
    for (const Argument& a : sectionArguments_) {
        takeSectionOption(a, in.section, DecimalMark::commaOrPoint);
        for (const InputDescription& d : kInputs)
            if (a.name == d.option) in.fromProject[static_cast<std::size_t>(d.input)] = false;
    }
    if (!loadArguments_.empty()) {
        in.loads.clear(); // the command line's cases replace the project's
        if (withLoadOptions) in.loads = LoadCases(loadArguments_).all();
    } else if (in.loads.empty()) {
        throw EngineError(place + ": no load cases");
    }
    if (noMinEccentricity_) in.options.minEccentricity = false;
    for (const Argument& a : memberArguments_)
        takeMemberOption(a, in.options.member);
    in.options.memberMoments = hasMemberEffects(in.loads, in.options);
    return in;
}

SectionInput projectInput(const ProjectData& project, const std::string& place) {
    SectionInput in;
    try {
        in = fromProject(projectCases(project), place);
    } catch (const EngineError& e) {
        throw EngineError(place + ": " + e.what());
    }
    if (in.loads.empty()) throw EngineError(place + ": no load cases");
    in.options.memberMoments = hasMemberEffects(in.loads, in.options);
    return in;
}

void rethrowNamingProjectText(const EngineError& error, const SectionInput& input) {
    const std::optional<Input> field = inputOfTextError(input.section, error.what());
    if (!field || !input.fromProject[static_cast<std::size_t>(*field)]) throw error;
    const bool diagram = *field == Input::ned || *field == Input::med;
    throw EngineError(input.project + (diagram ? ": diagram." : ": section.") +
                      std::string(sectionFieldName(*field)) + ": " +
                      shortTextError(input.section, *field));
}

void checkProjectBarCount(const SectionInput& input) {
    const std::string& bars = input.section[Input::bars];
    if (input.fromProject[static_cast<std::size_t>(Input::bars)] && !spinnerBarCount(bars))
        throw EngineError(input.project + ": the project's bar count '" + echoedText(bars) +
                          "' is not " + std::string(kOfferedBarCountsText));
}

const char* const kProjectOptionHelp =
    "  --project FILE         the section, the load cases, the minimum-eccentricity\n"
    "                         switch and the column data of a project file saved by the\n"
    "                         window; options on the command line win, and --load or\n"
    "                         --loads replace the project's cases\n";

} // namespace varnela::cli
