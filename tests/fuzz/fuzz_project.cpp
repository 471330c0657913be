// Project files: any text is read or refused with a ProjectError; a project read writes back
// to one that reads back the same. A project read goes on through the one project check as the
// window and the report take it: its cases (exported as a load table when all read), its column
// data, the check, and for a project the check accepts, the report's content in both languages. An
// EngineError is a refusal; the report refusing a project the check accepted, or any other
// exception, is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <QGuiApplication>

#include "load_table_round_trip.h"
#include "project_check.h"
#include "project_file.h"
#include "report_content.h"

namespace {

// Past this many cases an input only takes longer, so that a run stays within seconds.
constexpr std::size_t kMaxCheckedCases = 200;

struct Counts {
    long read = 0, refused = 0, checked = 0, reported = 0;
};
Counts counts;

void printCounts() {
    std::fprintf(stderr,
                 "projects read %ld, refused %ld; accepted by the check %ld, reported %ld\n",
                 counts.read, counts.refused, counts.checked, counts.reported);
}

// The report measures its texts with fonts: an application on the offscreen platform unless
// the environment names another, made once and closed at exit.
void startApplication() {
    static const bool started = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_project";
        static char* argv[] = {name, nullptr};
        static QGuiApplication application(argc, argv);
        std::atexit(printCounts);
        return true;
    }();
    (void)started;
}

// The cases and the column data as the window takes them: its export of the cases when every
// one reads, and the column data its dialogs show (a refusal is the project's to give).
void readAsTheWindowDoes(const varnela::ProjectData& project) {
    const std::vector<varnela::ReadCase> cases = varnela::readProjectCases(project.loads);
    std::vector<varnela::LoadCase> loads;
    for (const varnela::ReadCase& c : cases) {
        if (c.load.has_value() == !c.error.empty()) std::abort(); // a case or its reason
        if (c.load) loads.push_back(*c.load);
    }
    if (loads.size() == cases.size()) varnela::fuzz::checkLoadTableRoundTrip(loads);
    try {
        if (project.member) varnela::workOutProjectMember(*project.member, nullptr);
        varnela::projectOptions(project.member, project.minEccentricity, loads);
    } catch (const varnela::EngineError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    startApplication();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    varnela::ProjectData project;
    try {
        project = varnela::readProject(text);
    } catch (const varnela::ProjectError&) {
        ++counts.refused;
        return 0;
    }
    ++counts.read;
    // Written and read again it is the same project, less its blank cases (left out).
    varnela::ProjectData kept = project;
    std::erase_if(kept.loads, varnela::isBlankCase);
    if (varnela::readProject(varnela::writeProject(project)) != kept) std::abort();
    if (project.loads.size() > kMaxCheckedCases) return 0;

    readAsTheWindowDoes(project);
    varnela::ProjectCheck check;
    try {
        check = varnela::checkProject(project, "fuzz.varnela");
    } catch (const varnela::EngineError&) {
        return 0;
    }
    ++counts.checked;
    // What the check accepted, the window's column data and the report show without refusing.
    if (project.member) varnela::workOutProjectMember(*project.member, &check.member);
    const std::size_t cases = check.rated.cases.size();
    for (const varnela::TOznacz_Jezyk language :
         {varnela::TOznacz_Jezyk::pl, varnela::TOznacz_Jezyk::en}) {
        const varnela::report::ReportContent content =
            varnela::report::reportContent(project, "fuzz.varnela", language, "2026-01-01");
        if (content.cases != cases || content.failing > cases || content.governingIndex >= cases)
            std::abort();
    }
    ++counts.reported;
    return 0;
}
