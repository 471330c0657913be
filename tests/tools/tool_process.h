// Running varnela-nm as a child process: arguments, standard input, and the conditions the
// tests put it in (a file-size limit, standard output sent elsewhere or closed).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varnela::test {

struct ToolRun {
    int exitCode = -1; // -1 when it ended by a signal
    std::string out, err;
};

struct ToolConditions {
    std::string input;                     // standard input
    bool endlessInput = false;             // input written again and again while it is read
    std::optional<std::string> stdinPath;  // standard input opened on this file instead
    bool closeStdin = false;               // standard input closed
    std::optional<std::string> fd3Input;   // descriptor 3 a pipe holding these bytes (<= 64 KiB)
    std::optional<long> fileSizeLimit;     // RLIMIT_FSIZE in bytes, SIGXFSZ left at default
    std::optional<std::string> stdoutPath; // standard output opened on this file instead
    bool appendToStdoutPath = false;       // opened for appending (>>), not truncated (>)
    bool closeStdout = false;              // standard output closed
    std::vector<std::string> environment;  // NAME=VALUE, set in the tool's environment
    std::optional<unsigned> user;          // user and group id to run as (tests run as root)
};

ToolRun runTool(const std::vector<std::string>& args, const ToolConditions& conditions = {});

// A run left going, to be signalled: its standard input a pipe the test writes (inputFd),
// its outputs discarded.
struct RunningTool {
    int pid = -1;
    int inputFd = -1;
};
RunningTool startTool(const std::vector<std::string>& args);
// Closes its standard input and waits for it to end; the wait status.
int finishTool(RunningTool& run);

// The last line of a text, without its line end.
std::string lastLine(const std::string& text);

// A fresh folder removed with its contents at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::vector<std::string> entries() const; // sorted, hidden ones included

  private:
    std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

} // namespace varnela::test
