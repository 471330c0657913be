// A cover outside the section (bars outside the concrete, or through its centre) is refused
// by every command that rates or draws a section, from the command line and from a project;
// the calculation's own errors for the same texts come first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project_file.h"
#include "tool_process.h"

namespace varnela::test {
namespace {

const std::string kRefused = "the cover a must lie between 0 and D/2 (here D/2 = 0,25 m)";

TEST(CoverRuleTool, EveryCommandRefusesACoverOutsideTheSection) {
    TempDir dir;
    ProjectData p;
    p.section[Input::cover] = "0,25";
    p.loads = {{"A", "1000", "100"}};
    const std::string project = dir.file("column.varnela");
    writeFile(project, writeProject(p));
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--cover", "0"}, kRefused},
        // check names the cause: the option or the project's key.
        {{"check", "--cover", "-0,01", "--load", "A;1000;100"}, "--cover: " + kRefused},
        {{"check", "--cover", "0,25", "--load", "A;1000;100"}, "--cover: " + kRefused},
        {{"check", "--project", project}, project + ": section.cover: " + kRefused},
        {{"design", "--cover", "0,3", "--load", "A;1000;100"}, kRefused},
        {{"design", "--project", project}, kRefused},
        // The calculation's own error stands, naming its cause (not the cover).
        {{"check", "--diameter", "0", "--cover", "0", "--load", "A;1000;100"},
         "--diameter: Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const ToolRun r = runTool(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(lastLine(r.err), c.message);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(CoverRuleTool, ABatchLineWithACoverOutsideItsSectionIsAnError) {
    TempDir dir;
    const std::string table = "C1;0,5;0,05;1,4;35;435;200;2,02;8;1000;100\n"
                              "C2;0,5;0;1,4;35;435;200;2,02;8;1000;100\n"
                              "C3;0,5;0,25;1,4;35;435;200;2,02;8;1000;100\n";
    writeFile(dir.file("in.txt"), table);
    ToolRun r = runTool({"batch", dir.file("in.txt")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(lastLine(r.err), dir.file("in.txt") + ":2: " + kRefused);
    r = runTool({"batch", "--keep-going", "--format", "csv", dir.file("in.txt")});
    // Both refused lines are row errors; the good one is rated.
    int refusedRows = 0;
    for (std::size_t at = r.out.find(kRefused); at != std::string::npos;
         at = r.out.find(kRefused, at + 1))
        ++refusedRows;
    EXPECT_EQ(refusedRows, 2) << r.out;
    EXPECT_NE(r.out.find("C1;"), std::string::npos);
}

} // namespace
} // namespace varnela::test
