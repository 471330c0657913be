// Where a load table comes from: any input is read once, the check's report describes the rows
// it writes, an endless or closed input is refused at once, and the first bad line is named.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "table_reader.h"
#include "tool_process.h"

namespace varnela::test {
namespace {

// More than two pieces of the reader, a header, a comment and a failing case among them;
// small enough for a pipe's buffer.
std::string longTable() {
    std::string table = "Nazwa;NEd [kN];MEd [kNm]\n# first\n";
    for (int k = 0; k < 2500; ++k)
        table += "LC" + std::to_string(k) + ";" + std::to_string(k % 900) + ";" +
                 std::to_string(k == 2000 ? 400 : k % 50) + "\n";
    return table;
}

TEST(LoadInput, AnyInputGivesTheReportOfTheFile) {
    TempDir dir;
    const std::string table = longTable();
    writeFile(dir.file("t.txt"), table);
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const char* format : {"text", "csv", "json"}) {
        const ToolRun file = runTool({"check", "--loads", dir.file("t.txt"), "--format", format});
        ASSERT_EQ(file.exitCode, 3) << file.err;
        ToolConditions pipe;
        pipe.input = table;
        ToolConditions redirected;
        redirected.stdinPath = dir.file("t.txt");
        ToolConditions fd3;
        fd3.fd3Input = table;
        const struct {
            const char* name;
            std::string loads;
            ToolConditions conditions;
        } inputs[] = {
            {"pipe", "-", pipe},
            {"/dev/stdin on a pipe", "/dev/stdin", pipe},
            {"a file on standard input", "-", redirected},
            {"/dev/stdin on a file", "/dev/stdin", redirected},
            {"/dev/fd/3 on a pipe", "/dev/fd/3", fd3},
            {"fifo", fifo, {}},
        };
        for (const auto& in : inputs) {
            // A FIFO is written by another thread once the tool opens it; if the tool never
            // does, opening it here for reading lets that thread go.
            std::thread writer;
            if (in.loads == fifo) writer = std::thread([&] { writeFile(fifo, table); });
            const ToolRun r =
                runTool({"check", "--loads", in.loads, "--format", format}, in.conditions);
            if (writer.joinable()) {
                const int unblock = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
                writer.join();
                close(unblock);
            }
            EXPECT_EQ(r.exitCode, 3) << in.name << ' ' << r.err;
            EXPECT_EQ(r.out, file.out) << in.name << ' ' << format;
        }
    }
}

// A file that is not what the first pass read when the second reads it: appended to (the rows
// would hold a failing case the summary never saw), rewritten in place at the same size and
// time (only the bytes tell), or replaced. Nothing is written, and an output file is kept.
TEST(LoadInput, AFileChangedBetweenThePassesEndsTheRun) {
    TempDir dir;
    const std::string path = dir.file("t.txt"), out = dir.file("out.txt");
    const std::string table = "LC1;1000;100\nLC2;2000;50\n";
    const struct {
        const char* name;
        std::string command;
        bool onStandardInput = false;
    } changes[] = {
        {"appended", "printf 'X;9000;900\\n' >> " + path},
        {"same size and time", "printf 'LC1;1000;101\\nLC2;2000;50\\n' > " + path +
                                   " && touch -r " + dir.file("copy.txt") + " " + path},
        {"replaced", "cp " + dir.file("copy.txt") + " " + dir.file("new.txt") + " && mv " +
                         dir.file("new.txt") + " " + path},
        {"appended to standard input's file", "printf 'X;9000;900\\n' >> " + path, true},
    };
    for (const auto& change : changes) {
        writeFile(path, table);
        ASSERT_EQ(std::system(("cp -p " + path + " " + dir.file("copy.txt")).c_str()), 0);
        writeFile(out, "kept");
        ToolConditions between;
        between.environment = {"VARNELA_BETWEEN_PASSES=" + change.command};
        if (change.onStandardInput) between.stdinPath = path;
        const std::string loads = change.onStandardInput ? "-" : path;
        const ToolRun r = runTool({"check", "--loads", loads}, between);
        EXPECT_EQ(r.exitCode, 1) << change.name;
        EXPECT_EQ(lastLine(r.err),
                  (change.onStandardInput ? "standard input" : path) + " changed while it was read")
            << change.name;
        EXPECT_EQ(r.out, "") << change.name;
        writeFile(path, table);
        EXPECT_EQ(runTool({"check", "--loads", loads, "-o", out}, between).exitCode, 1);
        EXPECT_EQ(readFile(out), "kept") << change.name;
    }
    // Left alone, the file is read twice as always.
    writeFile(path, table);
    ToolConditions nothing;
    nothing.environment = {"VARNELA_BETWEEN_PASSES=true"};
    const ToolRun r = runTool({"check", "--loads", path}, nothing);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("All 2 cases pass."), std::string::npos) << r.out;
}

