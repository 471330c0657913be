// Files and texts between Qt and the engine (see qt_files.h).
#include "qt_files.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

#include "whole_file.h"

namespace varnela {

QString shownName(const QString& fileName) {
    return QDir::toNativeSeparators(fileName);
}

std::string readWholeFile(const QString& fileName, const QString& errorFormat) {
    QFile file(fileName);
    auto failure = [&] {
        return std::runtime_error(
            errorFormat.arg(shownName(fileName), file.errorString()).toStdString());
    };
    if (!file.open(QIODevice::ReadOnly)) throw failure();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw failure();
    return bytes.toStdString();
}

void writeFile(const QString& fileName, const std::string& bytes) {
    writeWholeFile(QFile::encodeName(fileName).toStdString(), bytes,
                   shownName(fileName).toStdString());
}

} // namespace varnela
