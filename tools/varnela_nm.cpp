// varnela-nm: the calculation without the window. Without a command name it writes the 130
// results lines of one section; the commands are listed in commands.h.
#include <malloc.h>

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
#include "whole_file.h"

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
    // A long table's rows are made in pieces of some hundred KB, by the thousand, on every
    // processor. By default glibc gives such a block back to the system once it is freed and
    // maps it again, zeroed, for the next: half a million page faults for a million JSON
    // rows, a third of the run. Held instead; the memory stays bounded by the pieces in hand.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Before anything is opened, so that no file takes a closed standard input's place.
    varnela::holdClosedStandardInput();
    // An interrupt leaves no half-written holding file beside an output.
    varnela::removeHoldingFilesOnInterrupt();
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
