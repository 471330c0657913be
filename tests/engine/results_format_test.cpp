// The results file: 130 lines of M1, N1, M2, N2 with the decimal comma.
#include <gtest/gtest.h>

#include <string>

#include "results_format.h"

using namespace varnela;

TEST(ResultsLine, MatchesTheFileFormat) {
    // Fields after the first follow "; " and are right-aligned to eight characters. The nine
    // characters of -2345,100 are written whole, so the line grows.
    EXPECT_EQ(formatResultsLine(123.4567, -2345.1, 0.0, 10000.25),
              " 123,457; -2345,100;    0,000; 10000,250");
    EXPECT_EQ(formatResultsLine(0, 0, 0, 0), "   0,000;    0,000;    0,000;    0,000");
    // 9999.9994 rounds down and still fits eight characters, while 0.0005 rounds up to 0,001.
    EXPECT_EQ(formatResultsLine(-999.999, 9999.9994, -1000, 0.0005),
              "-999,999; 9999,999; -1000,000;    0,001");
}

TEST(ResultsFile, HasOneHundredThirtyCrLfLines) {
    tab_dlu zero{};
    const std::string text = formatResults(zero, zero, zero, zero);
    // Four fields of 8, three separators of 2 and CR LF make 40 bytes; 130 × 40 = 5200.
    ASSERT_EQ(text.size(), 5200u);
    for (int i = 0; i < 130; ++i)
        EXPECT_EQ(text.substr(static_cast<std::size_t>(i) * 40, 40),
                  "   0,000;    0,000;    0,000;    0,000\r\n");
}

TEST(ResultsFile, KeepsTheColumnOrderM1N1M2N2) {
    tab_dlu m1{}, n1{}, m2{}, n2{};
    // Distinct values in the last row expose swapped columns.
    m1[129] = 1;
    n1[129] = 2;
    m2[129] = 3;
    n2[129] = 4;
    const std::string text = formatResults(m1, n1, m2, n2);
    EXPECT_EQ(text.substr(129 * 40), "   1,000;    2,000;    3,000;    4,000\r\n");
}
