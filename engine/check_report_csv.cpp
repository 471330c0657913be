// The check's spreadsheet report: ';' and the decimal comma, every digit, CR LF line ends.
#include "check_report_formats.h"

#include "csv_cells.h"
#include "design_text.h"
#include "fire_text.h"
#include "number_format.h"
#include "rating_csv.h"

namespace varnela {
namespace {

// Every step of the member moments, after today's columns, only where the column data were
// worked out or the method chosen: a run without them keeps its columns.
bool showsMemberSteps(const CheckRun& run) {
    return run.options.memberMoments && run.options.memberInputs.any();
}

// The design data and the detailing checks as comment lines, like the warnings.
std::string designCsv(const CheckRun& run) {
    if (!run.design) return {};
    std::string out;
    for (const std::string& line : designDataLines(*run.design, run.bars, TOznacz_Jezyk::en))
        out += "# design data: " + line + "\r\n";
    for (const DetailingCheck& c : runDetailing(run))
        out += "# detailing: " + detailingLine(c, TOznacz_Jezyk::en) + "\r\n";
    return out;
}

// The fire check's lines as comment lines.
std::string fireCsv(const CheckRun& run) {
    const std::optional<RunFire> fire = runFire(run);
    if (!fire) return {};
    std::string out;
    for (const std::string& line :
         fireLines(fire->resistance, fire->demand, fire->mu, run.bars, TOznacz_Jezyk::en))
        out += "# fire: " + line + "\r\n";
    return out;
}

} // namespace

std::string csvBegin(const CheckRun& run) {
    return warningsCsv(runWarnings(run)) + designCsv(run) + fireCsv(run) + "name;NEd;MEd;" +
           (run.options.memberMoments ? std::string(kMemberCsvHeader) : std::string()) +
           std::string(kRatingCsvHeader) + ";governing_case" +
           (showsMemberSteps(run) ? memberStepsCsvHeader(run.options.member.method)
                                  : std::string()) +
           "\r\n";
}

void appendCsvRow(std::string& out, const CheckRun& run, const LoadCase& load,
                  const LoadRating& rating, bool governing) {
    appendCsvCell(out, load.name);
    out += ';';
    appendShortest(out, load.NEd);
    out += ';';
    if (!load.ends) appendShortest(out, load.MEd);
    out += ';';
    if (run.options.memberMoments) {
        appendEndMomentsCsv(out, load);
        appendMemberCsv(out, *rating.member);
    }
    appendRatingCsv(out, rating);
    out += governing ? ";1" : ";0";
    if (showsMemberSteps(run)) appendMemberStepsCsv(out, *rating.member);
    out += "\r\n";
}

void appendUnratedCsvRow(std::string& out, const CheckRun& run, const ProjectLoad& typed,
                         std::string_view reason) {
    appendCsvCell(out, typed.name);
    out += ';';
    appendCsvCell(out, typed.NEd);
    out += ';';
    if (!typed.ends) appendCsvCell(out, typed.MEd);
    out += ';';
    if (run.options.memberMoments) {
        const ProjectEndMoments e = typed.ends.value_or(ProjectEndMoments{});
        for (const std::string* m : {&e.yTop, &e.yBottom, &e.zTop, &e.zBottom}) {
            appendCsvCell(out, *m);
            out += ';';
        }
        out += ";;;;;;;;;";
    }
    out += kUnratedCsvCells;
    appendCsvCell(out, reason);
    out += ";0";
    if (showsMemberSteps(run)) out += memberStepsCsvEmpty(run.options.member.method);
    out += "\r\n";
}

std::string warningsCsv(const std::vector<std::string>& warnings) {
    std::string out;
    for (const std::string& w : warnings)
        out += "# warning: " + w + "\r\n";
    return out;
}

} // namespace varnela
