#include "whole_file.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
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

// --- Holding files removed when the process is interrupted -----------------------------------
//
// An interrupt (SIGINT, SIGTERM, SIGHUP) would otherwise leave a hidden, partly written
// holding file beside the target. The files open now are kept in fixed slots that the
// handler reads without locks or allocation (async-signal-safe): it removes them, puts back
// the action the program had before and raises the signal again, so the process ends with
// the signal's status.

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kHoldingSlots = 16; // files held at once; more are not removed

enum SlotState : int { kFree, kFilling, kHeld, kRemoving };
struct HoldingSlot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);

HoldingSlot holdingSlots[kHoldingSlots];
struct sigaction previousActions[std::size(kInterrupts)];

extern "C" void removeHoldingFiles(int signal) {
    for (HoldingSlot& slot : holdingSlots) {
        int held = kHeld;
        // Taken by the handler for good: the process ends, nobody frees the slot again.
        if (slot.state.compare_exchange_strong(held, kRemoving)) ::unlink(slot.path);
    }
    for (std::size_t k = 0; k < std::size(kInterrupts); ++k)
        if (kInterrupts[k] == signal) ::sigaction(signal, &previousActions[k], nullptr);
    // Blocked until the handler returns, then delivered with the action put back.
    ::raise(signal);
}

} // namespace

void removeHoldingFilesOnInterrupt() {
    for (std::size_t k = 0; k < std::size(kInterrupts); ++k) {
        if (::sigaction(kInterrupts[k], nullptr, &previousActions[k]) != 0) continue;
        // An ignored signal (nohup) stays ignored, and a handler the program set stays.
        if (previousActions[k].sa_handler != SIG_DFL ||
            (previousActions[k].sa_flags & SA_SIGINFO) != 0)
            continue;
        struct sigaction action {};
        action.sa_handler = removeHoldingFiles;
        sigemptyset(&action.sa_mask);
        for (const int other : kInterrupts)
            sigaddset(&action.sa_mask, other);
        ::sigaction(kInterrupts[k], &action, nullptr);
    }
}

namespace {

// The slot now holding the path, or -1 (no free slot, or a path too long for one).
int registerHoldingFile(const std::string& path) noexcept {
    if (path.size() >= PATH_MAX) return -1;
    for (std::size_t k = 0; k < kHoldingSlots; ++k) {
        int free = kFree;
        if (!holdingSlots[k].state.compare_exchange_strong(free, kFilling)) continue;
        std::memcpy(holdingSlots[k].path, path.c_str(), path.size() + 1);
        holdingSlots[k].state.store(kHeld);
        return static_cast<int>(k);
    }
    return -1;
}

void unregisterHoldingFile(int slot) noexcept {
    if (slot < 0) return;
    int held = kHeld;
    holdingSlots[slot].state.compare_exchange_strong(held, kFree);
}

// Where a dangling symbolic link points, followed through further links to the first name
// that does not exist: writing through the link creates that file, as cp does. Nothing for a
// name that is not a symbolic link.
std::optional<std::string> danglingLinkTarget(const std::string& path) {
    std::string name = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0) return hops == 0 ? std::nullopt : std::optional(name);
        if (!S_ISLNK(st.st_mode)) return std::nullopt; // it exists after all
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(name.c_str(), buffer, sizeof buffer);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer) return std::nullopt;
        std::string next(buffer, static_cast<std::size_t>(n));
        if (next.front() != '/') {
            const std::size_t slash = name.rfind('/');
            if (slash != std::string::npos) next = name.substr(0, slash + 1) + next;
        }
        name = std::move(next);
    }
    return std::nullopt;
}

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
    // Refused when the user may not write it, as cp refuses it: replacing needs only the
    // folder's permission, which would override the file's own.
    if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) fail(errno);
    if (exists && !S_ISREG(st.st_mode)) {
        // A device, FIFO or terminal: written directly at commit, never replaced. A target
        // that may not be written is reported now, before any work; it is not opened, since
        // opening and closing a FIFO would end its reader's input.
        direct_ = true;
        directPath_ = path;
        return;
    }
    // Through symbolic links to the file itself, so that a link stays a link; a dangling
    // link is written through to the name it points at.
    target_ = path;
    if (exists) {
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                               &std::free);
        if (real) target_ = real.get();
    } else if (std::optional<std::string> pointed = danglingLinkTarget(path)) {
        target_ = std::move(*pointed);
    }
    const std::size_t slash = target_.rfind('/');
    folder_ = slash == std::string::npos ? "." : slash == 0 ? "/" : target_.substr(0, slash);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    // Hidden, beside the target (a rename works within one file system only), and short
    // enough for the longest name the target itself can have.
    temporaryPath_ = folder_ + "/." + base.substr(0, NAME_MAX - 16) + ".XXXXXX";
    temporaryFd_ = ::mkostemp(temporaryPath_.data(), O_CLOEXEC);
    if (temporaryFd_ < 0) fail(errno);
    heldSlot_ = registerHoldingFile(temporaryPath_);
    mode_ = exists ? (st.st_mode & 07777) : newFileMode();
    // The replaced file keeps its owner and group, or is not replaced.
    struct stat made {};
    if (exists && (::fstat(temporaryFd_, &made) != 0 || made.st_uid != st.st_uid ||
                   made.st_gid != st.st_gid)) {
        if (::fchown(temporaryFd_, st.st_uid, st.st_gid) != 0) {
            const int error = errno;
            removeTemporary();
            throw FileWriteError(
                name_ + ": cannot keep the file's owner and group: " + std::strerror(error));
        }
    }
}

