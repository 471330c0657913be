// The report says what `varnela-nm check --project` says: every case's cells as its text table
// prints them, the same governing case, and the governing derivation's numbers as its json.
#include <gtest/gtest.h>

#include <sstream>

#include "design_texts.h"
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
    EXPECT_EQ(named.footer.text(), report::programName() + " – " + named.documentTitle);
    ProjectData office = plainProject();
    office.titleBlock = {"2026/117", "S1", "", "J. Kowalska", "C", ""};
    const ReportContent filed = report::reportContent(office, "a.varnela", TOznacz_Jezyk::pl, "d");
    ASSERT_GE(filed.titleBlock.size(), 6u);
    EXPECT_EQ(filed.titleBlock[0].label + "=" + filed.titleBlock[0].value, "nr zlecenia=2026/117");
    EXPECT_EQ(filed.titleBlock[2].label + "=" + filed.titleBlock[2].value, "sprawdził=J. Kowalska");
    EXPECT_EQ(filed.titleBlock[3].label + "=" + filed.titleBlock[3].value, "rewizja=C");
    EXPECT_EQ(filed.titleBlock[4].label, "plik");
    EXPECT_EQ(filed.footer.text(), "2026/117 · S1 · rewizja C");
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

std::vector<std::string> headings(const ReportContent& c) {
    std::vector<std::string> out;
    for (const ReportPart& p : c.parts)
        if (!p.heading.empty()) out.push_back(p.heading);
    return out;
}

const ReportPart& designPart(const ReportContent& c) {
    return partWith(c, [](const ReportPart& p) { return p.sketch; });
}
const ReportPart& detailingPart(const ReportContent& c) {
    return partWith(c, [](const ReportPart& p) { return !p.failingLines.empty(); });
}

// Every text of the content and where it stands, to tell two contents apart.
std::string flat(const ReportContent& c) {
    std::ostringstream out;
    out << c.documentTitle << '|' << c.heading << '|' << c.title << '|' << c.footer.text() << '|'
        << c.pageNumber << '|' << c.diagram.stepN << '|' << c.diagram.stepM << '|'
        << c.diagram.gridNote << '|' << c.diagram.cases.size() << '|' << c.sketch.has_value()
        << '\n';
    for (const report::ReportField& f : c.titleBlock)
        out << f.label << '=' << f.value << '\n';
    for (const ReportPart& p : c.parts) {
        out << "[" << p.heading << "|" << p.subheading << "|" << p.sketch << p.diagram << "]\n";
        for (const std::string& s : p.paragraphs)
            out << "P " << s << '\n';
        for (const report::ReportField& f : p.fields)
            out << "F " << f.label << '=' << f.value << '\n';
        for (const std::string& s : p.warnings)
            out << "W " << s << '\n';
        if (p.table)
            for (const auto* lines : {&p.table->heads, &p.table->rows})
                for (const auto& line : *lines) {
                    out << "T";
                    for (const std::string& cell : line)
                        out << ' ' << cell;
                    out << '\n';
                }
        for (std::size_t k = 0; k < p.derivation.size(); ++k)
            out << "D " << p.derivation[k].clause << ' ' << p.derivation[k].text
                << (k < p.failingLines.size() && p.failingLines[k] ? " !" : "") << '\n';
        for (const std::string& s : p.notes)
            out << "N " << s << '\n';
    }
    return out.str();
}

