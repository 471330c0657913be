// The report says what `varnela-nm check --project` says: every case's cells as its text table
// prints them, the same governing case, and the governing derivation's numbers as its json.
#include <gtest/gtest.h>

#include <sstream>

#include "json.h"
#include "number_format.h"
#include "report_content.h"
#include "report_fixture.h"
#include "tool_process.h"

namespace varnela::test {
namespace {

using report::ReportContent;
using report::ReportPart;

// The rows of check's text table, each split at its blanks.
std::vector<std::vector<std::string>> checkRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("case ", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        if (line.empty()) break;
        std::istringstream words(line);
        rows.emplace_back();
        for (std::string w; words >> w;)
            rows.back().push_back(w);
    }
    return rows;
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

const ReportPart& partWith(const ReportContent& c, bool (*has)(const ReportPart&)) {
    for (const ReportPart& p : c.parts)
        if (has(p)) return p;
    throw std::runtime_error("no such part");
}

bool hasCases(const ReportPart& p) {
    return p.table && p.table->heads.back().front() == "#";
}
bool hasDerivation(const ReportPart& p) {
    return !p.derivation.empty();
}

std::string allText(const std::vector<DerivationLine>& lines) {
    std::string out;
    for (const DerivationLine& l : lines)
        out += l.text + '\n';
    return out;
}

class ReportContentTest : public testing::TestWithParam<ProjectData (*)()> {};

TEST_P(ReportContentTest, SaysWhatCheckSays) {
    const ProjectData project = GetParam()();
    TempDir dir;
    const std::string file = dir.file("column.varnela");
    writeFile(file, writeProject(project));
    const ToolRun text = runTool({"check", "--project", file});
    const ToolRun json = runTool({"check", "--project", file, "--format", "json"});
    ASSERT_NE(text.exitCode, 1) << text.err;

    for (const TOznacz_Jezyk language : {TOznacz_Jezyk::pl, TOznacz_Jezyk::en}) {
        const ReportContent c = report::reportContent(project, file, language, "2026-05-04");
        const report::ReportTable& cases = *partWith(c, hasCases).table;
        const auto rows = checkRows(text.out);
        ASSERT_EQ(cases.rows.size(), project.loads.size());
        ASSERT_EQ(rows.size(), cases.rows.size()) << text.out;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // The report's cells but the row number and the verdict, blanks left out, are
            // check's words but its verdict.
            std::vector<std::string> cells;
            for (std::size_t k = 1; k + 1 < cases.rows[r].size(); ++k)
                if (!cases.rows[r][k].empty()) cells.push_back(trimmed(cases.rows[r][k]));
            ASSERT_GT(rows[r].size(), cells.size());
            EXPECT_EQ(cells,
                      std::vector<std::string>(rows[r].begin(),
                                               rows[r].begin() + static_cast<long>(cells.size())));
            EXPECT_EQ(cases.failing[r], rows[r][cells.size()] == "fails") << rows[r][cells.size()];
        }
        EXPECT_EQ(c.failing, static_cast<std::size_t>(
                                 std::count(cases.failing.begin(), cases.failing.end(), true)));
        EXPECT_EQ(text.exitCode, c.failing ? 3 : 0);
        ASSERT_TRUE(cases.marked);
        EXPECT_NE(text.out.find("Governing case: " + rows[*cases.marked][0] + ","),
                  std::string::npos);

        // The derivation of the governing case: its ratios and moments as check's json.
        const JsonValue out = parseJson(json.out);
        const JsonValue& g = out.find("loads")->asArray()[*cases.marked];
        const std::string lines = allText(partWith(c, hasDerivation).derivation);
        EXPECT_NE(lines.find("= " + formatFixed(g.find("MEd_used")->asNumber(), 2) + " kNm"),
                  std::string::npos)
            << lines;
        for (const char* layout : {"layout1", "layout2"}) {
            const JsonValue& l = *g.find(layout);
            EXPECT_NE(lines.find("|S_Ed|/|S_Rd| = " + formatRatio(l.find("eta_ray")->asNumber())),
                      std::string::npos)
                << lines;
            if (!l.find("MRd")->isNull()) {
                EXPECT_NE(lines.find("MRd = " + formatFixed(l.find("MRd")->asNumber(), 2)),
                          std::string::npos)
                    << lines;
            }
        }
        EXPECT_NE(lines.find("η = " + formatRatio(out.find("governing")->find("eta")->asNumber())),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, ReportContentTest,
                         testing::Values(&plainProject, &slenderProject));

// The parts in the chosen language, the column data only when the project gives it, the
// model's warnings in the report's language.
TEST(ReportContent, PartsFollowTheProjectAndTheLanguage) {
    ProjectData project = plainProject();
    project.section[Input::fck] = "60"; // above the model's limit
    const ReportContent pl = report::reportContent(project, "a.varnela", TOznacz_Jezyk::pl, "d");
    const ReportContent en = report::reportContent(project, "a.varnela", TOznacz_Jezyk::en, "d");
    EXPECT_EQ(pl.parts[0].heading, "1. Przekrój i materiały");
    EXPECT_EQ(en.parts.back().heading, "5. Verdict");
    EXPECT_EQ(pl.pageNumber, "strona %1 z %2");
    EXPECT_EQ(pl.title, project.title);
    ASSERT_EQ(pl.parts[0].warnings.size(), 1u);
    EXPECT_EQ(pl.parts[0].warnings[0].rfind("fck = 60 MPa przekracza 50 MPa", 0), 0u);
    ASSERT_EQ(en.parts[0].warnings.size(), 1u);
    EXPECT_EQ(en.parts[0].warnings[0].rfind("fck = 60 MPa is above 50 MPa", 0), 0u);
    // The verdict repeats the warning that limits it.
    ASSERT_GT(en.failing, 1u);
    EXPECT_EQ(en.parts.back().paragraphs[0],
              "The section fails: " + std::to_string(en.failing) +
                  " of 5 cases fail; fck = 60 MPa lies above the 50 MPa of the section model "
                  "(EN 1992-1-1, 3.1.7(3)).");
    // The file by its name, whatever folder the tool was given.
    const ReportContent named =
        report::reportContent(project, "/work/jobs/a.varnela", TOznacz_Jezyk::en, "d");
    EXPECT_EQ(named.titleBlock[0].value, "a.varnela");
    EXPECT_EQ(named.documentTitle, project.title.empty() ? "a.varnela" : project.title);
    // The office's title block first, as given; the footer files it by job, element and
    // revision, or by the program and title without them.
    EXPECT_EQ(named.footer, report::programName() + " – " + named.documentTitle);
    ProjectData office = plainProject();
    office.titleBlock = {"2026/117", "S1", "", "J. Kowalska", "C", ""};
    const ReportContent filed = report::reportContent(office, "a.varnela", TOznacz_Jezyk::pl, "d");
    ASSERT_GE(filed.titleBlock.size(), 6u);
    EXPECT_EQ(filed.titleBlock[0].label + "=" + filed.titleBlock[0].value, "nr zlecenia=2026/117");
    EXPECT_EQ(filed.titleBlock[2].label + "=" + filed.titleBlock[2].value, "sprawdził=J. Kowalska");
    EXPECT_EQ(filed.titleBlock[3].label + "=" + filed.titleBlock[3].value, "rewizja=C");
    EXPECT_EQ(filed.titleBlock[4].label, "plik");
    EXPECT_EQ(filed.footer, "2026/117 · S1 · rewizja C");
    // A0 to four decimals, as the engineer gave the bars, never the tail of a double.
    ProjectData used = plainProject();
    used.section[Input::a0] = "2,0106192982974678"; // as Choose bars wrote it
    const std::string bars =
        report::reportContent(used, "u", TOznacz_Jezyk::en, "d").parts[0].fields[7].value;
    EXPECT_EQ(bars.substr(bars.find(" × ")), " × 2,0106 cm²") << bars;
    // Nameless cases are named as check names them.
    EXPECT_EQ(partWith(en, hasCases).table->rows[4][1], "LC5");

    const ReportContent slender =
        report::reportContent(slenderProject(), "s.varnela", TOznacz_Jezyk::en, "d");
    ASSERT_EQ(slender.parts.size(), 6u);
    EXPECT_EQ(slender.parts[1].heading, "2. Column data");
    EXPECT_EQ(slender.parts[1].fields[0].value, "6 m");
    // Case P's constant MEd in a slender plane brings the warning of c = 10 (5.8.8.2(4)).
    ASSERT_EQ(slender.parts[0].warnings.size(), 1u);
    EXPECT_NE(slender.parts[0].warnings[0].find("5.8.8.2(4)"), std::string::npos);

    // The column data are those rated: l0,y worked out from its inputs (not the text shown by
    // the window), the method named.
    ProjectData worked = slenderProject();
    worked.member->method = "stiffness";
    worked.member->l0yFrom = ProjectLengthInput{"7", "0,5", "0,5"}; // l0 = 3,5·(1 + 0,5/0,95)
    const ReportContent w = report::reportContent(worked, "w.varnela", TOznacz_Jezyk::en, "d");
    EXPECT_EQ(w.parts[1].fields[0].value, "5,342 m"); // as its steps end
    EXPECT_NE(w.parts[1].paragraphs[0].find("by nominal stiffness"), std::string::npos);
    EXPECT_TRUE(w.parts[0].warnings.empty()); // c is not used by nominal stiffness
    // ... and the steps that gave l0,y and phi_ef, each with its clause.
    worked.member->phiEfFrom = ProjectCreepInput{"50", "28", "N", "", "0,8"};
    const ReportContent steps = report::reportContent(worked, "w.varnela", TOznacz_Jezyk::en, "d");
    std::string clauses;
    for (const DerivationLine& line : steps.parts[1].derivation)
        clauses += line.clause + " ";
    EXPECT_NE(clauses.find("5.8.3.2(3)"), std::string::npos) << clauses;
    EXPECT_NE(clauses.find("B.1"), std::string::npos) << clauses;
    EXPECT_NE(clauses.find("5.8.4(2)"), std::string::npos) << clauses;
    EXPECT_TRUE(w.parts[1].derivation.size() < steps.parts[1].derivation.size());
    EXPECT_TRUE(slender.parts[1].derivation.empty()); // every datum typed: no steps
}

// The governing case is derived, then every failing one (or every case), each under a line
// naming it; the verdict counts the cases in the right number.
TEST(ReportContent, DerivesTheGoverningAndTheFailingCases) {
    ProjectData project = plainProject();
    project.section[Input::fck] = "60";
    auto derived = [](const ReportContent& c) {
        std::vector<std::string> lines;
        for (const ReportPart& p : c.parts)
            if (!p.derivation.empty()) lines.push_back(p.paragraphs.at(0));
        return lines;
    };
    const ReportContent failing = report::reportContent(project, "p", TOznacz_Jezyk::en, "d");
    const std::vector<std::string> some = derived(failing);
    ASSERT_EQ(some.size(), failing.failing); // the governing case fails too
    EXPECT_EQ(some[0].rfind("Governing case: ", 0), 0u) << some[0];
    for (std::size_t k = 1; k < some.size(); ++k) {
        EXPECT_EQ(some[k].rfind("Case ", 0), 0u) << some[k];
        EXPECT_NE(some[k].find("fails"), std::string::npos) << some[k];
    }
    const std::vector<std::string> all = derived(
        report::reportContent(project, "p", TOznacz_Jezyk::pl, "d", report::Derivations::all));
    EXPECT_EQ(all.size(), 5u);
    EXPECT_EQ(all[1].rfind("Przypadek ", 0), 0u) << all[1];

    // Counted in the right number: one case, one failing among many, all passing.
    project.section[Input::fck] = "30";
    project.loads = {{"A", "100", "10"}};
    EXPECT_EQ(
        report::reportContent(project, "p", TOznacz_Jezyk::en, "d").parts.back().paragraphs[0],
        "The section passes: its one case passes.");
    EXPECT_EQ(
        report::reportContent(project, "p", TOznacz_Jezyk::pl, "d").parts.back().paragraphs[0],
        "Przekrój spełnia warunki nośności: jedyny przypadek spełnia.");
    project.loads = {{"A", "100", "10"}, {"B", "100", "10000"}, {"C", "100", "10"}};
    const ReportContent one = report::reportContent(project, "p", TOznacz_Jezyk::en, "d");
    EXPECT_EQ(one.parts.back().paragraphs[0], "The section fails: 1 of 3 cases fails.");
    EXPECT_EQ(derived(one).size(), 1u); // the governing case is the failing one
}

// Grid steps that cannot draw the diagram do not stop a report of what check rates: the
// automatic grid draws it, and the diagram's notes say why.
TEST(ReportContent, GridStepsThatCannotDrawFallBackToTheAutomaticGrid) {
    ProjectData project = plainProject();
    project.view.autoGrid = false;
    project.stepN = "500";
    project.stepM = "50";
    const ReportContent kept = report::reportContent(project, "p.varnela", TOznacz_Jezyk::en, "d");
    EXPECT_EQ(kept.diagram.stepN, "500");
    EXPECT_TRUE(kept.diagram.gridNote.empty());
    project.view.autoGrid = true;
    const ReportContent automatic =
        report::reportContent(project, "p.varnela", TOznacz_Jezyk::en, "d");
    project.view.autoGrid = false;
    for (const auto& [stepN, stepM] : {std::pair{"0", "50"}, std::pair{"500", "abc"},
                                       std::pair{"0,01", "50"}, std::pair{"1e39", "50"}}) {
        SCOPED_TRACE(std::string(stepN) + " " + stepM);
        project.stepN = stepN;
        project.stepM = stepM;
        const ReportContent c = report::reportContent(project, "p.varnela", TOznacz_Jezyk::en, "d");
        EXPECT_EQ(c.diagram.stepN, automatic.diagram.stepN);
        EXPECT_EQ(c.diagram.stepM, automatic.diagram.stepM);
        EXPECT_EQ(c.diagram.gridNote, "The project's grid steps ('" + std::string(stepN) +
                                          "' kN, '" + stepM +
                                          "' kNm) cannot draw the diagram: the grid is chosen "
                                          "automatically.");
        EXPECT_EQ(c.parts[1].notes.back(), c.diagram.gridNote);
    }
}

// What check refuses, the report refuses with check's message.
TEST(ReportContent, RefusesWhatCheckRefuses) {
    ProjectData project = plainProject();
    project.loads[1].NEd = "x";
    EXPECT_THROW(
        {
            try {
                report::reportContent(project, "p.varnela", TOznacz_Jezyk::en, "d");
            } catch (const EngineError& e) {
                EXPECT_STREQ(e.what(), "p.varnela: loads[1].NEd: 'x' is not a number (NEd)");
                throw;
            }
        },
        EngineError);
    project.loads.clear();
    EXPECT_THROW(report::reportContent(project, "p.varnela", TOznacz_Jezyk::en, "d"), EngineError);
}

} // namespace
} // namespace varnela::test
