// One project, one answer: the check window's model, `varnela-nm check --project`,
// `varnela-nm design --project` and the calculation report read the same cases by the same
// rule, skip the same rows, rate them alike and refuse the same case with the same message.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "check_model.h"
#include "json.h"
#include "project_check.h"
#include "project_file.h"
#include "report_content.h"
#include "section_state.h"
#include "tools/tool_process.h"
#include "whole_file.h"

namespace varnela::test {
namespace {

ProjectData projectWith(std::vector<ProjectLoad> loads) {
    ProjectData p;
    p.section[Input::diameter] = "1";
    p.section[Input::cover] = "0,05";
    p.section[Input::gammaC] = "1,5";
    p.section[Input::fck] = "30";
    p.section[Input::fyd] = "434,78";
    p.section[Input::es] = "200";
    p.section[Input::a0] = "3,14";
    p.section[Input::bars] = "8";
    p.loads = std::move(loads);
    return p;
}

// The cases as typed: a decimal point, digit groups with a space (U+0020) and with a comma,
// a blank row, a row of spaces, a case without a name, a name in double quotes.
const std::vector<ProjectLoad> kTypedCases = {
    {"A", "1500.5", "100"}, {"B", "9 000", "50,5"}, {"C", "1 500,5", "-20"},   {"", "", ""},
    {"  ", " ", "\t"},      {"", "800", "40"},      {"\"LC 9\"", "600", "10"},
};
// What they read as: name, NEd, MEd; the blank rows skipped, the nameless case named by its
// place among the cases.
struct Expected {
    std::string name;
    double NEd, MEd;
};
const std::vector<Expected> kReadCases = {{"A", 1500.5, 100},
                                          {"B", 9000, 50.5},
                                          {"C", 1500.5, -20},
                                          {"LC4", 800, 40},
                                          {"\"LC 9\"", 600, 10}};

// The project file with every row as typed, the blank ones too, as a file written by hand
// may hold them (Save leaves them out).
std::string fileWithEveryRow(const ProjectData& project) {
    JsonValue root;
    const JsonValue written = parseJson(writeProject(project));
    for (const auto& [key, value] : written.asObject())
        if (key != "loads") root.set(key, value);
    JsonValue loads(JsonValue::Array{});
    for (const ProjectLoad& l : project.loads) {
        JsonValue item;
        item.set("name", l.name);
        item.set("NEd", l.NEd);
        item.set("MEd", l.MEd);
        loads.push(std::move(item));
    }
    root.set("loads", std::move(loads));
    return writeJson(root);
}

// The window's model rating the project as the main window's Calculate hands it the section.
std::vector<CaseResult> rateInTheWindow(const ProjectData& project, CheckModel& model) {
    auto state = std::make_unique<SectionState>();
    state->Oblicz(project.section);
    model.setCalculation(*state, 8, project.section);
    model.setCases(project.loads);
    return model.results();
}

const JsonValue& at(const JsonValue& object, std::string_view key) {
    const JsonValue* member = object.find(key);
    if (!member) throw std::runtime_error("no member " + std::string(key));
    return *member;
}

JsonValue toolJson(const std::vector<std::string>& args) {
    const ToolRun run = runTool(args);
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 3) << run.err;
    return parseJson(run.out);
}

TEST(OneAnswer, EveryCallerReadsSkipsAndRatesTheCasesAlike) {
    const ProjectData project = projectWith(kTypedCases);
    TempDir dir;
    const std::string file = dir.file("p.varnela");
    writeWholeFile(file, fileWithEveryRow(project), file);
    ASSERT_EQ(readProject(fileWithEveryRow(project)).loads, project.loads);

    CheckModel model;
    const std::vector<CaseResult> window = rateInTheWindow(project, model);
    const JsonValue check = toolJson({"check", "--project", file, "--format", "json"});
    const report::ReportContent report = report::reportContent(
        readProject(writeProject(project)), "p.varnela", TOznacz_Jezyk::en, "2026-12-17");

    const std::vector<std::size_t> rows = {0, 1, 2, 5, 6}; // the window's rows of the cases
    const JsonValue::Array& loads = at(check, "loads").asArray();
    ASSERT_EQ(loads.size(), kReadCases.size());
    EXPECT_EQ(report.cases, kReadCases.size());
    for (std::size_t k = 0; k < kReadCases.size(); ++k) {
        const CaseResult& w = window[rows[k]];
        ASSERT_TRUE(w.rating) << k << ": " << w.error;
        EXPECT_EQ(w.load.name, kReadCases[k].name);
        EXPECT_EQ(w.load.NEd, kReadCases[k].NEd);
        EXPECT_EQ(w.load.MEd, kReadCases[k].MEd);
        EXPECT_EQ(at(loads[k], "name").asString(), kReadCases[k].name);
        EXPECT_EQ(at(loads[k], "NEd").asNumber(), kReadCases[k].NEd);
        EXPECT_EQ(at(loads[k], "eta").asNumber(), w.rating->eta) << k;
        EXPECT_EQ(at(loads[k], "MEd_used").asNumber(), w.rating->MEdUsed) << k;
    }
    for (const std::size_t blank : {3, 4}) {
        EXPECT_FALSE(window[blank].rating);
        EXPECT_FALSE(window[blank].notANumber);
        EXPECT_TRUE(window[blank].error.empty());
    }
    ASSERT_TRUE(model.governing());
    EXPECT_EQ(at(at(check, "governing"), "name").asString(),
              window[model.governing()->row].load.name);
    EXPECT_EQ(at(at(check, "governing"), "eta").asNumber(), model.governing()->eta);
    EXPECT_EQ(report.governingIndex,
              static_cast<std::size_t>(std::find(rows.begin(), rows.end(), model.governing()->row) -
                                       rows.begin()));

    // The design search reads the same cases: its choice is governed by one of them.
    const JsonValue design = toolJson({"design", "--project", file, "--format", "json"});
    const std::string governing = at(at(design, "choice"), "governing").asString();
    EXPECT_TRUE(std::any_of(kReadCases.begin(), kReadCases.end(), [&](const Expected& e) {
        return e.name == governing;
    })) << governing;
}

TEST(OneAnswer, EveryCallerRefusesACaseThatDoesNotReadWithOneMessage) {
    std::vector<ProjectLoad> typed = kTypedCases;
    typed.push_back({"X", "x", "10"});
    const ProjectData project = projectWith(typed);
    TempDir dir;
    const std::string file = dir.file("p.varnela");
    writeWholeFile(file, fileWithEveryRow(project), file);
    const std::string reason = "loads[7].NEd: 'x' is not a number (NEd)";

    CheckModel model;
    const std::vector<CaseResult> window = rateInTheWindow(project, model);
    EXPECT_TRUE(window[7].notANumber);
    EXPECT_EQ(window[7].error, reason);
    EXPECT_TRUE(window[0].rating); // the others are rated
    EXPECT_FALSE(model.governing()->allPass);

    for (const char* command : {"check", "design"}) {
        const ToolRun run = runTool({command, "--project", file});
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(lastLine(run.err), file + ": " + reason) << command;
    }
    try {
        report::reportContent(project, file, TOznacz_Jezyk::en, "2026-12-17");
        ADD_FAILURE() << "the report rated a case that does not read";
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), file + ": " + reason);
    }
}

} // namespace
} // namespace varnela::test
