/*
 * Tries every column at its natural width first; when that overflows, starts from the smallest
 * allowed widths and hands out the leftover room in rounds.
 */
#include "table_columns.h"

#include <algorithm>

namespace varnela::report {

std::optional<std::vector<double>> fitColumns(const std::vector<TableColumn>& columns, double gap,
                                              double room) {
    std::vector<double> widths;
    // With no columns the unsigned size minus one would wrap round to a huge gap count, hence the
    // max.
    double used = gap * static_cast<double>(std::max<std::size_t>(columns.size(), 1) - 1);
    for (const TableColumn& c : columns)
        used += c.natural;
    if (used <= room) {
        for (const TableColumn& c : columns)
            widths.push_back(c.natural);
        return widths;
    }
    double spare = room - gap * static_cast<double>(columns.size() - 1);
    for (const TableColumn& c : columns) {
        widths.push_back(c.wraps ? std::min(c.natural, c.narrowest) : c.natural);
        spare -= widths.back();
    }
    if (spare < 0) return std::nullopt;
    // Each round either spends the spare room or brings a column to its natural width.
    while (spare > 1e-9) {
        std::vector<std::size_t> open;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c].wraps && widths[c] < columns[c].natural) open.push_back(c);
        if (open.empty()) break;
        // With 30 spare and two columns short by 5 and 40, the first round adds 5 and 15, and the
        // second adds the last 10 to the second column.
        const double share = spare / static_cast<double>(open.size());
        for (const std::size_t c : open) {
            const double add = std::min(share, columns[c].natural - widths[c]);
            widths[c] += add;
            spare -= add;
        }
    }
    return widths;
}

} // namespace varnela::report
