// The one writer of whole files: a file the program writes is either all new bytes or, on
// any failure, exactly what it was before. Plain POSIX, shared by the window and the tool.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace varnela {

// A write that did not complete; the message reads "<name>: <system's reason>".
class FileWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Makes an interrupt (SIGINT, SIGTERM, SIGHUP) remove the holding files of the writers below
// that are open at that moment, then end the process with the signal's status. A program that
// writes files calls it once at its start: the library sets no process-wide signal action of
// its own accord. An ignored signal (nohup) stays ignored, and a handler already set stays.
void removeHoldingFilesOnInterrupt();

// Writes bytes as the whole content of the file at path (a byte string, passed to the system
// unchanged; shownName is how messages name it, path when empty).
// - A regular file, or a name that does not exist yet: the bytes go to a temporary file in
//   the target's folder, are flushed to the disk and renamed over the target (through any
//   symbolic link, which stays a link; a dangling link creates the file it points at). A
//   failed or short write, or SIGINT, SIGTERM or SIGHUP, leaves the target untouched and
//   removes the temporary file (the interrupts once the program asked for it:
//   removeHoldingFilesOnInterrupt). An existing file keeps its permissions, owner and group (or
//   is not replaced), and one the user may not write is refused, as cp refuses it (the
//   superuser may, as with cp).
// - A target that is not a regular file (a terminal, a device such as /dev/null, a FIFO) is
//   written directly, as the bytes come, and never replaced; /dev/stdout, /dev/stderr and
//   /dev/fd/N write to the process's own descriptor.
// Raises FileWriteError on any failure.
void writeWholeFile(const std::string& path, std::string_view bytes,
                    std::string_view shownName = {});

// The same writer for output made piece by piece (a long report streamed as it is worked
// out): nothing reaches a file before commit(), and a writer destroyed without commit()
// leaves the target as it was. For a regular file the pieces go to the temporary file beside
// it; for standard output (no path, or the process's own descriptor) they are held aside (in
// memory, then in an unnamed temporary file in TMPDIR, whose folder a failure names) and
// copied at commit(); a device or FIFO is written as the pieces come.
class WholeFileWriter {
  public:
    // Raises FileWriteError when the target cannot be written.
    explicit WholeFileWriter(const std::string& path, std::string_view shownName = {});
    // Standard output, named "standard output" in messages.
    WholeFileWriter();
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    void write(std::string_view bytes);
    void commit();

  private:
    void spill();
    void copySpoolTo(int fd);
    void openDirect();
    void removeTemporary() noexcept;
    [[noreturn]] void fail(int error) const;
    [[noreturn]] void failHolding(int error) const;

    std::string name_;
    bool direct_ = false;
    bool committed_ = false;
    // Replacing a regular file.
    int temporaryFd_ = -1;
    std::string temporaryPath_, target_, folder_;
    unsigned mode_ = 0;
    int heldSlot_ = -1; // where an interrupt finds the temporary file to remove
    // Writing directly: the path to open (then its descriptor), or the process's own one.
    std::string directPath_;
    int directFd_ = -1;
    int ownFd_ = -1;
    std::string held_;
    int spoolFd_ = -1;
    std::string spoolFolder_;
};

// Writes all bytes to an open descriptor, retrying short writes and interruptions. Returns 0,
// or the errno of the failure.
int writeAll(int fd, std::string_view bytes) noexcept;

} // namespace varnela
