// Slender columns on the command line: column data and end moments in check, batch and design.
#include <gtest/gtest.h>

#include <cmath>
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

// The worked example's section and case without its column data (--l0y 6 --phi-ef 1).
std::vector<std::string> exampleSection(const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = example();
    args.erase(args.begin() + 17, args.begin() + 21);
    return with(args, more);
}

std::string jsonValue(const std::string& json, const std::string& key) {
    // The first value of the key: a number, a literal, or a string of letters.
    std::smatch m;
    if (!std::regex_search(
            json, m, std::regex("\"" + key + "\": (null|true|false|\"[a-zA-Z]+\"|[-0-9.e+]+)")))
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
        {{"--method", "secant"}, "--method must be curvature or stiffness, not 'secant'"},
        {{"--k1y", "-0,1"}, "--k1y must be 0 or more, or pinned, not '-0,1'"},
        {{"--rh", "101"}, "--rh must be a number from 20 to 100 [%], not '101'"},
        {{"--rh", "19,9"}, "--rh must be a number from 20 to 100 [%], not '19,9'"},
        {{"--t0", "0"}, "--t0 must be more than 0 [days], not '0'"},
        {{"--cement", "X"}, "--cement must be S, N or R, not 'X'"},
        // Options that do not go together.
        {{"--l0y", "5", "--length", "6", "--k1", "1", "--k2", "1"},
         "--l0y and --length both give l0,y: give one"},
        {{"--length-z", "6", "--k1z", "1"},
         "--length-z, --k1z and --k2z go together: l0,z is worked out from the clear length and "
         "both end restraints"},
        {{"--unbraced", "--length", "6", "--k1", "pinned", "--k2", "pinned"},
         "--unbraced with both ends pinned in plane y: a mechanism has no effective length"},
        {{"--rh", "50", "--cement", "N"},
         "--rh, --t0 and --cement go together: phi(inf,t0) by Annex B needs all three"},
        {{"--phi-inf", "2", "--rh", "50", "--t0", "28", "--cement", "N"},
         "--phi-inf and --rh, --t0, --cement both give phi(inf,t0): give one"},
        {{"--phi-ef", "1", "--phi-inf", "2"}, "--phi-ef and --phi-inf both give phi_ef: give one"},
        {{"--mqp-ratio", "0,5"}, "--mqp-ratio needs --phi-inf, or --rh, --t0 and --cement"},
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

// A project holding the worked example's section, and no column data or cases yet.
ProjectData workedExampleSection() {
    ProjectData p;
    p.section[Input::diameter] = "0,5";
    p.section[Input::cover] = "0,05";
    p.section[Input::fck] = "30";
    p.section[Input::gammaC] = "1,764705882352941";
    p.section[Input::fyd] = "434,7826";
    p.section[Input::es] = "200";
    p.section[Input::a0] = "3,1416";
    p.section[Input::bars] = "8";
    return p;
}

// A project of the window carries the column data and the end moments: check and design
// read them as the options give them, and each option on the command line wins.
TEST(MemberCommand, AProjectsColumnDataIsReadAndTheCommandLineWins) {
    ProjectData p = workedExampleSection();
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
    // The option wins over the project's datum, even one that does not read; the others are
    // still read.
    const ToolRun phi1 =
        runTool({"check", "--project", project, "--phi-ef", "1", "--format", "json"});
    EXPECT_EQ(phi1.exitCode, 0) << phi1.err;
    EXPECT_EQ(jsonValue(phi1.out, "MEd_used"), jsonValue(fromProject.out, "MEd_used"));
    const ToolRun byAnnexB = runTool({"check", "--project", project, "--rh", "50", "--t0", "28",
                                      "--cement", "N", "--format", "json"});
    EXPECT_EQ(byAnnexB.exitCode, 0) << byAnnexB.err;
    p.member->phiEf = "1";
    p.member->c = "11";
    p.member->l0y = "x";
    writeFile(project, writeProject(p));
    const ToolRun both = runTool({"check", "--project", project, "--curvature-factor", "10",
                                  "--l0y", "6", "--format", "json"});
    EXPECT_EQ(both.exitCode, 0) << both.err;
    EXPECT_EQ(jsonValue(both.out, "MEd_used"), jsonValue(fromProject.out, "MEd_used"));
    const ToolRun onlyC = runTool({"check", "--project", project, "--curvature-factor", "10"});
    EXPECT_EQ(onlyC.exitCode, 1);
    EXPECT_EQ(lastLine(onlyC.err),
              project + ": member.l0y must be a length of 0 or more [m], not 'x'");
}

// A clear length with its end restraints and phi(inf,t0) give the member the l0 and phi_ef
// that rate it exactly as the same figures given: braced, k1 = 0,05 taken as 0,1 and a pinned
// end, l0 = 0,5·7·√(2·(1 + 0,1/0,55)); phi_ef = 2,4·0,5.
TEST(MemberCommand, WorkedOutColumnDataRateAsTheFiguresGiven) {
    const std::vector<std::string> worked = {"--length-y",  "7",      "--k1y",     "0,05",
                                             "--k2y",       "pinned", "--phi-inf", "2,4",
                                             "--mqp-ratio", "0,5",    "--format",  "json"};
    const ToolRun w = runTool(exampleSection(worked));
    ASSERT_EQ(w.exitCode, 0) << w.err;
    const double l0 = 0.5 * 7 * std::sqrt(2 * (1 + 0.1 / 0.55));
    EXPECT_NEAR(std::stod(jsonValue(w.out, "l0y")), l0, 1e-12);
    EXPECT_EQ(jsonValue(w.out, "phi_ef"), "1.2");
    EXPECT_NE(w.out.find("\"l0y_from\": {\"l\": 7, \"k1\": 0.05, \"k2\": \"pinned\", "
                         "\"k1_used\": 0.1, \"k2_used\": \"pinned\"}, \"phi_ef_from\": "
                         "{\"phi_inf\": 2.4, \"mqp_ratio\": 0.5}"),
              std::string::npos)
        << w.out;
    const ToolRun g = runTool(
        exampleSection({"--l0y", jsonValue(w.out, "l0y"), "--phi-ef", "1.2", "--format", "json"}));
    ASSERT_EQ(g.exitCode, 0) << g.err;
    EXPECT_EQ(jsonValue(w.out, "MEd_used"), jsonValue(g.out, "MEd_used"));
    EXPECT_EQ(g.out.find("l0y_from"), std::string::npos);

    // Without member effects they change nothing: the text's widths are found with the member
    // moments that phi_ef of Annex B needs the section for.
    const ToolRun plain =
        runTool({"check", "--load", "A;1000;50", "--rh", "50", "--t0", "28", "--cement", "N"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.out, runTool({"check", "--load", "A;1000;50"}).out);

    // The text lists the steps, the NOTE's raised k among them.
    const ToolRun t = runTool(exampleSection({"--length-y", "7", "--k1y", "0,05", "--k2y", "pinned",
                                              "--rh", "50", "--t0", "28", "--cement", "N"}));
    for (const char* line : {
             "\n  l0,y: k1 = 0,050 < 0,1: taken as 0,1 (NOTE) (EN 1992-1-1, 5.8.3.2(3))\n",
             "\n  φ(∞,t0) = φRH·β(fcm)·β(t0) = 2,2906 (B.2) (EN 1992-1-1, B.1)\n",
         })
        EXPECT_NE(t.out.find(line), std::string::npos) << line << t.out;
}

// With the method chosen, the json and csv add every step after today's keys and columns:
// less those, the bytes are today's. By nominal stiffness, its own steps.
TEST(MemberCommand, TheMethodChosenAddsEveryStepAfterTodaysData) {
    const ToolRun j = runTool(example({"--format", "json"}));
    const ToolRun jc = runTool(example({"--format", "json", "--method", "curvature"}));
    ASSERT_EQ(jc.exitCode, 0) << jc.err;
    EXPECT_EQ(j.out.find("\"method\""), std::string::npos);
    EXPECT_NE(jc.out.find("\"e0\": 0.02, \"method\": \"curvature\"}"), std::string::npos);
    EXPECT_NE(jc.out.find("\"MEd_without_imperfection\": 122.45570692441498, \"method\": "
                          "\"curvature\", \"ei\": 0.015, \"A\": 0.8333333333333334, "),
              std::string::npos)
        << jc.out;
    const std::regex steps(", \"method\": \"curvature\"(, \"ei\": .*?\"e2\": (null|[-0-9.e+]+))?");
    EXPECT_EQ(std::regex_replace(jc.out, steps, ""), j.out);

    const ToolRun c = runTool(example({"--format", "csv"}));
    const ToolRun cc = runTool(example({"--format", "csv", "--method", "curvature"}));
    EXPECT_NE(cc.out.find(";governing_case;method;l0y;l0z;phi_ef;ei_y;A_y;B_y;C_y;rm_y;M0e_y;Kr_y;"
                          "beta_y;Kphi_y;curvature_y;e2_y;ei_z;"),
              std::string::npos)
        << cc.out;
    EXPECT_NE(cc.out.find(";passes;1;curvature;6;0;1;0,015;"), std::string::npos) << cc.out;
    EXPECT_EQ(std::regex_replace(cc.out, std::regex(";(method|curvature);[^\r]*"), ""), c.out);

    const ToolRun s = runTool(example({"--format", "json", "--method", "stiffness"}));
    ASSERT_EQ(s.exitCode, 0) << s.err;
    EXPECT_EQ(jsonValue(s.out, "method"), "\"stiffness\"");
    EXPECT_NEAR(std::stod(jsonValue(s.out, "EI")), 16576.111720989415, 1e-8);
    EXPECT_NEAR(std::stod(jsonValue(s.out, "MEd_used")), 113.353, 5e-4);
    EXPECT_EQ(jsonValue(s.out, "Kr"), "missing");
    const ToolRun sc = runTool(example({"--format", "csv", "--method", "stiffness"}));
    EXPECT_NE(sc.out.find(";M0e_y;Ecd_y;EI_y;NB_y;Kc_y;k1_y;k2_y;beta_y;ei_z;"), std::string::npos);
    const ToolRun st = runTool(example({"--method", "stiffness"}));
    EXPECT_NE(st.out.find("nominal\nstiffness (EN 1992-1-1, 5.2(7), 5.8.7, 5.8.9).\n"),
              std::string::npos)
        << st.out;
}

// 5.8.8.2(4): c = 10 under a constant first-order moment in a slender plane is warned of in
// every format; end moments 60 and 30, a lower c or nominal stiffness are not.
TEST(MemberCommand, CurvatureFactorWarningUnderAConstantMoment) {
    const std::string warning = "c = 10 while a slender plane has a constant first-order moment";
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"check", "--load", "A;1000;50", "--l0y", "8"}, true},
        {{"check", "--load", "A;1000;50;50;0;0", "--l0y", "8"}, true},
        {{"check", "--load", "A;1000;50", "--l0z", "8"}, true}, // no end moments in z
        {{"check", "--load", "A;1000;50", "--l0y", "8", "--curvature-factor", "9"}, false},
        {{"check", "--load", "A;1000;50", "--l0y", "5", "--method", "stiffness"}, false},
        {{"check", "--load", "A;1000;50", "--l0y", "2"}, false}, // not slender
        {example(), false},
        {{"design", "--load", "A;2500;80", "--l0", "9"}, true},
    };
    for (const auto& [args, warned] : cases) {
        for (const char* format : {"text", "csv", "json"}) {
            const ToolRun r = runTool(with(args, {"--format", format}));
            ASSERT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.out.find(warning) != std::string::npos, warned) << args[2] << " " << format;
        }
    }
}

