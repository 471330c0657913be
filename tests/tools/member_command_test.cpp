// Slender columns on the command line: column data and end moments in check, batch and design.
#include <gtest/gtest.h>

#include <regex>

#include "design_check.h"
#include "project_file.h"
#include "section_state.h"
#include "tool_process.h"

namespace varnela::test {
namespace {

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// check with the worked example: D 0,5 m, 8 bars of 3,1416 cm2, l0y 6 m, phi_ef 1, braced,
// c 10, and the case NEd 1500 kN, My 60 and 30 kNm.
std::vector<std::string> example(const std::vector<std::string>& more = {}) {
    return with({"check",
                 "--diameter",
                 "0,5",
                 "--cover",
                 "0,05",
                 "--fck",
                 "30",
                 "--gamma-c",
                 "1,764705882352941",
                 "--fyd",
                 "434,7826",
                 "--es",
                 "200",
                 "--a0",
                 "3,1416",
                 "--bars",
                 "8",
                 "--l0y",
                 "6",
                 "--phi-ef",
                 "1",
                 "--load",
                 "EX;1500;60;30;0;0"},
                more);
}

std::string jsonValue(const std::string& json, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(json, m,
                           std::regex("\"" + key + "\": (null|true|false|\"[a-z]\"|[-0-9.e+]+)")))
        return "missing";
    return m[1];
}

TEST(MemberCommand, CheckGivesTheWorkedExampleInEveryFormat) {
    const ToolRun j = runTool(example({"--format", "json"}));
    ASSERT_EQ(j.exitCode, 0) << j.err;
    EXPECT_EQ(jsonValue(j.out, "MEd"), "null");
    EXPECT_EQ(jsonValue(j.out, "My_top"), "60");
    EXPECT_EQ(jsonValue(j.out, "imperfection_plane"), "\"y\"");
    EXPECT_EQ(jsonValue(j.out, "lambda"), "48");
    EXPECT_EQ(jsonValue(j.out, "M0Ed"), "70.5");
    EXPECT_EQ(jsonValue(j.out, "slender"), "true");
    EXPECT_EQ(jsonValue(j.out, "l0y"), "6");
    EXPECT_EQ(jsonValue(j.out, "d"), "0.3914213562373095");
    EXPECT_NEAR(std::stod(jsonValue(j.out, "MEd_used")), 144.956, 5e-4);
    // rm = (30 + 22,5)/(60 + 22,5): the imperfection is a first-order moment at both ends
    // (EN 1992-1-1 5.8.1); lambda_lim was 38,378 with rm = 30/60. MEd used is the same.
    EXPECT_NEAR(std::stod(jsonValue(j.out, "lambda_lim")), 34.017, 5e-4);
    EXPECT_NEAR(std::stod(jsonValue(j.out, "M2")), 74.456, 5e-4);

    const ToolRun t = runTool(example());
    EXPECT_NE(t.out.find("Column: l0,y = 6 m, l0,z = 0 m, phi_ef = 1, braced, c = 10;"),
              std::string::npos)
        << t.out;
    EXPECT_NE(t.out.find("1,411*"), std::string::npos) << t.out; // 48/34,017 (was 1,251)
    EXPECT_NE(t.out.find("144,96"), std::string::npos);
    const ToolRun c = runTool(example({"--format", "csv"}));
    EXPECT_NE(c.out.find("name;NEd;MEd;My_top;My_bottom;Mz_top;Mz_bottom;lambda_y;lambda_lim_y;"
                         "slender_y;"),
              std::string::npos);
    EXPECT_NE(c.out.find("\r\nEX;1500;;60;30;0;0;48;34,0172861458885;1;0;"), std::string::npos)
        << c.out;
}

// A three-field case without column data is rated as it always was: no member columns.
TEST(MemberCommand, WithoutColumnDataNothingChanges) {
    for (const char* format : {"text", "csv", "json"}) {
        const ToolRun r = runTool({"check", "--load", "A;1000;100", "--format", format});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out.find("lambda"), std::string::npos) << format;
        EXPECT_EQ(r.out.find("Column:"), std::string::npos) << format;
        EXPECT_EQ(r.out.find("member"), std::string::npos) << format;
    }
    // A six-field case alone brings the member figures, with no effective length.
    const ToolRun six = runTool({"check", "--load", "A;1000;100;-50;20;20", "--format", "json"});
    ASSERT_EQ(six.exitCode, 0) << six.err;
    EXPECT_EQ(jsonValue(six.out, "slender"), "false");
    EXPECT_EQ(jsonValue(six.out, "M01"), "-50");
}

