/*
 * Reads a file or standard input whole into a string, and turns a failed open or read, a directory
 * or an input over the cap into an InputFileError. Both public readers share readWhole; only
 * readInputFile takes "-" as standard input. holdClosedStandardInput() has to run before anything
 * is opened, as it sets the flag standardInput() consults.
 */
#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace varnela {

namespace {

bool standardInputClosed = false; // set before any thread starts

std::string readWhole(const std::string& path, const std::string& name, bool fromStandardInput) {
    const int fd = fromStandardInput ? standardInput() : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The error number arrives by value, so close() cannot overwrite it. Standard input is left
    // open.
    auto fail = [&](int error) {
        if (fd >= 0 && !fromStandardInput) ::close(fd);
        throw InputFileError(name, std::strerror(error));
    };
    if (fd < 0) fail(errno);
    struct stat st {};
    // A directory can be opened read-only, so it is refused here.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) fail(EISDIR);
    std::string bytes;
    // The size only spares reallocations; the loop counts the bytes really read.
    if (S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) <= kMaxInputFileBytes)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        if (n == 0) break;
        // Tested before appending: exactly 256 MiB still passes.
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxInputFileBytes) {
            if (!fromStandardInput) ::close(fd);
            throw InputFileError(name, "the file is larger than 256 MiB");
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (!fromStandardInput) ::close(fd);
    return bytes;
}

} // namespace

std::string readInputFile(const std::string& path) {
    return path == "-" ? readWhole(path, "standard input", true) : readWhole(path, path, false);
}

void holdClosedStandardInput() {
    if (::fcntl(STDIN_FILENO, F_GETFD) != -1 || errno != EBADF) return;
    standardInputClosed = true;
    // The lowest free descriptor: standard input's.
    const int fd = ::open("/dev/null", O_RDONLY);
    if (fd > STDIN_FILENO) ::close(fd);
}

int standardInput() {
    if (standardInputClosed) throw std::runtime_error("standard input is closed");
    return STDIN_FILENO;
}

std::string readNamedInputFile(const std::string& path, const std::string& name) {
    return readWhole(path, name, false);
}

} // namespace varnela
