// varnela-nm design: the engine's search in three formats, the reasons when nothing passes,
// the catalogue options, project files, and the errors.
#include <gtest/gtest.h>

#include <regex>

#include "design_search.h"
#include "number_format.h"
#include "project_file.h"
#include "reinforcement_limits.h"
#include "tool_process.h"

namespace varnela::test {
namespace {

// The same three cases as kLoadCases in the form a user might paste: a header row first, then rows
// whose fields are split by a semicolon or, after "wiatr", by a tab. A change here must be made in
// kLoadCases too, because the test compares the tool's run on this text with the engine's run on
// those values.
const char* const kLoads = "Nazwa;NEd [kN];MEd [kNm]\n"
                           "G+Q;2000;150\n"
                           "wiatr\t800;-250\n"
                           "LC3;-200;40\n";
// The order matters: the engine reports the governing case as an index, and the expected JSON and
// CSV look its name up in this vector.
const std::vector<LoadCase> kLoadCases{{"G+Q", 2000, 150}, {"wiatr", 800, -250}, {"LC3", -200, 40}};

// Column diameters stay texts such as "0,45", while bar counts and bar sizes are copied from the
// engine's own lists, so the expected search follows those lists when they change.
DesignCatalogue defaultCatalogue(std::vector<std::string> diameters) {
    return {{kOfferedBarCounts.begin(), kOfferedBarCounts.end()},
            {std::begin(kDesignBarDiameters), std::end(kDesignBarDiameters)},
            std::move(diameters)};
}

// Builds the exact text of one arrangement, spaces and key order included, because the JSON report
// is compared whole. It fits only results rated against kLoadCases, since r.governing indexes that
// vector. The case name goes in unescaped, which holds while the names need no JSON escapes.
std::string jsonArrangement(const RatedArrangement& r) {
    const Arrangement& a = r.arrangement;
    auto n = [](double v) { return formatShortest(v, '.'); };
    return "{\"diameter\": " + n(a.diameter) + ", \"bars\": " + std::to_string(a.bars) +
           ", \"bar_mm\": " + n(a.barDiameter) + ", \"A0_cm2\": " + n(a.a0) +
           ", \"As_cm2\": " + n(a.as) + ", \"eta\": " + n(r.eta) + ", \"governing\": \"" +
           kLoadCases[r.governing].name + "\"}";
}

// Takes args by value, so the caller's vector stays as it was and can be extended again for
// another format.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Returns just the lines that end in CRLF: "a\r\nb" gives "a" alone. A row count taken from it
// therefore also checks that the last row is terminated and that the line ends are not bare \n.
std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(DesignCommand, TheEngineSearchInJsonTextAndCsv) {
    TempDir dir;
    writeFile(dir.file("loads.txt"), kLoads);
    // The engine is run in process on the inputs the command line gets below; 0,4:0,5:0,05 stands
    // for the same three diameters. The expected reports are built from this result, so the test
    // checks the tool's wiring and formats and not the engine's arithmetic.
    const DesignResult e = searchDesign(SectionTexts::start(),
                                        defaultCatalogue({"0,4", "0,45", "0,5"}), kLoadCases, {});
    // Fatal on purpose: entries 0 to 3 are indexed below, as the choice and the three candidates
    // after it.
    ASSERT_EQ(e.passing.size(), 4u);
    const std::vector<std::string> args{"design", "--loads", dir.file("loads.txt"), "--diameters",
                                        "0,4:0,5:0,05"};
    auto run = [&](const char* format) {
        std::vector<std::string> a = args;
        a.insert(a.end(), {"--format", format});
        const ToolRun r = runTool(a);
        EXPECT_EQ(r.exitCode, 0) << format << r.err;
        EXPECT_TRUE(r.err.empty()) << r.err;
        return r.out;
    };

    // The section rated first: the materials with the choice's column, A0 and bars.
    const Arrangement& chosen = e.passing[0].arrangement;
    const std::string section =
        "{\"section\": {\"diameter\": " + formatShortest(chosen.diameter, '.') +
        ", \"cover\": 0.05, \"gamma_C\": 1.4, \"fck\": 35, \"fyd\": 435, "
        "\"Es\": 200, \"A0\": " +
        formatShortest(chosen.a0, '.') + ", \"bars\": " + std::to_string(chosen.bars) + "}, ";
    // Compared as a whole, so an added key, another order or a missing final newline fails here.
    EXPECT_EQ(run("json"), section + "\"choice\": " + jsonArrangement(e.passing[0]) +
                               ", \"candidates\": [" + jsonArrangement(e.passing[1]) + ", " +
                               jsonArrangement(e.passing[2]) + ", " +
                               jsonArrangement(e.passing[3]) + "]}\n");

    const std::string text = run("text");
    const RatedArrangement& c = e.passing[0];
    EXPECT_NE(text.find("Choice: " + arrangementText(c.arrangement) +
                        ", As = " + formatFixed(c.arrangement.as, 2) + " cm2, eta = "),
              std::string::npos)
        << text;
    // Three column diameters, each with every pair of bar count and bar size, make 120, so the
    // catalogue holds 40 such pairs.
    EXPECT_NE(text.find("120 arrangements"), std::string::npos) << text;
    // The leading newline and the trailing space tie each label to the start of a table row, so
    // the same word inside a sentence does not count.
    for (const char* label : {"\nchoice ", "\nnext 1 ", "\nnext 2 ", "\nnext 3 "})
        EXPECT_NE(text.find(label), std::string::npos) << label << text;

    const std::vector<std::string> rows = crlfLines(run("csv"));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "rank;diameter;bars;bar_mm;A0_cm2;As_cm2;As_min_cm2;As_max_cm2;eta;"
                       "governing");
    for (std::size_t k = 0; k < 4; ++k) {
        const RatedArrangement& x = e.passing[k];
        // 2000 kN is the largest compression among the cases and 435 MPa the steel strength. For D
        // = 0,5 m the minimum is the larger of 0,10 * 2000/435, or 4,60 cm2, and 0,002 Ac, or 3,93
        // cm2; the maximum, 0,04 Ac, is 78,5 cm2.
        const ReinforcementLimits l = reinforcementLimits(x.arrangement.diameter, 2000, 435);
        std::string expected = std::to_string(k + 1) + ";" +
                               formatShortest(x.arrangement.diameter) + ";" +
                               std::to_string(x.arrangement.bars);
        // The order follows the header's columns from bar_mm to eta.
        for (double v : {x.arrangement.barDiameter, x.arrangement.a0, x.arrangement.as, l.minimum,
                         l.maximum, x.eta})
            expected += ";" + formatShortest(v);
        EXPECT_EQ(rows[k + 1], expected + ";" + kLoadCases[x.governing].name);
    }
}

// Exit 3 and the same reason in every format: json's "reason", the text's sentence, and for
// csv (header only) on standard error.
TEST(DesignCommand, WhenNothingPassesTheReasonSaysWhatStoppedIt) {
    // A reason here may be just the start of the tool's text, as in the second case, which stops
    // before the value of eta. In the first case 6 x 40 mm is the best within the limits because
    // its 75,4 cm2 stays under 0,04 Ac = 78,5 cm2, while 8 x 40 mm would have 100,5 cm2. In the
    // third, 4 x 12 mm gives 4,52 cm2 where D = 1 m asks for 15,7 cm2.
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    } cases[] = {
        {{"--load", "A;9000;150"},
         "every arrangement that carries the loads exceeds As <= 0,04 Ac; within the limits the "
         "best, 6 x 40 mm on D = 0,5 m, reaches eta = 1,337 in case A"},
        {{"--load", "A;1000;100", "--load", "B;1500;2000"},
         "no arrangement passes: the best, 6 x 40 mm on D = 0,5 m, reaches eta = "},
        {{"--diameter", "1", "--bar-counts", "4", "--bar-diameters", "12", "--load", "A;100;10"},
         "no arrangement lies within the reinforcement limits of EN 1992-1-1, 9.5.2; every "
         "arrangement that carries the loads lies below As >= max(0,10 NEd/fyd; 0,002 Ac)"},
        {{"--diameter", "0,2", "--bar-counts", "12", "--bar-diameters", "50", "--load",
          "A;9000;150"},
         "no arrangement lies within the reinforcement limits of EN 1992-1-1, 9.5.2, and none "
         "carries the loads"},
    };
    for (const Case& c : cases) {
        auto run = [&](const char* format) {
            std::vector<std::string> args{"design", "--format", format};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const ToolRun r = runTool(args);
            EXPECT_EQ(r.exitCode, 3) << c.reason;
            return r;
        };
        std::string json = run("json").out;
        // Without a choice the section has no A0 and no bar count.
        const std::size_t choice = json.find("\"A0\": null, \"bars\": null}, \"choice\": null");
        ASSERT_NE(choice, std::string::npos) << json;
        // Drops the section object, whose values differ from case to case, and reopens the brace
        // so that the rest can be compared from its first character.
        json = "{" + json.substr(json.find("\"choice\"", choice));
        const std::string head = "{\"choice\": null, \"candidates\": [], \"reason\": \"" + c.reason;
        EXPECT_EQ(json.rfind(head, 0), 0u) << json;
        EXPECT_EQ(json.substr(json.size() - 3), "\"}\n") << json;
        // Takes the full reason out of the JSON: it starts where c.reason starts within head and
        // ends before the closing quote, brace and newline, which are three characters. The text
        // and CSV checks below then compare the whole reason, even where c.reason holds just its
        // beginning.
        const std::string reason = json.substr(head.size() - c.reason.size(),
                                               json.size() - 3 - (head.size() - c.reason.size()));
        std::string sentence = reason + ".";
        sentence[0] = static_cast<char>(std::toupper(sentence[0]));
        EXPECT_NE(run("text").out.find(sentence), std::string::npos) << sentence;
        const ToolRun csv = run("csv");
        EXPECT_EQ(crlfLines(csv.out).size(), 1u);
        EXPECT_EQ(lastLine(csv.err), "varnela-nm design: " + reason);
    }
}

