// Design data on the command line: the model's numbers they give, the added lines of each
// format, the options that do not go together and the fields that do not read.
#include <gtest/gtest.h>

#include <regex>

#include "tool_process.h"

namespace varnela::test {
namespace {

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

const std::vector<std::string> kCases{"--load", "A;1500;150", "--load", "B;400;210", "--bars", "8"};

// C30/37 of the Polish annex, 8 bars of 20 mm over links of 8 mm, cnom 35 mm.
std::vector<std::string> designData(const std::vector<std::string>& more = {}) {
    return with(
        {"--class", "C30/37", "--annex", "pl", "--bar-mm", "20", "--link-mm", "8", "--cnom", "35"},
        more);
}

// The model's numbers those design data give, as a hand calculation writes them.
const std::vector<std::string> kModelNumbers{"--fck",   "30",   "--gamma-c", "1,4",     "--fyd",
                                             "434,783", "--a0", "3,14159",   "--cover", "0,053"};

// The report without the lines the design data add.
std::string withoutDesignLines(const std::string& out, const std::string& format) {
    if (format == "text") {
        const std::size_t from = out.find("Design data: ");
        const std::size_t to = out.find("N in kN");
        return from == std::string::npos ? out : out.substr(0, from) + out.substr(to);
    }
    if (format == "csv")
        return std::regex_replace(out, std::regex("# (design data|detailing): [^\r]*\r\n"), "");
    return std::regex_replace(out, std::regex("\"design\": \\{.*?\\}, \"detailing\": \\[.*?\\], "),
                              "");
}

TEST(DesignDataCommand, RatesAsTheModelNumbersItWrites) {
    for (const std::string format : {"text", "csv", "json"}) {
        const ToolRun design =
            runTool(with(with({"check"}, designData(kCases)), {"--format", format}));
        const ToolRun model =
            runTool(with(with({"check"}, kModelNumbers), with(kCases, {"--format", format})));
        ASSERT_EQ(design.exitCode, 0) << design.err;
        ASSERT_EQ(model.exitCode, 0) << model.err;
        EXPECT_NE(design.out, model.out) << format; // the added lines are there
        EXPECT_EQ(withoutDesignLines(design.out, format), model.out) << format;
    }
    const ToolRun text = runTool(with({"check"}, designData(kCases)));
    for (const char* line :
         {"fcd = alpha_cc fck/gamma_c = 21,43 MPa", "fyd = fyk/gamma_s = 434,78 MPa",
          "bars 8 x 20 mm, links 8 mm, cnom = 35 mm (given), a = cnom + link + bar/2 = 53 mm",
          "  8.2(2) clear distance between bars 130,8 mm, at least max(bar; dg + 5 mm; 20 mm) = "
          "21 mm: met",
          "= 400 mm; 240 mm (0,6 scl,tmax)"})
        EXPECT_NE(text.out.find(line), std::string::npos) << line << "\n" << text.out;
}

// The cover worked out from the exposure, and a detailing check not met warned of.
TEST(DesignDataCommand, WorksOutTheCoverAndWarnsOfDetailing) {
    const ToolRun xc3 = runTool(with(
        {"check", "--class", "C30/37", "--bar-mm", "20", "--link-mm", "8", "--exposure", "XC3"},
        kCases));
    ASSERT_EQ(xc3.exitCode, 0) << xc3.err;
    EXPECT_NE(xc3.out.find("cnom = 35 mm (XC3, S4: cmin = max(cmin,b 12 mm; cmin,dur 25 mm; 10 "
                           "mm) = 25 mm, dcdev = 10 mm)"),
              std::string::npos)
        << xc3.out;
    EXPECT_NE(xc3.out.find("cover 0,053 m"), std::string::npos);

    // 12 bars of 32 mm on D = 0,35 m leave 31,7 mm between them; a cnom of 30 mm falls short
    // of the 36 mm that XC3 asks of a 32 mm bar over 6 mm links (bond: 32 - 6), and the
    // links are thinner than 32/4.
    const ToolRun tight = runTool({"check", "--class", "C30/37", "--bar-mm", "32", "--link-mm", "6",
                                   "--cnom", "30", "--exposure", "XC3", "--diameter", "0,35",
                                   "--bars", "12", "--load", "A;1500;100", "--format", "csv"});
    ASSERT_EQ(tight.exitCode, 0) << tight.err;
    for (const char* warning :
         {"# warning: Detailing not met: 8.2(2) clear distance between bars 31,7 mm, at least "
          "max(bar; dg + 5 mm; 20 mm) = 32 mm",
          "# warning: Detailing not met: 9.5.3(1) link diameter 6 mm, at least max(6 mm; bar/4) "
          "= 8 mm",
          "# warning: Detailing not met: 4.4.1.2 cover cnom 30 mm, at least 36 mm required",
          "# detailing: 9.5.2(1) bar diameter 32 mm, at least 8 mm: met"})
        EXPECT_NE(tight.out.find(warning), std::string::npos) << warning << "\n" << tight.out;
    // The ratios are those of the model's numbers: warnings change no verdict.
    EXPECT_NE(tight.out.find(";passes;"), std::string::npos) << tight.out;
}

TEST(DesignDataCommand, RefusesWhatDoesNotGoTogetherOrRead) {
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* message;
    };
    const Case cases[] = {
        {designData({"--fck", "30"}), 2, "--class and --fck both give fck"},
        {designData({"--cover", "0,05"}), 2, "--cnom and --cover both give cover"},
        {designData({"--a0", "3,14"}), 2, "--bar-mm and --a0 both give a0"},
        {designData({"--fyd", "435"}), 2, "--class and --fyd both give fyd"},
        {{"--class", "C31/37", "--bar-mm", "20", "--link-mm", "8", "--cnom", "35"},
         2,
         "--class: must be a class of EN 1992-1-1 Table 3.1, C12/15 to C90/105, not 'C31/37'"},
        {{"--class", "C30/37", "--bar-mm", "20", "--link-mm", "25", "--cnom", "35"},
         2,
         "--link-mm: the link 25 mm must not be larger than the bar 20 mm"},
        {{"--class", "C30/37", "--bar-mm", "20", "--link-mm", "8", "--cnom", "-5"},
         2,
         "--cnom: must be a number of 0 or more, not '-5'"},
        {{"--class", "C30/37", "--bar-mm", "20", "--link-mm", "8"},
         2,
         "--cnom: give the nominal cover cnom or the exposure class"},
        {{"--class", "C30/37", "--bar-mm", "20", "--link-mm", "8", "--cnom", "300"},
         2,
         "--cnom: puts the bars outside the section: a = cnom + link + bar/2 = 0,318 m reaches "
         "D/2 = 0,25 m"},
        {{"--bar-mm", "20", "--link-mm", "8", "--cnom", "35"}, 2, "--class: must be given"},
        {designData({"--exposure", "XF1"}), 2, "--exposure: must be X0, XC1 to XC4"},
        {designData({"--structural-class", "S7"}), 2, "--structural-class: must be S1 to S6"},
        {designData({"--alpha-cc", "1,2"}), 2, "--alpha-cc: must be more than 0 and at most 1"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(with(with({"check"}, c.args), {"--load", "A;1;1"}));
        EXPECT_EQ(run.exitCode, c.exit) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    const ToolRun design = runTool(with({"design"}, designData({"--load", "A;1;1"})));
    EXPECT_EQ(design.exitCode, 2);
    EXPECT_NE(design.err.find("--bar-mm: design chooses the bar diameter"), std::string::npos)
        << design.err;
}

// A project's design data: read, named by their key when they do not read, and overridden
// field by field by the command line.
TEST(DesignDataCommand, ReadsAProjectsDesignData) {
    TempDir dir;
    const std::string project = dir.file("p.varnela");
    const std::string texts = R"({"format": "varnela-project", "version": 4,
 "section": {"diameter": "0,5", "cover": "0,053", "gamma_C": "1,4", "fck": "30", "fyd": "434,783",
             "Es": "200", "A0": "3,14159", "bars": "8"},
 "diagram": {"step_N": "1000", "step_M": "100", "NEd": "0", "MEd": "0"},
 "language": "en", "check": {"min_eccentricity": true, "show_on_diagram": false},
 "design": {"class": "C30/37", "annex": "pl", "bar": "BAR", "link": "8", "cnom": "35"},
 "loads": [{"name": "A", "NEd": "1500", "MEd": "150"}]})";
    writeFile(project, std::regex_replace(texts, std::regex("BAR"), "20"));
    const ToolRun ok = runTool({"check", "--project", project});
    ASSERT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_NE(ok.out.find("bars 8 x 20 mm, links 8 mm, cnom = 35 mm (given)"), std::string::npos)
        << ok.out;
    EXPECT_EQ(ok.out.find("Warning"), std::string::npos) << ok.out; // the numbers agree

