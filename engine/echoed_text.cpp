#include "echoed_text.h"

#include <cstdio>

#include "utf8_text.h"

namespace varnela {
namespace {

constexpr std::size_t kEchoedCharacters = 40;

// The code point of one whole UTF-8 sequence.
unsigned codePoint(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    unsigned point = sequence.size() == 1   ? lead
                     : sequence.size() == 2 ? lead & 0x1Fu
                     : sequence.size() == 3 ? lead & 0x0Fu
                                            : lead & 0x07u;
    for (std::size_t k = 1; k < sequence.size(); ++k)
        point = (point << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3Fu);
    return point;
}

void appendEscaped(std::string& out, unsigned char c) {
    switch (c) {
    case '\r':
        out += "\\r";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

} // namespace

std::string echoedText(std::string_view text) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        if (characters == kEchoedCharacters) return out + "…";
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            appendEscaped(out, c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // One whole UTF-8 sequence, or a stray byte written as an escape.
        std::size_t length = 1;
        while (length < 4 && i + length < text.size() &&
               (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        const std::string_view sequence = text.substr(i, length);
        if (isUtf8(sequence)) {
            // C1 controls and the bidirectional controls would reach a terminal as commands or
            // turn the message's line around: written as their code points.
            const unsigned point = codePoint(sequence);
            if ((point >= 0x80 && point <= 0x9F) || (point >= 0x202A && point <= 0x202E) ||
                (point >= 0x2066 && point <= 0x2069)) {
                char escape[16];
                std::snprintf(escape, sizeof escape, "\\u%04x", point);
                out += escape;
            } else {
                out += sequence;
            }
            i += length;
        } else {
            appendEscaped(out, c);
            ++i;
        }
    }
    return out;
}

} // namespace varnela
