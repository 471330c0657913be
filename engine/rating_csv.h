// The spreadsheet columns of a rated load case (';' and the decimal comma, every digit): one
// writer for the command-line reports and the window's export of results.
#pragma once

#include <string>
#include <string_view>

#include "design_check.h"

namespace varnela {

// MEd used, per layout eta_ray, MRd and eta_n, then eta, the governing layout and the
// verdict.
inline constexpr std::string_view kRatingCsvHeader =
    "MEd_used;eta_ray_1;MRd_1;eta_n_1;eta_ray_2;MRd_2;eta_n_2;eta;governing_layout;verdict";
// The columns of a case that has no rating: empty up to the verdict.
inline constexpr std::string_view kUnratedCsvCells = ";;;;;;;;;";

// "passes", "fails", or "fails: NEd outside the axial capacity of the section".
std::string_view verdictText(const LoadRating& rating);

// The columns of kRatingCsvHeader, the verdict given (a cell, quoted where it needs it).
void appendRatingCsv(std::string& out, const LoadRating& rating, std::string_view verdict);
inline void appendRatingCsv(std::string& out, const LoadRating& rating) {
    appendRatingCsv(out, rating, verdictText(rating));
}

} // namespace varnela