    // A bar of 25 mm on the command line gives A0 and a of its own.
    const ToolRun over = runTool({"check", "--project", project, "--bar-mm", "25"});
    ASSERT_EQ(over.exitCode, 0) << over.err;
    EXPECT_NE(over.out.find("cover 0,0555 m"), std::string::npos) << over.out;

    // The project's model numbers typed over after Apply: said, and the model's are used.
    const ToolRun typed = runTool({"check", "--project", project, "--fck", "35"});
    ASSERT_EQ(typed.exitCode, 0) << typed.err;
    EXPECT_NE(typed.out.find("Warning: The model's numbers (fck) differ from the design data"),
              std::string::npos)
        << typed.out;

    writeFile(project, std::regex_replace(texts, std::regex("BAR"), "x"));
    const ToolRun bad = runTool({"check", "--project", project});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(lastLine(bad.err), project + ": design.bar: must be a number more than 0, not 'x'");
}

TEST(DesignDataCommand, DesignPassesOverArrangementsThatFailDetailing) {
    // 4 bars of 40 mm (50,27 cm2) would carry the case before 12 of 25 mm (58,90 cm2), but
    // need links of 10 mm.
    const std::vector<std::string> args{
        "design", "--class",         "C30/37", "--annex",    "pl",        "--link-mm",
        "8",      "--exposure",      "XC3",    "--diameter", "0,5",       "--bar-counts",
        "4:12",   "--bar-diameters", "25:40",  "--load",     "A;2000;350"};
    const ToolRun json = runTool(with(args, {"--format", "json"}));
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("\"choice\": {\"diameter\": 0.5, \"bars\": 12, \"bar_mm\": 25"),
              std::string::npos)
        << json.out;
    // The choice with its own cover, 35 + 8 + 12,5 mm, and the link spacing of 9.5.3(3).
    EXPECT_NE(json.out.find("\"a\": 0.0555, \"link_spacing_mm\": 400"), std::string::npos);
    EXPECT_NE(json.out.find("\"passed_over\": [{\"diameter\": 0.5, \"bars\": 4, \"bar_mm\": 40, "
                            "\"clause\": \"9.5.3(1)\", \"check\": \"link_diameter\", \"value\": 8, "
                            "\"limit\": 10}]"),
              std::string::npos)
        << json.out;
    const ToolRun text = runTool(args);
    EXPECT_NE(text.out.find("Passed over: 4 x 40 mm on D = 0,5 m: 9.5.3(1) link diameter 8 mm, "
                            "at least max(6 mm; bar/4) = 10 mm: not met"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("cover 0,0555 m"), std::string::npos);
}

} // namespace
} // namespace varnela::test
