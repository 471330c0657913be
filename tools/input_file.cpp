/*
 * Reads a file or standard input whole into a string. For a table, LineLengths follows the chunks
 * as they arrive, so an overlong line ends the reading early with its line number. System errors
 * become a runtime_error that starts with the input's name.
 */
#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "load_table.h"

namespace varnela::cli {

namespace {

// Follows the lines of a text as it is read, to refuse a long one before the rest is read.
class LineLengths {
  public:
    explicit LineLengths(std::size_t maxLineBytes) : max_(maxLineBytes) {}
    // current_ carries the unfinished line from chunk to chunk. With a limit of 10, "abcdef" and
    // then "ghij\r\n" make 6 + 5 = 11 bytes, which passes because one byte is allowed for the CR.
    void take(std::string_view chunk) {
        for (std::size_t end; (end = chunk.find('\n')) != std::string_view::npos;) {
            check(current_ + end);
            current_ = 0;
            ++line_;
            chunk.remove_prefix(end + 1);
        }
        current_ += chunk.size();
        if (current_ > max_ + 1) check(current_); // even a CR at the end would not save it
    }

  private:
    void check(std::size_t bytes) const {
        // A CR before the LF belongs to the line end, which the table reader drops.
        if (bytes > max_ + 1) throw LoadTableError(line_, std::string(kLineTooLong));
    }
    std::size_t max_, current_ = 0, line_ = 1;
};

std::string readWhole(const std::string& path, LineLengths* lines) {
    const bool standardInput = path == "-";
    const std::string name = standardInput ? "standard input" : path;
    auto fail = [&](int error) { throw std::runtime_error(name + ": " + std::strerror(error)); };
    const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(errno);
    struct stat st {};
    // Opening a directory for reading succeeds, so it is refused here with a clear reason.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        if (!standardInput) ::close(fd);
        fail(EISDIR);
    }
    std::string bytes;
    if (S_ISREG(st.st_mode)) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close may overwrite errno.
            const int error = errno;
            if (!standardInput) ::close(fd);
            fail(error);
        }
        if (n == 0) break;
        if (lines) {
            try {
                lines->take(std::string_view(buffer, static_cast<std::size_t>(n)));
            } catch (...) {
                // The descriptor has no owning object, so it is closed by hand before the
                // exception leaves; standard input stays open.
                if (!standardInput) ::close(fd);
                throw;
            }
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (!standardInput) ::close(fd);
    return bytes;
}

} // namespace

std::string readInputFile(const std::string& path) {
    return readWhole(path, nullptr);
}

std::string readTableFile(const std::string& path, std::size_t maxLineBytes) {
    LineLengths lines(maxLineBytes);
    return readWhole(path, &lines);
}

} // namespace varnela::cli
