/*
 * Appends one cell to a growing CSV row, scanning first so that plain text is copied whole.
 */
#include "csv_cells.h"

namespace varnela {

void appendCsvCell(std::string& out, std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

} // namespace varnela
