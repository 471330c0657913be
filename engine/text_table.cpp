/*
 * Rows are kept as they come while add() tracks the widest cell of each column, so padding waits
 * for render(), which uses the widths of all rows added so far.
 */
#include "text_table.h"

#include <algorithm>
#include <utility>

namespace varnela {

std::size_t displayWidth(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void appendTextCell(std::string& out, std::string_view text, std::size_t width, bool left) {
    const std::size_t length = displayWidth(text);
    const std::size_t pad = length < width ? width - length : 0;
    if (!left) out.append(pad, ' ');
    out += text;
    if (left) out.append(pad, ' ');
}

void TextTable::add(std::vector<std::string> row) {
    // Rows may differ in length: a longer one adds columns starting at width 0, a shorter one
    // leaves the later columns alone.
    widths_.resize(std::max(widths_.size(), row.size()));
    for (std::size_t c = 0; c < row.size(); ++c)
        widths_[c] = std::max(widths_[c], displayWidth(row[c]));
    rows_.push_back(std::move(row));
}

std::string TextTable::render() const {
    std::string out;
    for (const auto& row : rows_) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) line += "  ";
            // Measured against the table's columns, not the row's: in a three-column table a
            // two-cell row's last cell stays right-aligned.
            const bool left = c == 0 || (lastLeft_ && c + 1 == widths_.size());
            appendTextCell(line, row[c], widths_[c], left);
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + '\n';
    }
    return out;
}

} // namespace varnela
