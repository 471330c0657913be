// The command-line companion: bytes, files and exit codes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "number_format.h"
#include "section_state.h"

namespace {

struct ToolRun {
    int exitCode;
    QByteArray out, err;
};

ToolRun runTool(const QStringList& args) {
    QProcess p;
    p.start(VARNELA_NM, args);
    p.waitForFinished(30000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QByteArray lastLine(const QByteArray& text) {
    QList<QByteArray> lines = text.trimmed().split('\n');
    return lines.isEmpty() ? QByteArray() : lines.last();
}

std::string engineResults(const char* bars, const char* diameter = "0,5") {
    varnela::SectionState s;
    s.Oblicz(diameter, "0,05", "1,4", "35", "435", "200", "2,02", "0", "0", bars);
    return varnela::formatResults(s.moment1, s.sila1, s.moment2, s.sila2);
}

TEST(VarnelaNm, DefaultsWriteTheResultsFileToStandardOutput) {
    const ToolRun r = runTool({});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.toStdString(), engineResults("4"));
    EXPECT_EQ(r.out.count("\r\n"), 130);
    EXPECT_TRUE(r.err.isEmpty());
}

TEST(VarnelaNm, OptionsInBothSpellingsAndAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("curves.txt");
    const ToolRun r = runTool({"--bars", "12", "--diameter=0,6", "-o", path});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), engineResults("12", "0,6"));
}

TEST(VarnelaNm, CalculationErrorsExitOneWithTheEngineMessageLast) {
    struct Case {
        QStringList args;
        QByteArray message;
    };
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
        EXPECT_EQ(r.exitCode, 1) << c.message.data();
        EXPECT_EQ(lastLine(r.err), c.message);
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(VarnelaNm, UsageErrorsExitTwo) {
    for (const QStringList& args :
         {QStringList{"--bars", "5"}, QStringList{"--bars", "14"}, QStringList{"--bars", "2"},
          QStringList{"--colour", "red"}, QStringList{"--fck"}, QStringList{"-o"}}) {
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("usage: varnela-nm"));
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(VarnelaNm, HelpDescribesOptionsUnitsAndColumns) {
    const ToolRun r = runTool({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* word : {"--diameter", "[m]", "[MPa]", "[GPa]", "[cm2]", "[kN]", "[kNm]",
                             "M1; N1; M2; N2", "CR LF"})
        EXPECT_TRUE(r.out.contains(word)) << word;
}

TEST(VarnelaNm, AFailureNeverTouchesAnExistingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents\n");
    }
    ToolRun r = runTool({"--fck", "x", "-o", path});
    EXPECT_EQ(r.exitCode, 1);
    r = runTool({"-o", dir.filePath("missing-folder/out.txt")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(r.err.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old contents\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.txt"});
}

} // namespace
