#include "number_text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

#include "engine_error.h"

namespace varnela {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips leading spaces and reads an optional sign; true for a minus.
bool readLeadingSign(std::string_view t, std::size_t& i) {
    while (i < t.size() && t[i] == ' ')
        ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) return t[i++] == '-';
    return false;
}

// The "C" locale, so that strtold reads a point whatever the process's locale says.
locale_t cLocale() {
    static const locale_t loc = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Checks the grammar and writes the text in C form ("-12.5e3") into out.
// Returns false when the text is not a number text.
template <typename Out> bool toCForm(std::string_view t, Out& out) {
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (readLeadingSign(t, i)) out.put('-');
    std::size_t digits = 0;
    bool comma = false;
    for (; i < n; ++i) {
        if (isDigit(t[i])) {
            out.put(t[i]);
            ++digits;
        } else if (t[i] == ',' && !comma) {
            out.put('.');
            comma = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        out.put('e');
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) out.put(t[i++]);
        std::size_t expDigits = 0;
        for (; i < n && isDigit(t[i]); ++i, ++expDigits)
            out.put(t[i]);
        if (expDigits == 0) return false;
    }
    while (i < n && t[i] == ' ')
        ++i;
    return i == n;
}

// Collects the C form in a fixed buffer; only an unusually long text needs the heap.
class CFormBuffer {
  public:
    void put(char c) {
        if (size_ < sizeof(small_) - 1)
            small_[size_] = c;
        else {
            if (size_ == sizeof(small_) - 1) large_.assign(small_, size_);
            large_.push_back(c);
        }
        ++size_;
    }
    const char* c_str() {
        if (size_ < sizeof(small_)) {
            small_[size_] = '\0';
            return small_;
        }
        return large_.c_str();
    }

  private:
    char small_[96];
    std::size_t size_ = 0;
    std::string large_;
};

// Short texts, the usual kind, without the library: up to 18 significant digits and a
// decimal exponent within 27. Both the digits and 10^k are then exact in extended precision,
// so one multiplication or division gives the correctly rounded value, as the library does.
std::optional<long double> parseShort(std::string_view t) {
    std::size_t i = 0;
    const std::size_t n = t.size();
    const bool negative = readLeadingSign(t, i);
    std::uint64_t digits = 0;
    int significant = 0, scale = 0, count = 0;
    bool comma = false;
    for (; i < n; ++i) {
        if (isDigit(t[i])) {
            ++count;
            if (digits == 0 && t[i] == '0') {
                if (comma) --scale; // leading zeros after the comma only move the point
                continue;
            }
            if (++significant > 18) return std::nullopt;
            digits = digits * 10 + static_cast<std::uint64_t>(t[i] - '0');
            if (comma) --scale;
        } else if (t[i] == ',' && !comma) {
            comma = true;
        } else {
            break;
        }
    }
    if (count == 0) return std::nullopt;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) negativeExponent = t[i++] == '-';
        int exponent = 0, exponentDigits = 0;
        for (; i < n && isDigit(t[i]); ++i, ++exponentDigits)
            if ((exponent = exponent * 10 + (t[i] - '0')) > 1000) return std::nullopt;
        if (exponentDigits == 0) return std::nullopt;
        scale += negativeExponent ? -exponent : exponent;
    }
    while (i < n && t[i] == ' ')
        ++i;
    if (i != n) return std::nullopt;
    if (digits == 0) return negative ? -0.0L : 0.0L;
    if (scale < -27 || scale > 27) return std::nullopt;
    long double power = 1.0L;
    for (int k = 0; k < (scale < 0 ? -scale : scale); ++k)
        power *= 10.0L; // exact: 10^27 = 2^27 · 5^27 and 5^27 < 2^64
    const long double magnitude = scale < 0 ? static_cast<long double>(digits) / power
                                            : static_cast<long double>(digits) * power;
    return negative ? -magnitude : magnitude;
}

bool isGroupSeparator(std::string_view rest, std::size_t& length) {
    for (const std::string_view separator : {" ", "\xC2\xA0", "\xE2\x80\xAF"})
        if (rest.starts_with(separator)) {
            length = separator.size();
            return true;
        }
    return false;
}

} // namespace

std::optional<long double> tryParseFloatText(std::string_view text) noexcept {
    if (const auto quick = parseShort(text)) return quick;
    try {
        CFormBuffer buf;
        if (!toCForm(text, buf)) return std::nullopt;
        const char* s = buf.c_str();
        char* end = nullptr;
        errno = 0;
        const long double v = strtold_l(s, &end, cLocale());
        if (end == s || *end != '\0' || std::isinf(v) || std::isnan(v)) return std::nullopt;
        return v; // an underflow reads as the nearest tiny value or zero
    } catch (...) {
        return std::nullopt; // out of memory for an absurdly long text
    }
}

bool hasFloatGrammar(std::string_view text) noexcept {
    struct Discard {
        void put(char) {}
    } discard;
    return toCForm(text, discard);
}

long double parseFloatText(std::string_view text) {
    const auto v = tryParseFloatText(text);
    if (!v) throwNotAFloat(text);
    return *v;
}

std::optional<std::int32_t> tryParseIntegerText(std::string_view t) noexcept {
    std::size_t i = 0;
    const std::size_t n = t.size();
    const bool negative = readLeadingSign(t, i);
    if (i == n) return std::nullopt;
    std::int64_t value = 0;
    for (; i < n; ++i) {
        if (!isDigit(t[i])) return std::nullopt;
        value = value * 10 + (t[i] - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t parseIntegerText(std::string_view text) {
    const auto v = tryParseIntegerText(text);
    if (!v) throwNotAnInteger(text);
    return *v;
}

std::optional<std::string> tableNumberText(std::string_view field) {
    std::string text;
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
    std::size_t leading = 0; // digits of the first group
    while (i + leading < field.size() && isDigit(field[i + leading]))
        ++leading;
    i += leading;
    std::size_t copied = 0; // field[0, copied) is in text
    for (std::size_t length = 0; leading >= 1 && leading <= 3 && i < field.size() &&
                                 isGroupSeparator(field.substr(i), length);) {
        const std::size_t group = i + length;
        if (!(group + 3 <= field.size() && isDigit(field[group]) && isDigit(field[group + 1]) &&
              isDigit(field[group + 2]) &&
              (group + 3 == field.size() || !isDigit(field[group + 3]))))
            break;
        text.append(field.substr(copied, i - copied));
        copied = group;
        i = group + 3;
    }
    text.append(field.substr(copied));
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    if (text.find(',') != std::string::npos || text.find('.', point + 1) != std::string::npos)
        return std::nullopt;
    text[point] = ',';
    return text;
}

std::optional<long double> tryParseTableNumber(std::string_view field) {
    // A point, or a space, U+00A0 or U+202F between digit groups (their first bytes).
    const bool joined = std::any_of(field.begin(), field.end(), [](char c) {
        return c == '.' || c == ' ' || c == '\xC2' || c == '\xE2';
    });
    if (!joined) return tryParseFloatText(field); // the usual field: nothing to join or replace
    const std::optional<std::string> text = tableNumberText(field);
    return text ? tryParseFloatText(*text) : std::nullopt;
}

std::string withDecimalComma(std::string_view text) {
    std::string comma(text);
    const std::size_t point = comma.find('.');
    if (point == std::string::npos) return comma;
    comma[point] = ',';
    if (!tryParseFloatText(comma)) return std::string(text);
    return comma;
}

} // namespace varnela
