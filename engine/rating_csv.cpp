#include "rating_csv.h"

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
    if (!r.layout[0].MRd || !r.layout[1].MRd)
        return "fails: NEd outside the axial capacity of the section";
    return r.pass ? "passes" : "fails";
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

} // namespace varnela
