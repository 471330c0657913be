// varnela-nm: the calculation without the window. Without a command name it writes the 130
// results lines of one section; the commands are listed in commands.h.
#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "commands.h"
#include "input_file.h"
#include "output.h"
#include "program_info.h"

namespace {

// The message as the last line of standard error. Written unbuffered in one piece, so it
// stays last whatever was printed before.
void reportError(const char* message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message);
}

} // namespace

int main(int argc, char** argv) {
    // A closed pipe or a file-size limit fails the write that meets it (EPIPE, EFBIG), which
    // is then reported, rather than ending the process with a signal and no message.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // Before anything is opened, so that no file takes a closed standard input's place.
    varnela::holdClosedStandardInput();
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        using namespace varnela::cli;
        // The help is each command's own, so the version alone is answered here.
        if (infoRequest(args) == InfoRequest::version) {
            writeOutput(std::nullopt, versionText("varnela-nm"));
            return 0;
        }
        const std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
        if (!args.empty() && args[0] == "check") return runCheck(rest);
        if (!args.empty() && args[0] == "batch") return runBatch(rest);
        if (!args.empty() && args[0] == "design") return runDesign(rest);
        return runCurves(args);
    } catch (const std::bad_alloc&) {
        reportError("Out of memory");
    } catch (const std::exception& e) {
        reportError(e.what());
    }
    return 1;
}
