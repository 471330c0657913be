// The command-line companion: bytes, files, exit codes, and writes that fail.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "number_format.h"
#include "results_format.h"
#include "section_state.h"
#include "tool_process.h"

namespace varnela::test {
namespace {

// Builds the expected bytes by running the calculation in the test process and formatting it with
// formatResults. Apart from bars and diameter the inputs are fixed at the values the tool is
// expected to use by default, so a changed default must be changed here too.
std::string engineResults(const char* bars, const char* diameter = "0,5") {
    SectionState s;
    s.Oblicz(diameter, "0,05", "1,4", "35", "435", "200", "2,02", "0", "0", bars);
    return formatResults(s.moment1, s.sila1, s.moment2, s.sila2);
}

TEST(VarnelaNm, DefaultsWriteTheResultsFileToStandardOutput) {
    const ToolRun r = runTool({});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, engineResults("4"));
    EXPECT_TRUE(r.err.empty());
}

// Covers a value as the next argument and a value after '='. The folder listing at the end also
// shows that no temporary file stays beside the result.
TEST(VarnelaNm, OptionsInBothSpellingsAndAFile) {
    TempDir dir;
    const std::string path = dir.file("curves.txt");
    const ToolRun r = runTool({"--bars", "12", "--diameter=0,6", "-o", path});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(readFile(path), engineResults("12", "0,6"));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"curves.txt"});
}

TEST(VarnelaNm, CalculationErrorsExitOneWithTheEngineMessageLast) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The texts are compared exactly, doubled quotes included. "0.5" stands among the errors
    // because a number here takes a decimal comma, as in "0,5".
    const Case cases[] = {
        {{"--diameter", "abc"}, "'abc' is not a valid floating point value"},
        {{"--diameter", "0.5"}, "'0.5' is not a valid floating point value"},
        {{"--gamma-c", "0"}, "Floating point division by zero"},
        {{"--diameter", "0"}, "Invalid floating point operation"},
        {{"--diameter", "1E400"}, "Floating point overflow"},
        {{"--bars", "four"}, "''four'' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        const ToolRun r = runTool(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        // Only the last line is compared, so the tool may print other lines before the message.
        EXPECT_EQ(lastLine(r.err), c.message);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(VarnelaNm, UsageErrorsExitTwo) {
    // Bar counts that are whole numbers but not accepted (5, 14, 2) are usage errors with exit 2,
    // while "four" in the test above is a calculation error with exit 1. "--fck" and "-o" stand
    // without the value they need.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--bars", "5"},
                                                 {"--bars", "14"},
                                                 {"--bars", "2"},
                                                 {"--colour", "red"},
                                                 {"--fck"},
                                                 {"-o"},
                                                 {"stray"}}) {
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find("usage: varnela-nm"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
    }
}

// One rule: --help anywhere on the line shows the help, whatever else stands there.
TEST(VarnelaNm, HelpAnywhereOnTheLineShowsTheHelp) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                                 {"--foo", "--help"},
                                                 {"--help", "--foo"},
                                                 {"--bars", "5", "-h"}}) {
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.exitCode, 0) << args[0];
        EXPECT_TRUE(r.err.empty());
        for (const char* word : {"--diameter", "[m]", "[MPa]", "[GPa]", "[cm2]", "[kN]", "[kNm]",
                                 "(default 0,5)", "M1; N1; M2; N2", "CR LF"})
            EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
}

