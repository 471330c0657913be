// varnela-nm check: load cases rated against both curves, in three formats, with its errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "design_check.h"
#include "project_file.h"
#include "section_state.h"
#include "tool_process.h"

namespace varnela::test {
namespace {

// The ratings the engine gives for the window's start section.
LoadRating engineRating(double NEd, double MEd, bool minEccentricity = true) {
    SectionState s;
    s.Oblicz(SectionTexts::start());
    return SectionCheck(s).rate(NEd, MEd, CheckOptions{minEccentricity});
}

// Every value of a JSON member in order of appearance ("null" kept as text).
std::vector<std::string> jsonValues(const std::string& json, const std::string& key) {
    std::vector<std::string> values;
    const std::regex member("\"" + key + "\": (null|[-0-9.e+]+)");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), member);
         it != std::sregex_iterator(); ++it)
        values.push_back((*it)[1]);
    return values;
}

const char* const kTable = "Nazwa;NEd [kN];MEd [kNm]\r\n"
                           "# wind combinations\r\n"
                           "LC1;1000;100\r\n"
                           "\r\n"
                           "LC2\t2000,5\t-250,25\r\n"
                           "LC3;-500;10\r\n";

TEST(CheckCommand, JsonCarriesTheEngineRatingsForEveryCaseAndTheGoverningOne) {
    TempDir dir;
    writeFile(dir.file("loads.txt"), kTable);
    const ToolRun r = runTool({"check", "--loads", dir.file("loads.txt"), "--format", "json"});
    EXPECT_EQ(r.exitCode, 3); // LC3 lies below the pure tension
    EXPECT_TRUE(r.err.empty());
    // The section rated first, in the units of the options; no warnings.
    EXPECT_EQ(r.out.rfind("{\"section\": {\"diameter\": 0.5, \"cover\": 0.05, \"gamma_C\": 1.4, "
                          "\"fck\": 35, \"fyd\": 435, \"Es\": 200, \"A0\": 2.02, \"bars\": 4}, "
                          "\"key_points\": {\"layout1\": {\"squash\": {\"M\": ",
                          0),
              0u)
        << r.out;
    const struct { double NEd, MEd; } loads[] = {{1000, 100}, {2000.5, -250.25}, {-500, 10}};
    const auto etaRay = jsonValues(r.out, "eta_ray");
    const auto MRd = jsonValues(r.out, "MRd");
    const auto used = jsonValues(r.out, "MEd_used");
    ASSERT_EQ(etaRay.size(), 6u);
    ASSERT_EQ(used.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        const LoadRating e = engineRating(loads[k].NEd, loads[k].MEd);
        EXPECT_EQ(std::stod(used[k]), e.MEdUsed) << k;
        for (int l = 0; l < 2; ++l) {
            EXPECT_EQ(std::stod(etaRay[2 * k + l]), e.layout[l].etaRay) << k;
            if (e.layout[l].MRd)
                EXPECT_EQ(std::stod(MRd[2 * k + l]), *e.layout[l].MRd) << k;
            else
                EXPECT_EQ(MRd[2 * k + l], "null") << k;
        }
    }
    EXPECT_NE(r.out.find("\"name\": \"LC2\", \"NEd\": 2000.5, \"MEd\": -250.25"),
              std::string::npos);
    EXPECT_NE(r.out.find("\"governing\": {\"name\": \"LC3\", \"eta\": "), std::string::npos);
    EXPECT_NE(r.out.find("\"pass\": false"), std::string::npos);
}

