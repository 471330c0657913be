// Values beyond what the calculation can take, and texts that would garble a message: each is
// refused naming the option or key at fault, the command line with a usage error (2), a file
// with an error (1), in every format alike; nothing prints more digits than a double holds.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tool_process.h"

namespace varnela::test {
namespace {

// Takes args by value and appends to that copy, so a shared base list such as kDesign stays
// unchanged from one case to the next. The added options come last, and calls can be nested.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Sound base options, so that the option a case adds is the one refused. There is no --bar-mm: the
// check cases add their own, and the design run goes without. A case that repeats --class expects
// the message to quote the later value.
const std::vector<std::string> kDesign{"--class", "C30/37", "--link-mm", "8", "--cnom", "30"};

TEST(OutOfRange, TheCommandLineNamesTheOptionAtFault) {
    // The exit code is stored per case because not every bad option ends in 2. A value that reads
    // well but fails later in the calculation (--gamma-s 1e308, --mqp-ratio 1e308) ends in 1, and
    // its message starts at the option, without the program and command name.
    struct Case {
        std::vector<std::string> args;
        int exit;
        std::string message; // the last line of standard error
    };
    // This is 1e-401 written out in 403 characters, far below the smallest positive double (about
    // 4.9e-324). It would round to zero, yet the message must differ from the one for a plain 0,
    // and it must cut the long text short with an ellipsis.
    const std::string zeros = "0." + std::string(400, '0') + "1";
    // 1e-320 can still be held as a subnormal double, so some cases turn on what is derived from
    // it: 500/1e-320 = 5e322 overflows, as do the square of a 1e308 bar and 2·1e308 for the creep
    // ratio. U+202E would reverse the text after it and U+0085 is a control character, so the
    // messages must show both as visible escapes.
    const Case cases[] = {
        {with(kDesign, {"--bar-mm", "16", "--alpha-cc", "1e-320"}), 2,
         "varnela-nm check: --alpha-cc: '1e-320' lies beyond the range of numbers"},
        {with(kDesign, {"--bar-mm", "16", "--alpha-cc", zeros}), 2,
         "varnela-nm check: --alpha-cc: '0.00000000000000000000000000000000000000…' lies beyond "
         "the range of numbers"},
        {with(kDesign, {"--bar-mm", "16", "--alpha-cc", "0"}), 2,
         "varnela-nm check: --alpha-cc: must be more than 0 and at most 1, not '0'"},
        {with(kDesign, {"--bar-mm", "16", "--gamma-s", "1e-320"}), 2,
         "varnela-nm check: --gamma-s: '1e-320' is out of range: it gives fyd = fyk/gamma_s "
         "beyond the range of numbers"},
        {with(kDesign, {"--bar-mm", "16", "--gamma-c", "1e-320"}), 2,
         "varnela-nm check: --gamma-c: '1e-320' is out of range: it gives gamma_C = "
         "gamma_c/alpha_cc beyond the range of numbers"},
        {with(kDesign, {"--bar-mm", "1e308"}), 2,
         "varnela-nm check: --bar-mm: '1e308' is out of range: it gives A0 = pi d^2/4 beyond the "
         "range of numbers"},
        // fyd = 500/1e308 reads, but no section has a region about the origin with it.
        {with(kDesign, {"--bar-mm", "16", "--gamma-s", "1e308"}), 1,
         "--gamma-s: Layout 1: The origin lies outside the interaction region: the ratios have no "
         "meaning"},
        {with(kDesign, {"--bar-mm", "16", "--class", "C30/37\u202e"}), 2,
         "varnela-nm check: --class: must be a class of EN 1992-1-1 Table 3.1, C12/15 to C90/105, "
         "not 'C30/37\\u202e'"},
        {with(kDesign, {"--bar-mm", "16", "--class", "C30/37\u0085"}), 2,
         "varnela-nm check: --class: must be a class of EN 1992-1-1 Table 3.1, C12/15 to C90/105, "
         "not 'C30/37\\u0085'"},
        {{"--fyk", "500"}, 2, "varnela-nm check: --class: must be given"},
        {{"--l0", "5", "--phi-inf", "2", "--mqp-ratio", "1e308"},
         1,
         "--mqp-ratio: the effective creep ratio inf lies beyond the range of numbers"},
        {{"--unbraced", "--length", "7", "--k1", "1e308", "--k2", "1e308"},
         2,
         "varnela-nm check: --length, --k1, --k2: l0 = l max(...) of l = 7 m, k1 = 1e+308 and k2 "
         "= 1e+308 lies beyond the range of numbers (EN 1992-1-1 (5.16))"},
        {{"--unbraced", "--length", "7", "--k1", "1e308", "--k2", "1e308", "--fire", "R60"},
         2,
         "varnela-nm check: --length, --k1, --k2: l0 = l max(...) of l = 7 m, k1 = 1e+308 and k2 "
         "= 1e+308 lies beyond the range of numbers (EN 1992-1-1 (5.16))"},
    };
    for (const Case& c : cases) {
        // The load is sound and the same for each case, so the outcome depends on the options that
        // follow it.
        const ToolRun run = runTool(with({"check", "--load", "A;1000;50"}, c.args));
        EXPECT_EQ(run.exitCode, c.exit) << c.message;
        // The whole last line is compared, so a change of wording, prefix or escaping in the
        // program has to be made in the table too.
        EXPECT_EQ(lastLine(run.err), c.message);
    }
    // design reads its options by the same rules.
    const ToolRun design =
        runTool(with({"design", "--load", "A;1000;50"}, with(kDesign, {"--gamma-s", "1e-320"})));
    EXPECT_EQ(design.exitCode, 2);
    EXPECT_EQ(lastLine(design.err), "varnela-nm design: --gamma-s: '1e-320' is out of range: it "
                                    "gives fyd = fyk/gamma_s beyond the range of numbers");
}

// Template for project(). EXTRA stands directly before "loads", so its text must bring its own
// trailing comma; LOAD follows the MEd value, so its text must start with one. The upper-case
// marks do not clash with the keys "version" and "loads", because the match is case-sensitive.
const char* const kProject = R"({"format": "varnela-project", "version": VERSION,
 "section": {"diameter": "0,5", "cover": "0,053", "gamma_C": "1,4", "fck": "30",
             "fyd": "434,783", "Es": "200", "A0": "3,14159", "bars": "8"},
 "diagram": {"step_N": "1000", "step_M": "100", "NEd": "0", "MEd": "0"},
 "language": "en", "check": {"min_eccentricity": true, "show_on_diagram": false},
 EXTRA"loads": [{"name": "A", "NEd": "1500", "MEd": "150"LOAD}]})";

