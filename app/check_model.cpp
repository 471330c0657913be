// The design check's cases, options and ratings (see check_model.h).
#include "check_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine_error.h"
#include "number_text.h"

namespace varnela {

namespace {

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// A typed number (decimal comma) within the range of double.
std::optional<double> readNumber(const std::string& text) {
    const std::optional<long double> v = tryParseFloatText(text);
    if (!v || !(std::fabs(*v) <= static_cast<long double>(std::numeric_limits<double>::max())))
        return std::nullopt;
    return static_cast<double>(*v);
}

// A row being typed: every text blank.
bool isBlankCase(const ProjectLoad& c) {
    const bool blankEnds = !c.ends || (blank(c.ends->yTop) && blank(c.ends->yBottom) &&
                                       blank(c.ends->zTop) && blank(c.ends->zBottom));
    return blank(c.name) && blank(c.NEd) && blank(c.MEd) && blankEnds;
}

// The case the texts give: NEd with MEd, or with the end moments; none when a text is not
// a number.
std::optional<LoadCase> readCase(const ProjectLoad& c) {
    LoadCase load{c.name, 0, 0};
    const std::optional<double> NEd = readNumber(c.NEd);
    if (!NEd) return std::nullopt;
    load.NEd = *NEd;
    if (c.ends) {
        const std::optional<double> yTop = readNumber(c.ends->yTop),
                                    yBottom = readNumber(c.ends->yBottom),
                                    zTop = readNumber(c.ends->zTop),
                                    zBottom = readNumber(c.ends->zBottom);
        if (!yTop || !yBottom || !zTop || !zBottom) return std::nullopt;
        load.ends = EndMoments{*yTop, *yBottom, *zTop, *zBottom};
    } else {
        const std::optional<double> MEd = readNumber(c.MEd);
        if (!MEd) return std::nullopt;
        load.MEd = *MEd;
    }
    return load;
}

} // namespace

void CheckModel::setCases(std::vector<ProjectLoad> cases) {
    cases_ = std::move(cases);
    resetCases();
}

void CheckModel::appendCases(const std::vector<ProjectLoad>& cases) {
    cases_.insert(cases_.end(), cases.begin(), cases.end());
    resetCases();
}

void CheckModel::setCase(std::size_t row, ProjectLoad texts) {
    if (row >= cases_.size() || cases_[row] == texts) return;
    cases_[row] = std::move(texts);
    invalidate();
}

void CheckModel::insertCase(std::size_t row) {
    cases_.insert(cases_.begin() + static_cast<std::ptrdiff_t>(std::min(row, cases_.size())),
                  ProjectLoad{});
    resetCases();
}

void CheckModel::removeCases(std::vector<std::size_t> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it < cases_.size()) cases_.erase(cases_.begin() + static_cast<std::ptrdiff_t>(*it));
    resetCases();
}

void CheckModel::setTitle(std::string title) {
    if (title == title_) return;
    title_ = std::move(title);
    emit changed(); // the ratings do not depend on it
}

void CheckModel::setMember(ProjectMember member) {
    if (member == member_) return;
    member_ = std::move(member);
    invalidate();
}

const std::string& CheckModel::memberError() {
    ensureResults();
    return memberError_;
}

void CheckModel::setMinEccentricity(bool on) {
    if (on == minEccentricity_) return;
    minEccentricity_ = on;
    invalidate();
}

void CheckModel::setShowOnDiagram(bool on) {
    if (on == showOnDiagram_) return;
    showOnDiagram_ = on;
    emit changed();
}

void CheckModel::setDiagramView(const DiagramView& view) {
    if (view == diagramView_) return;
    diagramView_ = view;
    emit changed(); // the ratings do not depend on it: they stay as they are
}

void CheckModel::setCalculation(const SectionState& state, int bars, const SectionTexts& texts) {
    calculated_ = std::make_unique<SectionState>(state);
    bars_ = bars;
    calculatedTexts_ = texts;
    basisReady_ = false;
    setOutOfDate(false);
    invalidate();
}

void CheckModel::setOutOfDate(bool outOfDate) {
    if (outOfDate == outOfDate_) return;
    outOfDate_ = outOfDate;
    emit outOfDateChanged();
}

void CheckModel::resetCases() {
    resultsReady_ = false; // before anyone told of the new rows asks for their results
    emit casesReset();
    emit changed();
}

void CheckModel::invalidate() {
    resultsReady_ = false;
    emit changed();
}

void CheckModel::ensureBasis() {
    if (basisReady_) return;
    basisReady_ = true;
    check_.reset();
    memberSection_.reset();
    keyPoints_.reset();
    checkError_.clear();
    if (!calculated_) return;
    try {
        check_.emplace(*calculated_);
        memberSection_ = memberSectionOf(*calculated_, bars_);
        check_->setMemberSection(*memberSection_);
        keyPoints_ = computeKeyPoints(*calculated_, bars_);
    } catch (const std::exception& e) {
        check_.reset();
        memberSection_.reset();
        keyPoints_.reset();
        checkError_ = QString::fromUtf8(e.what());
    }
}