WholeFileWriter::~WholeFileWriter() {
    if (!committed_) removeTemporary();
    if (spoolFd_ >= 0) ::close(spoolFd_);
    if (directFd_ >= 0) ::close(directFd_);
}

void WholeFileWriter::removeTemporary() noexcept {
    if (temporaryFd_ >= 0) ::close(std::exchange(temporaryFd_, -1));
    if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    unregisterHoldingFile(std::exchange(heldSlot_, -1));
}

void WholeFileWriter::fail(int error) const {
    varnela::fail(name_, error);
}

void WholeFileWriter::write(std::string_view bytes) {
    if (!direct_) {
        if (const int e = writeAll(temporaryFd_, bytes)) fail(e);
        return;
    }
    if (!directPath_.empty()) { // a device or FIFO: nothing to keep whole, nothing held
        openDirect();
        if (const int e = writeAll(directFd_, bytes)) fail(e);
        return;
    }
    if (spoolFd_ < 0 && held_.size() + bytes.size() <= kHeldInMemory) {
        held_.append(bytes);
        return;
    }
    if (spoolFd_ < 0) spill();
    if (const int e = writeAll(spoolFd_, bytes)) failHolding(e);
}

// Opened at the first bytes or at commit: opening and closing a FIFO ends its reader's input.
void WholeFileWriter::openDirect() {
    if (directFd_ >= 0) return;
    directFd_ = ::open(directPath_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (directFd_ < 0) fail(errno);
}

// Moves what is held in memory to an unnamed temporary file.
void WholeFileWriter::spill() {
    const char* folder = std::getenv("TMPDIR");
    if (!folder || !*folder) folder = "/tmp";
    spoolFolder_ = folder;
    spoolFd_ = ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (spoolFd_ < 0) {
        std::string pattern = std::string(folder) + "/varnela-XXXXXX";
        spoolFd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (spoolFd_ < 0) failHolding(errno);
        ::unlink(pattern.c_str());
    }
    if (const int e = writeAll(spoolFd_, held_)) failHolding(e);
    held_.clear();
    held_.shrink_to_fit();
}

// The holding file's folder is named, not the target: that is where room or a folder lacks.
void WholeFileWriter::failHolding(int error) const {
    throw FileWriteError(spoolFolder_ + ": " + std::strerror(error) + " (holding the output)");
}

void WholeFileWriter::copySpoolTo(int fd) {
    if (const int e = writeAll(fd, held_)) fail(e);
    if (spoolFd_ < 0) return;
    if (::lseek(spoolFd_, 0, SEEK_SET) < 0) failHolding(errno);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(spoolFd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failHolding(errno);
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
            openDirect();
            const int closed = ::close(std::exchange(directFd_, -1));
            if (closed != 0) fail(errno);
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
    unregisterHoldingFile(std::exchange(heldSlot_, -1));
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