// The marks are filled in one after another, so a text put in for EXTRA must not itself contain
// LOAD. The texts are regex replacement formats, in which a $ would have a special meaning. The
// version goes in unquoted, as a JSON number.
std::string project(const std::string& version, const std::string& extra,
                    const std::string& load = "") {
    std::string text = std::regex_replace(kProject, std::regex("VERSION"), version);
    text = std::regex_replace(text, std::regex("EXTRA"), extra);
    return std::regex_replace(text, std::regex("LOAD"), load);
}

// Gives a complete "design" entry with the trailing comma that EXTRA needs. A non-empty text for
// more must start with a comma, as in , "gamma_s": "1e-320".
std::string designData(const std::string& more) {
    return R"("design": {"class": "C30/37", "bar": "20", "link": "8", "cnom": "35")" + more + "}, ";
}

TEST(OutOfRange, AProjectIsRefusedNamingTheKeyInEveryFormat) {
    TempDir dir;
    const std::string file = dir.file("p.varnela");
    // Each pair holds the bytes of the file and the message expected after its path. The NUL is
    // built with std::string(1, '\0') because a literal "\0" would convert to an empty string. The
    // three bytes e2 80 ae are one character, U+202E, and must be reported as one at column 1.
    const std::pair<std::string, std::string> cases[] = {
        {project("4", designData(R"(, "gamma_s": "1e-320")")),
         "design.gamma_s: '1e-320' is out of range: it gives fyd = fyk/gamma_s beyond the range "
         "of numbers"},
        {project("4", designData(R"(, "gamma_c": "1e-320")")),
         "design.gamma_c: '1e-320' is out of range: it gives gamma_C = gamma_c/alpha_cc beyond the "
         "range of numbers"},
        {project("4",
                 R"("design": {"class": "C30/37", "bar": "1e308", "link": "8", "cnom": "35"}, )"),
         "design.bar: '1e308' is out of range: it gives A0 = pi d^2/4 beyond the range of numbers"},
        {project("4", "\"design\": {\"class\": \"C30/37\xe2\x80\xae\", \"bar\": \"20\", "
                      "\"link\": \"8\", \"cnom\": \"35\"}, "),
         "design.class: must be a class of EN 1992-1-1 Table 3.1, C12/15 to C90/105, not "
         "'C30/37\\u202e'"},
        {std::string("\x01") + project("4", ""),
         "not a JSON file: line 1, column 1: unexpected character '\\x01'"},
        {std::string(1, '\0') + project("4", ""),
         "not a JSON file: line 1, column 1: unexpected character '\\x00'"},
        {std::string("\xe2\x80\xae") + project("4", ""),
         "not a JSON file: line 1, column 1: unexpected character '\\u202e'"},
        // A key of a later version in an older file: read without it, a required R90 would go.
        {project("3", R"("fire": {"required": "R90", "l0_fi": "3"}, )"),
         "made by a newer version of the program (fire needs project version 4, the file says "
         "3)"},
        {project("2", designData("")),
         "made by a newer version of the program (design needs project version 4, the file says "
         "2)"},
        {project("1", R"("title": "S-1", )"),
         "made by a newer version of the program (title needs project version 2, the file says "
         "1)"},
        {project("1", "", R"(, "My_top": "10")"),
         "made by a newer version of the program (loads[0].My_top needs project version 2, the "
         "file says 1)"},
    };
    for (const auto& [bytes, message] : cases)
        for (const char* format : {"text", "csv", "json"}) {
            writeFile(file, bytes);
            const ToolRun run = runTool({"check", "--project", file, "--format", format});
            EXPECT_EQ(run.exitCode, 1) << message;
            EXPECT_EQ(lastLine(run.err), file + ": " + message) << format;
            // Nothing may reach standard output, so a reader of the csv or json never gets part of
            // a report from a refused project.
            EXPECT_TRUE(run.out.empty()) << run.out;
        }
    // The same keys in the version that gives them meaning are read.
    writeFile(file,
              std::regex_replace(
                  project("4", R"("title": "S-1", "fire": {"required": "R30", "l0_fi": "3"}, )"),
                  std::regex("\"MEd\": \"150\""),
                  R"("My_top": "150", "My_bottom": "150", "Mz_top": "0", "Mz_bottom": "0")"));
    // The replacement above matches just the load, since the diagram's MEd is "0". Only standard
    // error and the fire line are checked, so it does not matter here whether the column passes.
    const ToolRun read = runTool({"check", "--project", file});
    EXPECT_TRUE(read.err.empty()) << read.err;
    EXPECT_NE(read.out.find("Fire (EN 1992-1-2, 5.3.2, method A): R30 required"), std::string::npos)
        << read.out;
}