// Returns the number the text report prints before " arrangement", as text. One bar count and one
// bar size are set, so with --diameters added the number equals the count of column diameters. If
// the word is not found, standard error is returned instead, and the failed comparison then shows
// why the run stopped.
std::string arrangementsLine(const std::vector<std::string>& extra) {
    std::vector<std::string> args{"design", "--bar-counts", "4",       "--bar-diameters",
                                  "12",     "--load",       "A;100;10"};
    args.insert(args.end(), extra.begin(), extra.end());
    const ToolRun r = runTool(args);
    const std::size_t end = r.out.find(" arrangement");
    // If the count stands on the first line, rfind gives npos, and adding 1 wraps it to 0, the
    // start of the output.
    const std::size_t start = r.out.rfind('\n', end) + 1;
    return end == std::string::npos ? r.err : r.out.substr(start, end - start);
}

// The range 0,1:0,3:0,1 shows why rounding matters: in doubles 0.1 + 2 * 0.1 is slightly more than
// 0.3, so a strict comparison would lose the last diameter. In 0,4:0,85:0,1 the end lies on no
// step, and the list stops at 0,8, the fifth value.
TEST(DesignCommand, CatalogueOptions) {
    // FROM:TO:STEP includes TO when it lies on a step within rounding.
    const std::pair<const char*, const char*> ranges[] = {
        {"0,4:0,8:0,05", "9"}, {"0,1:0,3:0,1", "3"}, {"0,5:0,5:0,1", "1"}, {"0,4:0,85:0,1", "5"}};
    // (A cover that fits D = 0,1 m: a column it does not fit is no candidate.)
    for (const auto& [range, count] : ranges)
        EXPECT_EQ(arrangementsLine({"--diameters", range, "--cover", "0,04"}), count) << range;
    // Repeated entries count once.
    EXPECT_EQ(arrangementsLine({"--bar-counts", "4:6:4", "--bar-diameters", "12:16:12,0"}), "4");

    // The calculation sees each diameter as its shortest text, so the report shows 0.55, not
    // 0.5500000000000001.
    const ToolRun r = runTool({"design", "--diameters", "0,4:0,8:0,05", "--bar-counts", "4",
                               "--load", "A;4500;100", "--format", "json"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::regex diameter("\"diameter\": ([0-9.]+)");
    int found = 0;
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), diameter);
         it != std::sregex_iterator(); ++it, ++found)
        EXPECT_LE((*it)[1].length(), 4) << (*it)[1];
    EXPECT_EQ(found, 5) << r.out; // the section's and the four listed
}

