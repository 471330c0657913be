// Files and texts between Qt and the engine: a file read whole, a file written through the
// one writer of whole files, names as messages show them, and UTF-8 texts as QStrings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace varnela {

// A file name as messages show it: with the system's separators.
QString shownName(const QString& fileName);

// Every byte of a file. On failure raises std::runtime_error with errorFormat filled in
// (%1: the file as shown, %2: the system's message).
std::string readWholeFile(const QString& fileName, const QString& errorFormat);

// The bytes as the whole new content of the file, or nothing at all (see whole_file.h). The
// name goes to the system as the bytes it stands for on this machine; messages show it as
// shownName does.
void writeFile(const QString& fileName, const std::string& bytes);

// An engine text (UTF-8) as a QString.
inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace varnela
