#include "whole_file.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace varnela {
namespace {

[[noreturn]] void fail(std::string_view name, int error) {
    std::string message(name);
    message += ": ";
    message += std::strerror(error);
    throw FileWriteError(message);
}

// The descriptor a name stands for when it names one of the process's own streams. These are
// written where they point now (appending to a file opened with >>, say), never reopened.
std::optional<int> ownDescriptor(std::string_view path) {
    if (path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        if (path.substr(0, prefix.size()) != prefix) continue;
        const std::string_view digits = path.substr(prefix.size());
        int fd = -1;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
        if (ec == std::errc{} && end == digits.data() + digits.size() && fd >= 0) return fd;
    }
    return std::nullopt;
}

// Closes a descriptor once; close() reports a failed deferred write too.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int close() {
        const int r = ::close(std::exchange(fd_, -1));
        return r == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// Removes the temporary file unless it has been renamed into place.
struct TemporaryName {
    std::string path;
    bool renamed = false;
    ~TemporaryName() {
        if (!renamed) ::unlink(path.c_str());
    }
};

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void writeDirectly(const std::string& path, std::string_view bytes, std::string_view name) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) fail(name, errno);
    if (const int e = writeAll(fd.get(), bytes)) fail(name, e);
    if (const int e = fd.close()) fail(name, e);
}

void replaceRegularFile(const std::string& path, std::string_view bytes, std::string_view name,
                        const struct stat* existing) {
    // Through symbolic links to the file itself, so that a link stays a link.
    std::string target = path;
    if (existing) {
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                              &std::free);
        if (real) target = real.get();
    }
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0                ? "/"
                                                           : target.substr(0, slash);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    // Hidden, beside the target (a rename works within one file system only), and short
    // enough for the longest name the target itself can have.
    std::string pattern = folder + "/." + base.substr(0, NAME_MAX - 16) + ".XXXXXX";
    Descriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (fd.get() < 0) fail(name, errno);
    TemporaryName temporary{pattern};
    const mode_t mode = existing ? (existing->st_mode & 07777) : newFileMode();
    if (const int e = writeAll(fd.get(), bytes)) fail(name, e);
    if (::fsync(fd.get()) != 0) fail(name, errno);
    if (::fchmod(fd.get(), mode) != 0) fail(name, errno);
    if (const int e = fd.close()) fail(name, e);
    if (::rename(temporary.path.c_str(), target.c_str()) != 0) fail(name, errno);
    temporary.renamed = true;
    // The rename itself reaches the disk with the folder; a failure here loses nothing.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

} // namespace

int writeAll(int fd, std::string_view bytes) noexcept {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

void writeWholeFile(const std::string& path, std::string_view bytes, std::string_view shownName) {
    const std::string_view name = shownName.empty() ? std::string_view(path) : shownName;
    if (path.empty()) fail(name, ENOENT);
    if (const std::optional<int> fd = ownDescriptor(path)) {
        if (const int e = writeAll(*fd, bytes)) fail(name, e);
        return;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) fail(name, errno);
        replaceRegularFile(path, bytes, name, nullptr);
        return;
    }
    if (S_ISDIR(st.st_mode)) fail(name, EISDIR);
    if (!S_ISREG(st.st_mode)) {
        writeDirectly(path, bytes, name);
        return;
    }
    replaceRegularFile(path, bytes, name, &st);
}

} // namespace varnela
