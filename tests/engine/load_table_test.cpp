// Reading load tables pasted from a spreadsheet, and writing them back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "load_table.h"
#include "name_rule.h"

namespace varnela {
// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the namespace
// of LoadCase; the vectors compared below are then printed case by case through it when they
// differ.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << "{'" << c.name << "', " << c.NEd << ", " << c.MEd;
    // Only a case that has end moments shows them, so a failure tells a three-field case from a
    // six-field one whose four moments are 0.
    if (c.ends)
        *os << ", ends " << c.ends->yTop << ' ' << c.ends->yBottom << ' ' << c.ends->zTop << ' '
            << c.ends->zBottom;
    *os << "}";
}
} // namespace varnela

using namespace varnela;

namespace {

// A row expects either cases or an error. The members with defaults come last, so a row that reads
// well can stop after its cases.
struct ReadCase {
    const char* name;
    std::string text;
    std::vector<LoadCase> cases; // expected when error is empty
    // Counted from 1; 0 stands for an error of the whole text, such as "no load cases". It is
    // compared only when the reader throws.
    std::size_t line = 0;
    std::string error = {};
};

TEST(LoadTable, Reading) {
    // Literals are split after an escape such as \xA0 because a hex escape takes in every hex
    // digit that follows, here the 000. The UTF-16 row passes its length, 6, since its first zero
    // byte would otherwise end the text. In the 64 KiB row 2 + 65531 + 3 bytes make 65536 without
    // the CR LF, so the line end does not count towards the limit. The longer line has 65533 + 4 =
    // 65537 bytes; its name is too long as well, but the line's length is what must be reported.
    const ReadCase cases[] = {
        {"semicolons, decimal comma",
         "A;1250,5;-80\nB;-300;12,25\n",
         {{"A", 1250.5, -80}, {"B", -300, 12.25}}},
        {"tabs and a decimal point", "A\t1250.5\t80\n", {{"A", 1250.5, 80}}},
        {"header, comments, blank lines, CR LF",
         "\xEF\xBB\xBFNazwa;NEd [kN];MEd [kNm]\r\n# combination 1\r\n\r\n  \t\r\n"
         " LC 1 ; 1,5E3 ; 2e-1 \r\n",
         {{"LC 1", 1500, 0.2}}},
        {"no header, last line without a line end", "X;0;0", {{"X", 0, 0}}},
        {"empty names are numbered by their case", "A;1;2\n;3;4\n", {{"A", 1, 2}, {"LC2", 3, 4}}},
        {"trailing empty fields", "A;1;2;;\t\n", {{"A", 1, 2}}},
        {"a spreadsheet's empty rows before the header and between cases",
         ";;\r\nNazwa;NEd;MEd;;\r\nA;1;2;;\r\n ; ;\t\r\n;;;;;\r\nB;3;4\r\n",
         {{"A", 1, 2}, {"B", 3, 4}}},
        {"a trailing empty field is not a missing number",
         "A;1;;\n",
         {},
         1,
         "the MEd field is empty"},
        {"quoted names",
         "\"Nazwa\";NEd;MEd\n\"LC 1\";1;2\n \"a;b\tc\" ;3;4;;\n\"say \"\"hi\"\"\"\t5\t6\n\"\";7;8\n"
         "\"\"\"\";9;10\n\"e\";1;2;3;4;5\nx\"y;1;2\n",
         {{"LC 1", 1, 2},
          {"a;b\tc", 3, 4},
          {"say \"hi\"", 5, 6},
          {"LC4", 7, 8},
          {"\"", 9, 10},
          {"e", 1, 0, EndMoments{2, 3, 4, 5}},
          {"x\"y", 1, 2}}},
        {"a quoted name not closed",
         "A;1;2\n\"LC 1;1;2\n",
         {},
         2,
         "the name's closing quote is missing"},
        {"text after a quoted name",
         "\"LC\" 1;1;2\n",
         {},
         1,
         "'1' follows the name's closing quote"},
        {"a quoted name alone",
         "\"LC 1\"\n",
         {},
         1,
         "expected 3 fields (name;NEd;MEd) or 6 (name;NEd;My,top;My,bottom;Mz,top;Mz,bottom), "
         "found 1"},
        {"a header only on the first line",
         "Name;NEd;MEd\nName;NEd;MEd\n",
         {},
         2,
         "'NEd' is not a number (NEd)"},
        {"two fields",
         "A;1;2\nB;3\n",
         {},
         2,
         "expected 3 fields (name;NEd;MEd) or 6 (name;NEd;My,top;My,bottom;Mz,top;Mz,bottom), "
         "found 2"},
        {"four fields",
         "A;1;2;3\n",
         {},
         1,
         "expected 3 fields (name;NEd;MEd) or 6 (name;NEd;My,top;My,bottom;Mz,top;Mz,bottom), "
         "found 4"},
        {"end moments in two planes beside a moment",
         "Name;NEd;My,top;My,bottom;Mz,top;Mz,bottom\nA;1500;60;-30,5;0;12\nB;900;40\n",
         {{"A", 1500, 0, EndMoments{60, -30.5, 0, 12}}, {"B", 900, 40}}},
        {"a six-field line with a bad end moment",
         "A;1;2;3;x;5\n",
         {},
         1,
         "'x' is not a number (Mz,top)"},
        {"two decimal commas", "A;1,2,3;4\n", {}, 1, "'1,2,3' is not a number (NEd)"},
        {"comma and point together", "A;1;1.000,5\n", {}, 1, "'1.000,5' is not a number (MEd)"},
        {"a first line with one bad number is no header",
         "A;x;5\n",
         {},
         1,
         "'x' is not a number (NEd)"},
        {"empty number", "A;1;2\r\nB;;2\r\n", {}, 2, "the NEd field is empty"},
        {"beyond the double range",
         "A;1E400;0\n",
         {},
         1,
         "'1E400' lies beyond the range of numbers (NEd)"},
        {"a first line with number-like fields is a case, not a header",
         "LC1;9 000;1 200\nLC2;500;80\n",
         {{"LC1", 9000, 1200}, {"LC2", 500, 80}}},
        {"a first line that is a bad case is an error",
         "LC1;-5x;1\n",
         {},
         1,
         "'-5x' is not a number (NEd)"},
        {"header texts", "Name;NEd [kN];A0\nX;1;2\n", {{"X", 1, 2}}},
        {"digit groups: space, U+00A0, U+202F",
         "A;1 200,5;-9\xC2\xA0"
         "000\nB;1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567.25;+12 345e3\n",
         {{"A", 1200.5, -9000}, {"B", 1234567.25, 12345e3}}},
        {"groups of three digits only", "A;1 20;0\n", {}, 1, "'1 20' is not a number (NEd)"},
        {"no group in the fraction", "A;1,200 5;0\n", {}, 1, "'1,200 5' is not a number (NEd)"},
        {"a first group of four digits",
         "A;1000 000;0\n",
         {},
         1,
         "'1000 000' is not a number (NEd)"},
        {"beyond the extended range",
         "A;0;-1e5000\n",
         {},
         1,
         "'-1e5000' lies beyond the range of numbers (MEd)"},
        {"a bad field echoed short",
         "A;" + std::string(45, '9') + "x;0\n",
         {},
         1,
         "'" + std::string(40, '9') + "…' is not a number (NEd)"},
        {"not UTF-8",
         "A;1;2\nL\xFF"
         "C;1000;100\n",
         {},
         2,
         "the text is not UTF-8"},
        {"UTF-16", std::string("\xFF\xFEN\0;\0", 6), {}, 1, "UTF-16 is not read; save as UTF-8"},
        {"a line of 64 KiB", "n;" + std::string(65536 - 5, '0') + "1;2\r\n", {{"n", 1, 2}}},
        {"a name of 1000 characters",
         std::string(1000, 'n') + ";1;2\n",
         {{std::string(1000, 'n'), 1, 2}}},
        {"a longer name",
         "A;1;2\n" + std::string(1001, 'n') + ";1;2\n",
         {},
         2,
         "the name holds more than 1000 characters"},
        {"a longer line",
         "A;1;2\n" + std::string(65537 - 4, 'n') + ";1;2\n",
         {},
         2,
         "the line is longer than 64 KiB"},
        {"empty text", "", {}, 0, "no load cases"},
        {"only a header and comments", "Nazwa;NEd;MEd\n# none\n\n", {}, 0, "no load cases"},
    };
    for (const ReadCase& c : cases) {
        try {
            const std::vector<LoadCase> read = readLoadTable(c.text);
            // Reached only when nothing was thrown, so a row that expects an error fails here and
            // the loop goes on to the next row.
            EXPECT_TRUE(c.error.empty()) << c.name << ": no error";
            EXPECT_EQ(read, c.cases) << c.name;
        } catch (const LoadTableError& e) {
            // A row that should read well has an empty error, so an unexpected LoadTableError
            // fails here and shows its message.
            EXPECT_EQ(e.what(), c.error) << c.name;
            EXPECT_EQ(e.line(), c.line) << c.name;
        }
    }
}

TEST(LoadTable, OneCaseFromACommandLine) {
    EXPECT_EQ(readLoadCase("G+Q;2500;-120,5"), (LoadCase{"G+Q", 2500, -120.5}));
    // The second argument is the number that an empty name takes: 7 gives LC7.
    EXPECT_EQ(readLoadCase(";1;2", 7).name, "LC7");
    // As a table this text would be two cases; a single case must refuse the second line.
    EXPECT_THROW(readLoadCase("A;1;2\nB;3;4"), LoadTableError);
    EXPECT_THROW(readLoadCase("NAME;NEd;MEd"), LoadTableError); // no header here
}

TEST(LoadTable, WritingReadsBackTheSameCases) {
    // The values test that no digit is lost: 0.30000000000000004 needs 17 significant digits to
    // come back as the same double, and the second case lies near the largest double. The name in
    // the last case is not ASCII.
    const std::vector<LoadCase> cases = {
        {"G+Q", 1250.5, -80},
        {"tiny and huge", 1e-300, -1.7976931348623157e308},
        {"thirds", 1.0 / 3.0, -2.0 / 3.0},
        {"zero", -0.0, 0.1},
        {"", 4, 5},
        {"Ła ść", 0.30000000000000004, 123456789.125},
    };
    const std::string text = formatLoadTable(cases);
    EXPECT_TRUE(text.starts_with("Nazwa;NEd [kN];MEd [kNm]\r\nG+Q;1250,5;-80\r\n")) << text;
    std::vector<LoadCase> back = readLoadTable(text);
    // Stops the test on a lost or added case, since the loop indexes both vectors up to
    // cases.size().
    ASSERT_EQ(back.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The empty name is written empty and numbered by the reader from its place, the fifth
        // case.
        EXPECT_EQ(back[i].name, cases[i].name.empty() ? "LC5" : cases[i].name);
        // -0.0 == 0.0 holds, so the equality below would not notice a lost sign on zero.
        EXPECT_EQ(std::signbit(back[i].NEd), std::signbit(cases[i].NEd));
        EXPECT_EQ(back[i].NEd, cases[i].NEd);
        EXPECT_EQ(back[i].MEd, cases[i].MEd);
    }
    // Names that would not read back as they stand are quoted; a line end cannot be written.
    const std::vector<LoadCase> quoted = {{"a;b", 1, 2},  {"a\tb", 1, 2}, {"#x", 1, 2},
                                          {" x", 1, 2},   {"x ", 1, 2},   {"\"q\" x", 1, 2},
                                          {"x\"y", 1, 2}, {" ", 1, 2}};
    const std::string quotedText = formatLoadTable(quoted);
    // The line ends on both sides in the search text pin the match to a whole line.
    EXPECT_NE(quotedText.find("\r\n\"a;b\";1;2\r\n"), std::string::npos) << quotedText;
    // A name that begins with a quote is wrapped and its quotes doubled, so "q" x becomes """q""
    // x". In x"y the quote is not first, and the name stays bare.
    EXPECT_NE(quotedText.find("\r\n\"\"\"q\"\" x\";1;2\r\nx\"y;1;2\r\n"), std::string::npos)
        << quotedText;
    EXPECT_EQ(readLoadTable(quotedText), quoted);
    for (const char* bad : {"a\nb", "a\rb"})
        EXPECT_THROW(formatLoadTable({{bad, 1, 2}}), EngineError) << bad;
    // End moments in two planes: the six-field header, each case in its own form.
    const std::vector<LoadCase> ends = {{"A", 1500, 0, EndMoments{60, -30.5, 0, 1.0 / 3.0}},
                                        {"B", 900, 40}};
    // One case with end moments is enough for the six-field header, while B keeps its three fields
    // and must read back without end moments.
    const std::string endsText = formatLoadTable(ends);
    EXPECT_TRUE(endsText.starts_with("Nazwa;NEd [kN];My,top [kNm];My,bottom [kNm];Mz,top [kNm];"
                                     "Mz,bottom [kNm]\r\nA;1500;60;-30,5;0;0,3333"))
        << endsText;
    EXPECT_EQ(readLoadTable(endsText), ends);
    // Infinity has no form the reader takes, so writing it has to fail.
    EXPECT_THROW(formatLoadTable({{"x", std::numeric_limits<double>::infinity(), 2}}), EngineError);
}

TEST(LoadTable, WritingNoLineTheReaderRefuses) {
    // A case not read from a table may make a line longer than the limit, its numbers in
    // their written form (".5" is "0,5"), its name with the quotes it needs: it is refused,
    // not written.
    EXPECT_THROW(formatLoadTable({{std::string(kMaxTableLineBytes - 6, 'a'), .5, .5}}),
                 EngineError);
    // Without quotes the line would hold 1 + (limit - 5) + 4 bytes, exactly the limit. The leading
    // blank calls for two quotes, which take it over.
    const std::string spaced = " " + std::string(kMaxTableLineBytes - 5, 'a');
    EXPECT_THROW(formatLoadTable({{spaced, 1, 2}}), EngineError);
    // The longest name a reader takes, every character needing its quote, is written and
    // reads back.
    const std::vector<LoadCase> longest = {{std::string(kMaxNameCharacters, '"'), 1, 2}};
    // Written, the name takes twice kMaxNameCharacters plus 2 bytes, so the reader has to count
    // its characters after the quotes are undone.
    EXPECT_EQ(readLoadTable(formatLoadTable(longest)), longest);
}

} // namespace
