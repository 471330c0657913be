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

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Held in memory up to this size, then in an unnamed temporary file.
constexpr std::size_t kHeldInMemory = 1 << 20;

} // namespace

WholeFileWriter::WholeFileWriter() : name_("standard output"), direct_(true), ownFd_(1) {}

WholeFileWriter::WholeFileWriter(const std::string& path, std::string_view shownName)
    : name_(shownName.empty() ? std::string_view(path) : shownName) {
    if (path.empty()) fail(ENOENT);
    if (const std::optional<int> fd = ownDescriptor(path)) {
        direct_ = true;
        ownFd_ = *fd;
        return;
    }
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) fail(errno);
    if (exists && S_ISDIR(st.st_mode)) fail(EISDIR);
    if (exists && !S_ISREG(st.st_mode)) {
        // A device, FIFO or terminal: written directly at commit, never replaced. A target
        // that may not be written is reported now, before any work; it is not opened, since
        // opening and closing a FIFO would end its reader's input.
        if (::access(path.c_str(), W_OK) != 0) fail(errno);
        direct_ = true;
        directPath_ = path;
        return;
    }
    // Through symbolic links to the file itself, so that a link stays a link.
    target_ = path;
    if (exists) {
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                              &std::free);
        if (real) target_ = real.get();
    }
    const std::size_t slash = target_.rfind('/');
    folder_ = slash == std::string::npos ? "." : slash == 0 ? "/" : target_.substr(0, slash);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    // Hidden, beside the target (a rename works within one file system only), and short
    // enough for the longest name the target itself can have.
    temporaryPath_ = folder_ + "/." + base.substr(0, NAME_MAX - 16) + ".XXXXXX";
    temporaryFd_ = ::mkostemp(temporaryPath_.data(), O_CLOEXEC);
    if (temporaryFd_ < 0) fail(errno);
    mode_ = exists ? (st.st_mode & 07777) : newFileMode();
}

WholeFileWriter::~WholeFileWriter() {
    if (temporaryFd_ >= 0) ::close(temporaryFd_);
    if (!committed_ && !temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    if (spoolFd_ >= 0) ::close(spoolFd_);
}

void WholeFileWriter::fail(int error) const {
    varnela::fail(name_, error);
}

void WholeFileWriter::write(std::string_view bytes) {
    if (!direct_) {
        if (const int e = writeAll(temporaryFd_, bytes)) fail(e);
        return;
    }
    if (spoolFd_ < 0 && held_.size() + bytes.size() <= kHeldInMemory) {
        held_.append(bytes);
        return;
    }
    if (spoolFd_ < 0) spill();
    if (const int e = writeAll(spoolFd_, bytes)) fail(e);
}

// Moves what is held in memory to an unnamed temporary file.
void WholeFileWriter::spill() {
    const char* folder = std::getenv("TMPDIR");
    if (!folder || !*folder) folder = "/tmp";
    spoolFd_ = ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (spoolFd_ < 0) {
        std::string pattern = std::string(folder) + "/varnela-XXXXXX";
        spoolFd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (spoolFd_ < 0) fail(errno);
        ::unlink(pattern.c_str());
    }
    if (const int e = writeAll(spoolFd_, held_)) fail(e);
    held_.clear();
    held_.shrink_to_fit();
}

void WholeFileWriter::copySpoolTo(int fd) {
    if (const int e = writeAll(fd, held_)) fail(e);
    if (spoolFd_ < 0) return;
    if (::lseek(spoolFd_, 0, SEEK_SET) < 0) fail(errno);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(spoolFd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        if (n == 0) return;
        if (const int e = writeAll(fd, std::string_view(buffer, static_cast<std::size_t>(n))))
            fail(e);
    }
}

void WholeFileWriter::commit() {
    if (direct_) {
        if (ownFd_ >= 0) {
            copySpoolTo(ownFd_);
        } else {
            Descriptor fd(::open(directPath_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
            if (fd.get() < 0) fail(errno);
            copySpoolTo(fd.get());
            if (const int e = fd.close()) fail(e);
        }
        committed_ = true;
        return;
    }
    if (::fsync(temporaryFd_) != 0) fail(errno);
    if (::fchmod(temporaryFd_, static_cast<mode_t>(mode_)) != 0) fail(errno);
    const int closed = ::close(std::exchange(temporaryFd_, -1));
    if (closed != 0) fail(errno);
    if (::rename(temporaryPath_.c_str(), target_.c_str()) != 0) fail(errno);
    committed_ = true;
    // The rename itself reaches the disk with the folder; a failure here loses nothing.
    Descriptor dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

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
    WholeFileWriter writer(path, shownName);
    writer.write(bytes);
    writer.commit();
}

} // namespace varnela
