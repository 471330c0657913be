// varnela-report as a user runs it: a report written whole, its usage and its errors, each
// leaving no file behind and an existing one as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "report_fixture.h"
#include "tool_process.h"

namespace varnela::test {
namespace {

TEST(ReportTool, WritesTheReport) {
    TempDir dir;
    const std::string project = dir.file("column.varnela"), pdf = dir.file("column.pdf");
    writeFile(project, writeProject(plainProject()));
    const ReportRun run = runReportTool({project, "-o", pdf, "--language", "en"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readFile(pdf).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"column.pdf", "column.varnela"}));
}

// The cases derived follow the project's choice unless --derivations makes one.
TEST(ReportTool, DerivesAsTheProjectChoseOrAsTold) {
    TempDir dir;
    ProjectData p = plainProject();
    p.view.deriveAll = true;
    const std::string project = dir.file("all.varnela"), pdf = dir.file("all.pdf");
    writeFile(project, writeProject(p));
    auto derivedCases = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {project, "-o", pdf, "--language", "en"});
        EXPECT_EQ(runReportTool(args).exitCode, 0);
        const std::optional<std::string> text = poppler("pdftotext", {pdf, "-"});
        std::size_t count = 0;
        for (std::size_t at = 0; text && (at = text->find("\nCase ", at)) != std::string::npos;
             ++at)
            ++count;
        return text ? std::optional<std::size_t>(count) : std::nullopt;
    };
    const std::optional<std::size_t> all = derivedCases({});
    if (!all) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(*all, p.loads.size() - 1); // every case but the governing one
    EXPECT_LT(*derivedCases({"--derivations", "failing"}), *all);
}

TEST(ReportTool, UsageErrorsAndFailuresWriteNothing) {
    TempDir dir;
    const std::string project = dir.file("column.varnela"), pdf = dir.file("old.pdf");
    writeFile(project, writeProject(plainProject()));
    writeFile(pdf, "old");
    ProjectData broken = plainProject();
    broken.section[Input::fck] = "abc";
    writeFile(dir.file("broken.varnela"), writeProject(broken));
    writeFile(dir.file("not.varnela"), "{}");
    broken.section[Input::fck] = "1e309";
    writeFile(dir.file("overflow.varnela"), writeProject(broken));

    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string lastLine; // empty: the usage, then a message
    } cases[] = {
        {{project, "-o", pdf, "--language", "de"}, 2, ""},
        {{project}, 2, ""},
        {{"-o", pdf}, 2, ""},
        {{project, project, "-o", pdf}, 2, ""},
        {{dir.file("missing.varnela"), "-o", pdf},
         1,
         dir.file("missing.varnela") + ": No such file or directory"},
        {{dir.file("not.varnela"), "-o", pdf},
         1,
         dir.file("not.varnela") + ": not a Varnela project"},
        {{dir.file("broken.varnela"), "-o", pdf},
         1,
         dir.file("broken.varnela") + ": section.fck: 'abc' is not a valid floating point value"},
        {{dir.file("overflow.varnela"), "-o", pdf},
         1,
         dir.file("overflow.varnela") + ": section.fck: Floating point overflow"},
        {{project, "-o", dir.file("no/such/folder.pdf")}, 1, ""},
    };
    for (const auto& c : cases) {
        const ReportRun run = runReportTool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.exitCode == 2) {
            // The usage, then the message on the last line.
            EXPECT_EQ(run.err.rfind("usage: varnela-report PROJECT -o FILE.pdf [--language pl|en] "
                                    "[--derivations failing|all]\n"
                                    "varnela-report: ",
                                    0),
                      0u)
                << run.err;
        } else if (!c.lastLine.empty()) {
            EXPECT_EQ(lastLine(run.err), c.lastLine);
        }
        EXPECT_EQ(readFile(pdf), "old");
    }
    // A write cut short by the file-size limit keeps the old file and leaves no other.
    const ReportRun cut = runReportTool({project, "-o", pdf}, 1000);
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_NE(lastLine(cut.err).find("old.pdf"), std::string::npos) << cut.err;
    EXPECT_EQ(readFile(pdf), "old");
    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{"broken.varnela", "column.varnela", "not.varnela",
                                        "old.pdf", "overflow.varnela"}));
    // -o naming the project would replace it with the PDF: refused, the project kept.
    const std::string projectText = readFile(project);
    const ReportRun same = runReportTool({project, "-o", project});
    EXPECT_EQ(same.exitCode, 2);
    EXPECT_EQ(lastLine(same.err), "varnela-report: -o names the input " + project);
    EXPECT_EQ(readFile(project), projectText);
    // Written from the project's language by default (Polish here).
    const ReportRun polish = runReportTool({project, "-o", pdf});
    ASSERT_EQ(polish.exitCode, 0) << polish.err;
    EXPECT_NE(readFile(pdf), "old");
}

