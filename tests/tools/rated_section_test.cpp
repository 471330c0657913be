// What check, design and batch say about the section they rated: its values at the top of the
// report, the warnings where the model stops (in every format, never changing the exit
// status), a decimal point in section values, and the options they do not take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_process.h"

namespace varnela::test {
namespace {

const std::string kFckWarning = "fck = 60 MPa is above 50 MPa: the model's stress block";
// The start section's 4 x 2,02 cm² against 0,10·12000 kN / 435 MPa = 27,59 cm².
const std::string kMinimumWarning = "As = 8,08 cm2 is below the minimum max(0,10 NEd,max/fyd; "
                                    "0,002 Ac) = 27,59 cm2 of EN 1992-1-1, 9.5.2(2), with NEd,max "
                                    "= 12000 kN, fyd = 435 MPa and D = 0,5 m";

ToolRun run(std::vector<std::string> args, const std::string& format) {
    args.insert(args.end(), {"--format", format});
    return runTool(args);
}

TEST(RatedSection, CheckWarnsInEveryFormatWithoutChangingTheExitStatus) {
    // B lies beyond the squash load either way: exit 3 with or without the warnings.
    const std::vector<std::string> warned{"check",      "--fck",  "60",       "--load",
                                          "A;1000;100", "--load", "B;12000;0"};
    const ToolRun text = run(warned, "text");
    EXPECT_EQ(text.exitCode, 3);
    EXPECT_EQ(text.out.rfind("Design check: diameter 0,5 m, 4 bars, cover 0,05 m, fck 60 MPa, "
                             "fyd 435 MPa;\nminimum eccentricity",
                             0),
              0u)
        << text.out;
    const std::size_t fck = text.out.find("\nWarning: " + kFckWarning);
    const std::size_t minimum = text.out.find("\nWarning: " + kMinimumWarning + ".\n\n");
    EXPECT_NE(fck, std::string::npos) << text.out;
    EXPECT_NE(minimum, std::string::npos) << text.out;
    EXPECT_LT(fck, minimum);
    EXPECT_LT(minimum, text.out.find("eta_ray"));

    const ToolRun json = run(warned, "json");
    EXPECT_EQ(json.exitCode, 3);
    EXPECT_EQ(json.out.rfind("{\"warnings\": [\"" + kFckWarning, 0), 0u) << json.out;
    EXPECT_NE(json.out.find("\", \"" + kMinimumWarning +
                            "\"], \"section\": {\"diameter\": 0.5, "
                            "\"cover\": 0.05, \"gamma_C\": 1.4, "
                            "\"fck\": 60, "),
              std::string::npos)
        << json.out;

    const ToolRun csv = run(warned, "csv");
    EXPECT_EQ(csv.exitCode, 3);
    EXPECT_EQ(csv.out.rfind("# warning: " + kFckWarning, 0), 0u) << csv.out;
    EXPECT_NE(csv.out.find(" overstate the capacity\r\n# warning: " + kMinimumWarning +
                           "\r\nname;NEd;MEd;"),
              std::string::npos)
        << csv.out;

    // A passing run stays exit 0 with a warning; without one there is no trace of them.
    EXPECT_EQ(runTool({"check", "--fck", "60", "--load", "A;1000;100"}).exitCode, 0);
    for (const char* format : {"text", "json", "csv"}) {
        const ToolRun plain = run({"check", "--load", "A;1000;100"}, format);
        EXPECT_EQ(plain.exitCode, 0);
        EXPECT_EQ(plain.out.find("arning"), std::string::npos) << plain.out;
    }
}

TEST(RatedSection, DesignWarnsOfFckAndNamesItsChoice) {
    const std::vector<std::string> args{"design", "--fck",  "60",        "--diameter",
                                        "0,6",    "--load", "A;3000;200"};
    const ToolRun text = run(args, "text");
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out.rfind("Design: 4 x 16 mm on D = 0,6 m, cover 0,05 m, fck 60 MPa, fyd 435 "
                             "MPa.\nThe least steel area",
                             0),
              0u)
        << text.out;
    EXPECT_NE(text.out.find("decimals.\nWarning: " + kFckWarning), std::string::npos) << text.out;
    const ToolRun json = run(args, "json");
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.out.rfind("{\"warnings\": [\"" + kFckWarning, 0), 0u) << json.out;
    EXPECT_NE(json.out.find("capacity\"], \"section\": {\"diameter\": 0.6, \"cover\": 0.05, "
                            "\"gamma_C\": 1.4, \"fck\": 60, \"fyd\": 435, \"Es\": 200, \"A0\": "
                            "2.0106192982974678, \"bars\": 4}, \"choice\": "),
              std::string::npos)
        << json.out;
    const ToolRun csv = run(args, "csv");
    EXPECT_EQ(csv.out.rfind("# warning: " + kFckWarning, 0), 0u) << csv.out;
    EXPECT_NE(csv.out.find("capacity\r\nrank;"), std::string::npos) << csv.out;

