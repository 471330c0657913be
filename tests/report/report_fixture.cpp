/*
 * Builds the project data the report tests feed in and runs external programs on the results. The
 * design project starts from the plain one and has its section rewritten from the design texts,
 * while the slender and fire projects start from an empty ProjectData. The report tool runs in a
 * forked child so that its limits and closed input never touch the test process, and the PDF
 * readers go through QProcess.
 */
#include "report_fixture.h"

#include <QProcess>
#include <QStandardPaths>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace varnela::test {

ProjectData plainProject() {
    ProjectData p;
    p.title = "Słup S-1: żółć, ąćęłńóśźż";
    p.loads = {{"LC1", "1500", "120"},
               {"LC2", "2500", "60"},
               {"tension", "-300", "40"},
               {"big", "3000", "900"},
               {"", "800", "150"}};
    return p;
}

ProjectData slenderProject() {
    ProjectData p;
    p.title = "Slender";
    p.language = "en";
    p.section[Input::diameter] = "0,5";
    p.section[Input::bars] = "8";
    p.member = ProjectMember{"6", "4", "1", true, "10"};
    p.loads = {{"EX", "1500", "", ProjectEndMoments{"60", "30", "20", "-10"}}, {"P", "900", "50"}};
    return p;
}

ProjectData designProject() {
    DesignTexts design = DesignTexts::start();
    design[DesignField::concreteClass] = "C30/37";
    design[DesignField::annex] = "pl";
    design[DesignField::bar] = "20";
    design[DesignField::link] = "8";
    design[DesignField::exposure] = "XC3";
    return designProject(design);
}

ProjectData designProject(const DesignTexts& design) {
    ProjectData p = plainProject();
    p.section[Input::diameter] = "0,5";
    p.section[Input::bars] = "8";
    // Runs after the diameter and bars are set, and writes into the same section. With cnom 35,
    // links of 8 and bars of 20, a is 35 + 8 + 20/2 = 53 mm.
    applyDesign(readDesignTexts(design), p.section);
    p.design = design;
    return p;
}

ProjectData fireProject(const std::string& required, const std::string& l0fi) {
    ProjectData p;
    p.title = "Fire";
    p.section[Input::diameter] = "0,4";
    p.section[Input::cover] = "0,05";
    p.section[Input::bars] = "8";
    p.section[Input::a0] = "2,02";
    p.section[Input::fck] = "35";
    p.section[Input::gammaC] = "1,4";
    p.section[Input::fyd] = "435";
    p.loads = {{"F1", "2000", "60"}};
    p.fire = FireTexts{required, l0fi, "", ""};
    return p;
}

ReportRun runReportTool(const std::vector<std::string>& args, std::optional<long> fileSizeLimit,
                        StandardInput input) {
    int err[2];
    if (pipe(err) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(err[1], 2);
        close(err[0]);
        close(err[1]);
        if (input == StandardInput::closed) close(0);
        if (fileSizeLimit) {
            // Soft and hard limit alike, set in the child only; execv keeps it for the tool.
            const rlimit limit{static_cast<rlim_t>(*fileSizeLimit),
                               static_cast<rlim_t>(*fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv{const_cast<char*>(VARNELA_REPORT)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(VARNELA_REPORT, argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output
        // inherited from the test process.
        _exit(127);
    }
    // The parent must drop its own write end, or the read loop below would never see end of file.
    close(err[1]);
    ReportRun run;
    char buffer[4096];
    // Drained before waitpid: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;)
        run.err.append(buffer, static_cast<std::size_t>(n));
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A tool ended by a signal gives -1, as does a failed pipe.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::optional<std::string> poppler(const std::string& tool, const std::vector<std::string>& args) {
    const QString program = QStandardPaths::findExecutable(QString::fromStdString(tool));
    if (program.isEmpty()) return std::nullopt;
    QStringList list;
    for (const std::string& a : args)
        list << QString::fromStdString(a);
    QProcess process;
    process.start(program, list);
    process.waitForFinished(60000);
    return process.readAllStandardOutput().toStdString();
}

} // namespace varnela::test
