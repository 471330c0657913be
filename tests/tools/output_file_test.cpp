// The one file writer as the tool meets it: an interrupted run leaves no holding file, a file
// keeps what protects it (its write permission, its owner), a dangling link is written
// through, and the holding of standard output names its own folder when it fails.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tool_process.h"

namespace varnela::test {
namespace {

constexpr unsigned kNobody = 65534;

// A batch line and a table of n of them.
std::string batchTable(int lines) {
    std::string table;
    for (int k = 0; k < lines; ++k)
        table += "C" + std::to_string(k % 50) + ";0,5;0,05;1,4;35;435;200;2,02;8;" +
                 std::to_string(100 + k % 3000) + ";50\n";
    return table;
}

bool anyHoldingFile(const TempDir& dir) {
    for (const std::string& name : dir.entries())
        if (name.front() == '.') return true;
    return false;
}

TEST(OutputFile, AnInterruptRemovesTheHoldingFileAndEndsWithTheSignal) {
    signal(SIGPIPE, SIG_IGN);
    const std::string table = batchTable(2000);
    for (const int interrupt : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(interrupt);
        TempDir dir;
        const std::string target = dir.file("results.csv");
        writeFile(target, "kept\n");
        // The cases come through a pipe left open: the run waits for more, its holding file
        // open beside the target, until the signal comes.
        RunningTool run = startTool({"batch", "-", "--format", "csv", "-o", target});
        ASSERT_EQ(write(run.inputFd, table.data(), table.size()),
                  static_cast<ssize_t>(table.size()));
        bool held = false;
        for (int look = 0; look < 20000 && !(held = anyHoldingFile(dir)); ++look)
            usleep(1000);
        ASSERT_TRUE(held);
        ASSERT_EQ(kill(run.pid, interrupt), 0);
        const int status = finishTool(run);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == interrupt) << status;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"results.csv"});
        EXPECT_EQ(readFile(target), "kept\n");
    }
}

// The user's own rights decide, as with cp: a file the user may not write is refused, even
// where the folder would let it be replaced. (The superuser may write it, as with cp, so a
// run as root tries it as another user.)
TEST(OutputFile, AFileTheUserMayNotWriteIsRefused) {
    TempDir dir;
    chmod(dir.path().c_str(), 0777);
    const std::string target = dir.file("read-only.txt");
    writeFile(target, "kept\n");
    chmod(target.c_str(), 0444);
    ToolConditions asUser;
    if (geteuid() == 0) {
        ASSERT_EQ(chown(target.c_str(), kNobody, kNobody), 0);
        asUser.user = kNobody;
    }
    const ToolRun r = runTool({"-o", target}, asUser);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(lastLine(r.err), target + ": Permission denied");
    EXPECT_EQ(readFile(target), "kept\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"read-only.txt"});
}

TEST(OutputFile, AReplacedFileKeepsItsOwnerOrIsNotReplaced) {
    if (geteuid() != 0) GTEST_SKIP() << "needs files of another user";
    TempDir dir;
    chmod(dir.path().c_str(), 0777);
    struct stat st {};

    // The superuser replaces another user's file: it stays theirs.
    const std::string theirs = dir.file("theirs.txt");
    writeFile(theirs, "old\n");
    ASSERT_EQ(chown(theirs.c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(runTool({"-o", theirs}).exitCode, 0);
    ASSERT_EQ(stat(theirs.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
    EXPECT_EQ(readFile(theirs), runTool({}).out);

    // A user may write another's file but cannot give a new file its owner: refused.
    const std::string shared = dir.file("shared.txt");
    writeFile(shared, "kept\n");
    chmod(shared.c_str(), 0666);
    ToolConditions asNobody;
    asNobody.user = kNobody;
    const ToolRun r = runTool({"-o", shared}, asNobody);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(lastLine(r.err),
              shared + ": cannot keep the file's owner and group: Operation not permitted");
    EXPECT_EQ(readFile(shared), "kept\n");
    ASSERT_EQ(stat(shared.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"shared.txt", "theirs.txt"}));
}

TEST(OutputFile, ADanglingLinkIsWrittenThroughToTheFileItNames) {
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("sub").c_str(), 0755), 0);
    // Relative to the link's folder, through a second link.
    ASSERT_EQ(symlink("sub/middle", dir.file("link").c_str()), 0);
    ASSERT_EQ(symlink("results.txt", dir.file("sub/middle").c_str()), 0);
    EXPECT_EQ(runTool({"-o", dir.file("link")}).exitCode, 0);
    struct stat st {};
    ASSERT_EQ(lstat(dir.file("link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(lstat(dir.file("sub/results.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(readFile(dir.file("link")), runTool({}).out);
}

// Standard output is held aside until the run is complete, in TMPDIR once it outgrows
// memory; a device is written as the output comes, so nothing is held for it.
TEST(OutputFile, AHoldingFileThatCannotBeMadeNamesItsFolder) {
    TempDir dir;
    ToolConditions noFolder;
    noFolder.input = batchTable(30000); // more output than is held in memory
    noFolder.environment = {"TMPDIR=" + dir.file("missing")};
    ToolRun r = runTool({"batch", "-", "--format", "csv"}, noFolder);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(lastLine(r.err),
              dir.file("missing") + ": No such file or directory (holding the output)");
    EXPECT_TRUE(r.out.empty());

    r = runTool({"batch", "-", "--format", "csv", "-o", "/dev/null"}, noFolder);
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// An output that is one of the inputs would replace it: refused before anything is read, by
// its path or through a link to it, for every command that takes -o.
TEST(OutputFile, AnOutputNamingAnInputIsRefusedAndTheInputKept) {
    TempDir dir;
    const std::string loads = dir.file("t.txt"), project = dir.file("p.varnela"),
                      table = dir.file("b.txt"), link = dir.file("link.txt");
    const std::string loadText = "A;1000;50\n";
    const std::string projectText =
        R"({"format": "varnela-project", "version": 1, "section": {"diameter": "0,5",
        "cover": "0,05", "gamma_C": "1,4", "fck": "35", "fyd": "435", "Es": "200", "A0": "2,02",
        "bars": "4"}, "diagram": {"step_N": "1000", "step_M": "100", "NEd": "0", "MEd": "0"},
        "language": "pl", "check": {"min_eccentricity": true, "show_on_diagram": false},
        "loads": [{"name": "A", "NEd": "1000", "MEd": "50"}]})";
    const std::string batchText = batchTable(3);
    writeFile(loads, loadText);
    writeFile(project, projectText);
    writeFile(table, batchText);
    ASSERT_EQ(symlink(loads.c_str(), link.c_str()), 0);
    const struct {
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {{"check", "--loads", loads, "-o", loads}, loads},
        {{"check", "--loads", loads, "-o", link}, loads},
        {{"check", "--project", project, "-o", project}, project},
        {{"design", "--project", project, "-o", project}, project},
        {{"design", "--loads", loads, "--format", "csv", "-o", link}, loads},
        {{"batch", table, "-o", table}, table},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " -o " + c.args.back());
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(lastLine(run.err), "varnela-nm " + c.args[0] + ": -o names the input " + c.input);
    }
    for (const auto& [file, text] :
         {std::pair{loads, loadText}, std::pair{project, projectText}, std::pair{table, batchText}})
        EXPECT_EQ(readFile(file), text) << file;
}

} // namespace
} // namespace varnela::test
