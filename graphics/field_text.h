// Reading the texts of the window's edit fields with the program's decimal-comma grammar.
// The drawings take their inputs as typed, so every parse goes through here.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

#include "number_text.h"

namespace varnela {

// The value of a number field; raises "'<text>' is not a valid floating point value".
inline long double parseFieldFloat(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return parseFloatText(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// The value of a number field, or nothing for a text that is not a number.
inline std::optional<long double> tryParseFieldFloat(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return tryParseFloatText(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// The value of an integer field, or nothing for a text that is not a 32-bit integer.
inline std::optional<std::int32_t> tryParseFieldInteger(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return tryParseIntegerText(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace varnela
