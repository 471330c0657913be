// varnela-nm: runs the section calculation on texts given as options and writes the
// 130 results lines, byte for byte the window's results file.
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "engine_error.h"
#include "number_format.h"
#include "section_state.h"

namespace {

// Replaces the file only once every byte is written, so it is never left half-written.
bool writeWhole(const std::string& path, const std::string& bytes, std::string& error) {
    QSaveFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        error = path + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    using namespace varnela;
    const cli::ParseResult parsed =
        cli::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.options.help) {
        std::cout << cli::kHelp;
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << "varnela-nm: " << parsed.error << '\n' << cli::kUsage << '\n';
        return 2;
    }
    const auto& t = parsed.options.texts;
    std::string results;
    try {
        static SectionState state; // large tables: kept off the stack
        state.Oblicz(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
        results = formatResults(state.moment1, state.sila1, state.moment2, state.sila2);
    } catch (const EngineError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    if (parsed.options.outputFile) {
        std::string error;
        if (!writeWhole(*parsed.options.outputFile, results, error)) {
            std::cerr << error << '\n';
            return 1;
        }
        return 0;
    }
    std::fwrite(results.data(), 1, results.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
