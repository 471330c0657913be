// The round trip of load cases through the writer the check window exports load tables with:
// written by formatLoadTable, read back by readLoadTable, the same cases (names, NEd, MEd and
// the four end moments), or a refusal the writer documents. Anything else aborts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "load_table.h"

namespace varnela::fuzz {

inline bool same(const std::optional<EndMoments>& a, const std::optional<EndMoments>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->yTop == b->yTop && a->yBottom == b->yBottom && a->zTop == b->zTop &&
                  a->zBottom == b->zBottom);
}

inline bool same(const LoadCase& a, const LoadCase& b) {
    return a.name == b.name && a.NEd == b.NEd && a.MEd == b.MEd && same(a.ends, b.ends);
}

// Whether the writer may refuse the case: a name holding a line end, or one so long that its
// line, quoted and with five numbers of at most 24 characters, could pass the reader's limit.
inline bool mayBeRefused(const LoadCase& c) {
    const std::size_t longest =
        c.name.size() + static_cast<std::size_t>(std::ranges::count(c.name, '"')) + 2 + 5 * 25;
    return c.name.find_first_of("\r\n") != std::string::npos || longest > kMaxTableLineBytes;
}

inline void checkLoadTableRoundTrip(const std::vector<LoadCase>& cases) {
    std::string written;
    try {
        written = formatLoadTable(cases);
    } catch (const EngineError&) {
        if (std::ranges::any_of(cases, mayBeRefused)) return;
        std::abort();
    }
    // What the writer wrote must read: a LoadTableError here escapes and fails the run.
    const std::vector<LoadCase> again = readLoadTable(written);
    if (again.size() != cases.size()) std::abort();
    for (std::size_t k = 0; k < cases.size(); ++k)
        if (!same(again[k], cases[k])) std::abort();
}

} // namespace varnela::fuzz
