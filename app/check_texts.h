// Numbers of the check window as text, with the program's decimal comma whatever the locale.
#pragma once

#include <QString>

#include <charconv>
#include <string>

namespace varnela {

// The fewest digits that read back to the same double: "1250,5", "0,1", "1e+20".
inline std::string shortestText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

// Fixed decimals, rounded to nearest: fixedText(1250.46, 1) is "1250,5".
inline QString fixedText(double value, int decimals) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text.replace('.', ',');
    // A value that rounds to zero is shown without a sign ("0,000", not "-0,000").
    if (text.startsWith('-') && text.count('0') + text.count(',') + 1 == text.size())
        text.remove(0, 1);
    return text;
}

} // namespace varnela