const QString& CheckModel::checkError() {
    ensureBasis();
    return checkError_;
}

const KeyPoints* CheckModel::keyPoints() {
    ensureBasis();
    return keyPoints_ ? &*keyPoints_ : nullptr;
}

void CheckModel::ensureResults() {
    ensureBasis();
    if (resultsReady_) return;
    // Worked out aside and taken over whole, so that nothing half made is ever kept. A case
    // whose rating fails gets the message as its own result: the other cases keep theirs.
    std::vector<CaseResult> results(cases_.size());
    std::optional<Governing> governing;
    // The column data as `varnela-nm check --project` reads them; data that do not read
    // withhold every rating, so that no case is rated with a member it was not given.
    CheckOptions options{minEccentricity_};
    std::string memberError;
    try {
        options.member = readProjectMember(member_);
    } catch (const EngineError& e) {
        memberError = e.what();
    }
    std::vector<LoadCase> read;
    bool anyError = false;
    for (std::size_t i = 0; i < cases_.size(); ++i) {
        const ProjectLoad& c = cases_[i];
        CaseResult& r = results[i];
        if (isBlankCase(c)) continue;
        const std::optional<LoadCase> load = readCase(c);
        if (!load) {
            r.notANumber = true;
            anyError = true; // not rated: not every case is known to pass
            continue;
        }
        r.NEd = load->NEd;
        r.load = *load;
        read.push_back(*load);
    }
    // As the tool: when any case has member effects, every case is rated as a member.
    options.memberMoments = hasMemberEffects(read, options);
    for (std::size_t i = 0; i < cases_.size(); ++i) {
        CaseResult& r = results[i];
        if (isBlankCase(cases_[i]) || r.notANumber || !check_ || !memberError.empty()) continue;
        try {
            r.rating = check_->rate(r.load, options);
        } catch (const EngineError& e) {
            r.error = e.what();
            anyError = true;
        }
    }
    std::vector<LoadRating> rated;
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < results.size(); ++i)
        if (results[i].rating) {
            rated.push_back(*results[i].rating);
            rows.push_back(i);
        }
    if (!rated.empty()) {
        const CheckSummary summary = summarize(rated);
        governing = Governing{rows[summary.governingIndex], summary.eta,
                              rated[summary.governingIndex].governingLayout,
                              summary.allPass && !anyError, summary.allPass};
    }
    std::vector<ModelWarning> warnings;
    if (calculated_) {
        double NEdMax = 0; // kN: of the cases that read, compression positive
        for (const CaseResult& r : results)
            NEdMax = std::max(NEdMax, r.NEd);
        warnings = findModelWarnings(modelWarningInput(*calculated_, bars_, NEdMax));
    }
    results_ = std::move(results);
    options_ = options;
    memberError_ = std::move(memberError);
    governing_ = governing;
    warnings_ = std::move(warnings);
    resultsReady_ = true;
}

const std::vector<CaseResult>& CheckModel::results() {
    ensureResults();
    return results_;
}

std::optional<CheckModel::Governing> CheckModel::governing() {
    ensureResults();
    return governing_;
}

const std::vector<ModelWarning>& CheckModel::warnings() {
    ensureResults();
    return warnings_;
}

std::vector<CaseMarker> CheckModel::markers() {
    ensureResults();
    std::vector<CaseMarker> markers;
    markers.reserve(results_.size());
    for (std::size_t i = 0; i < results_.size(); ++i)
        if (const std::optional<LoadRating>& r = results_[i].rating)
            markers.push_back({results_[i].NEd, r->MEdUsed, r->pass, static_cast<int>(i + 1)});
    return markers;
}

CheckOptions CheckModel::designOptions(const std::vector<LoadCase>& loads) const {
    CheckOptions options{minEccentricity_};
    options.member = readProjectMember(member_);
    options.memberMoments = hasMemberEffects(loads, options);
    return options;
}

std::vector<LoadCase> CheckModel::designCases(const QString& lineError) const {
    std::vector<LoadCase> loads;
    for (std::size_t i = 0; i < cases_.size(); ++i) {
        const ProjectLoad& c = cases_[i];
        if (isBlankCase(c)) continue;
        const std::optional<LoadCase> load = readCase(c);
        if (!load) throw std::runtime_error(lineError.arg(i + 1).toStdString());
        loads.push_back(*load);
    }
    return loads;
}

} // namespace varnela

namespace varnela {

std::vector<DerivationLine> CheckModel::derivation(std::size_t row, TOznacz_Jezyk language) {
    ensureResults();
    if (row >= results_.size() || !results_[row].rating || !memberSection_) return {};
    return derivationOf(results_[row].load, *results_[row].rating, *memberSection_, options_.member,
                        options_.minEccentricity, language);
}

} // namespace varnela