// batch takes the method for the whole run: its json rows carry every step, its csv stays.
TEST(MemberCommand, BatchTakesTheMethodForTheRun) {
    TempDir dir;
    writeFile(dir.file("in.txt"),
              "C1;0,5;0,05;1,764705882352941;30;434,7826;200;3,1416;8;6;0;1;1;1500;60;30;0;0\n");
    const ToolRun r =
        runTool({"batch", dir.file("in.txt"), "--format", "json", "--method", "stiffness"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const ToolRun one = runTool(example({"--format", "json", "--method", "stiffness"}));
    EXPECT_EQ(jsonValue(r.out, "MEd_used"), jsonValue(one.out, "MEd_used"));
    EXPECT_EQ(jsonValue(r.out, "NB"), jsonValue(one.out, "NB"));
    const ToolRun csv = runTool({"batch", dir.file("in.txt"), "--format", "csv"});
    const ToolRun csvCurvature =
        runTool({"batch", dir.file("in.txt"), "--format", "csv", "--method", "curvature"});
    EXPECT_EQ(csvCurvature.out, csv.out);
}

// A project keeps the method and the inputs: check rates it as the options give them, and an
// option on the command line wins over the datum with its inputs.
TEST(MemberCommand, AProjectsWorkedOutColumnDataAndTheCommandLine) {
    ProjectData p = workedExampleSection();
    p.member = ProjectMember{"",
                             "",
                             "",
                             true,
                             "10",
                             "stiffness",
                             ProjectLengthInput{"7", "0,05", "pinned"},
                             {},
                             ProjectCreepInput{"50", "28", "N", "", "0,7"}};
    p.loads = {{"EX", "1500", "", ProjectEndMoments{"60", "30", "0", "0"}}};
    TempDir dir;
    const std::string project = dir.file("column.varnela");
    writeFile(project, writeProject(p));
    const ToolRun fromProject = runTool({"check", "--project", project, "--format", "json"});
    ASSERT_EQ(fromProject.exitCode, 0) << fromProject.err;
    const ToolRun fromOptions = runTool(exampleSection(
        {"--format", "json", "--method", "stiffness", "--length-y", "7", "--k1y", "0,05", "--k2y",
         "pinned", "--rh", "50", "--t0", "28", "--cement", "N", "--mqp-ratio", "0,7"}));
    EXPECT_EQ(fromProject.out, fromOptions.out);

    const ToolRun given =
        runTool({"check", "--project", project, "--l0y", "6", "--phi-ef", "1", "--format", "json"});
    EXPECT_EQ(
        jsonValue(given.out, "MEd_used"),
        jsonValue(runTool(example({"--format", "json", "--method", "stiffness"})).out, "MEd_used"));
    EXPECT_EQ(given.out.find("_from"), std::string::npos) << given.out;
}

// design works out phi_ef of Annex B for each column diameter: its choice is rated as check
// rates that column with the phi_ef of its diameter.
TEST(MemberCommand, DesignWorksOutPhiEfForEachColumn) {
    const ToolRun d = runTool({"design", "--load", "A;2500;80", "--length", "9", "--k1", "pinned",
                               "--k2", "pinned", "--rh", "50", "--t0", "28", "--cement", "N",
                               "--diameters", "0,4:0,6:0,1", "--bar-diameters", "12"});
    ASSERT_EQ(d.exitCode, 0) << d.err;
    EXPECT_NE(d.out.find("Choice: 12 x 12 mm on D = 0,6 m"), std::string::npos) << d.out;
    EXPECT_NE(d.out.find("h0 = 2·Ac/u = D/2 = 300 mm"), std::string::npos) << d.out;
    std::smatch phi, eta;
    ASSERT_TRUE(std::regex_search(d.out, phi, std::regex("phi_ef = ([0-9]+,[0-9]+)")));
    ASSERT_TRUE(std::regex_search(d.out, eta, std::regex("cm2, eta = ([0-9,]+)")));
    const ToolRun c = runTool({"check", "--load", "A;2500;80", "--l0", "9", "--phi-ef", phi[1],
                               "--diameter", "0,6", "--bars", "12", "--a0", "1,1309733552923256"});
    ASSERT_NE(c.exitCode, 2) << c.err;
    EXPECT_NE(c.out.find("Governing case: A, eta = " + std::string(eta[1])), std::string::npos)
        << c.out;
}

} // namespace
} // namespace varnela::test
