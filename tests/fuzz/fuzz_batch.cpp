// Batch tables: any input is cut into pieces and read line by line without an exception
// (a bad line is that line's error); the reader itself raises only its documented
// std::runtime_error. Every case line is found once, in order, whatever the piece size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "batch_input.h"

namespace {

// One file, rewritten for each input: the reader reads files.
const std::string& inputPath() {
    static const std::string path = [] {
        const char* folder = std::getenv("TMPDIR");
        std::string pattern =
            std::string(folder && *folder ? folder : "/tmp") + "/varnela-fuzz-batch-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) std::abort();
        ::close(fd);
        std::atexit([] { ::unlink(inputPath().c_str()); });
        return pattern;
    }();
    return path;
}

std::vector<std::size_t> caseLines(std::size_t pieceLines) {
    std::vector<std::size_t> lines;
    varnela::cli::TableReader reader(inputPath(), varnela::cli::isBatchHeaderLine);
    while (const std::optional<varnela::cli::TablePiece> piece = reader.next(pieceLines))
        for (const varnela::cli::BatchLine& line : varnela::cli::readBatchPiece(*piece))
            lines.push_back(line.line);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)varnela::cli::readBatchPiece({1, text, size});
    FILE* file = std::fopen(inputPath().c_str(), "wb");
    if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
        std::fclose(file) != 0)
        std::abort();
    try {
        if (caseLines(1) != caseLines(1024)) std::abort();
    } catch (const std::runtime_error&) {
        // "<name>: <reason>", for an input the reader refuses whole
    }
    return 0;
}