// Design data: in the section part the bars by their diameter, then the design data in the
// code's terms with the cover worked out from the exposure, the sketch of the section, and a
// numbered Detailing part before the verdict with check's lines.
TEST(ReportContent, DesignDataSketchAndDetailing) {
    const ProjectData project = designProject();
    TempDir dir;
    const std::string file = dir.file("design.varnela");
    writeFile(file, writeProject(project));
    const ToolRun text = runTool({"check", "--project", file});
    ASSERT_NE(text.exitCode, 1) << text.err;
    // check's detailing lines, in English.
    std::vector<std::string> checkLines;
    std::istringstream lines(text.out.substr(text.out.find("Detailing (EN 1992-1-1):\n")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && line.rfind("  ", 0) == 0)
        checkLines.push_back(line.substr(2));
    ASSERT_EQ(checkLines.size(), 8u) << text.out; // every rule but the cover given

    const ReportContent en = report::reportContent(project, file, TOznacz_Jezyk::en, "d");
    const ReportContent pl = report::reportContent(project, file, TOznacz_Jezyk::pl, "d");
    EXPECT_EQ(en.parts[0].fields[7], (report::ReportField{"bars", "8 Ø20"}));
    EXPECT_EQ(pl.parts[0].fields[7], (report::ReportField{"pręty", "8 Ø20"}));

    // fcd = 30/1,4, fyd = 500/1,15; Table 4.4N gives XC3, S4 25 mm, over cmin,b =
    // max(8; 20 - 8); a = 35 + 8 + 20/2.
    const ReportPart& design = designPart(en);
    EXPECT_EQ(&design, &en.parts[1]);
    EXPECT_EQ(design.subheading, "Design data");
    EXPECT_TRUE(design.heading.empty());
    const std::vector<report::ReportField> fields = {
        {"concrete class", "C30/37: fck = 30 MPa"},
        {"national annex", "PL: αcc = 1, γc = 1,4, γs = 1,15"},
        {"fcd = αcc·fck/γc", "21,43 MPa"},
        {"fyk", "500 MPa"},
        {"fyd = fyk/γs", "434,78 MPa"},
        {"Ø", "20 mm"},
        {"Ølink", "8 mm"},
        {"exposure class", "XC3"},
        {"structural class", "S4"},
        {"cmin", "max(cmin,b 12 mm; cmin,dur 25 mm; 10 mm) = 25 mm"},
        {"Δcdev", "10 mm"},
        {"cnom", "cmin + Δcdev = 35 mm"},
        {"a", "cnom + Ølink + Ø/2 = 53 mm"}};
    EXPECT_EQ(design.fields, fields);
    EXPECT_EQ(designPart(pl).subheading, "Dane projektowe");
    EXPECT_EQ(designPart(pl).fields.back(),
              (report::ReportField{"a", "cnom + Ø strzemion + Ø/2 = 53 mm"}));
    EXPECT_TRUE(en.parts[0].warnings.empty());
    EXPECT_TRUE(design.warnings.empty());

    ASSERT_TRUE(en.sketch);
    const DesignSketch& sketch = en.sketch->drawing;
    EXPECT_EQ(sketch.diameter, 500);
    EXPECT_EQ(sketch.bars, 8);
    EXPECT_EQ(sketch.bar, 20);
    EXPECT_EQ(sketch.link, 8);
    EXPECT_EQ(sketch.cnom, 35);
    EXPECT_EQ(std::vector<std::string>({sketch.diameterLabel, sketch.coverLabel, sketch.axisLabel,
                                        sketch.barsLabel, sketch.linkLabel}),
              std::vector<std::string>({"D = 500", "cnom = 35", "a = 53", "8 Ø20", "links Ø8"}));
    EXPECT_EQ(pl.sketch->drawing.linkLabel, "strzemiona Ø8");
    EXPECT_NE(pl.sketch->caption.find("układzie 1"), std::string::npos);

    // The parts after the section keep their numbers; Detailing comes before the verdict.
    EXPECT_EQ(headings(en),
              std::vector<std::string>({"1. Section and materials", "2. N–M interaction diagram",
                                        "3. Load cases", "4. Derivation",
                                        "5. Detailing (EN 1992-1-1)", "6. Verdict"}));
    EXPECT_EQ(headings(pl)[4], "5. Konstrukcja zbrojenia (EN 1992-1-1)");
    const ReportPart& detailing = detailingPart(en);
    std::vector<std::string> reportLines;
    for (const DerivationLine& l : detailing.derivation)
        reportLines.push_back(l.clause + " " + l.text);
    EXPECT_EQ(reportLines, checkLines);
    EXPECT_EQ(detailing.failingLines, std::vector<bool>(8, false));
    EXPECT_EQ(detailingPart(pl).derivation[0].text,
              "średnica pręta 20 mm, co najmniej 8 mm: spełnione");
    EXPECT_EQ(en.parts.back().paragraphs[0].find("detailing"), std::string::npos);

    // With column data, the column part stays second.
    ProjectData slender = project;
    slender.member = slenderProject().member;
    EXPECT_EQ(headings(report::reportContent(slender, file, TOznacz_Jezyk::en, "d"))[1],
              "2. Column data");
}

// A detailing check not met: its line in the failing colour, its warning after the design
// data, and the verdict naming its clause; As,min and As,max, which the model's warnings give,
// are not named twice.
TEST(ReportContent, DetailingNotMetIsAWarning) {
    DesignTexts texts = designProject().design.value();
    texts[DesignField::cnom] = "20"; // XC3 asks 35 mm; 20 + 8 is less than 20 + 10
    const ProjectData project = designProject(texts);
    const struct {
        TOznacz_Jezyk language;
        std::string cnom, warning, verdictEnd;
    } cases[] = {
        {TOznacz_Jezyk::en, "20 mm (given)",
         "Detailing not met: 4.4.1.2 cover cnom 20 mm, at least 35 mm required for the exposure",
         "; detailing not met: 4.4.1.2, 4.4.1.2(3)."},
        {TOznacz_Jezyk::pl, "20 mm (podane)",
         "Konstrukcja zbrojenia niespełniona: 4.4.1.2 otulina cnom 20 mm, co najmniej 35 mm "
         "wymagane dla ekspozycji",
         "; konstrukcja zbrojenia niespełniona: 4.4.1.2, 4.4.1.2(3)."},
    };
    for (const auto& c : cases) {
        const ReportContent r = report::reportContent(project, "p", c.language, "d");
        const ReportPart& design = designPart(r);
        std::vector<std::string> failing;
        const ReportPart& detailing = detailingPart(r);
        for (std::size_t k = 0; k < detailing.derivation.size(); ++k)
            if (detailing.failingLines[k]) failing.push_back(detailing.derivation[k].clause);
        EXPECT_EQ(failing, std::vector<std::string>({"4.4.1.2", "4.4.1.2(3)"}));
        ASSERT_EQ(design.fields.size(), 11u); // no cmin nor Δcdev: the cover is given
        EXPECT_EQ(design.fields[9], (report::ReportField{"cnom", c.cnom}));
        ASSERT_EQ(design.warnings.size(), 2u);
        EXPECT_EQ(design.warnings[0], c.warning);
        EXPECT_TRUE(r.parts[0].warnings.empty());
        const std::string& verdict = r.parts.back().paragraphs[0];
        ASSERT_GE(verdict.size(), c.verdictEnd.size());
        EXPECT_EQ(verdict.substr(verdict.size() - c.verdictEnd.size()), c.verdictEnd) << verdict;
    }

    // Too few bars of 12 mm: As,min fails, said once in the verdict by the model's words.
    texts = designProject().design.value();
    texts[DesignField::bar] = "12";
    ProjectData few = designProject(texts);
    few.section[Input::bars] = "4";
    const ReportContent r = report::reportContent(few, "p", TOznacz_Jezyk::en, "d");
    EXPECT_EQ(r.parts[0].fields[7].value, "4 Ø12");
    ASSERT_EQ(designPart(r).warnings.size(), 1u);
    EXPECT_EQ(designPart(r).warnings[0].rfind("As = 4,52 cm2 is below the minimum", 0), 0u);
    const std::string& verdict = r.parts.back().paragraphs[0];
    EXPECT_NE(verdict.find("below the minimum"), std::string::npos) << verdict;
    EXPECT_EQ(verdict.find("detailing"), std::string::npos) << verdict;
}

// The model's numbers differing from the design data are what the calculation uses: the bars
// read by A0 again where it differs, and the warning says so.
TEST(ReportContent, ModelNumbersOtherThanTheDesignData) {
    ProjectData project = designProject();
    project.section[Input::a0] = "3,2";
    const ReportContent c = report::reportContent(project, "p", TOznacz_Jezyk::en, "d");
    EXPECT_EQ(c.parts[0].fields[7], (report::ReportField{"bars × A0", "8 × 3,2000 cm²"}));
    ASSERT_EQ(designPart(c).warnings.size(), 1u);
    EXPECT_EQ(designPart(c).warnings[0].rfind("The model's numbers (A0) differ", 0), 0u);
    project = designProject();
    project.section[Input::fck] = "35";
    const ReportContent fck = report::reportContent(project, "p", TOznacz_Jezyk::en, "d");
    EXPECT_EQ(fck.parts[0].fields[7].value, "8 Ø20"); // A0 is still the bar's
    EXPECT_EQ(designPart(fck).warnings.at(0).rfind("The model's numbers (fck) differ", 0), 0u);
}

// Without design data (none, or a design object with nothing given) the report is what it
// was: no design part, sketch or detailing, the warnings in the section part.
TEST(ReportContent, WithoutDesignDataNothingChanges) {
    ProjectData project = plainProject();
    project.section[Input::fck] = "60";
    const ReportContent none = report::reportContent(project, "p", TOznacz_Jezyk::en, "d");
    project.design = DesignTexts::start();
    const ReportContent untouched = report::reportContent(project, "p", TOznacz_Jezyk::en, "d");
    EXPECT_EQ(flat(untouched), flat(none));
    EXPECT_FALSE(none.sketch);
    EXPECT_EQ(headings(none),
              std::vector<std::string>({"1. Section and materials", "2. N–M interaction diagram",
                                        "3. Load cases", "4. Derivation", "5. Verdict"}));
    for (const ReportPart& p : none.parts) {
        EXPECT_TRUE(p.subheading.empty());
        EXPECT_FALSE(p.sketch);
        EXPECT_TRUE(p.failingLines.empty());
    }
    EXPECT_EQ(none.parts[0].fields[7].label, "bars × A0");
    EXPECT_EQ(none.parts[0].warnings.size(), 1u);
}

const ReportPart& firePart(const ReportContent& c) {
    return partWith(
        c, [](const ReportPart& p) { return p.heading.find("5.3.2") != std::string::npos; });
}

// The fire resistance by method A: a numbered part before the verdict with the demand, ω, each
// term of (5.7) under its clause and R against the required R; or why the method does not
// apply. What is not met is in the failing colour and named by the verdict.
TEST(ReportContent, FireResistanceByMethodA) {
    // ω = 16,16·435/(1256,6·25) = 0,224; Rηfi = 83·(1 − 0,7·1,224/1,074); Ra = 1,6·(50 − 30);
    // Rl = 9,6·(5 − 3); Rb = 0,09·400; R = 120·(115,98/120)^1,8.
    const ReportContent met = report::reportContent(fireProject(), "f", TOznacz_Jezyk::en, "d");
    EXPECT_EQ(headings(met),
              std::vector<std::string>({"1. Section and materials", "2. N–M interaction diagram",
                                        "3. Load cases", "4. Derivation",
                                        "5. Fire resistance (EN 1992-1-2, 5.3.2, method A)",
                                        "6. Verdict"}));
    const std::vector<DerivationLine> lines = {
        {"", "required R90, l0,fi = 3 m, μfi = 0,700 (the simplification μfi = ηfi = 0,7, on "
             "the safe side)"},
        {"(5.8a)", "ω = As·fyd/(Ac·fcd) = 0,224, αcc = 1"},
        {"(5.8a)", "Rηfi = 83·(1 − μfi·(1 + ω)/(0,85/αcc + ω)) = 16,78"},
        {"(5.8b)", "Ra = 1,60·(a − 30) = 32,00 (a = 50 mm)"},
        {"(5.8c)", "Rl = 9,60·(5 − l0,fi) = 19,20 (l0,fi = 3 m)"},
        {"(5.8d)", "Rb = 0,09·b' = 36,00 (b' = D = 400 mm)"},
        {"(5.8e)", "Rn = 12 (n = 8 > 4)"},
        {"(5.7)", "R = 120·((Rηfi + Ra + Rl + Rb + Rn)/120)^1,8 = 112,9 min, 90 min required: "
                  "met"}};
    EXPECT_EQ(firePart(met).derivation, lines);
    EXPECT_EQ(firePart(met).failingLines, std::vector<bool>(lines.size(), false));
    EXPECT_EQ(met.parts.back().paragraphs[0], "The section passes: its one case passes.");

    const struct {
        std::string required, l0fi;
        TOznacz_Jezyk language;
        std::string lastLine, verdictEnd;
    } cases[] = {
        {"R120", "3", TOznacz_Jezyk::en,
         "R = 120·((Rηfi + Ra + Rl + Rb + Rn)/120)^1,8 = 112,9 min, 120 min required: not met",
         "; fire resistance R120 not met."},
        {"R120", "3", TOznacz_Jezyk::pl,
         "R = 120·((Rηfi + Ra + Rl + Rb + Rn)/120)^1,8 = 112,9 min, wymagane 120 min: "
         "niespełnione",
         "; odporność ogniowa R120 niespełniona."},
        {"R90", "3,5", TOznacz_Jezyk::en,
         "method A does not apply: l0,fi = 3,5 m exceeds 3 m (5.3.2(2))",
         "; fire resistance R90 not shown: method A does not apply."},
        {"R90", "3,5", TOznacz_Jezyk::pl,
         "metoda A nie ma zastosowania: l0,fi = 3,5 m przekracza 3 m (5.3.2(2))",
         "; odporność ogniowa R90 niewykazana: metoda A nie ma zastosowania."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.required + " " + c.l0fi);
        const ReportContent r =
            report::reportContent(fireProject(c.required, c.l0fi), "f", c.language, "d");
        const ReportPart& fire = firePart(r);
        EXPECT_EQ(&fire, &r.parts[r.parts.size() - 2]);
        ASSERT_FALSE(fire.derivation.empty());
        EXPECT_EQ(fire.derivation.back().text, c.lastLine);
        std::vector<bool> failing(fire.derivation.size(), false);
        failing.back() = true;
        EXPECT_EQ(fire.failingLines, failing);
        const std::string& verdict = r.parts.back().paragraphs[0];
        ASSERT_GE(verdict.size(), c.verdictEnd.size());
        EXPECT_EQ(verdict.substr(verdict.size() - c.verdictEnd.size()), c.verdictEnd) << verdict;
        // A fire resistance required and not met or not shown fails the section.
        const std::string fails = c.language == TOznacz_Jezyk::en
                                      ? "The section fails: its one case passes;"
                                      : "Przekrój nie spełnia warunków: jedyny przypadek spełnia "
                                        "nośność;";
        EXPECT_EQ(verdict.rfind(fails, 0), 0u) << verdict;
    }
    // μfi to be worked out with no case in compression: method A does not apply, and the section
    // does not pass.
    ProjectData tension = fireProject();
    tension.loads = {{"T", "-50", "5"}, {"U", "-40", "2"}};
    tension.fire->muFi = "auto";
    const ReportContent t = report::reportContent(tension, "f", TOznacz_Jezyk::en, "d");
    EXPECT_EQ(firePart(t).derivation.back().text,
              "method A does not apply: no case compresses the column");
    EXPECT_EQ(t.parts.back().paragraphs[0],
              "The section fails: all 2 cases pass; fire resistance R90 not shown: method A does "
              "not apply.");
    const ReportContent pl =
        report::reportContent(fireProject("R90", "3,5"), "f", TOznacz_Jezyk::pl, "d");
    EXPECT_EQ(firePart(pl).heading, "5. Odporność ogniowa (EN 1992-1-2, 5.3.2, metoda A)");
    ASSERT_EQ(firePart(pl).derivation.size(), 2u); // the demand and the reason: no terms
    EXPECT_EQ(firePart(pl).derivation[0].text,
              "wymagana odporność R90, l0,fi = 3,5 m, μfi = 0,700 (uproszczenie μfi = ηfi = 0,7, "
              "bezpieczne)");

    // μfi given or worked out from the cases is said so; a short column's l0,fi is raised to 2 m.
    ProjectData automatic = fireProject("R90", "1,5");
    automatic.fire->muFi = "auto";
    automatic.fire->etaFi = "0,6";
    const ReportContent a = report::reportContent(automatic, "f", TOznacz_Jezyk::en, "d");
    const std::vector<DerivationLine>& steps = firePart(a).derivation;
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_NE(steps[0].text.find("(ηfi 0,6 · the largest η of the cases in compression "),
              std::string::npos)
        << steps[0].text;
    EXPECT_EQ(steps[4].text, "Rl = 9,60·(5 − l0,fi) = 28,80 (l0,fi = 1,5 m); l0,fi below 2 m "
                             "taken as 2 m");
    ProjectData given = fireProject();
    given.fire->muFi = "0,5";
    EXPECT_NE(firePart(report::reportContent(given, "f", TOznacz_Jezyk::pl, "d"))
                  .derivation[0]
                  .text.find("μfi = 0,500 (podane)"),
              std::string::npos);
}

// Without a fire check (none, or one with no required R) the report is what it was, and a fire
// check that is met adds its part and nothing else.
TEST(ReportContent, WithoutAFireCheckNothingChanges) {
    ProjectData project = fireProject();
    project.fire.reset();
    for (const TOznacz_Jezyk language : {TOznacz_Jezyk::pl, TOznacz_Jezyk::en}) {
        const ReportContent none = report::reportContent(project, "p", language, "d");
        ProjectData unasked = project;
        unasked.fire = FireTexts{};
        EXPECT_EQ(flat(report::reportContent(unasked, "p", language, "d")), flat(none));
        ReportContent met = report::reportContent(fireProject(), "p", language, "d");
        ASSERT_EQ(met.parts.size(), none.parts.size() + 1);
        met.parts.erase(met.parts.end() - 2);
        met.parts.back().heading = none.parts.back().heading; // one number less
        EXPECT_EQ(flat(met), flat(none));
        for (const ReportPart& p : none.parts)
            EXPECT_EQ(p.heading.find("5.3.2"), std::string::npos) << p.heading;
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
