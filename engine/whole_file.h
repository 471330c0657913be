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

// Writes bytes as the whole content of the file at path (a byte string, passed to the system
// unchanged; shownName is how messages name it, path when empty).
// - A regular file, or a name that does not exist yet: the bytes go to a temporary file in
//   the target's folder, are flushed to the disk and renamed over the target (through any
//   symbolic link, which stays a link). A failed or short write leaves the target untouched
//   and removes the temporary file. An existing file keeps its permissions.
// - A target that is not a regular file (a terminal, a device such as /dev/null, a FIFO) is
//   written directly and never replaced; /dev/stdout, /dev/stderr and /dev/fd/N write to the
//   process's own descriptor.
// Raises FileWriteError on any failure.
void writeWholeFile(const std::string& path, std::string_view bytes,
                    std::string_view shownName = {});

// Writes all bytes to an open descriptor, retrying short writes and interruptions. Returns 0,
// or the errno of the failure.
int writeAll(int fd, std::string_view bytes) noexcept;

} // namespace varnela
