// Reading a whole input file (a project, a load table): the one reader of whole files beside
// the one writer, with a cap so that an endless input such as /dev/zero is refused instead of
// filling the memory.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace varnela {

// More than any project holds (a million cases take about 80 MB).
inline constexpr std::size_t kMaxInputFileBytes = std::size_t{256} << 20;

// A file that cannot be read: what() is "<name>: <reason>".
class InputFileError : public std::runtime_error {
  public:
    InputFileError(const std::string& name, const std::string& reason)
        : std::runtime_error(name + ": " + reason), reason_(reason) {}
    // The system's reason, or "the file is larger than 256 MiB".
    const std::string& reason() const { return reason_; }

  private:
    std::string reason_;
};

// The bytes of the file at path ("-": standard input, named "standard input"). Raises
// InputFileError, or std::runtime_error "standard input is closed" (standardInput).
std::string readInputFile(const std::string& path);

// The bytes of the file at path, named `name` in messages; "-" is a file of that name.
std::string readNamedInputFile(const std::string& path, const std::string& name);

// Standard input as the program found it. A program that reads "-" calls
// holdClosedStandardInput() first, before it opens anything: when it was started with standard
// input closed, /dev/null takes the descriptor's place, so that no file opened later is read as
// standard input, and standardInput() then refuses to read it.
void holdClosedStandardInput();
// The descriptor to read "-" from; raises std::runtime_error "standard input is closed".
int standardInput();

} // namespace varnela
