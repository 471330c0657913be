/*
 * Turns a user's text into one that can stand inside a message line. echoedText walks the bytes
 * one character at a time, copying printable ones and passing the others to the two escape
 * helpers. Output is only appended, and the limit counts characters read, so escapes can make the
 * result longer than 40.
 */
#include "echoed_text.h"

#include "utf8_text.h"

namespace varnela {
namespace {

constexpr std::size_t kEchoedCharacters = 40;

// Takes one byte; those without a short form become two hex digits, so 27 gives "\x1b".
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

// A C1 or bidirectional control (formatControlAt) written as "\u202e"; nothing else.
bool appendEscapedControl(std::string& out, std::string_view sequence) {
    const unsigned point = formatControlAt(sequence, 0);
    if (!point) return false;
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    // Highest digit first: 0x202e gives 2, 0, 2, e.
    for (const int shift : {12, 8, 4, 0})
        out += kHex[(point >> shift) & 0xF];
    return true;
}

} // namespace

std::string echoedText(std::string_view text) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        // Tested only while text remains, so exactly 40 characters get no "…".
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
        // Takes at most three continuation bytes (10xxxxxx) after the first.
        while (length < 4 && i + length < text.size() &&
               (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        const std::string_view sequence = text.substr(i, length);
        if (isUtf8(sequence)) {
            if (!appendEscapedControl(out, sequence)) out += sequence;
            i += length;
        } else {
            // Only the first byte is consumed; the following ones are examined afresh.
            appendEscaped(out, c);
            ++i;
        }
    }
    return out;
}

} // namespace varnela
