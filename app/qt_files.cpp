// Files and texts between Qt and the engine (see qt_files.h).
#include "qt_files.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

#include "input_file.h"
#include "whole_file.h"

namespace varnela {

QString shownName(const QString& fileName) {
    return QDir::toNativeSeparators(fileName);
}

std::string readWholeFile(const QString& fileName, const QString& errorFormat) {
    try {
        // Two forms of one name: the encoded bytes open the file, the shown form goes into
        // messages.
        return readNamedInputFile(QFile::encodeName(fileName).toStdString(),
                                  shownName(fileName).toStdString());
    } catch (const InputFileError& e) {
        // Both values go in through one arg() call: with chained calls a %2 inside the file name
        // would be taken for the second placeholder.
        throw std::runtime_error(
            errorFormat.arg(shownName(fileName), QString::fromStdString(e.reason())).toStdString());
    }
}

void writeFile(const QString& fileName, const std::string& bytes) {
    writeWholeFile(QFile::encodeName(fileName).toStdString(), bytes,
                   shownName(fileName).toStdString());
}

} // namespace varnela