    // Nothing chosen: the single diameter is still named, exit 3 as before.
    const ToolRun none = run({"design", "--fck", "60", "--load", "A;30000;200"}, "text");
    EXPECT_EQ(none.exitCode, 3);
    EXPECT_EQ(none.out.rfind("Design: no arrangement chosen on D = 0,5 m, cover 0,05 m, fck 60 "
                             "MPa, fyd 435 MPa.\n",
                             0),
              0u)
        << none.out;
}

TEST(RatedSection, ADecimalPointReadsAsTheWindowsComma) {
    const std::vector<std::string> comma{"--diameter", "0,6",   "--cover", "0,06",   "--gamma-c",
                                         "1,5",        "--fck", "32,5",    "--load", "A;1000;100"};
    const std::vector<std::string> point{"--diameter", "0.6",   "--cover", "0.06",   "--gamma-c",
                                         "1.5",        "--fck", "32.5",    "--load", "A;1000;100"};
    for (const char* command : {"check", "design"}) {
        std::vector<std::string> a = comma, b = point;
        a.insert(a.begin(), command);
        b.insert(b.begin(), command);
        const ToolRun withComma = run(a, "json"), withPoint = run(b, "json");
        EXPECT_EQ(withPoint.exitCode, 0) << command << withPoint.err;
        EXPECT_EQ(withPoint.out, withComma.out) << command;
    }
    // design's catalogue lists as well.
    EXPECT_EQ(runTool({"design", "--diameters", "0.4:0.6:0.1", "--bar-diameters", "12:16.5",
                       "--load", "A;3000;200"})
                  .out,
              runTool({"design", "--diameters", "0,4:0,6:0,1", "--bar-diameters", "12:16,5",
                       "--load", "A;3000;200"})
                  .out);

    // A batch line with points is the section of one with commas: one column, one section.
    ToolConditions table;
    table.input = "S1;0.6;0.05;1.4;35;435;200;2.02;4;1000;100\n"
                  "S1;0,6;0,05;1,4;35;435;200;2,02;4;2000;100\n";
    const ToolRun batch = runTool({"batch", "-", "--format", "csv"}, table);
    EXPECT_EQ(batch.exitCode, 0) << batch.out << batch.err;
    EXPECT_NE(batch.out.find("\r\nS1;2;"), std::string::npos) << batch.out;

    // Texts that do not read as a number with a point are the calculation's to name, as typed;
    // the bar count is an integer; and varnela-nm alone keeps the window's rule.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"check", "--diameter", "0.6.1", "--load", "A;1;1"},
         "'0.6.1' is not a valid floating point value"},
        {{"check", "--fck", "1.0e5000", "--load", "A;1;1"},
         "'1.0e5000' is not a valid floating point value"},
        {{"check", "--bars", "4.0", "--load", "A;1;1"}, "''4.0'' is not a valid integer value"},
        {{"--diameter", "0.6"}, "'0.6' is not a valid floating point value"},
        {{"design", "--diameter", "0.6m", "--load", "A;1;1"},
         "The column diameter '0.6m' is not a positive number"},
    };
    for (const auto& [args, message] : refused) {
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.exitCode, 1) << message;
        EXPECT_EQ(lastLine(r.err), message);
    }
}

TEST(RatedSection, CheckAndDesignRefuseTheDesignPointOptions) {
    for (const char* command : {"check", "design"})
        for (const char* option : {"--ned", "--med"}) {
            const ToolRun r = runTool({command, option, "100", "--load", "A;1000;100"});
            EXPECT_EQ(r.exitCode, 2) << command << option;
            EXPECT_EQ(lastLine(r.err),
                      std::string("varnela-nm ") + command + ": unknown option '" + option + "'")
                << r.err;
            const std::string help = runTool({command, "--help"}).out;
            EXPECT_EQ(help.find(option), std::string::npos) << command << option;
            EXPECT_NE(help.find("(decimal comma or point)"), std::string::npos) << command;
        }
    // The results of one section still take them: the window's design point.
    EXPECT_EQ(runTool({"--ned", "100", "--med", "10"}).exitCode, 0);
}

} // namespace
} // namespace varnela::test
