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

// The member columns of a case with member effects: the end moments it gives, and per plane
// lambda, lambda_lim and whether it is slender, M2 per plane and the plane of the
// imperfection.
inline constexpr std::string_view kMemberCsvHeader =
    "My_top;My_bottom;Mz_top;Mz_bottom;lambda_y;lambda_lim_y;slender_y;lambda_z;lambda_lim_z;"
    "slender_z;M2_y;M2_z;imperfection_plane;";
// The four end-moment cells of kMemberCsvHeader (empty for a case that gives MEd).
void appendEndMomentsCsv(std::string& out, const LoadCase& load);
// The cells after them, up to the imperfection plane.
void appendMemberCsv(std::string& out, const MemberMoments& member);

// The columns of every step of the member moments, after the governing case, in a run whose
// column data were worked out or whose method was chosen (MemberInputs::any): the method, the
// l0y, l0z [m] and phi_ef used, then per plane the steps of memberSteps (member_steps.h) with the
// plane's suffix ("ei_y" ... "e2_z"). Each piece begins with its ';'.
std::string memberStepsCsvHeader(SecondOrderMethod method);
void appendMemberStepsCsv(std::string& out, const MemberMoments& member);
// The empty cells of a case without them.
std::string memberStepsCsvEmpty(SecondOrderMethod method);

// "passes", "fails", or "fails: NEd outside the axial capacity of the section".
std::string_view verdictText(const LoadRating& rating);

// The columns of kRatingCsvHeader, the verdict given (a cell, quoted where it needs it).
void appendRatingCsv(std::string& out, const LoadRating& rating, std::string_view verdict);
inline void appendRatingCsv(std::string& out, const LoadRating& rating) {
    appendRatingCsv(out, rating, verdictText(rating));
}

} // namespace varnela
