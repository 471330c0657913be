// varnela-nm batch: many columns from one table, rows in input order, the same bytes for any
// number of threads, bad lines stopping the run or reported in their rows.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <sstream>

#include "design_check.h"
#include "section_state.h"
#include "tool_process.h"

namespace varnela::test {
namespace {

const char* const kTable = "column;diameter;cover;gamma_C;fck;fyd;Es;A0;bars;NEd;MEd\r\n"
                           "S1;0,5;0,05;1,4;35;435;200;2,02;4;1000;100\r\n"
                           "# second column, tab separated\r\n"
                           "S2\t0,6\t0,05\t1,4\t30\t435\t200\t3,14\t8\t6000\t50\r\n"
                           "\r\n"
                           "S1;0,5;0,05;1,4;35;435;200;2,02;4;2000.5;-250\r\n";

// Rates one case by calling the engine directly, as the reference for what the tool prints. Cover,
// gamma_C, fyd and Es are fixed to the values in kTable, so a table row with others could not be
// compared through this helper.
LoadRating rate(const char* diameter, const char* fck, const char* a0, const char* bars, double NEd,
                double MEd) {
    SectionState s;
    s.Oblicz(diameter, "0,05", "1,4", fck, "435", "200", a0, "0", "0", bars);
    return SectionCheck(s).rate(NEd, MEd);
}

// Collects the values of a member in order of appearance, from the rows and the column summaries
// alike. The pattern includes the key's opening quote, so "line" does not match inside
// "governing_line". String values keep their quotes, and the key goes into the pattern unescaped.
std::vector<std::string> valuesOf(const std::string& json, const std::string& key) {
    std::vector<std::string> values;
    const std::regex member("\"" + key + "\": (null|true|false|[-0-9.e+]+|\"[^\"]*\")");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), member);
         it != std::sregex_iterator(); ++it)
        values.push_back((*it)[1]);
    return values;
}

TEST(BatchCommand, RowsInInputOrderWithTheEngineRatingsThenOneRowPerColumn) {
    TempDir dir;
    writeFile(dir.file("in.txt"), kTable);
    const ToolRun r = runTool({"batch", dir.file("in.txt"), "--format", "json"});
    EXPECT_EQ(r.exitCode, 3); // S2 fails
    EXPECT_TRUE(r.err.empty());
    EXPECT_EQ(r.out.rfind("{\"rows\": [", 0), 0u);
    EXPECT_EQ(valuesOf(r.out, "line"), (std::vector<std::string>{"2", "4", "6"}));
    // Same order as the cases in the table, so index k here is also row k of the output.
    const std::vector<LoadRating> expected{rate("0,5", "35", "2,02", "4", 1000, 100),
                                           rate("0,6", "30", "3,14", "8", 6000, 50),
                                           rate("0,5", "35", "2,02", "4", 2000.5, -250)};
    const auto eta = valuesOf(r.out, "eta");
    const auto pass = valuesOf(r.out, "pass");
    ASSERT_EQ(eta.size(), 5u); // three rows, two columns
    // The first three values belong to the rows; 3 and 4 belong to the summaries of S1 and S2.
    // Equality is exact, so the JSON must print enough digits for each eta to read back as the
    // same double.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(std::stod(eta[k]), expected[k].eta) << k;
        EXPECT_EQ(pass[k], expected[k].pass ? "true" : "false") << k;
    }
    // Columns in order of first appearance, each with its governing line.
    EXPECT_EQ(valuesOf(r.out, "column"),
              (std::vector<std::string>{"\"S1\"", "\"S2\"", "\"S1\"", "\"S1\"", "\"S2\""}));
    EXPECT_EQ(valuesOf(r.out, "governing_line"), (std::vector<std::string>{"6", "4"}));
    EXPECT_EQ(std::stod(eta[3]), expected[2].eta);
    EXPECT_EQ(pass[3], "true");
    EXPECT_EQ(pass[4], "false");
    // The moment is echoed with its sign, while the one used for the rating is its magnitude: -250
    // becomes 250.
    EXPECT_NE(r.out.find("\"NEd\": 2000.5, \"MEd\": -250, \"MEd_used\": 250,"), std::string::npos);
}

