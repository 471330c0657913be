#include "number_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string_view>

namespace varnela {
namespace {

locale_t cLocale() {
    static const locale_t loc = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// snprintf in the "C" locale, then the decimal point becomes the program's comma.
template <typename... Args>
int formatC(char* buf, std::size_t size, const char* fmt, Args... args) {
    const locale_t old = uselocale(cLocale());
    const int len = std::snprintf(buf, size, fmt, args...);
    uselocale(old);
    for (int i = 0; i < len && static_cast<std::size_t>(i) < size; ++i)
        if (buf[i] == '.') buf[i] = ',';
    return len;
}

// The same of a va_list.
int formatC(char* buf, std::size_t size, const char* fmt, std::va_list args) {
    const locale_t old = uselocale(cLocale());
    const int len = std::vsnprintf(buf, size, fmt, args);
    uselocale(old);
    for (int i = 0; i < len && static_cast<std::size_t>(i) < size; ++i)
        if (buf[i] == '.') buf[i] = ',';
    return len;
}

} // namespace

std::string printfWithComma(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    char buf[512];
    const int len = formatC(buf, sizeof buf, format, args);
    va_end(args);
    std::string text;
    if (len < static_cast<int>(sizeof buf)) {
        text.assign(buf, static_cast<std::size_t>(std::max(len, 0)));
    } else {
        // Values near the double range print over 300 digits each.
        text.assign(static_cast<std::size_t>(len) + 1, '\0');
        formatC(text.data(), text.size(), format, again);
        text.resize(static_cast<std::size_t>(len));
    }
    va_end(again);
    return text;
}

std::string formatGeneral(long double value) {
    if (value == 0.0L) return "0";
    // 15 significant digits in scientific form tell the decimal exponent after rounding.
    char sci[64];
    formatC(sci, sizeof sci, "%.14Le", value);
    const char* e = std::strchr(sci, 'e');
    const int exponent = std::atoi(e + 1);
    char buf[64];
    if (exponent >= 15 || exponent < -4) {
        // Outside 0.0001 <= |v| < 1e15: mantissa without trailing zeros, then E and the
        // exponent ("1E15", "-2,5E-5").
        std::string mant(sci, static_cast<std::size_t>(e - sci));
        while (!mant.empty() && mant.back() == '0')
            mant.pop_back();
        if (!mant.empty() && mant.back() == ',') mant.pop_back();
        std::snprintf(buf, sizeof buf, "E%d", exponent);
        return mant + buf;
    }
    const int decimals = 14 - exponent; // digits after the comma for 15 significant digits
    formatC(buf, sizeof buf, "%.*Lf", decimals, value);
    std::string s(buf);
    if (s.find(',') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == ',') s.pop_back();
    }
    return s;
}

namespace {

// Up to four decimals, |value| · 10^d below 1e19 fits the integer that scaledFixed rounds to;
// a table's many figures take this way.
bool fastFixed(double value, int decimals) {
    return decimals >= 0 && decimals <= 4 && std::isfinite(value) && std::fabs(value) < 1e15;
}

// |value| · 10^d rounded to an integer, ties to even, from the exact binary value as printf's
// "%.*f" rounds it (for fastFixed values). The value is m · 2^e with an integer m of at most 53
// bits and e < 0 (|value| < 1e15 < 2^52), so m · 10^d (at most 67 bits) is exact in 128 bits
// and the rounding is a shift.
unsigned long long scaledFixed(double value, int decimals) {
    constexpr unsigned kPowersOfTen[] = {1, 10, 100, 1000, 10000};
    const auto bits = std::bit_cast<std::uint64_t>(std::fabs(value));
    const auto biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int e = (biased == 0 ? 1 : biased) - 1075;
    __extension__ typedef unsigned __int128 Wide;
    const Wide scaled = Wide{m} * kPowersOfTen[decimals];
    if (e <= -68) return 0; // below 2^67 · 2^-68, under one half
    const unsigned shift = static_cast<unsigned>(-e);
    const Wide whole = scaled >> shift, rest = scaled & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    const bool up = rest > half || (rest == half && (whole & 1) != 0);
    return static_cast<unsigned long long>(whole + (up ? 1 : 0));
}

// The ratio rounded up to its next thousandth; one stored a hair above a thousandth, as 0.85
// is, stays at it (0,850). The hair is relative, so that a large ratio is never taken below
// its value.
double roundedUpThousandths(double eta) {
    const double thousandths = eta * 1000.0;
    const double below = std::floor(thousandths);
    const double up =
        thousandths - below <= std::fabs(thousandths) * 1e-12 ? below : std::ceil(thousandths);
    return up / 1000.0;
}

// The digits [digits, end) of an integer as that integer · 10^-decimals, with the separator
// and at least one digit before it, and the sign when negative ("-0,05" of 5 with two
// decimals): written in place, the buffer having room before the digits for the leading
// zeros and the sign, and after them for the separator.
std::string_view decimalText(char* digits, char* end, int decimals, bool negative, char separator) {
    char* begin = digits;
    while (end - begin <= decimals)
        *--begin = '0';
    if (negative) *--begin = '-';
    if (decimals > 0) {
        std::copy_backward(end - decimals, end, end + 1);
        *(end - decimals) = separator;
        ++end;
    }
    return {begin, static_cast<std::size_t>(end - begin)};
}

// The fewest digits of a value of at most three decimals below 1e12, as a typed load is,
// without the general algorithm; false for any other value. Below 1e12 a double's spacing is
// under 0,001, so the thousandths nearest to the value are the only ones that can read back to
// it, and once they do, those thousandths without their trailing zeros are the fewest digits.
// The general way also writes an integer in exponent form when that is shorter (1e+06): left
// to it.
bool appendShortDecimal(std::string& out, double value, char decimalSeparator) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e12)) return false;
    unsigned long long thousandths = scaledFixed(magnitude, 3);
    if (static_cast<double>(thousandths) / 1000 != magnitude) return false;
    int decimals = 3;
    for (; decimals > 0 && thousandths % 10 == 0; --decimals)
        thousandths /= 10;
    char buffer[32];
    char* const digits = buffer + 5; // room for "-0,00" before, the comma after
    char* const end = std::to_chars(digits, buffer + sizeof buffer - 1, thousandths).ptr;
    const auto length = static_cast<int>(end - digits);
    if (decimals == 0) {
        int zeros = 0;
        while (zeros < length - 1 && end[-1 - zeros] == '0')
            ++zeros;
        const int significant = length - zeros;
        if (significant + (significant > 1 ? 1 : 0) + 4 < length) return false; // "de+XX"
    }
    out += decimalText(digits, end, decimals, std::signbit(value), decimalSeparator);
    return true;
}

} // namespace

