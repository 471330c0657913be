// Reading number texts with the decimal comma.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale.h>
#include <random>
#include <string>

#include "engine_error.h"
#include "error_message.h"
#include "number_text.h"

using namespace varnela;

namespace {

// The expected value is long double, written with L literals, because the test compares exactly:
// 2.02 rounded to double first would differ from the extended value.
struct FloatCase {
    const char* text;
    long double value;
};

class ValidFloatText : public testing::TestWithParam<FloatCase> {};

TEST_P(ValidFloatText, ParsesToTheNearestExtended) {
    const auto& c = GetParam();
    const auto v = tryParseFloatText(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
}

// Spaces on either side are accepted, and digits may be absent on one side of the comma. 1E400 is
// beyond double but within the extended range, while 1E-5000 underflows to zero and still counts
// as valid. The comparison cannot tell -0 from 0, since they are equal.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ValidFloatText,
    testing::Values(FloatCase{"0,5", 0.5L}, FloatCase{"  0,5  ", 0.5L}, FloatCase{"5E-1", 0.5L},
                    FloatCase{"5e-1", 0.5L}, FloatCase{"-0,5", -0.5L}, FloatCase{"+2,02", 2.02L},
                    FloatCase{"2,02", 2.02L}, FloatCase{"35", 35.0L}, FloatCase{"0,05", 0.05L},
                    FloatCase{"1,4", 1.4L}, FloatCase{",5", 0.5L}, FloatCase{"5,", 5.0L},
                    FloatCase{"1E+3", 1000.0L}, FloatCase{"0", 0.0L}, FloatCase{"-0", -0.0L},
                    FloatCase{"1E400", 1e400L}, FloatCase{"1E-5000", 0.0L}));

class InvalidFloatText : public testing::TestWithParam<const char*> {};

TEST_P(InvalidFloatText, IsRejectedWithTheTextAsTyped) {
    const std::string text = GetParam();
    EXPECT_FALSE(tryParseFloatText(text).has_value()) << text;
    EXPECT_EQ(test::messageOf([&] { parseFloatText(text); }),
              "'" + text + "' is not a valid floating point value");
}

// A point is rejected even as a thousands separator, and a tab is not skipped as a space is. A
// text too large for the extended range, 1e5000, has no value, unlike one too small.
INSTANTIATE_TEST_SUITE_P(Grammar, InvalidFloatText,
                         testing::Values("0.5", "", " ", "abc", "1,000,5", "1 000", "1,5x", ",",
                                         "E5", "1E", "1E+", "--1", "+-1", "1e5000", "0,5\t",
                                         "1.000,5", "nan", "inf", "0x10"));

TEST(NumberText, IgnoresTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because later setlocale calls may overwrite the string that the pointer refers to.
    const std::string saved = old ? old : "C";
    // A locale whose decimal separator is a point or a comma must not change the reading.
    for (const char* loc : {"de_DE.UTF-8", "pl_PL.UTF-8", "C.UTF-8"}) {
        // A locale that is not installed yields null and leaves the current one in force, so it is
        // skipped.
        if (!std::setlocale(LC_NUMERIC, loc)) continue;
        EXPECT_EQ(*tryParseFloatText("0,5"), 0.5L) << loc;
        EXPECT_FALSE(tryParseFloatText("0.5").has_value()) << loc;
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberText, VeryLongTextsParse) {
    // The 500 threes fall short of 1/3 by about 3E-501, far less than half a unit in the last
    // place, so both round to the same extended value.
    const std::string digits = "0," + std::string(500, '3');
    EXPECT_EQ(*tryParseFloatText(digits), 1.0L / 3.0L);
}

TEST(IntegerText, AcceptsDecimalIntegers) {
    EXPECT_EQ(parseIntegerText("4"), 4);
    EXPECT_EQ(parseIntegerText("12"), 12);
    EXPECT_EQ(parseIntegerText(" -7"), -7);
    EXPECT_EQ(parseIntegerText("+2147483647"), 2147483647);
    EXPECT_EQ(parseIntegerText("-2147483648"), -2147483647 - 1);
}

// Unlike the floating point reading, a trailing space is an error here.
TEST(IntegerText, RejectsOthersWithDoubledApostrophes) {
    for (const std::string text : {"", "4,0", "4 ", "x", "2147483648", "1E1", "-"}) {
        EXPECT_EQ(test::messageOf([&] { parseIntegerText(text); }),
                  "''" + text + "'' is not a valid integer value");
    }
}

} // namespace

namespace {

// Short texts are read without the C library; they must give its correctly rounded values.
TEST(NumberText, ShortTextsMatchTheLibrary) {
    std::mt19937_64 random(17);
    std::uniform_int_distribution<int> digitCount(1, 18), digit(0, 9), commaAt(0, 18),
        exponent(-40, 40), coin(0, 1);
    for (int k = 0; k < 200000; ++k) {
        std::string text, cForm;
        if (coin(random)) {
            text += '-';
            cForm += '-';
        }
        const int count = digitCount(random), comma = commaAt(random);
        for (int d = 0; d < count; ++d) {
            // The comma goes in only before a digit: with count 3, comma 0 gives ",ddd", comma 1
            // gives "d,dd", and comma 3 or more leaves an integer.
            if (d == comma) {
                text += ',';
                cForm += '.';
            }
            const char c = static_cast<char>('0' + digit(random));
            text += c;
            cForm += c;
        }
        if (coin(random)) {
            const std::string e = "E" + std::to_string(exponent(random));
            text += e;
            cForm += e;
        }
        // The C locale is passed explicitly so that strtold_l reads the point in cForm whatever
        // the process locale is.
        locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
        const long double expected = strtold_l(cForm.c_str(), nullptr, c);
        freelocale(c);
        const auto got = tryParseFloatText(text);
        ASSERT_TRUE(got.has_value()) << text;
        ASSERT_EQ(*got, expected) << text;
        // Equality accepts 0 for -0, so the sign of texts such as "-0,00" needs its own check.
        ASSERT_EQ(std::signbit(*got), std::signbit(expected)) << text;
    }
}

} // namespace