// A text that would turn the pages' lines around, or too long for a page, is refused by its
// key, and the PDF already there is left as it was.
TEST(ReportTool, TextsBreakingTheNameRuleAreRefusedByTheirKey) {
    TempDir dir;
    const std::string project = dir.file("column.varnela"), pdf = dir.file("column.pdf");
    const std::string rlo = "\u202e", tooLong(1001, 'x');
    const struct {
        std::function<void(ProjectData&)> change;
        std::string message;
    } cases[] = {
        {[&](ProjectData& p) { p.titleBlock.job = "J-001" + rlo; },
         "title_block.job holds a bidirectional control (U+202E)"},
        {[&](ProjectData& p) { p.titleBlock.date = "\u20662026"; },
         "title_block.date holds a bidirectional control (U+2066)"},
        {[&](ProjectData& p) { p.title = "S1" + rlo; },
         "title holds a bidirectional control (U+202E)"},
        {[&](ProjectData& p) { p.loads[1].name = "LC" + rlo + "2"; },
         "loads[1].name holds a bidirectional control (U+202E)"},
        {[&](ProjectData& p) { p.titleBlock.element = tooLong; },
         "title_block.element holds more than 1000 characters"},
        {[&](ProjectData& p) { p.title = tooLong; }, "title holds more than 1000 characters"},
        {[&](ProjectData& p) { p.loads[0].name = tooLong; },
         "loads[0].name holds more than 1000 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ProjectData p = plainProject();
        c.change(p);
        writeFile(project, writeProject(p));
        writeFile(pdf, "old");
        const ReportRun run = runReportTool({project, "-o", pdf});
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_EQ(lastLine(run.err), project + ": " + c.message);
        EXPECT_EQ(readFile(pdf), "old");
        std::filesystem::remove(pdf);
        EXPECT_EQ(runReportTool({project, "-o", pdf}).exitCode, 1);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"column.varnela"});
    }
}

// Qt's runtime folder is the tool's own and goes with it: nothing is left in TMPDIR.
// No passing report of what check fails: μfi to be worked out with no case in compression, and
// design data out of the range of numbers, refused by their key as check refuses them.
TEST(ReportTool, ReportsNoPassWhereCheckFails) {
    TempDir dir;
    ProjectData tension = fireProject();
    tension.loads = {{"T", "-50", "5"}};
    tension.fire->muFi = "auto";
    const std::string project = dir.file("t.varnela"), pdf = dir.file("t.pdf");
    writeFile(project, writeProject(tension));
    ASSERT_EQ(runReportTool({project, "-o", pdf, "--language", "en"}).exitCode, 0);
    const std::optional<std::string> text = poppler("pdftotext", {pdf, "-"});
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text->find("method A does not apply: no case compresses the column"),
              std::string::npos)
        << *text;
    EXPECT_NE(text->find("The section fails: its one case passes; fire resistance R90 not"),
              std::string::npos)
        << *text;
    EXPECT_EQ(text->find("The section passes"), std::string::npos) << *text;

    ProjectData design = designProject();
    (*design.design)[DesignField::gammaS] = "1e-320";
    writeFile(project, writeProject(design));
    const ReportRun refused = runReportTool({project, "-o", dir.file("d.pdf")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(lastLine(refused.err), project + ": design.gamma_s: '1e-320' is out of range: it "
                                               "gives fyd = fyk/gamma_s beyond the range of "
                                               "numbers");
    EXPECT_FALSE(std::filesystem::exists(dir.file("d.pdf")));
}

TEST(ReportTool, AClosedStandardInputIsSaidAsSuch) {
    TempDir dir;
    const ReportRun run =
        runReportTool({"-", "-o", dir.file("p.pdf")}, std::nullopt, StandardInput::closed);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(lastLine(run.err), "standard input is closed");
    EXPECT_TRUE(dir.entries().empty());
}

TEST(ReportTool, LeavesNothingInTheTemporaryFolder) {
    TempDir dir, tmp;
    const std::string project = dir.file("column.varnela");
    writeFile(project, writeProject(plainProject()));
    const std::string oldTmp = getenv("TMPDIR") ? getenv("TMPDIR") : "";
    const std::string oldRuntime = getenv("XDG_RUNTIME_DIR") ? getenv("XDG_RUNTIME_DIR") : "";
    setenv("TMPDIR", tmp.path().c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
    const ReportRun run = runReportTool({project, "-o", dir.file("column.pdf")});
    oldTmp.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", oldTmp.c_str(), 1);
    if (!oldRuntime.empty()) setenv("XDG_RUNTIME_DIR", oldRuntime.c_str(), 1);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(tmp.entries(), std::vector<std::string>{});
}

} // namespace
} // namespace varnela::test
