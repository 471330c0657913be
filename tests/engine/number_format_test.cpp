// Diagram label texts, fixed and shortest figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "number_format.h"

using namespace varnela;

TEST(GeneralFormat, WritesLabelsLikeTheDiagram) {
    struct Case {
        long double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0L, "0"},
        {6000.0L, "6000"},
        {-1000.0L, "-1000"},
        {2.5L, "2,5"},
        {1 * static_cast<long double>(0.1f), "0,100000001490116"},
        {2 * static_cast<long double>(0.1f), "0,200000002980232"},
        {3 * static_cast<long double>(0.1f), "0,300000004470348"},
        {0.75L, "0,75"},
        {0.0001L, "0,0001"},
        {123456789012345.0L, "123456789012345"},
        {-0.25L, "-0,25"},
        {1e15L, "1E15"},
        {-2.5e-5L, "-2,5E-5"},
        {1234.5e20L, "1,2345E23"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatGeneral(c.value), c.text);
}

namespace varnela::test {
namespace {

// Ratios are rounded up to thousandths; beyond 1e15 they keep at most 17 digits.
TEST(RatioFormat, RoundsUpAndStaysShortForHugeRatios) {
    const struct {
        double eta;
        const char* text;
    } cases[] = {{0.85, "0,850"},
                 {1.0001, "1,001"},
                 {999999999999.9, "999999999999,900"},
                 {1e15, "1e+15"},
                 {1.5e20, "1,5e+20"},
                 {1e300, "1e+300"},
                 {1.7976931348623157e308, "1,7976931348623157e+308"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatRatio(c.eta), c.text) << c.eta;
}

// Moments and forces keep their decimals up to 1e15; beyond, at most 17 digits, so that a
// runaway second-order moment never prints some 300 digits.
TEST(FixedFormat, KeepsDecimalsThenStaysShort) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{1250.5, 1, "1250,5"},
                 {-0.0001, 2, "0,00"},
                 {999999999999999.9, 2, "999999999999999,88"},
                 {1e15, 2, "1e+15"},
                 {-2.5e306, 2, "-2,5e+306"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.decimals), c.text) << c.value;
}

// The fixed decimals equal printf's "%.*f" of the exact binary value, ties to even, for
// random values of every scale and the ties and carries that test the rounding; their widths
// are measured without making them.
TEST(FixedFormat, EqualsPrintfOfTheExactValue) {
    auto printfFixed = [](double value, int decimals) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value); // the "C" locale in tests
        std::string text = buffer;
        std::replace(text.begin(), text.end(), '.', ',');
        if (text.find_first_not_of("-0,") == std::string::npos && text[0] == '-') text.erase(0, 1);
        return text;
    };
    std::vector<double> values = {0.125,
                                  0.375,
                                  2.5,
                                  3.5,
                                  -0.5,
                                  0.0005,
                                  9.9995,
                                  99.995,
                                  0.045,
                                  1.005,
                                  2.675,
                                  -0.0,
                                  999999999999999.9,
                                  1e-320,
                                  5e-324,
                                  0.00005,
                                  0.5,
                                  1.5,
                                  999999999999999.5,
                                  4503599627370497.0 / 8};
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-8, 14);
    for (int k = 0; k < 50000; ++k)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (const double v : values)
        for (int decimals = 0; decimals <= 6; ++decimals) {
            ASSERT_EQ(formatFixed(v, decimals), printfFixed(v, decimals)) << v << " " << decimals;
            ASSERT_EQ(fixedWidth(v, decimals), formatFixed(v, decimals).size()) << v;
        }
}

// The fewest digits that read back, with the decimal comma: those of std::to_chars, for loads
// as typed (up to four decimals, where the quick way for up to three ends), integers that the
// exponent form writes shorter, and values of every scale.
TEST(ShortestFormat, EqualsToCharsOfTheValue) {
    auto toChars = [](double value) {
        char buffer[64];
        std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
        std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.001,
                                  0.0005,
                                  0.00099999,
                                  0.05,
                                  0.5,
                                  1.5,
                                  -113.7,
                                  9000,
                                  1e6,
                                  1.2e6,
                                  1e11,
                                  1.2e11,
                                  1.23e11,
                                  1e12,
                                  1e12 - 0.001,
                                  999999999999.999,
                                  1e-320,
                                  1e300,
                                  0.1 + 0.2,
                                  2569,
                                  4503599627370496.0,
                                  1e15};
    std::mt19937_64 random(20261219);
    std::uniform_int_distribution<long long> digits(-999999999999999, 999999999999999);
    std::uniform_int_distribution<int> scale(0, 16), decimals(0, 4);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-8, 14);
    for (int k = 0; k < 200000; ++k) {
        // A number of up to four decimals, at any scale, as a text reads it.
        const long long whole =
            digits(random) / static_cast<long long>(std::pow(10.0, scale(random)));
        values.push_back(static_cast<double>(whole) / std::pow(10.0, decimals(random)));
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    }
    // Integers with trailing zeros, written in the exponent form from some length on.
    for (const double leading : {1.0, 12.0, 123.0, 1234567.0})
        for (double power = 1; power <= 1e12; power *= 10)
            values.push_back(-leading * power);
    for (const double v : values)
        ASSERT_EQ(formatShortest(v), toChars(v)) << v;
    EXPECT_EQ(formatShortest(-113.7, '.'), "-113.7");
}

} // namespace
} // namespace varnela::test
