// The widths of a table's columns on a line of given width: each as wide as its widest cell
// when they all fit, else the columns of text narrowed (their texts then wrap) to share what
// the figures' columns leave.
#pragma once

#include <optional>
#include <vector>

namespace varnela::report {

struct TableColumn {
    double natural = 0;   // its widest cell on one line
    bool wraps = false;   // a text that may take more lines
    double narrowest = 0; // a wrapping column never narrower than this (nor than natural)
};

// Every column at its natural width when they fit in `room` with `gap` between neighbours;
// else the wrapping ones from their narrowest up, the room left shared evenly among those
// still below their natural width. Nothing when the figures' columns and the narrowest texts
// leave no room.
std::optional<std::vector<double>> fitColumns(const std::vector<TableColumn>& columns, double gap,
                                              double room);

} // namespace varnela::report
