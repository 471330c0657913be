/*
 * Encoding checks made directly on the bytes. firstNonUtf8Byte walks from sequence to sequence,
 * the lead byte fixing the length and the range of the second byte. formatControlAt decodes only
 * the two- and three-byte forms its controls can take and does not verify continuation bytes, so
 * its answer is meaningful for text already known to be UTF-8.
 */
#include "utf8_text.h"

namespace varnela {

std::size_t firstNonUtf8Byte(std::string_view text) noexcept {
    const std::size_t n = text.size();
    // Past the end this gives 0, which is no continuation byte, so a sequence cut short fails
    // without a length test of its own.
    const auto byte = [&](std::size_t i) {
        return i < n ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const auto continuation = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    for (std::size_t i = 0; i < n;) {
        const unsigned b0 = byte(i);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = continuation(i + 1) ? 2 : 0;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            const unsigned b1 = byte(i + 1);
            // E0 80 to E0 9F would encode values below U+0800; ED A0 onwards would be the
            // surrogates from U+D800.
            const bool overlongOrSurrogate = (b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 > 0x9F);
            length = !overlongOrSurrogate && continuation(i + 1) && continuation(i + 2) ? 3 : 0;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            const unsigned b1 = byte(i + 1);
            const bool outOfRange = (b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 > 0x8F);
            length =
                !outOfRange && continuation(i + 1) && continuation(i + 2) && continuation(i + 3)
                    ? 4
                    : 0;
        }
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}

bool startsWithUtf16Mark(std::string_view text) noexcept {
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

unsigned formatControlAt(std::string_view text, std::size_t at) noexcept {
    if (at + 1 >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto next = static_cast<unsigned char>(text[at + 1]);
    if (lead == 0xC2 && next >= 0x80 && next <= 0x9F) return next;
    if (lead != 0xE2 || at + 2 >= text.size()) return 0;
    const auto last = static_cast<unsigned char>(text[at + 2]);
    // The lead E2 contributes 0x2000: E2 80 AE gives 0x2000 + 0 + 0x2E = U+202E.
    const unsigned point = 0x2000u + ((next & 0x3Fu) << 6) + (last & 0x3Fu);
    return isBidirectionalControl(point) ? point : 0;
}

} // namespace varnela