// A double holds 17 significant digits: a figure beyond 10^17 is not written with zeros past
// them in any format.
TEST(OutOfRange, NoFigureHasMoreDigitsThanADoubleHolds) {
    // By nominal stiffness the moment grows without bound as NEd nears the buckling load. This NEd
    // is given to 17 digits to land so close that a figure of about 3.8e17 results; rounding it
    // could lose the case.
    const std::vector<std::string> args{"check",
                                        "--method",
                                        "stiffness",
                                        "--l0",
                                        "10",
                                        "--bars",
                                        "8",
                                        "--a0",
                                        "3,14",
                                        "--load",
                                        "L;1558.0405893237887;30"};
    // Both formats write a decimal comma, so one expected text serves the two; json writes a
    // point.
    for (const char* format : {"text", "csv"}) {
        const ToolRun run = runTool(with(args, {"--format", format}));
        // Neither a usage error (2) nor a file error (1): the report is still printed, and the
        // checks below read it.
        EXPECT_EQ(run.exitCode, 3) << run.err;
        EXPECT_NE(run.out.find("3,8309827359861536e+17"), std::string::npos) << run.out;
        // Written out in full, the figure would be 383098273598615360, which is 18 digits in a row
        // with a padded zero at the end. In exponent form the longest run is the 16 digits after
        // the comma.
        EXPECT_FALSE(std::regex_search(run.out, std::regex("[0-9]{18}"))) << run.out;
    }
}

} // namespace
} // namespace varnela::test