// An effective length alone gives three-field cases member effects: every format shows the
// member figures the moment used came from (they were left out while the cases were read as
// the report went).
TEST(MemberCommand, AnEffectiveLengthShowsTheMemberFiguresOfThreeFieldCases) {
    const ToolRun t = runTool({"check", "--load", "A;1000;50", "--l0", "8"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_NE(t.out.find("Column: l0,y = 8 m, l0,z = 8 m"), std::string::npos) << t.out;
    const ToolRun c = runTool({"check", "--load", "A;1000;50", "--l0", "8", "--format", "csv"});
    EXPECT_NE(c.out.find(";lambda_y;lambda_lim_y;slender_y;"), std::string::npos) << c.out;
    const ToolRun j = runTool({"check", "--load", "A;1000;50", "--l0", "8", "--format", "json"});
    EXPECT_EQ(jsonValue(j.out, "slender"), "true") << j.out;
}

TEST(MemberCommand, BadColumnDataIsAUsageErrorNamingTheOption) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--l0y", "-1"}, "--l0y must be a length of 0 or more [m], not '-1'"},
        {{"--l0", "x"}, "--l0 must be a length of 0 or more [m], not 'x'"},
        {{"--phi-ef", "-0,5"}, "--phi-ef must be 0 or more, not '-0,5'"},
        {{"--curvature-factor", "11"},
         "--curvature-factor must be a number from 8 to 10, not '11'"},
    };
    for (const auto& [options, message] : cases) {
        const ToolRun r = runTool(with({"check", "--load", "A;1;1"}, options));
        EXPECT_EQ(r.exitCode, 2) << message;
        EXPECT_NE(r.err.find("varnela-nm check: " + message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    TempDir dir;
    writeFile(dir.file("l.txt"), "A;1;2;3;4\n");
    const ToolRun bad = runTool({"check", "--loads", dir.file("l.txt"), "--l0", "3"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(lastLine(bad.err).find(dir.file("l.txt") + ":1: expected 3 fields"),
              std::string::npos)
        << bad.err;
}

TEST(MemberCommand, BatchRatesMemberLinesAsCheckDoes) {
    TempDir dir;
    writeFile(dir.file("in.txt"),
              "C1;0,5;0,05;1,764705882352941;30;434,7826;200;3,1416;8;6;0;1;1;1500;60;30;0;0\n"
              "C2;0,5;0,05;1,4;35;435;200;2,02;4;1000;100\n"
              "C3;0,5;0,05;1,4;35;435;200;2,02;4;6;0;1;yes;1500;60;30;0;0\n");
    const ToolRun r = runTool({"batch", dir.file("in.txt"), "--format", "json", "--keep-going"});
    EXPECT_EQ(r.exitCode, 1);
    const ToolRun one = runTool(example({"--format", "json"}));
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(jsonValue(r.out, "MEd_used"), jsonValue(one.out, "MEd_used"));
    EXPECT_EQ(jsonValue(r.out, "lambda_lim"), jsonValue(one.out, "lambda_lim"));
    EXPECT_NE(r.out.find("\"error\": \"braced must be 1 or 0, not 'yes'\""), std::string::npos)
        << r.out;
    // The curvature factor of the run changes M2.
    const ToolRun c8 = runTool({"batch", dir.file("in.txt"), "--format", "json", "--keep-going",
                                "--curvature-factor", "8"});
    EXPECT_GT(std::stod(jsonValue(c8.out, "MEd_used")), std::stod(jsonValue(r.out, "MEd_used")));
}

// Slenderness needs more steel: the choice with column data carries more than without.
TEST(MemberCommand, DesignAppliesTheColumnDataToEveryArrangement) {
    const std::vector<std::string> base = {"design", "--load", "A;2500;80", "--format", "csv"};
    const ToolRun plain = runTool(base);
    const ToolRun slender = runTool(with(base, {"--l0", "9"}));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(slender.exitCode, 0) << slender.err;
    auto chosenAs = [](const std::string& csv) {
        std::smatch m;
        std::regex_search(csv, m, std::regex("\r\n1;[^;]*;[^;]*;[^;]*;[^;]*;([^;]*);"));
        return std::stod(std::regex_replace(std::string(m[1]), std::regex(","), "."));
    };
    EXPECT_GT(chosenAs(slender.out), chosenAs(plain.out)) << plain.out << slender.out;
}

// A project of the window carries the column data and the end moments: check and design
// read them as the options give them, and each option on the command line wins.
TEST(MemberCommand, AProjectsColumnDataIsReadAndTheCommandLineWins) {
    ProjectData p;
    p.section[Input::diameter] = "0,5";
    p.section[Input::cover] = "0,05";
    p.section[Input::fck] = "30";
    p.section[Input::gammaC] = "1,764705882352941";
    p.section[Input::fyd] = "434,7826";
    p.section[Input::es] = "200";
    p.section[Input::a0] = "3,1416";
    p.section[Input::bars] = "8";
    p.member = ProjectMember{"6", "", "1", true, "10"};
    p.loads = {{"EX", "1500", "", ProjectEndMoments{"60", "30", "0", "0"}}};
    TempDir dir;
    const std::string project = dir.file("column.varnela");
    writeFile(project, writeProject(p));
    const ToolRun fromProject = runTool({"check", "--project", project, "--format", "json"});
    ASSERT_EQ(fromProject.exitCode, 0) << fromProject.err;
    const ToolRun fromOptions = runTool(example({"--format", "json"}));
    EXPECT_EQ(jsonValue(fromProject.out, "MEd_used"), jsonValue(fromOptions.out, "MEd_used"));
    EXPECT_EQ(jsonValue(fromProject.out, "M2"), jsonValue(fromOptions.out, "M2"));

    const ToolRun c8 =
        runTool({"check", "--project", project, "--curvature-factor", "8", "--format", "json"});
    EXPECT_EQ(jsonValue(c8.out, "MEd_used"),
              jsonValue(runTool(example({"--curvature-factor", "8", "--format", "json"})).out,
                        "MEd_used"));
    const ToolRun short_ =
        runTool({"check", "--project", project, "--l0", "0", "--format", "json"});
    EXPECT_EQ(jsonValue(short_.out, "slender"), "false") << short_.out;
    const ToolRun design = runTool({"design", "--project", project, "--format", "csv"});
    EXPECT_EQ(design.exitCode, 0) << design.err;

    p.member->phiEf = "-1";
    writeFile(project, writeProject(p));
    const ToolRun bad = runTool({"check", "--project", project});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(lastLine(bad.err), project + ": member.phi_ef must be 0 or more, not '-1'");
}

} // namespace
} // namespace varnela::test