TEST(BatchCommand, CsvAndTextFromStandardInput) {
    ToolConditions in;
    in.input = kTable;
    const ToolRun csv = runTool({"batch", "-", "--format", "csv"}, in);
    EXPECT_EQ(csv.exitCode, 3);
    EXPECT_EQ(csv.out.rfind("line;column;NEd;MEd;MEd_used;eta_ray_1;", 0), 0u);
    // CSV writes decimal commas whatever the input used: 2000.5 comes out as 2000,5.
    EXPECT_NE(csv.out.find("\r\n6;S1;2000,5;-250;250;0,"), std::string::npos);
    // One empty line parts the rows from the column summaries, which have a header of their own.
    EXPECT_NE(csv.out.find("\r\n\r\ncolumn;governing_line;eta;verdict\r\nS1;6;0,"),
              std::string::npos);
    EXPECT_NE(csv.out.find("\r\nS2;4;1,0"), std::string::npos);

    const ToolRun text = runTool({"batch", "-"}, in);
    EXPECT_EQ(text.exitCode, 3);
    EXPECT_NE(text.out.find("      4  S2"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("fails\n"), std::string::npos);
}

// A table of many sections, repeated and interleaved, with bad lines among them: the output
// is the same bytes whatever the number of threads.
TEST(BatchCommand, TheSameBytesForAnyNumberOfThreads) {
    // A fixed seed, so that a failure can be repeated with the same table.
    std::mt19937 random(5);
    std::string table;
    for (int k = 0; k < 3000; ++k) {
        // The section number alone sets the name and all the section data, so rows sharing a name
        // share a section. Section 7, for example, has diameter 0,7, fck 32, A0 3,5 and 8 bars;
        // only the loads are random.
        const int section = static_cast<int>(random() % 40);
        table += "C" + std::to_string(section) + ";0," + std::to_string(4 + section % 4) +
                 ";0,05;1,4;" + std::to_string(25 + section) + ";435;200;" +
                 std::to_string(1 + section % 5) + ",5;" + std::to_string(4 + 2 * (section % 5)) +
                 ";" + std::to_string(static_cast<int>(random() % 5000) - 500) + ";" +
                 std::to_string(static_cast<int>(random() % 400) - 200) + "\n";
        // Adds four bad lines, after k = 0, 997, 1994 and 2991, whose NEd is not a number. They
        // need --keep-going below, or the run would stop without rows to compare.
        if (k % 997 == 0) table += "bad;0,5;0,05;1,4;35;435;200;2,02;4;x;1\n";
    }
    TempDir dir;
    writeFile(dir.file("in.txt"), table);
    std::string first;
    for (const char* threads : {"1", "2", "5"}) {
        const ToolRun r = runTool(
            {"batch", dir.file("in.txt"), "--format", "csv", "--keep-going", "-j", threads});
        EXPECT_EQ(r.exitCode, 1); // the bad lines
        // The single-threaded run comes first and is the reference for the others.
        if (first.empty())
            first = r.out;
        else
            EXPECT_EQ(r.out, first) << threads << " threads";
    }
    // Empty outputs would leave nothing compared above; this makes sure that the rows were really
    // written.
    EXPECT_GT(first.size(), 3000u * 100);
}

// Thousands of columns, each coming back after all the others: one row per column in the
// order they first appear, each with its governing line among both of its lines.
TEST(BatchCommand, ManyColumnsComingBackKeepOneSummaryEach) {
    constexpr int kColumns = 3000;
    std::string table;
    for (const int NEd : {1000, 2000}) // the second line of each column has the larger eta
        for (int k = 0; k < kColumns; ++k)
            table += "K" + std::to_string(k) + ";0,5;0,05;1,4;35;435;200;2,02;8;" +
                     std::to_string(NEd + k % 7) + ";50\n";
    TempDir dir;
    writeFile(dir.file("in.txt"), table);
    const ToolRun r = runTool({"batch", dir.file("in.txt"), "--format", "csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::size_t start = r.out.find("column;governing_line;eta;verdict\r\n");
    ASSERT_NE(start, std::string::npos);
    std::istringstream columns(r.out.substr(start));
    std::string row;
    std::getline(columns, row);
    for (int k = 0; k < kColumns; ++k) {
        ASSERT_TRUE(std::getline(columns, row)) << k;
        EXPECT_EQ(row.substr(0, row.find(';', row.find(';') + 1)),
                  "K" + std::to_string(k) + ";" + std::to_string(kColumns + k + 1))
            << row;
    }
    // Nothing may follow the last column, so no column is summarised twice.
    EXPECT_FALSE(std::getline(columns, row));
}

TEST(BatchCommand, ABadLineStopsTheRunBeforeAnythingIsWritten) {
    TempDir dir;
    writeFile(dir.file("in.txt"), std::string(kTable) +
                                      "S3;0,5;0,05;1,4;35;435;200;2,02;4;1000\n"
                                      "S4;0.5m;0,05;1,4;35;435;200;2,02;4;1000;10\n");
    writeFile(dir.file("out.txt"), "kept");
    const ToolRun r = runTool({"batch", dir.file("in.txt"), "-o", dir.file("out.txt")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(lastLine(r.err),
              dir.file("in.txt") +
                  ":7: expected 11 fields "
                  "(column;diameter;cover;gamma_C;fck;fyd;Es;A0;bars;NEd;MEd) or 18 "
                  "(...;bars;l0y;l0z;phi_ef;braced;NEd;My,top;My,bottom;Mz,top;Mz,bottom), "
                  "found 10");
    EXPECT_EQ(readFile(dir.file("out.txt")), "kept");
    EXPECT_TRUE(r.out.empty());

    // Going on: each bad line's row says what is wrong; its column fails.
    const ToolRun going = runTool({"batch", dir.file("in.txt"), "--keep-going", "--format", "csv"});
    // S2 still fails its check in this run, but a bad line outranks that: the status is 1, not 3.
    EXPECT_EQ(going.exitCode, 1);
    // The row keeps the columns of the header: NEd .. governing_layout empty, then the verdict.
    const std::string empty(11, ';');
    // An error text holding ';' is one quoted cell; a section's error names its field.
    EXPECT_NE(going.out.find("\r\n7;S3;" + empty + "\"error: expected 11 fields (column;"),
              std::string::npos);
    EXPECT_NE(going.out.find("\r\n8;S4;" + empty +
                             "error: diameter: '0.5m' is not a valid floating point value"),
              std::string::npos);
    // A column whose only line is bad has no governing line and no eta; its verdict points to the
    // line instead.
    EXPECT_NE(going.out.find("\r\nS4;;;error on line 8\r\n"), std::string::npos);
    EXPECT_NE(going.out.find("\r\n2;S1;1000;100;"), std::string::npos);
}

TEST(BatchCommand, ErrorsAndUsage) {
    TempDir dir;
    writeFile(dir.file("empty.txt"), "column;diameter;cover;gamma_C;fck;fyd;Es;A0;bars;NEd;MEd\n");
    writeFile(dir.file("bars.txt"), "S;0,5;0,05;1,4;35;435;200;2,02;5;1;1\n");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    // The last two cases name a table that would itself end in status 1; getting 2 shows that a
    // wrong option is refused ahead of the table's own fault.
    const Case cases[] = {
        {{dir.file("missing.txt")}, 1, dir.file("missing.txt") + ": No such file or directory"},
        {{dir.file("empty.txt")}, 1, dir.file("empty.txt") + ": no load cases"},
        {{dir.file("bars.txt")}, 1, dir.file("bars.txt") + ":1: bars must be 4, 6, 8, 10 or 12"},
        {{}, 2, "usage: varnela-nm batch"},
        {{dir.file("bars.txt"), "-j", "0"}, 2, "usage: varnela-nm batch"},
        {{dir.file("bars.txt"), "--format", "xml"}, 2, "usage: varnela-nm batch"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"batch"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    // Help that was asked for goes to standard output with status 0, unlike the usage printed
    // after an error.
    const ToolRun help = runTool({"batch", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("column;diameter;cover;gamma_C;fck;fyd;Es;A0;bars;NEd;MEd"),
              std::string::npos);
}

} // namespace
} // namespace varnela::test
