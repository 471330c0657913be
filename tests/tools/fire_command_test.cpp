// The fire check on the command line: the block of every format, mu_fi worked out from the
// cases, the exit status, and the options refused.
#include <gtest/gtest.h>

#include <regex>

#include "tool_process.h"

namespace varnela::test {
namespace {

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// D 0,4 m, a 0,05 m, 8 bars of 2,02 cm2: R = 112,9 min at l0,fi = 3 m and mu_fi = 0,7.
const std::vector<std::string> kColumn{"check",     "--diameter", "0,4",      "--cover",
                                       "0,05",      "--bars",     "8",        "--load",
                                       "A;2000;60", "--load",     "B;1500;40"};

double jsonValue(const std::string& json, const std::string& key) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(json, m, std::regex("\"" + key + "\": ([-0-9.e]+)"))) << key;
    return std::stod(m[1]);
}

TEST(FireCommand, EveryFormatAndTheExitStatus) {
    const ToolRun text = runTool(with(kColumn, {"--fire", "R90", "--l0-fi", "3"}));
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("Fire (EN 1992-1-2, 5.3.2, method A): R90 required, l0,fi = 3 m, "
                            "mu_fi = 0,700 (the simplification eta_fi = 0,7, on the safe side);\n"
                            "  omega = As fyd/(Ac fcd) = 0,224, alpha_cc = 1;\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("R = 120 ((R_eta,fi + R_a + R_l + R_b + R_n)/120)^1,8 = 112,9 min, "
                            "90 min required: met.\n"),
              std::string::npos);

    const ToolRun r120 =
        runTool(with(kColumn, {"--fire", "R120", "--l0-fi", "3", "--format", "csv"}));
    EXPECT_EQ(r120.exitCode, 3); // the cases pass, the fire resistance does not
    EXPECT_NE(r120.out.find("# fire: R = 120 ((R_eta,fi + R_a + R_l + R_b + R_n)/120)^1,8 = 112,9 "
                            "min, 120 min required: not met\r\n"),
              std::string::npos)
        << r120.out;

    const ToolRun json =
        runTool(with(kColumn, {"--fire", "R90", "--l0-fi", "3,5", "--format", "json"}));
    EXPECT_EQ(json.exitCode, 3); // method A does not apply
    EXPECT_NE(json.out.find("\"R_eta_fi\": null, \"R_a\": null, \"R_l\": null, \"R_b\": null, "
                            "\"R_n\": null, \"R\": null, \"e_mm\": 30, \"e_max_mm\": 60, "
                            "\"applies\": false, \"reason\": \"l0,fi = 3,5 m exceeds 3 m "
                            "(5.3.2(2))\", \"pass\": false}}\n"),
              std::string::npos)
        << json.out;

    // Without --fire nothing changes.
    const ToolRun plain = runTool(kColumn);
    EXPECT_EQ(plain.out.find("Fire"), std::string::npos);
}