// The second load has no name in the project and must be reported as LC2, after its position. The
// options in "same" spell out what the project holds, so both ways must give identical JSON.
TEST(DesignCommand, AProjectGivesSectionAndLoadsAndTheCommandLineWins) {
    TempDir dir;
    ProjectData p;
    p.section[Input::diameter] = "0,6";
    p.section[Input::fck] = "30";
    p.minEccentricity = false;
    p.loads = {{"A", "2500", "300"}, {"", "1200,5", "-420"}};
    const std::string project = dir.file("column.varnela");
    writeFile(project, writeProject(p));
    const std::vector<std::string> same{"--diameter",
                                        "0,6",
                                        "--fck",
                                        "30",
                                        "--load",
                                        "A;2500;300",
                                        "--load",
                                        "LC2;1200,5;-420",
                                        "--no-min-eccentricity"};
    for (const char* command : {"design", "check"}) {
        auto json = [&](std::vector<std::string> args) {
            args.insert(args.begin(), command);
            args.insert(args.end(), {"--format", "json"});
            const ToolRun r = runTool(args);
            // Whether the loads pass is not the point here, so a verdict other than success is
            // accepted; what counts is that both runs print the same.
            EXPECT_NE(r.exitCode, 1) << r.err;
            return r.out;
        };
        EXPECT_EQ(json({"--project", project}), json(same)) << command;
        std::vector<std::string> stronger = same;
        // Index 3 is the value after --fck, so inserting options earlier in "same" would move it.
        stronger[3] = "45";
        // --fck stands before --project here, so the command line must win whatever the order of
        // the options.
        EXPECT_EQ(json({"--fck", "45", "--project", project}), json(stronger)) << command;
        // A load on the command line replaces all the project's loads and is not added to them,
        // while the section and the eccentricity setting still come from the project.
        EXPECT_EQ(json({"--project", project, "--load", "C;100;10"}),
                  json({"--diameter", "0,6", "--fck", "30", "--no-min-eccentricity", "--load",
                        "C;100;10"}))
            << command;
    }

    writeFile(dir.file("broken.varnela"), "{\"format\": ");
    ProjectData noLoads = p;
    noLoads.loads.clear();
    writeFile(dir.file("empty.varnela"), writeProject(noLoads));
    ProjectData badLoad = p;
    // Loads are stored as typed text, so a value that is no number can be written to the file and
    // is refused when the command uses it. The index in the message counts from 0: loads[1] is the
    // second load.
    badLoad.loads[1].NEd = "x";
    writeFile(dir.file("bad.varnela"), writeProject(badLoad));
    const std::pair<std::string, std::string> bad[] = {
        {"broken.varnela", ": not a JSON file: "},
        {"empty.varnela", ": no load cases"},
        {"bad.varnela", ": loads[1].NEd: 'x' is not a number"},
        {"missing.varnela", ": No such file or directory"},
    };
    for (const auto& [file, message] : bad) {
        const ToolRun r = runTool({"design", "--project", dir.file(file)});
        EXPECT_EQ(r.exitCode, 1) << file;
        EXPECT_EQ(lastLine(r.err).rfind(dir.file(file) + message, 0), 0u) << lastLine(r.err);
    }
}