// Held as it is read, an endless standard input is refused at its first line: the file-size
// limit stands for a small TMPDIR, which a copy of all the input would fill.
TEST(LoadInput, EndlessStandardInputStopsAtTheFirstLine) {
    TempDir dir;
    const std::string fields = "standard input:1: expected 3 fields (name;NEd;MEd) or 6 "
                               "(name;NEd;My,top;My,bottom;Mz,top;Mz,bottom), found 1";
    const struct {
        const char* command;
        const char* input; // repeated without end; none: /dev/zero
        std::string message;
    } cases[] = {
        {"check", nullptr, "standard input:1: the line is longer than 64 KiB"},
        {"check", "y\n", fields},
        {"design", "y\n", fields},
        {"check", "A;1;1\ny\n", "standard input:2: " + fields.substr(fields.find("expected"))},
    };
    for (const auto& c : cases) {
        ToolConditions endless;
        endless.environment = {"TMPDIR=" + dir.path()};
        endless.fileSizeLimit = 1 << 20;
        if (c.input) {
            endless.input = c.input;
            endless.endlessInput = true;
        } else {
            endless.stdinPath = "/dev/zero";
        }
        const ToolRun r = runTool({c.command, "--loads", "-"}, endless);
        EXPECT_EQ(r.exitCode, 1) << c.command;
        EXPECT_EQ(lastLine(r.err), c.message) << c.command;
        EXPECT_TRUE(dir.entries().empty());
    }
}

TEST(LoadInput, AClosedStandardInputIsSaidToBeClosed) {
    TempDir dir;
    writeFile(dir.file("t.txt"), "LC1;1000;100\n");
    ToolConditions closed;
    closed.closeStdin = true;
    for (const std::vector<std::string>& args : {std::vector<std::string>{"check", "--loads", "-"},
                                                 {"check", "--load", "A;1;1", "--loads", "-"},
                                                 {"design", "--loads", "-"},
                                                 {"batch", "-"},
                                                 {"check", "--project", "-"}}) {
        const ToolRun r = runTool(args, closed);
        EXPECT_EQ(r.exitCode, 1) << args[0] << ' ' << args.back();
        EXPECT_EQ(lastLine(r.err), "standard input is closed") << args[0] << ' ' << args.back();
    }
    // A file opened in its place is not taken for it.
    const ToolRun file =
        runTool({"check", "--loads", dir.file("t.txt"), "--format", "csv"}, closed);
    EXPECT_EQ(file.exitCode, 0) << file.err;
    EXPECT_NE(file.out.find("\r\nLC1;1000;100;"), std::string::npos);
}

// A bad line, then a last line over 64 KiB: the bad line is the first named, wherever the
// reader's blocks of 256 KiB end (comments move the long line across their ends).
TEST(LoadInput, TheFirstBadLineIsNamedWhateverTheBlocksRead) {
    TempDir dir;
    const std::string path = dir.file("t.txt");
    constexpr std::size_t kBlock = 1 << 18;
    for (const std::size_t longStart :
         {12lu, kBlock - 70000, kBlock - 1000, kBlock - 3, kBlock + 5000})
        for (const std::size_t longLine : {65537u, 65538u, 70000u, 300000u}) {
            std::string table = "A;1;1\n";
            std::size_t lines = 1;
            const std::string bad = "B;x;1\n";
            while (table.size() + bad.size() < longStart) {
                const std::size_t left = longStart - table.size() - bad.size();
                table += "#" + std::string(std::min<std::size_t>(left, 1000) - 1, '-');
                table.back() = '\n';
                ++lines;
            }
            table += bad + std::string(longLine, 'y');
            ASSERT_EQ(table.find(std::string(longLine, 'y')), longStart);
            writeFile(path, table);
            const std::string named =
                ":" + std::to_string(lines + 1) + ": 'x' is not a number (NEd)";
            EXPECT_EQ(lastLine(runTool({"check", "--loads", path}).err), path + named)
                << longStart << ' ' << longLine;
            ToolConditions piped;
            piped.input = table;
            EXPECT_EQ(lastLine(runTool({"check", "--loads", "-"}, piped).err),
                      "standard input" + named)
                << longStart << ' ' << longLine;
        }
}

TEST(LoadInput, TheChecksumDoesNotDependOnTheBlocks) {
    std::string bytes;
    for (int k = 0; k < 1000; ++k)
        bytes += static_cast<char>(k * 37 % 256);
    cli::StreamChecksum whole;
    whole.add(bytes);
    for (const std::size_t block : {1u, 3u, 7u, 8u, 13u, 999u}) {
        cli::StreamChecksum cut;
        for (std::size_t at = 0; at < bytes.size(); at += block)
            cut.add(std::string_view(bytes).substr(at, block));
        EXPECT_EQ(cut.value(), whole.value()) << block;
        EXPECT_EQ(cut.length(), bytes.size());
    }
    std::string swapped = bytes, longer = bytes + '\0';
    std::swap(swapped[500], swapped[501]);
    for (const std::string& other : {swapped, longer}) {
        cli::StreamChecksum c;
        c.add(other);
        EXPECT_NE(c.value(), whole.value());
    }
}

} // namespace
} // namespace varnela::test
