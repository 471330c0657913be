#include "rating_csv.h"

#include "check_words.h"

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
    out += r.governingLayout == 1 ? ";1;" : ";2;";
    appendCsvCell(out, verdict);
}

void appendEndMomentsCsv(std::string& out, const LoadCase& load) {
    const EndMoments e = load.ends.value_or(EndMoments{});
    for (const double v : {e.yTop, e.yBottom, e.zTop, e.zBottom}) {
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

} // namespace varnela
