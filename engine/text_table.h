// Columns of plain text aligned with spaces, for the readable reports of check, batch and
// design. Widths count characters, not bytes: names may hold Polish letters (UTF-8).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varnela {

// The characters of a UTF-8 text (the bytes that do not continue a character).
std::size_t displayWidth(std::string_view text);

// Appends text padded with spaces to width characters: after it (left-aligned) or before it.
// A text wider than width is appended whole.
void appendTextCell(std::string& out, std::string_view text, std::size_t width, bool left);

// A table whose columns take the width of their widest cell, two spaces apart: the first
// column left-aligned, the others right-aligned except the last when lastLeft; no spaces at
// the end of a line.
class TextTable {
  public:
    explicit TextTable(bool lastLeft = false) : lastLeft_(lastLeft) {}
    void add(std::vector<std::string> row);
    std::string render() const;

  private:
    bool lastLeft_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<std::size_t> widths_;
};

} // namespace varnela
