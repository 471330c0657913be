// What the check window's summary says of the cases it could not rate: "2 cases not rated:
// LC7 (line 7: not a number), line 9: Layout 1: The origin lies…". Line = the case's row of
// the table from 1; the reason is cut short at a word.
#pragma once

#include <QString>

#include <cstddef>
#include <vector>

#include "check_model.h"
#include "language.h"
#include "unt_language.h"

namespace varnela {

// The cases listed by name before "…".
inline constexpr std::size_t kUnratedCasesListed = 3;
// The longest reason shown, in characters, before it is cut at a word and given "…".
inline constexpr int kUnratedReasonLength = 40;

// The caption of "<n> cases not rated" in the language's plural form for n: Polish 1
// przypadek, 2-4 (not 12-14) przypadki, else przypadków; English 1 case, else cases.
CaptionPair unratedCountForm(std::size_t count, TOznacz_Jezyk jezyk);

// A reason cut to at most kUnratedReasonLength characters and "…", at a word where one ends
// in its second half.
QString shortReason(const QString& reason);

// The text for the cases (as typed) and their results; empty when every case was rated or
// left blank.
QString unratedCasesText(const std::vector<ProjectLoad>& cases,
                         const std::vector<CaseResult>& results, TOznacz_Jezyk jezyk);

} // namespace varnela
