/*
 * Routes finished output to one of two writers: writeWholeFile raises its own errors, while a
 * nonzero errno value from writeAll becomes an exception here.
 */
#include "output.h"

#include <unistd.h>

#include <cstring>

#include "whole_file.h"

namespace varnela::cli {

void writeOutput(const std::optional<std::string>& file, std::string_view bytes) {
    if (file) {
        writeWholeFile(*file, bytes);
        return;
    }
    if (const int error = writeAll(STDOUT_FILENO, bytes))
        throw FileWriteError(std::string("standard output: ") + std::strerror(error));
}

} // namespace varnela::cli
