#include "name_rule.h"

#include <cstdio>

#include "echoed_text.h"

namespace varnela {

std::size_t characterCount(std::string_view text) noexcept {
    std::size_t count = 0;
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
        if ((c < 0x20 && c != '\t') || c == 0x7f)
            return "a control character (" + echoedText(name.substr(i, 1)) + ")";
        if (i + 1 >= name.size()) break;
        const auto next = static_cast<unsigned char>(name[i + 1]);
        unsigned code = 0;
        if (c == 0xC2 && next >= 0x80 && next <= 0x9F) // C1: U+0080 to U+009F
            code = next;
        else if (c == 0xE2 && i + 2 < name.size()) {
            const auto last = static_cast<unsigned char>(name[i + 2]);
            const unsigned point = 0x2000u + ((next & 0x3Fu) << 6) + (last & 0x3Fu);
            if ((point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069)) {
                char text[16];
                std::snprintf(text, sizeof text, "U+%04X", point);
                return "a bidirectional control (" + std::string(text) + ")";
            }
        }
        if (code) {
            char text[16];
            std::snprintf(text, sizeof text, "U+%04X", code);
            return "a control character (" + std::string(text) + ")";
        }
    }
    return std::nullopt;
}

} // namespace varnela
