// The column aligner of the readable reports: widths in characters, not bytes.
#include <gtest/gtest.h>

#include "text_table.h"

namespace varnela::cli {
namespace {

TEST(TextTable, ColumnsTakeTheWidthOfTheirWidestCellInCharacters) {
    // With true the last column is left-aligned as well, and its shorter cells get no trailing
    // spaces.
    TextTable table(true);
    table.add({"case", "NEd", "verdict"});
    table.add({"Słup ąę", "12,5", "passes"});
    table.add({"A", "-1000", "fails  <- governing"});
    // "Słup ąę" is 7 characters but 10 bytes; counting bytes would push the other rows three
    // spaces too far right.
    EXPECT_EQ(table.render(), "case       NEd  verdict\n"
                              "Słup ąę   12,5  passes\n"
                              "A        -1000  fails  <- governing\n");
    TextTable numbers; // only the first column left
    numbers.add({"", "layout 1"});
    numbers.add({"squash", "1,5"});
    EXPECT_EQ(numbers.render(), "        layout 1\n"
                                "squash       1,5\n");
}

TEST(TextTable, ACellWiderThanItsColumnIsWrittenWhole) {
    std::string out;
    // Two spaces pad four characters to six; by its 8 bytes the cell would get none.
    appendTextCell(out, "żółć", 6, true);
    appendTextCell(out, "7", 3, false);
    // No gap is added between cells, so an overlong one touches its neighbour.
    appendTextCell(out, "too wide", 3, false);
    EXPECT_EQ(out, "żółć    7too wide");
    EXPECT_EQ(displayWidth("żółć"), 4u);
}

} // namespace
} // namespace varnela::cli
