/*
 * Turns a command line into a PDF report on disk. Arguments are parsed first into a small struct,
 * in which a choice not given stays empty; the project is then read, and its own saved settings
 * fill those gaps. The report's content is built from both, laid out in memory as PDF bytes, and
 * written in the last step. Usage errors are answered here with status 2, while errors of the
 * later steps leave as exceptions for the caller.
 */
#include "report_tool.h"

#include <QDate>

#include <iostream>
#include <optional>

#include "command_line.h"
#include "input_file.h"
#include "program_info.h"
#include "project_file.h"
#include "report_content.h"
#include "report_pdf.h"
#include "whole_file.h"

namespace varnela::report {
namespace {

const char* const kUsage =
    "usage: varnela-report PROJECT -o FILE.pdf [--language pl|en] [--derivations failing|all]";

std::string help() {
    return std::string(kUsage) +
           "\n\n"
           "Writes the calculation report of a project saved by the window as a PDF (A4):\n"
           "the section and its materials with the model's warnings (with design data, the\n"
           "design data and a sketch of the section), the column data, the N-M diagram with\n"
           "the load cases and the key points, the load cases rated as\n"
           "varnela-nm check --project rates them, the derivations of the governing case and\n"
           "of every failing case with the clauses of EN 1992-1-1, the detailing checks of\n"
           "the design data, and the verdict with the warnings that apply to it. No display\n"
           "is needed.\n"
           "\n"
           "  PROJECT            the project file (- for standard input)\n"
           "  -o FILE            the PDF to write, whole or not at all\n"
           "  --language pl|en   the report's language; by default the project's\n"
           "  --derivations failing|all\n"
           "                     derive the governing and the failing cases, or every case;\n"
           "                     by default as the project chose (the governing and failing)\n"
           "  --help, -h         this text\n"
           "  --version          the program's name and version\n"
           "\n"
           "Exit status: 0 when the report was written (whether the cases pass or not), 1 on\n"
           "an error (the message is the last line of standard error), 2 on a usage error.\n";
}

// Matches the code exactly, so "EN" or "english" is a usage error. Must be called inside the try
// of runReport, which turns the throw into status 2.
TOznacz_Jezyk languageOf(const std::string& code) {
    if (code == "pl") return TOznacz_Jezyk::pl;
    if (code == "en") return TOznacz_Jezyk::en;
    throw cli::UsageError("--language must be pl or en");
}

struct ReportArguments {
    std::string project, output;
    // Empty when the option was not given, which leaves the choice to the project's saved
    // language.
    std::optional<TOznacz_Jezyk> language;
    std::optional<Derivations> derivations; // none: the project's choice
};

Derivations derivationsOf(const std::string& which) {
    if (which == "failing") return Derivations::governingAndFailing;
    if (which == "all") return Derivations::all;
    throw cli::UsageError("--derivations must be failing or all");
}

} // namespace

int runReport(const std::vector<std::string>& args) {
    // Answered before the arguments are parsed, so a version request needs neither a project nor
    // an output.
    if (cli::infoRequest(args) == cli::InfoRequest::version) {
        std::cout << cli::versionText("varnela-report");
        return 0;
    }
    ReportArguments in;
    try {
        static constexpr cli::KnownOption known[] = {
            {"-o", true}, {"--language", true}, {"--derivations", true}};
        const cli::Arguments parsed = cli::parseArguments(args, known);
        if (parsed.help) {
            std::cout << help();
            return 0;
        }
        // Optional, so that an argument not given can be told from one given, and reported after
        // the loop.
        std::optional<std::string> project, output;
        for (const cli::Argument& a : parsed.items) {
            // An item without a name is positional: the first is the project, a second one is
            // refused. A repeated option is not refused; its last value counts.
            if (a.name.empty() && !project)
                project = a.value;
            else if (a.name.empty())
                throw cli::UsageError("unexpected argument '" + a.value + "'");
            else if (a.name == "-o")
                output = a.value;
            else if (a.name == "--derivations")
                in.derivations = derivationsOf(a.value);
            else
                in.language = languageOf(a.value);
        }
        if (!project) throw cli::UsageError("no project: give the project file");
        if (!output) throw cli::UsageError("no output: give -o FILE.pdf");
        cli::refuseOutputNamingAnInput(output, {*project});
        in.project = *project;
        in.output = *output;
    } catch (const cli::UsageError& e) {
        std::cerr << cli::usageErrorText("varnela-report", e, kUsage);
        return 2;
    }

    // Names the input in error messages and in the report's content, where a bare "-" would tell
    // the reader nothing.
    const std::string place = in.project == "-" ? "standard input" : in.project;
    ProjectData project;
    try {
        project = readProject(readInputFile(in.project));
    } catch (const ProjectError& e) {
        throw ProjectError(place + ": " + e.what());
    }
    // The option wins over the project's language. A saved value other than "en" gives Polish,
    // without an error.
    const TOznacz_Jezyk language =
        in.language.value_or(project.language == "en" ? TOznacz_Jezyk::en : TOznacz_Jezyk::pl);
    const ReportContent content = reportContent(
        project, place, language, QDate::currentDate().toString(Qt::ISODate).toStdString(),
        in.derivations.value_or(project.view.deriveAll ? Derivations::all
                                                       : Derivations::governingAndFailing));
    // The whole document is in memory before the output is touched, so a layout that throws, for
    // instance for a missing font, leaves an earlier report as it was.
    const QByteArray pdf = reportPdf(content);
    // The size is passed explicitly because PDF bytes may contain zeros, at which a plain C string
    // would end.
    writeWholeFile(in.output,
                   std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    return 0;
}

} // namespace varnela::report
