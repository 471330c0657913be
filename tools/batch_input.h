// Reading a batch table piece by piece: one line per column and load case,
// COLUMN;DIAMETER;COVER;GAMMA_C;FCK;FYD;ES;A0;BARS;NED;MED with the section texts as typed in
// the window, or with the column data and the end moments in two planes,
// ...;BARS;L0Y;L0Z;PHI_EF;BRACED;NED;MY_TOP;MY_BOTTOM;MZ_TOP;MZ_BOTTOM (BRACED 1 or 0), ';' or TAB
// between fields, an optional header line, '#' comments and blank lines ignored, LF or CR LF line
// ends. The text must be UTF-8, a line at most 64 KiB long, and no field may hold a control
// character. Digit groups ("9 000") are read in NEd and MEd only: the section texts are read as the
// window reads them, a decimal point taken for its comma, so a line gives what the window gives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "member_moments.h"
#include "section_texts.h"
#include "table_reader.h"

namespace varnela::cli {

struct BatchLine {
    std::size_t line = 0; // 1-based line of the input
    std::string column;
    std::string sectionKey; // the eight section texts, each after its length ("3:0,5"): equal
                            // keys share one calculation
    double NEd = 0, MEd = 0;
    std::optional<MemberData> member; // an 18-field line's column data (its c is the run's)
    std::optional<EndMoments> ends;   // and its end moments, kNm
    std::string error;                // what is wrong with the line, empty when nothing
};

// The section texts of a key, as views into it, by Input (NEd and MEd "0": a batch line's
// load is read as a load table reads it, into BatchLine::NEd and MEd).
std::array<std::string_view, kInputCount> sectionTextsOf(std::string_view sectionKey);

// The lines of a piece with a case (comments and blank lines skipped), each read on its own.
std::vector<BatchLine> readBatchPiece(const TablePiece& piece);

// A header line of a batch table: 11 or 18 fields, none after the column like a number.
bool isBatchHeaderLine(std::string_view line);

} // namespace varnela::cli