// An arrangement that cannot be rated (a case at its buckling load by nominal stiffness) or
// detailed (a bar thinner than the link) is passed over with its reason; the search goes on.
TEST(DesignCommand, PassesOverWhatCannotBeRatedOrDetailed) {
    // With 4 x 12 mm the load of 500 kN exceeds NB = 360,3 kN, so no ratio can be worked out for
    // it. The run must still exit 0, because 12 x 12 mm on the same column passes.
    const std::vector<std::string> slender{"design", "--method", "stiffness", "--l0",
                                           "10",     "--load",   "L;500;30"};
    const ToolRun text = runTool(slender);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("Passed over: 4 x 12 mm on D = 0,5 m: --load (L): NEd reaches the "
                            "buckling load NB in plane y: NEd = 500,0 kN, NB = pi^2 EI/l0^2 = "
                            "360,3 kN"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("Choice: 12 x 12 mm on D = 0,5 m"), std::string::npos) << text.out;
    const ToolRun json = runTool(with(slender, {"--format", "json"}));
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("\"passed_over\": [{\"diameter\": 0.5, \"bars\": 4, \"bar_mm\": 12, "
                            "\"reason\": \"--load (L): NEd reaches the buckling load NB"),
              std::string::npos)
        << json.out;
    // In CSV the passed-over lines are comments starting with # and come before the header, so the
    // output must begin with one.
    const ToolRun csv = runTool(with(slender, {"--format", "csv"}));
    EXPECT_EQ(csv.out.rfind("# passed over: 4 x 12 mm on D = 0,5 m: --load (L): NEd reaches", 0),
              0u)
        << csv.out;

    // The 8 mm bar is thinner than the 10 mm link. 4 x 10 mm clears that rule, but its 3,14 cm2 is
    // below 0,002 Ac = 3,93 cm2, and 6 x 10 mm needs 4,71 cm2, so 4 x 12 mm with 4,52 cm2 has the
    // least steel.
    const ToolRun thin = runTool({"design", "--class", "C30/37", "--link-mm", "10", "--cnom", "30",
                                  "--bar-diameters", "8:10:12:16:20", "--load", "L;1500;80"});
    ASSERT_EQ(thin.exitCode, 0) << thin.err;
    EXPECT_NE(thin.out.find("Passed over: 4 x 8 mm on D = 0,5 m: the link 10 mm must not be "
                            "larger than the bar 8 mm\n"),
              std::string::npos)
        << thin.out;
    EXPECT_NE(thin.out.find("Choice: 4 x 12 mm on D = 0,5 m"), std::string::npos) << thin.out;
}

