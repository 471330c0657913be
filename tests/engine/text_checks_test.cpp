// The checks every reader shares: UTF-8 text, echoed fields, CSV cells, the spinner's bar
// count and the field a calculation's text error is about.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "bar_count.h"
#include "csv_cells.h"
#include "echoed_text.h"
#include "section_text_errors.h"
#include "utf8_text.h"

namespace varnela {
namespace {

TEST(TextChecks, Utf8) {
    for (const char* good : {"", "LC1", "Łódź ąę", "\xE2\x80\xAF", "\xF0\x9F\x98\x80"})
        EXPECT_TRUE(isUtf8(good)) << good;
    const struct {
        std::string text;
        std::size_t first;
    } bad[] = {{"L\xFF"
                "C",
                1},
               {"ab\xC3", 2},
               {"\xC0\xAF", 0},
               {"x\xED\xA0\x80", 1},
               {"\xF4\x90\x80\x80", 0},
               {"\xE2\x80", 0},
               {"ok\x80", 2}};
    for (const auto& b : bad)
        EXPECT_EQ(firstNonUtf8Byte(b.text), b.first) << b.text;
    EXPECT_TRUE(startsWithUtf16Mark("\xFF\xFEL"));
    EXPECT_TRUE(startsWithUtf16Mark("\xFE\xFF"));
    EXPECT_FALSE(startsWithUtf16Mark("\xEF\xBB\xBFL"));
}

TEST(TextChecks, EchoedTextIsShortAndShowsControlCharacters) {
    EXPECT_EQ(echoedText("0.6"), "0.6");
    EXPECT_EQ(echoedText("a\rb\x1b[2J\t\n"), "a\\rb\\x1b[2J\\t\\n");
    EXPECT_EQ(echoedText(std::string(40, 'x')), std::string(40, 'x'));
    EXPECT_EQ(echoedText(std::string(41, 'x')), std::string(40, 'x') + "…");
    // Characters, not bytes; a stray byte is shown, not passed on.
    std::string polish, twenty;
    for (int k = 0; k < 30; ++k)
        polish += "ą";
    for (int k = 0; k < 20; ++k)
        twenty += "ą";
    EXPECT_EQ(echoedText(std::string(20, 'x') + polish), std::string(20, 'x') + twenty + "…");
    EXPECT_EQ(echoedText("L\xFF"
                         "C"),
              "L\\xffC");
    // Controls beyond ASCII that a terminal acts on or that turn the line around.
    EXPECT_EQ(echoedText("J-1\xE2\x80\xAE"
                         "ab\xC2\x85\xE2\x81\xA9\xE2\x80\x94"),
              "J-1\\u202eab\\u0085\\u2069\xE2\x80\x94");
}

TEST(TextChecks, CsvCellsQuotedOnlyWhenTheyMustBe) {
    const std::pair<const char*, const char*> cells[] = {{"LC 1", "LC 1"},
                                                         {"", ""},
                                                         {"a;b", "\"a;b\""},
                                                         {"say \"hi\"", "\"say \"\"hi\"\"\""},
                                                         {"two\r\nlines", "\"two\r\nlines\""},
                                                         {"tab\tok,5", "tab\tok,5"}};
    for (const auto& [text, cell] : cells)
        EXPECT_EQ(csvCell(text), cell) << text;
}

TEST(TextChecks, TheSpinnersBarCount) {
    for (const char* four : {"4", "04", " 4", "+4", "004"})
        EXPECT_EQ(spinnerBarCount(four), 4) << four;
    EXPECT_EQ(spinnerBarCount("12"), 12);
    for (const char* bad : {"", "5", "2", "14", "-4", "4 ", "4,0", "abc", "4x"})
        EXPECT_FALSE(spinnerBarCount(bad)) << bad;
    // The list of offered counts and the rule agree.
    for (int n = -20; n <= 40; ++n)
        EXPECT_EQ(isOfferedBarCount(n), std::ranges::count(kOfferedBarCounts, n) == 1) << n;
    EXPECT_FALSE(isOfferedBarCount(std::int64_t{4} + (std::int64_t{1} << 32)));
}

TEST(TextChecks, TheFieldOfACalculationsTextError) {
    SectionTexts t = SectionTexts::start();
    t[Input::fck] = "3O";
    t[Input::bars] = "x";
    EXPECT_EQ(inputOfTextError(t, "'3O' is not a valid floating point value"), Input::fck);
    // Another error, or the message of a text the calculation does not reach first.
    EXPECT_FALSE(inputOfTextError(t, "Floating point overflow"));
    EXPECT_FALSE(inputOfTextError(t, "''x'' is not a valid integer value"));
    t[Input::fck] = "35";
    EXPECT_EQ(inputOfTextError(t, "''x'' is not a valid integer value"), Input::bars);
    t[Input::cover] = std::string(50, '7') + "x";
    EXPECT_EQ(shortTextError(t, Input::cover),
              "'" + std::string(40, '7') + "…' is not a valid floating point value");
    EXPECT_EQ(sectionFieldName(Input::gammaC), "gamma_C");
}

} // namespace
} // namespace varnela
