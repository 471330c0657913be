/*
 * Runs the tool as a child process and hands its output and exit status to the tests, with helpers
 * for temporary folders and whole files. runTool forks, arranges descriptors, environment, user
 * and limits in the child, then feeds and drains the pipes until both outputs end, and reaps the
 * child. startTool instead leaves the child running, and its caller must pass the result to
 * finishTool to close the input and reap it.
 */
#include "tool_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace varnela::test {
namespace {

// In the child: becomes the tool with the arguments (exit status 127 when it cannot).
[[noreturn]] void execTool(const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(VARNELA_NM)};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(VARNELA_NM, argv.data());
    // _exit skips the exit handlers and stream buffers copied from the test process, which exit
    // would run and flush a second time.
    _exit(127);
}

} // namespace

ToolRun runTool(const std::vector<std::string>& args, const ToolConditions& conditions) {
    int in[2], out[2], err[2], extra[2] = {-1, -1};
    if (pipe(in) || pipe(out) || pipe(err)) throw std::runtime_error("pipe");
    if (conditions.fd3Input) {
        // Written whole before the tool starts: it must fit the pipe.
        if (pipe(extra) || conditions.fd3Input->size() > 65536 ||
            write(extra[1], conditions.fd3Input->data(), conditions.fd3Input->size()) !=
                static_cast<ssize_t>(conditions.fd3Input->size()))
            throw std::runtime_error("descriptor 3");
        // Closed before the fork, so the tool meets end of file right after the bytes.
        close(extra[1]);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        if (conditions.closeStdin) {
            close(0);
        } else if (conditions.stdinPath) {
            const int fd = open(conditions.stdinPath->c_str(), O_RDONLY);
            dup2(fd, 0);
            close(fd);
        } else {
            dup2(in[0], 0);
        }
        if (conditions.closeStdout) {
            close(1);
        } else if (conditions.stdoutPath) {
            const int fd = open(
                conditions.stdoutPath->c_str(),
                O_WRONLY | O_CREAT | (conditions.appendToStdoutPath ? O_APPEND : O_TRUNC), 0644);
            dup2(fd, 1);
            close(fd);
        } else {
            dup2(out[1], 1);
        }
        dup2(err[1], 2);
        // A child still holding in[1] would keep its own standard input from ever ending.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        // Done after the loop, because 3 may have been one of the pipe ends closed there. A pipe
        // already on 3 stays as it is, since closing extra[0] would lose it.
        if (extra[0] >= 0 && extra[0] != 3) {
            dup2(extra[0], 3);
            close(extra[0]);
        }
        for (const std::string& assignment : conditions.environment)
            putenv(const_cast<char*>(assignment.c_str()));
        // Group first: once the user id is no longer root, setgid would be refused.
        if (conditions.user && (setgid(*conditions.user) != 0 || setuid(*conditions.user) != 0))
            _exit(126);
        if (conditions.fileSizeLimit) {
            const rlimit limit{static_cast<rlim_t>(*conditions.fileSizeLimit),
                               static_cast<rlim_t>(*conditions.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execTool(args);
    }
    // While the parent held out[1] or err[1], the reads below would never see end of file.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (extra[0] >= 0) close(extra[0]);
    // Feed standard input and drain both outputs together, so no pipe fills up and blocks.
    ToolRun run;
    std::size_t fed = 0;
    int inFd = in[1];
    if (conditions.input.empty()) {
        close(inFd);
        inFd = -1;
    }
    // A tool that ends without reading its input then makes write fail with EPIPE instead of
    // killing the test process.
    signal(SIGPIPE, SIG_IGN);
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
    // Ends when both outputs end, even with input left over, which is how a run with endless input
    // finishes.
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        poll(fds, 3, -1);
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || !fds[k].revents) continue;
            char buffer[65536];
            const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fds[k].fd);
                fds[k].fd = -1;
            } else {
                (k == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
            }
        }
        if (fds[2].fd >= 0 && fds[2].revents) {
            const ssize_t n = write(fds[2].fd, conditions.input.data() + fed,
                                    std::min<std::size_t>(65536, conditions.input.size() - fed));
            if (n > 0) fed += static_cast<std::size_t>(n);
            // Rewinding before the next test keeps the pipe open: with 10 bytes of input, fed goes
            // from 10 to 0, and 0 is not 10.
            if (n > 0 && fed == conditions.input.size() && conditions.endlessInput) fed = 0;
            if (n <= 0 || fed == conditions.input.size()) {
                close(fds[2].fd);
                fds[2].fd = -1;
            }
        }
    }
    // Must come before waitpid: a tool that closed its outputs but still reads would otherwise
    // wait for input forever.
    if (fds[2].fd >= 0) close(fds[2].fd);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

RunningTool startTool(const std::vector<std::string>& args) {
    int in[2];
    if (pipe(in)) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        close(in[0]);
        close(in[1]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        close(null);
        execTool(args);
    }
    close(in[0]);
    return {pid, in[1]};
}

int finishTool(RunningTool& run) {
    if (run.inputFd >= 0) close(run.inputFd);
    run.inputFd = -1;
    int status = 0;
    waitpid(run.pid, &status, 0);
    return status;
}

std::string lastLine(const std::string& text) {
    std::string t = text;
    // Trailing blank lines go too: "a\nb\r\n\n" gives "b", and an empty text stays empty.
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r'))
        t.pop_back();
    const auto nl = t.rfind('\n');
    return nl == std::string::npos ? t : t.substr(nl + 1);
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varnela-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so path_ is taken from pattern only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempDir::entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
}

} // namespace varnela::test
