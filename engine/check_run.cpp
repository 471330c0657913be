// The check's summary over its cases and the cells of the readable table (check_run.h).
#include "check_run.h"

#include <algorithm>

#include "check_words.h"
#include "design_text.h"
#include "number_format.h"
#include "number_text.h"
#include "text_table.h"

namespace varnela {
namespace {

std::string optionalFixed(const std::optional<double>& v) {
    return v ? formatFixed(*v, 2) : std::string("-");
}

std::string optionalRatio(const std::optional<double>& v) {
    return v ? formatRatio(*v) : std::string("-");
}

} // namespace

// Each row needs kTextColumns entries, because the heads are indexed by column. In the upper row a
// group's name stands over the group's first column only. Both rows count towards the widths, so
// "lambda/lambda_lim" alone makes column 7 at least 17 wide.
const std::vector<std::string> kTextHeads[2] = {
    {"", "", "", "My", "", "Mz", "", "lambda/lambda_lim", "", "", "", "layout 1", "", "",
     "layout 2", "", "", ""},
    {"case", "NEd", "MEd", "top", "bottom", "top", "bottom", "y", "z", "M2", "MEd used", "eta_ray",
     "MRd", "eta_n", "eta_ray", "MRd", "eta_n", "verdict"}};

// lambda / lambda_lim of a plane, marked '*' when slender; "-" without a limit.
std::string slendernessText(const PlaneMoments& p) {
    if (!p.lambdaLim) return "-";
    // A limit of zero or less prints 0.000 instead of dividing by it. With lambda 45, a limit of
    // 30 and a slender plane the cell reads "1.500*".
    return formatFixed(*p.lambdaLim > 0 ? p.lambda / *p.lambdaLim : 0.0, 3) +
           (p.slender ? "*" : " ");
}

std::string keyPointText(const PointNM& p) {
    return formatFixed(p.M, 1) + "; " + formatFixed(p.N, 1);
}

// Calls cell exactly kTextColumns times on every path, since appendTextRow finds the column by
// counting the calls: 2 for name and NEd, 5 for MEd and the end moments, 3 member cells, MEd used,
// 3 for each of the two layouts, and the verdict. A branch without data must therefore still give
// its empty cells.
void forEachTextCell(const LoadCase& load, const LoadRating& rating,
                     const std::function<void(std::string_view)>& cell) {
    // One buffer serves every number of the row, so the view given to cell holds only during that
    // call; a receiver that keeps the text must copy it, as textCells does.
    std::string number;
    auto shortest = [&](double v) {
        number.clear();
        appendShortest(number, v);
        cell(number);
    };
    cell(load.name);
    shortest(load.NEd);
    if (const std::optional<EndMoments>& e = load.ends) {
        // A case given by end moments has no single MEd, so "-" stands in that column and the four
        // moments follow.
        cell("-");
        for (const double m : {e->yTop, e->yBottom, e->zTop, e->zBottom})
            shortest(m);
    } else {
        shortest(load.MEd);
        for (int k = 0; k < 4; ++k)
            cell("");
    }
    if (const std::optional<MemberMoments>& m = rating.member) {
        // Any plane other than 'z' reads as y; textCellWidths makes the same choice and the two
        // must agree.
        const PlaneMoments& imperfect = m->imperfectionPlane == 'z' ? m->z : m->y;
        cell(slendernessText(m->y));
        cell(slendernessText(m->z));
        cell(formatFixed(imperfect.M2, 2));
    } else {
        for (int k = 0; k < 3; ++k)
            cell("");
    }
    cell(formatFixed(rating.MEdUsed, 2));
    for (const LayoutRating& l : rating.layout) {
        cell(formatRatio(l.etaRay));
        cell(optionalFixed(l.MRd));
        cell(optionalRatio(l.etaN));
    }
    cell(verdictWord(rating, TOznacz_Jezyk::en));
}

std::vector<std::string> textCells(const LoadCase& load, const LoadRating& rating) {
    std::vector<std::string> row;
    row.reserve(kTextColumns);
    forEachTextCell(load, rating, [&row](std::string_view text) { row.emplace_back(text); });
    return row;
}

std::array<std::size_t, kTextColumns> textCellWidths(const LoadCase& load,
                                                     const LoadRating& rating) {
    auto shortest = [](double v) { return formatShortest(v).size(); };
    auto slenderness = [](const PlaneMoments& p) {
        // The 1 added is for the '*' or space after the figure; without a limit the cell is the
        // single "-".
        return p.lambdaLim ? fixedWidth(*p.lambdaLim > 0 ? p.lambda / *p.lambdaLim : 0.0, 3) + 1
                           : std::size_t{1};
    };
    // Starting from zero covers the cells that forEachTextCell leaves empty, so the branches below
    // set only columns with text.
    std::array<std::size_t, kTextColumns> w{};
    w[0] = displayWidth(load.name);
    w[1] = shortest(load.NEd);
    w[2] = load.ends ? 1 : shortest(load.MEd);
    if (load.ends)
        for (const auto& [c, m] : {std::pair{3, load.ends->yTop},
                                   {4, load.ends->yBottom},
                                   {5, load.ends->zTop},
                                   {6, load.ends->zBottom}})
            w[static_cast<std::size_t>(c)] = shortest(m);
    if (const std::optional<MemberMoments>& m = rating.member) {
        const PlaneMoments& imperfect = m->imperfectionPlane == 'z' ? m->z : m->y;
        w[7] = slenderness(m->y);
        w[8] = slenderness(m->z);
        w[9] = fixedWidth(imperfect.M2, 2);
    }
    w[10] = fixedWidth(rating.MEdUsed, 2);
    // The two layouts fill columns 11 to 16, which leaves c at 17, the verdict's column.
    std::size_t c = 11;
    for (const LayoutRating& l : rating.layout) {
        w[c++] = ratioWidth(l.etaRay);
        w[c++] = l.MRd ? fixedWidth(*l.MRd, 2) : 1;
        w[c++] = l.etaN ? ratioWidth(*l.etaN) : 1;
    }
    w[c] = displayWidth(verdictWord(rating, TOznacz_Jezyk::en));
    return w;
}

// NEdMax grows with addCase and merge, so the result is final only once all cases are in.
std::vector<DetailingCheck> runDetailing(const CheckRun& r) {
    if (!r.design) return {};
    return columnDetailing(*r.design, r.diameter, r.bars, r.model.NEdMax, r.model.fyd);
}

std::optional<RunFire> runFire(const CheckRun& r) {
    if (!r.fire) return std::nullopt;
    // The demand rests on the largest eta of the compressive cases, so this too belongs after the
    // pass over the cases; compressiveEta is empty when no case was compressive.
    const FireCheck check = r.fire->ofCases(r.compressiveEta);
    FireColumn column;
    column.diameter = r.diameter;
    column.axis = r.section.cover;
    column.bars = r.bars;
    column.as = r.model.as;
    column.fck = r.section.fck;
    column.gammaC = r.section.gammaC;
    column.fyd = r.section.fyd;
    column.alphaCC = r.fire->alphaCC;
    column.braced = r.options.member.braced;
    column.eccentricity = r.fireEccentricity;
    return RunFire{fireResistance(column, check.demand), check.demand, check.mu};
}

std::vector<std::string> runWarnings(const CheckRun& r, TOznacz_Jezyk language) {
    std::vector<std::string> warnings = modelWarnings(r.model, language);
    if (!r.designDisagrees.empty())
        warnings.push_back(sayWith(Word::designDisagrees, language, {r.designDisagrees}));
    for (std::string& w : detailingWarnings(runDetailing(r), language))
        warnings.push_back(std::move(w));
    return warnings;
}

// Columns 3 to 6 follow the cases seen so far, 7 to 9 the option alone. Heads and rows both ask
// here, so r.ends must be settled before the first line is written.
bool textColumnShown(const CheckRun& r, std::size_t column) {
    if (column >= kFirstEndColumn && column < kFirstMemberColumn) return r.ends;
    if (column >= kFirstMemberColumn && column < kFirstMemberColumn + 3)
        return r.options.memberMoments;
    return true;
}

std::vector<bool> shownTextColumns(const CheckRun& r) {
    std::vector<bool> shown(kTextColumns);
    for (std::size_t c = 0; c < kTextColumns; ++c)
        shown[c] = textColumnShown(r, c);
    return shown;
}

RatedSection ratedSection(const SectionTexts& texts) {
    auto value = [&](Input input) { return static_cast<double>(parseFloatText(texts[input])); };
    // The values are matched to RatedSection's fields by position; as nearly all are doubles, a
    // changed order would still compile.
    return {value(Input::diameter), value(Input::cover),
            value(Input::gammaC),   value(Input::fck),
            value(Input::fyd),      value(Input::es),
            value(Input::a0),       parseIntegerText(texts[Input::bars])};
}

void CheckRun::addCase(const LoadCase& load, const LoadRating& rating) {
    model.NEdMax = std::max(model.NEdMax, load.NEd);
    // The first case is taken whatever its eta, and the strict comparison keeps the earliest of
    // equals: etas 0.8, 0.9, 0.9 give index 1. The index counts from zero, so it is read before
    // cases goes up.
    if (cases == 0 || rating.eta > governingEta) {
        governingIndex = cases;
        governingName = load.name;
        governingEta = rating.eta;
        governingLayout = rating.governingLayout;
    }
    ++cases;
    failing += rating.pass ? 0 : 1;
    ends = ends || load.ends.has_value();
    if (!member && rating.member) member = rating.member;
    if (rating.member && lowerCurvatureFactorAdvised(*rating.member))
        model.constantMomentAtC10 = true;
    // The qualifier is needed because the member of the same name hides the function here. A case
    // for which it returns nothing adds to neither fire figure.
    if (const std::optional<double> e = varnela::fireEccentricity(load)) {
        fireEccentricity = std::max(fireEccentricity.value_or(0.0), *e);
        compressiveEta = std::max(compressiveEta.value_or(0.0), rating.eta);
    }
}

// Joins only what the cases yield; section, options, design and fire data stay this run's own. On
// equal eta the earlier run's case stays governing, as in addCase.
void CheckRun::merge(const CheckRun& later) {
    if (later.cases > 0 && (cases == 0 || later.governingEta > governingEta)) {
        // Shifts the index past this run's cases, so it must come before cases is added to: with
        // 100 cases here, the later run's index 3 becomes 103.
        governingIndex = cases + later.governingIndex;
        governingName = later.governingName;
        governingEta = later.governingEta;
        governingLayout = later.governingLayout;
    }
    model.NEdMax = std::max(model.NEdMax, later.model.NEdMax);
    model.constantMomentAtC10 = model.constantMomentAtC10 || later.model.constantMomentAtC10;
    cases += later.cases;
    failing += later.failing;
    ends = ends || later.ends;
    if (!member) member = later.member;
    // An empty figure in the later run leaves this one's untouched, so both stay empty when
    // neither run had a compressive case.
    for (auto [mine, theirs] : {std::pair{&fireEccentricity, &later.fireEccentricity},
                                std::pair{&compressiveEta, &later.compressiveEta}})
        if (*theirs) *mine = std::max(mine->value_or(0.0), **theirs);
    // Either run may have measured no widths yet; the entries added are zero and give way to the
    // other's.
    textWidths.resize(std::max(textWidths.size(), later.textWidths.size()));
    for (std::size_t c = 0; c < later.textWidths.size(); ++c)
        textWidths[c] = std::max(textWidths[c], later.textWidths[c]);
}

void CheckRun::addTextWidths(const LoadCase& load, const LoadRating& memberRating) {
    // The heads are measured once, on the first case, and set the least width of each column.
    if (textWidths.empty()) {
        textWidths.assign(kTextColumns, 0);
        for (const std::vector<std::string>& head : kTextHeads)
            for (std::size_t c = 0; c < kTextColumns; ++c)
                textWidths[c] = std::max(textWidths[c], displayWidth(head[c]));
    }
    const std::array<std::size_t, kTextColumns> widths = textCellWidths(load, memberRating);
    for (std::size_t c = 0; c < kTextColumns; ++c)
        textWidths[c] = std::max(textWidths[c], widths[c]);
}

} // namespace varnela