// Two kinds of failure are kept apart: a value that cannot be read or calculated with exits 1 and
// names its cause on the last line, while a misused option exits 2 and prints the usage. In the
// first group the output file already exists and must keep its content, so the command may not
// open it for writing before the search has succeeded.
TEST(DesignCommand, ErrorsStopBeforeAnythingIsWritten) {
    TempDir dir;
    const std::string out = dir.file("out.txt");
    writeFile(out, "kept");
    const std::pair<std::vector<std::string>, std::string> errors[] = {
        {{"--diameter", "x"}, "The column diameter 'x' is not a positive number"},
        {{"--fyd", "0"}, "fyd must be a positive number for the minimum reinforcement"},
        {{"--gamma-c", "0"}, "4 x 12 mm on D = 0,5 m: --gamma-c: Floating point division by zero"},
        {{"--l0", "1e300"},
         "4 x 12 mm on D = 0,5 m: --l0: the effective length 1e300 lies beyond the range of "
         "numbers"},
        {{"--loads", dir.file("missing.txt")}, dir.file("missing.txt") + ": No such file"},
    };
    for (const auto& [extra, message] : errors) {
        std::vector<std::string> args{"design", "-o", out, "--load", "A;1000;100"};
        args.insert(args.end(), extra.begin(), extra.end());
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.exitCode, 1) << message;
        // Just the start is compared, since the missing file's message goes on after the words
        // given here.
        EXPECT_EQ(lastLine(r.err).rfind(message, 0), 0u) << lastLine(r.err);
        EXPECT_EQ(readFile(out), "kept") << message;
    }

    // The empty entry stands for a run without loads. The range 0,1:1000:0,01 is well formed but
    // would mean 99 991 column diameters.
    const std::vector<std::string> usage[] = {
        {},
        {"--bar-counts", "5"},
        {"--bar-counts", "4::6"},
        {"--bar-diameters", "0"},
        {"--bar-diameters", "16:abc"},
        {"--diameters", "0,5:0,4:0,1"},
        {"--diameters", "0,4:0,8"},
        {"--diameters", "0,1:1000:0,01"},
        {"--diameter", "0,5", "--diameters", "0,4:0,5:0,1"},
        {"--a0", "2"},
        {"--bars", "4"},
        {"--format", "xml"},
    };
    for (const std::vector<std::string>& extra : usage) {
        std::vector<std::string> args{"design"};
        // The other entries get a valid load, so that the missing load is not what makes them
        // fail.
        if (!extra.empty()) args.insert(args.end(), {"--load", "A;1;1"});
        args.insert(args.end(), extra.begin(), extra.end());
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.exitCode, 2) << (extra.empty() ? "no loads" : extra[0]);
        EXPECT_NE(r.err.find("usage: varnela-nm design"), std::string::npos);
    }
    // Help needs no loads and goes to standard output with exit 0, unlike the usage text above,
    // which goes to standard error.
    const ToolRun help = runTool({"design", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* word : {"least steel area", "fewer bars", "0,04 * Ac", "9.5.2", "--bar-counts",
                             "--bar-diameters", "--diameters", "--project", "Exit status"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

} // namespace
} // namespace varnela::test
