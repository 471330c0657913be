// Cells of the program's CSV tables (';' between cells, CR LF after a row), quoted as
// RFC 4180 does with the separator ';': a cell holding ';', '"', CR or LF is written between
// double quotes with each '"' doubled; any other cell is written as it is.
#pragma once

#include <string>
#include <string_view>

namespace varnela {

void appendCsvCell(std::string& out, std::string_view text);

inline std::string csvCell(std::string_view text) {
    std::string out;
    appendCsvCell(out, text);
    return out;
}

} // namespace varnela