// Fails in two places: on a value that does not read, with the existing file as target, and on an
// output path whose folder does not exist. Neither may change keep.txt or leave another file in
// the folder.
TEST(VarnelaNm, AFailureNeverTouchesAnExistingFile) {
    TempDir dir;
    const std::string path = dir.file("keep.txt");
    writeFile(path, "old contents\n");
    ToolRun r = runTool({"--fck", "x", "-o", path});
    EXPECT_EQ(r.exitCode, 1);
    r = runTool({"-o", dir.file("missing-folder/out.txt")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(lastLine(r.err), dir.file("missing-folder/out.txt") + ": No such file or directory");
    EXPECT_EQ(readFile(path), "old contents\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"keep.txt"});
}

// A full disk, as a file-size limit shows it: the old file stays, no temporary file is left
// behind, and the failure is reported, not a success.
TEST(VarnelaNm, AShortWriteKeepsTheOldFileAndExitsOne) {
#if defined(__SANITIZE_THREAD__)
    // The ThreadSanitizer runtime writes a file of its own before main, and the size limit
    // ends the tool there, before it can ignore SIGXFSZ.
    GTEST_SKIP() << "the ThreadSanitizer runtime cannot start under a file-size limit";
#endif
    TempDir dir;
    const std::string path = dir.file("keep.txt");
    writeFile(path, "good results\r\n");
    // With 0 the first byte is already refused; with 4096 the start of the results fits and the
    // write fails partway, when a temporary file would already hold data.
    for (long limit : {0L, 4096L}) {
        ToolConditions limited;
        limited.fileSizeLimit = limit;
        const ToolRun r = runTool({"-o", path}, limited);
        // Exit 1 also shows that the tool outlived the limit: an end by SIGXFSZ would give -1.
        EXPECT_EQ(r.exitCode, 1) << limit;
        EXPECT_EQ(lastLine(r.err), path + ": File too large") << limit;
        EXPECT_EQ(readFile(path), "good results\r\n") << limit;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"keep.txt"}) << limit;
    }
}

TEST(VarnelaNm, AReplacedFileKeepsItsPermissionsAndItsSymbolicLink) {
    TempDir dir;
    const std::string real = dir.file("real.txt");
    writeFile(real, "old");
    chmod(real.c_str(), 0640);
    // The relative target is resolved from the link's own folder, so the link points at real.txt
    // beside it.
    ASSERT_EQ(symlink("real.txt", dir.file("link.txt").c_str()), 0);
    EXPECT_EQ(runTool({"-o", dir.file("link.txt")}).exitCode, 0);
    struct stat st {};
    // lstat looks at the link itself and would show a regular file had the link been replaced; the
    // stat below follows it to real.txt.
    ASSERT_EQ(lstat(dir.file("link.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions to compare.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readFile(real), engineResults("4"));
}

// A target that is not a regular file is written directly, never replaced.
TEST(VarnelaNm, DevicesAndFifosAreWrittenNotReplaced) {
    const ToolRun r = runTool({"-o", "/dev/null"});
    EXPECT_EQ(r.exitCode, 0);
    struct stat st {};
    ASSERT_EQ(stat("/dev/null", &st), 0);
    // Renaming a finished file over the path would have left a regular file here instead of the
    // character device.
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    const ToolRun toStdout = runTool({"-o", "/dev/stdout"});
    EXPECT_EQ(toStdout.exitCode, 0);
    EXPECT_EQ(toStdout.out, engineResults("4"));

    TempDir dir;
    const std::string fifo = dir.file("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for writing normally waits for a reader, so one must exist before the tool
    // runs. The reader is a process of its own because runTool does not return until the tool
    // ends.
    const pid_t reader = fork();
    if (reader == 0) {
        const std::string bytes = readFile(fifo);
        // A failed expectation in the child would not reach the parent's test result, so the
        // comparison travels back as the exit status.
        _exit(bytes == engineResults("4") ? 0 : 1);
    }
    EXPECT_EQ(runTool({"-o", fifo}).exitCode, 0);
    int status = 0;
    waitpid(reader, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// -o /dev/stdout writes where standard output points, appending to a file opened with >>.
TEST(VarnelaNm, DevStdoutIsWrittenThroughTheOpenDescriptor) {
    TempDir dir;
    const std::string log = dir.file("log.txt");
    writeFile(log, "earlier\n");
    ToolConditions appended;
    appended.stdoutPath = log;
    appended.appendToStdoutPath = true;
    const ToolRun r = runTool({"-o", "/dev/stdout"}, appended);
    EXPECT_EQ(r.exitCode, 0);
    // The earlier line would be gone had the tool truncated the file or put a new one in its
    // place.
    EXPECT_EQ(readFile(log), "earlier\n" + engineResults("4"));
}

TEST(VarnelaNm, FailedWritesToStandardOutputExitOneWithAMessage) {
    ToolConditions full;
    // /dev/full opens normally and fails each write with ENOSPC, so the error appears only when
    // the results are written.
    full.stdoutPath = "/dev/full";
    ToolRun r = runTool({}, full);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(lastLine(r.err), "standard output: No space left on device");

    ToolConditions closed;
    closed.closeStdout = true;
    r = runTool({}, closed);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(lastLine(r.err), "standard output: Bad file descriptor");

    TempDir dir;
    ToolConditions limited;
    limited.stdoutPath = dir.file("out.txt");
    // The results are longer than 1000 bytes, so the write to out.txt is cut off. The limit
    // applies to regular files and not to pipes, so the message still gets out through standard
    // error.
    limited.fileSizeLimit = 1000;
    r = runTool({}, limited);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(lastLine(r.err), "standard output: File too large");
}

// File names are bytes: one that is not UTF-8 is used as it is.
TEST(VarnelaNm, AFileNameThatIsNotUtf8IsKeptByteForByte) {
    TempDir dir;
    // A lone byte B3 is a continuation byte without a lead byte, hence not valid UTF-8. The hex
    // escape ends at the '.', which is no hex digit.
    const std::string name = "wynik_\xb3.txt";
    const ToolRun r = runTool({"-o", dir.file(name)});
    EXPECT_EQ(r.exitCode, 0);
    // Comparing the listing catches a name that was converted or escaped on the way, which reading
    // the file back alone might not explain.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{name});
    EXPECT_EQ(readFile(dir.file(name)), engineResults("4"));
}

} // namespace
} // namespace varnela::test