void appendShortest(std::string& out, double value, char decimalSeparator) {
    if (appendShortDecimal(out, value, decimalSeparator)) return; // a table's usual figure
    char buffer[32];
    std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    // A whole number past 10^17 is written plain with zeros beyond a double's 17 significant
    // digits ("383098273598615360"): the exponent form keeps to the digits that are there.
    if (std::find(buffer, r.ptr, '.') == r.ptr &&
        std::count_if(buffer, r.ptr, [](char c) { return c >= '0' && c <= '9'; }) > 17)
        r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    for (char* c = buffer; c != r.ptr; ++c)
        if (*c == '.') *c = decimalSeparator;
    out.append(buffer, r.ptr);
}

std::string formatShortest(double value, char decimalSeparator) {
    std::string text;
    appendShortest(text, value, decimalSeparator);
    return text;
}

std::string formatFixed(double value, int decimals) {
    // Beyond 1e15 the decimals are past a double's digits: at most 17 significant digits, in
    // exponent form, instead of some 300 digits.
    if (std::fabs(value) >= 1e15) return formatShortest(value);
    std::string text;
    if (fastFixed(value, decimals)) {
        const unsigned long long scaled = scaledFixed(value, decimals);
        char buffer[32];
        char* const digits = buffer + 1 + 4; // room for the sign and leading zeros
        char* const end = std::to_chars(digits, buffer + sizeof buffer - 1, scaled).ptr;
        text = decimalText(digits, end, decimals, std::signbit(value), ',');
    } else {
        // to_chars rounds the exact binary value as printf's "%.*f" does, without its locale.
        char buffer[400];
        const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                     std::chars_format::fixed, decimals);
        text.assign(buffer, r.ec == std::errc{} ? r.ptr : buffer);
        std::replace(text.begin(), text.end(), '.', ',');
    }
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0,") == std::string::npos)
        text.erase(0, 1); // -0,000 reads as zero in a table of ratios and forces
    return text;
}

std::string formatRatio(double eta) {
    // Beyond 1e15 thousandths are past a double's digits: the ratio in at most 17 significant
    // digits, in exponent form, instead of some 300 digits.
    if (std::fabs(eta) >= 1e15) return formatShortest(eta);
    return formatFixed(roundedUpThousandths(eta), 3);
}

std::size_t fixedWidth(double value, int decimals) {
    if (!fastFixed(value, decimals)) return formatFixed(value, decimals).size();
    const unsigned long long scaled = scaledFixed(value, decimals);
    std::size_t digits = 1;
    for (unsigned long long n = scaled; n >= 10; n /= 10)
        ++digits;
    // A sign but on zero ("-0,000" reads as zero), the digits with one before the comma.
    return (std::signbit(value) && scaled != 0 ? 1 : 0) +
           std::max(digits, static_cast<std::size_t>(decimals) + 1) + (decimals > 0 ? 1 : 0);
}

std::size_t ratioWidth(double eta) {
    if (std::fabs(eta) >= 1e15) return formatShortest(eta).size();
    return fixedWidth(roundedUpThousandths(eta), 3);
}

} // namespace varnela
