/*
 * Appends a load case's results to a growing line of text, cell by cell in header order. A missing
 * optional value leaves its cell empty while its ';' is still written, so later columns stay
 * aligned. Rating cells have ';' between them, end-moment and member cells end with one, and step
 * cells begin with one, so the pieces join without extra separators.
 */
#include "rating_csv.h"

#include "check_words.h"
#include "member_data_text.h"
#include "member_steps.h"

#include <algorithm>
#include <optional>

#include "csv_cells.h"
#include "number_format.h"

namespace varnela {
namespace {

void appendOptional(std::string& out, const std::optional<double>& v) {
    if (v) appendShortest(out, *v);
}

} // namespace

std::string_view verdictText(const LoadRating& r) {
    return verdictWord(r, TOznacz_Jezyk::en);
}

void appendRatingCsv(std::string& out, const LoadRating& r, std::string_view verdict) {
    appendShortest(out, r.MEdUsed);
    for (const LayoutRating& l : r.layout) {
        out += ';';
        appendShortest(out, l.etaRay);
        out += ';';
        appendOptional(out, l.MRd);
        out += ';';
        appendOptional(out, l.etaN);
    }
    out += ';';
    appendShortest(out, r.eta);
    // Both separators are included here; a value other than 1 is written as 2.
    out += r.governingLayout == 1 ? ";1;" : ";2;";
    appendCsvCell(out, verdict);
}

void appendEndMomentsCsv(std::string& out, const LoadCase& load) {
    const EndMoments e = load.ends.value_or(EndMoments{});
    for (const double v : {e.yTop, e.yBottom, e.zTop, e.zBottom}) {
        // Without end moments the zeros of e are skipped and the cells come out as ";;;;".
        if (load.ends) appendShortest(out, v);
        out += ';';
    }
}

void appendMemberCsv(std::string& out, const MemberMoments& m) {
    for (const PlaneMoments* p : {&m.y, &m.z}) {
        appendShortest(out, p->lambda);
        out += ';';
        appendOptional(out, p->lambdaLim);
        out += p->slender ? ";1;" : ";0;";
    }
    appendShortest(out, m.y.M2);
    out += ';';
    appendShortest(out, m.z.M2);
    out += ';';
    out += m.imperfectionPlane;
    out += ';';
}

std::string memberStepsCsvHeader(SecondOrderMethod method) {
    std::string out = ";method;l0y;l0z;phi_ef";
    // A blank PlaneMoments serves because just the keys are used. Rows must be written with the
    // same method, or their cells shift against these columns.
    for (const char* plane : {"_y", "_z"})
        for (const MemberStep& s : memberSteps(PlaneMoments{}, method))
            out += std::string(";") + s.key + plane;
    return out;
}

void appendMemberStepsCsv(std::string& out, const MemberMoments& m) {
    out += ';';
    out += methodName(m.method);
    for (const double v : {m.y.l0, m.z.l0, m.phiEf}) {
        out += ';';
        appendShortest(out, v);
    }
    for (const PlaneMoments* p : {&m.y, &m.z})
        for (const MemberStep& s : memberSteps(*p, m.method)) {
            out += ';';
            appendOptional(out, s.value);
        }
}

std::string memberStepsCsvEmpty(SecondOrderMethod method) {
    const std::string header = memberStepsCsvHeader(method);
    // One ';' per column: four fixed columns and k steps per plane give 4 + 2k.
    return std::string(static_cast<std::size_t>(std::count(header.begin(), header.end(), ';')),
                       ';');
}

} // namespace varnela