TEST(CheckCommand, AllPassingExitsZeroAndTheTextNamesTheGoverningCase) {
    const ToolRun r = runTool({"check", "--load", "A;1000;100", "--load", "B;2000;250"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("B     2000  250"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("passes  <- governing"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Governing case: B, eta = 0,942 (layout 1). All 2 cases pass."),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("pure bending"), std::string::npos);
}

TEST(CheckCommand, CsvHasAHeaderAndDecimalCommas) {
    const ToolRun r =
        runTool({"check", "--load", "A;1000,5;100", "--load", "B;6000;0", "--format", "csv"});
    EXPECT_EQ(r.exitCode, 3); // B lies beyond the squash load
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = r.out.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(r.out.substr(start, end - start));
    // B's 6000 kN ask for 0,10·NEd/fyd = 13,79 cm² of the 8,08 given: a comment line first.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("# warning: As = 8,08 cm2 is below the minimum max(0,10 NEd,max/fyd; "
                             "0,002 Ac) = 13,79 cm2",
                             0),
              0u)
        << lines[0];
    lines.erase(lines.begin());
    EXPECT_EQ(lines[0], "name;NEd;MEd;MEd_used;eta_ray_1;MRd_1;eta_n_1;eta_ray_2;MRd_2;eta_n_2;"
                        "eta;governing_layout;verdict;governing_case");
    EXPECT_EQ(lines[1].rfind("A;1000,5;100;100;0,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[1].find('.'), std::string::npos);
    // Beyond the squash load: no MRd, the minimum eccentricity moment used.
    EXPECT_EQ(lines[2].rfind("B;6000;0;120;", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find(";;;"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("fails: NEd outside the axial capacity of the section;1"),
              std::string::npos);
}

TEST(CheckCommand, TheMinimumEccentricityCanBeSwitchedOff) {
    for (bool on : {true, false}) {
        std::vector<std::string> args{"check", "--load", "A;3000;10", "--format", "json"};
        if (!on) args.push_back("--no-min-eccentricity");
        const ToolRun r = runTool(args);
        ASSERT_EQ(jsonValues(r.out, "MEd_used").size(), 1u);
        EXPECT_EQ(std::stod(jsonValues(r.out, "MEd_used")[0]), on ? 60.0 : 10.0);
        EXPECT_EQ(std::stod(jsonValues(r.out, "eta")[0]), engineRating(3000, 10, on).eta);
    }
}

// Bad input: a clear message as the last line, exit 1, and the output file untouched.
TEST(CheckCommand, BadInputsStopBeforeAnythingIsWritten) {
    TempDir dir;
    const std::string out = dir.file("out.txt");
    writeFile(out, "kept");
    writeFile(dir.file("empty.txt"), "# nothing\n\n");
    writeFile(dir.file("two.txt"), "LC1;1000;100\nLC2;2000\n");
    writeFile(dir.file("word.txt"), "LC1;1000;100\nLC2;abc;5\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--loads", dir.file("missing.txt")},
         dir.file("missing.txt") + ": No such file or directory"},
        {{"--loads", dir.file("empty.txt")}, dir.file("empty.txt") + ": no load cases"},
        {{"--loads", dir.file("two.txt")}, dir.file("two.txt") + ":2: "},
        {{"--loads", dir.file("word.txt")}, dir.file("word.txt") + ":2: "},
        {{"--load", "LC1;1,2,3;5"}, "--load 'LC1;1,2,3;5': "},
        {{"--load", "A;1;1", "--fck", "x"}, "'x' is not a valid floating point value"},
        {{"--load", "A;1;1", "--a0", "0"},
         "--a0: Layout 1: The origin lies outside the interaction region"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"check", "-o", out};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_EQ(lastLine(r.err).rfind(c.message, 0), 0u) << lastLine(r.err);
        EXPECT_EQ(readFile(out), "kept") << c.message;
    }
}

// A fault of the calculation names what caused it: the option, the project's key, or the case
// at its line, whichever piece of a long table it lies in; nothing is written.
TEST(CheckCommand, EveryCalculationFaultNamesItsCause) {
    TempDir dir;
    const std::string out = dir.file("out.txt");
    std::string table = "# a long table\n";
    for (int k = 2; k < 2500; ++k)
        table += "LC" + std::to_string(k) + ";500;50\n";
    table += "B;5e-324;1;1;0;0\n"; // line 2500, in the third piece read
    writeFile(dir.file("long.txt"), table);
    ProjectData p;
    p.section[Input::fck] = "1e309";
    p.loads = {{"A", "500", "50"}};
    writeFile(dir.file("fck.varnela"), writeProject(p));
    p.section[Input::fck] = "35";
    p.member = ProjectMember{"1e300", "", "2"};
    writeFile(dir.file("l0.varnela"), writeProject(p));
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--l0", "1e300", "--load", "A;500;50"},
         "--l0: the effective length 1e300 lies beyond the range of numbers"},
        {{"--l0y", "5", "--length-z", "1e300", "--k1z", "pinned", "--k2z", "pinned", "--load",
          "A;500;50"},
         "--length-z: the effective length 1e300 lies beyond the range of numbers"},
        {{"--l0", "5", "--load", "B;5e-324;1;1;0;0"}, "--load (B): Floating point overflow"},
        {{"--l0", "5", "--loads", dir.file("long.txt")},
         dir.file("long.txt") + ":2500 (B): Floating point overflow"},
        {{"--project", dir.file("fck.varnela")},
         dir.file("fck.varnela") + ": section.fck: Floating point overflow"},
        {{"--project", dir.file("l0.varnela"), "--fck", "1e309"}, "--fck: Floating point overflow"},
        {{"--project", dir.file("l0.varnela")},
         dir.file("l0.varnela") +
             ": member.l0y: the effective length 1e300 lies beyond the range of numbers"},
        // The option wins over the project's datum, and is named in its place.
        {{"--project", dir.file("l0.varnela"), "--l0y", "2e300"},
         "--l0y: the effective length 2e300 lies beyond the range of numbers"},
    };
    for (const Case& c : cases) {
        writeFile(out, "kept");
        std::vector<std::string> args{"check", "-o", out};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_EQ(lastLine(r.err), c.message);
        EXPECT_EQ(readFile(out), "kept") << c.message;
    }
    // Standard input is named as such.
    ToolConditions piped;
    piped.input = "A;500;50\nB;5e-324;1;1;0;0\n";
    const ToolRun r = runTool({"check", "--l0", "5", "--loads", "-"}, piped);
    EXPECT_EQ(lastLine(r.err), "standard input:2 (B): Floating point overflow");
}

// A spreadsheet's export read as the window's paste and import read it: empty rows and
// trailing separators skipped (before the header too), quoted names unquoted.
TEST(CheckCommand, ASpreadsheetExportReadsAsTheWindowReadsIt) {
    TempDir dir;
    writeFile(dir.file("export.csv"), ";;;\r\n\"Nazwa\";NEd;MEd;\r\n\"G+Q; wind\";1000;100;\r\n"
                                      ";;;\r\n\"say \"\"B\"\"\";2000;250;\r\n");
    const ToolRun r = runTool({"check", "--loads", dir.file("export.csv"), "--format", "csv"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\r\n\"G+Q; wind\";1000;100;"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\r\n\"say \"\"B\"\"\";2000;250;"), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3) << r.out;
}

TEST(CheckCommand, UsageErrorsExitTwoAndTheHelpExplainsTheRatios) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"check"},
                                                 {"check", "--load", "A;1;1", "--format", "xml"},
                                                 {"check", "--load"},
                                                 {"check", "--load", "A;1;1", "--bars", "5"}}) {
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_NE(r.err.find("usage: varnela-nm check"), std::string::npos);
        // The message is the last line, after the usage.
        EXPECT_EQ(lastLine(r.err).rfind("varnela-nm check: ", 0), 0u) << r.err;
    }
    const ToolRun help = runTool({"check", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* word : {"eta_ray", "eta_n", "constant eccentricity", "constant N",
                             "--no-min-eccentricity", "Exit status"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

// A table longer than a piece, read twice: rows in order, cases without a name numbered by
// their place among all the cases (a --load first), the governing case found across pieces,
// and standard input giving the same bytes as the file.
TEST(CheckCommand, ALongTableIsReadInPiecesWithTheSameResults) {
    TempDir dir;
    std::string table = "Nazwa;NEd [kN];MEd [kNm]\n";
    for (int k = 0; k < 9000; ++k)
        table += (k % 3 ? "" : "N" + std::to_string(k)) + ";" + std::to_string(k % 500) + ";" +
                 std::to_string(k == 7000 ? 60 : k % 40) + "\n";
    writeFile(dir.file("long.txt"), table);
    for (const char* format : {"csv", "text", "json"}) {
        const ToolRun file = runTool(
            {"check", "--load", "A;1;1", "--loads", dir.file("long.txt"), "--format", format});
        ASSERT_TRUE(file.exitCode == 0 || file.exitCode == 3) << file.err;
        ToolConditions input;
        input.input = table;
        const ToolRun piped =
            runTool({"check", "--load", "A;1;1", "--loads", "-", "--format", format}, input);
        EXPECT_EQ(piped.out, file.out) << format;
        if (std::string(format) == "csv") {
            EXPECT_NE(file.out.find("\r\nLC3;1;1;"), std::string::npos); // line 2 of the table
            EXPECT_NE(file.out.find("\r\nLC9001;"), std::string::npos);
            EXPECT_NE(file.out.find("\r\nLC7002;0;60;60;"), std::string::npos);
            const std::size_t governing = file.out.find("\r\nLC7002;");
            EXPECT_EQ(file.out.find(";1\r\n"), file.out.find("\r\n", governing + 2) - 2);
        }
    }
    // A bad line far into the table is named by its line, and nothing is written.
    writeFile(dir.file("bad.txt"), table + "X;1;oops\n");
    const ToolRun bad = runTool({"check", "--loads", dir.file("bad.txt"), "-o", dir.file("o")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(lastLine(bad.err), dir.file("bad.txt") + ":9002: 'oops' is not a number (MEd)");
    const std::vector<std::string> left{"bad.txt", "long.txt"};
    EXPECT_EQ(dir.entries(), left);
}

} // namespace
} // namespace varnela::test
