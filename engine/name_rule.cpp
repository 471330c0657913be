/*
 * Measures a UTF-8 name and reports the first reason to refuse it: length is tested before
 * content, then the bytes are scanned from the left until one offends.
 */
#include "name_rule.h"

#include <cstdio>

#include "echoed_text.h"
#include "utf8_text.h"

namespace varnela {

std::size_t characterCount(std::string_view text) noexcept {
    std::size_t count = 0;
    // Bytes of the form 10xxxxxx continue a character and add nothing, so "é" (C3 A9) counts as 1.
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

bool longerThanAName(std::string_view text) noexcept {
    return characterCount(text) > kMaxNameCharacters;
}

std::optional<std::string> forbiddenInName(std::string_view name) {
    if (longerThanAName(name))
        return "more than " + std::to_string(kMaxNameCharacters) + " characters";
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // TAB passes, and bytes from 0x80 up are left to formatControlAt, since they belong to
        // longer sequences.
        if ((c < 0x20 && c != '\t') || c == 0x7f)
            return "a control character (" + echoedText(name.substr(i, 1)) + ")";
        if (const unsigned point = formatControlAt(name, i)) {
            char text[16];
            std::snprintf(text, sizeof text, "U+%04X", point);
            return std::string(isBidirectionalControl(point) ? "a bidirectional control ("
                                                             : "a control character (") +
                   text + ")";
        }
    }
    return std::nullopt;
}

} // namespace varnela
