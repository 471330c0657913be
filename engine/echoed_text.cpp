#include "echoed_text.h"

#include "utf8_text.h"

namespace varnela {
namespace {

constexpr std::size_t kEchoedCharacters = 40;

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

// A C1 control (U+0080 to U+009F) or a bidirectional control (U+202A to U+202E, U+2066 to
// U+2069), which a terminal or a message box would act on, written as "\u202e"; nothing else.
bool appendEscapedControl(std::string& out, std::string_view sequence) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned>(sequence[k]) & 0xFFu; };
    unsigned point = 0;
    if (sequence.size() == 2 && byte(0) == 0xC2 && byte(1) <= 0x9F)
        point = byte(1);
    else if (sequence.size() == 3 && byte(0) == 0xE2)
        point = 0x2000u + ((byte(1) & 0x3Fu) << 6) + (byte(2) & 0x3Fu);
    if (!(point >= 0x80 && point <= 0x9F) && !(point >= 0x202A && point <= 0x202E) &&
        !(point >= 0x2066 && point <= 0x2069))
        return false;
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (const int shift : {12, 8, 4, 0})
        out += kHex[(point >> shift) & 0xF];
    return true;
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
            if (!appendEscapedControl(out, sequence)) out += sequence;
            i += length;
        } else {
            appendEscaped(out, c);
            ++i;
        }
    }
    return out;
}

} // namespace varnela