// mu_fi = eta_fi x the largest eta of the compressive cases; l0,fi from the column data.
TEST(FireCommand, WorksOutMuFiAndTakesL0FromTheColumnData) {
    const ToolRun run =
        runTool(with(kColumn, {"--fire", "R60", "--mu-fi", "auto", "--eta-fi", "0,6", "--l0y",
                               "2,5", "--load", "T;-300;20", "--format", "json"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const double etaA = jsonValue(run.out.substr(run.out.find("\"name\": \"A\"")), "eta");
    const double etaB = jsonValue(run.out.substr(run.out.find("\"name\": \"B\"")), "eta");
    EXPECT_DOUBLE_EQ(jsonValue(run.out, "mu_fi"), 0.6 * std::max(etaA, etaB));
    EXPECT_DOUBLE_EQ(jsonValue(run.out, "l0_fi"), 2.5);
}

TEST(FireCommand, RefusesWhatItCannotUse) {
    TempDir dir;
    const std::string out = dir.file("out.txt");
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* message;
    };
    const Case cases[] = {
        {{"--fire", "R75", "--l0-fi", "3"},
         2,
         "--fire: 'R75' is not R30, R60, R90, R120, R180 or R240"},
        {{"--fire", "R90", "--l0-fi", "3", "--mu-fi", "1,2"},
         2,
         "--mu-fi: must be more than 0 and at most 1, not '1,2'"},
        {{"--fire", "R90", "--l0-fi", "3", "--mu-fi", "auto", "--eta-fi", "0"},
         2,
         "--eta-fi: must be more than 0 and at most 1, not '0'"},
        {{"--fire", "R90", "--l0-fi", "0"}, 2, "--l0-fi: must be a number more than 0, not '0'"},
        {{"--fire", "R90", "--l0-fi", "3", "--eta-fi", "0,5"},
         2,
         "--eta-fi: eta_fi goes with mu_fi auto"},
        {{"--l0-fi", "3"}, 2, "--l0-fi, --mu-fi and --eta-fi go with --fire"},
        {{"--alpha-cc", "0,85"}, 2, "--alpha-cc goes with the design data or with --fire"},
        {{"--fire", "R90"},
         2,
         "--l0-fi: give l0,fi, the effective length in fire [m]: the column data give no l0"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(with(with(kColumn, c.args), {"-o", out}));
        EXPECT_EQ(run.exitCode, c.exit) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_TRUE(dir.entries().empty()); // nothing written
}

// mu_fi worked out where there is nothing to work it from, or where it leaves method A: the
// check says so and fails, in check and in design alike.
TEST(FireCommand, AWorkedOutMuFiOutsideTheMethodFails) {
    const std::vector<std::string> tension{"--load",  "T;-300;20", "--fire",  "R90",
                                           "--l0-fi", "3",         "--mu-fi", "auto"};
    const ToolRun check = runTool(with({"check"}, tension));
    EXPECT_EQ(check.exitCode, 3) << check.err;
    EXPECT_NE(check.out.find("method A does not apply: no case compresses the column."),
              std::string::npos)
        << check.out;
    const ToolRun design = runTool(with({"design"}, tension));
    EXPECT_EQ(design.exitCode, 3) << design.err;
    EXPECT_NE(design.out.find("but method A does not apply: no case compresses the column"),
              std::string::npos)
        << design.out;

    // eta_ray 23,166 of a case far beyond the squash load: mu_fi = 0,7 x 23,166 = 16,216.
    const ToolRun cold = runTool({"check", "--fire", "R60", "--l0", "3", "--mu-fi", "auto",
                                  "--load", "E;100000;0", "--format", "json"});
    EXPECT_EQ(cold.exitCode, 3) << cold.err;
    EXPECT_NE(cold.out.find("\"R\": null, \"e_mm\""), std::string::npos) << cold.out;
    EXPECT_NE(cold.out.find("\"applies\": false, \"reason\": \"mu_fi = 16,216 exceeds 1: the "
                            "section fails at normal temperature\", \"pass\": false"),
              std::string::npos)
        << cold.out;
}

// design: an arrangement must reach the required R, and the output says when fire governs.
TEST(FireCommand, DesignAsksEachArrangementForTheResistance) {
    const std::vector<std::string> args{"design",    "--diameter", "0,4", "--cover",
                                        "0,04",      "--l0-fi",    "3",   "--load",
                                        "A;2000;60", "--format",   "json"};
    const ToolRun r60 = runTool(with(args, {"--fire", "R60"}));
    ASSERT_EQ(r60.exitCode, 0) << r60.err;
    EXPECT_NE(r60.out.find("\"fire_governs\": null"), std::string::npos) << r60.out;
    // 4 bars give no R_n: R90 needs more than 4 bars, or more steel.
    const ToolRun r90 = runTool(with(args, {"--fire", "R90"}));
    ASSERT_EQ(r90.exitCode, 0) << r90.err;
    EXPECT_NE(r90.out.find("\"fire_governs\": {\"diameter\": 0.4, \"bars\": 4"), std::string::npos)
        << r90.out;
    EXPECT_NE(r90.out.find("\"pass\": true}, \"fire_governs\""), std::string::npos);
    EXPECT_EQ(r90.out.find("\"choice\": {\"diameter\": 0.4, \"bars\": 4,"), std::string::npos);
}

// A project's fire check, and one of its fields that does not read named by its key.
TEST(FireCommand, ReadsAProjectsFireCheck) {
    TempDir dir;
    const std::string project = dir.file("p.varnela");
    const std::string texts = R"({"format": "varnela-project", "version": 4,
 "section": {"diameter": "0,4", "cover": "0,05", "gamma_C": "1,4", "fck": "35", "fyd": "435",
             "Es": "200", "A0": "2,02", "bars": "8"},
 "diagram": {"step_N": "1000", "step_M": "100", "NEd": "0", "MEd": "0"},
 "language": "en", "check": {"min_eccentricity": true, "show_on_diagram": false},
 "fire": {"required": "R90", "l0_fi": "3", "mu_fi": "MU", "eta_fi": ""},
 "loads": [{"name": "A", "NEd": "2000", "MEd": "60"}]})";
    writeFile(project, std::regex_replace(texts, std::regex("MU"), "0,7"));
    const ToolRun ok = runTool({"check", "--project", project});
    ASSERT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_NE(ok.out.find("mu_fi = 0,700 (given)"), std::string::npos) << ok.out;
    EXPECT_NE(ok.out.find("= 112,9 min, 90 min required: met"), std::string::npos) << ok.out;
    // The command line's fire check replaces the project's.
    const ToolRun over = runTool({"check", "--project", project, "--fire", "R120", "--l0-fi", "3"});
    EXPECT_EQ(over.exitCode, 3);

    writeFile(project, std::regex_replace(texts, std::regex("MU"), "1,5"));
    const ToolRun bad = runTool({"check", "--project", project});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(lastLine(bad.err),
              project + ": fire.mu_fi: must be more than 0 and at most 1, not '1,5'");
}

} // namespace
} // namespace varnela::test
