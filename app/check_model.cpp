// The design check's cases, options and ratings (see check_model.h).
#include "check_model.h"

#include <algorithm>
#include <stdexcept>

#include "check_words.h"
#include "engine_error.h"
#include "project_check.h"

namespace varnela {

// Without a field name the general words for a text that is not a number are used. Otherwise field
// and fault go into a ReadCase, so that the wording comes from caseFaultText in the language asked
// for now.
std::string unreadCaseText(const CaseResult& r, TOznacz_Jezyk language) {
    if (r.faultField.empty()) return std::string(say(Word::notANumber, language));
    ReadCase read;
    read.field = r.faultField;
    read.fault = r.fault;
    return caseFaultText(read, language);
}

void CheckModel::setCases(std::vector<ProjectLoad> cases) {
    cases_ = std::move(cases);
    resetCases();
}

void CheckModel::appendCases(const std::vector<ProjectLoad>& cases) {
    cases_.insert(cases_.end(), cases.begin(), cases.end());
    resetCases();
}

void CheckModel::setCase(std::size_t row, ProjectLoad texts) {
    // A row out of range and an edit that changes nothing are dropped without a signal, which
    // keeps the results already worked out.
    if (row >= cases_.size() || cases_[row] == texts) return;
    cases_[row] = std::move(texts);
    invalidate();
}

void CheckModel::insertCase(std::size_t row) {
    // A row past the end is clamped to it: row 9 of 4 cases inserts at 4, after the last.
    cases_.insert(cases_.begin() + static_cast<std::ptrdiff_t>(std::min(row, cases_.size())),
                  ProjectLoad{});
    resetCases();
}

void CheckModel::removeCases(std::vector<std::size_t> rows) {
    // Erasing runs from the highest row down, so the rows still to go keep their numbers. Repeats
    // must go first, or the second would erase a neighbour: {3, 1, 3} becomes {1, 3}, then 3 and 1
    // are erased. Rows out of range are skipped.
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

void CheckModel::setTitleBlock(TitleBlock block) {
    if (block == titleBlock_) return;
    titleBlock_ = std::move(block);
    emit changed(); // the ratings do not depend on it
}

void CheckModel::setMember(ProjectMember member) {
    if (member == member_) return;
    member_ = std::move(member);
    // Unlike the title or the design data, the column data enter the ratings, so the results are
    // dropped.
    invalidate();
}

std::string CheckModel::memberError(TOznacz_Jezyk language) {
    ensureResults();
    if (!memberError_) return {};
    // The error is kept as an object and worded here, so a change of language needs no new rating.
    return memberDatumErrorText(memberError_->key(), memberError_->datum(), memberError_->text(),
                                language);
}

void CheckModel::setDesign(DesignTexts design) {
    if (design == design_) return;
    design_ = std::move(design);
    designReady_ = false; // the ratings stay: design data change none
    emit changed();
}

void CheckModel::setFire(FireTexts fire) {
    if (fire == fire_) return;
    fire_ = std::move(fire);
    designReady_ = false; // the ratings stay: the fire check changes none
    emit changed();
}

void CheckModel::ensureDesign() {
    // The ratings come first: the fire check below takes the column data from options_, and the
    // run is copied from run_. Whatever drops the results also drops designReady_, so this stage
    // cannot outlive them.
    ensureResults();
    if (designReady_) return;
    std::optional<DesignInput> input;
    std::optional<DesignDatumError> error;
    // Data not given leave both input and error empty; that is a state of its own, not a fault.
    if (design_.given()) {
        try {
            input = readDesignTexts(design_);
        } catch (const DesignDatumError& e) {
            error = e;
        }
    }
    // The fire check as projectInput reads it: of the column data as the cases were rated
    // with them, αcc of the design data.
    std::optional<FireCheck> fire;
    std::optional<FireDatumError> fireError;
    if (fire_.given()) {
        try {
            // The factor is also 1.0 when design data were given but did not read.
            fire = readFireTexts(fire_, options_.member, input ? input->data.factors.alphaCC : 1.0);
        } catch (const FireDatumError& e) {
            fireError = e;
        }
    }
    // The run as `varnela-nm check --project` makes it of the project saved now: the design
    // data read, the model's texts of the calculation compared with them, the fire check.
    std::optional<CheckRun> run = run_;
    if (run && input) {
        run->design = input;
        run->designDisagrees = disagreeingInputs(*input, calculatedTexts_);
    }
    if (run) run->fire = fire;
    // Stored together after all the reading, with the flag last. An exception not caught above
    // leaves the flag down, and the next request tries again.
    designInput_ = std::move(input);
    designError_ = std::move(error);
    fireCheck_ = std::move(fire);
    fireError_ = std::move(fireError);
    designedRun_ = std::move(run);
    designReady_ = true;
}

const std::optional<DesignInput>& CheckModel::designInput() {
    ensureDesign();
    return designInput_;
}

const std::optional<DesignDatumError>& CheckModel::designError() {
    ensureDesign();
    return designError_;
}

const std::optional<FireCheck>& CheckModel::fireCheck() {
    ensureDesign();
    return fireCheck_;
}

const std::optional<FireDatumError>& CheckModel::fireError() {
    ensureDesign();
    return fireError_;
}

std::vector<std::string> CheckModel::warningTexts(TOznacz_Jezyk language) {
    ensureDesign();
    // Design data that read are what decides here. Without them the model's own warnings are
    // worded, even when there is a run.
    if (designedRun_ && designedRun_->design) return runWarnings(*designedRun_, language);
    std::vector<std::string> texts;
    for (const ModelWarning& w : warnings_)
        texts.push_back(warningText(w, language));
    return texts;
}

std::vector<DetailingCheck> CheckModel::detailing() {
    ensureDesign();
    return designedRun_ ? runDetailing(*designedRun_) : std::vector<DetailingCheck>{};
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
    // The section's basis is dropped here and nowhere else; edits of cases or options keep it and
    // repeat only the rating.
    basisReady_ = false;
    setOutOfDate(false);
    invalidate();
}

void CheckModel::setOutOfDate(bool outOfDate) {
    if (outOfDate == outOfDate_) return;
    outOfDate_ = outOfDate;
    emit outOfDateChanged();
}

// For changes that add, remove or replace rows; invalidate serves those that leave the rows in
// place.
void CheckModel::resetCases() {
    resultsReady_ = false; // before anyone told of the new rows asks for their results
    designReady_ = false;
    emit casesReset();
    emit changed();
}

void CheckModel::invalidate() {
    resultsReady_ = false;
    designReady_ = false;
    emit changed();
}

void CheckModel::ensureBasis() {
    if (basisReady_) return;
    // Raised before the work, so a failure is remembered too: the same calculation is not tried
    // again at every request, and checkError_ keeps its message until the next setCalculation.
    basisReady_ = true;
    check_.reset();
    memberSection_.reset();
    basisRun_.reset();
    checkError_.clear();
    if (!calculated_) return;
    try {
        CheckRun run;
        check_.emplace(checkCalculatedSection(*calculated_, bars_, calculatedTexts_, run));
        memberSection_ = memberSectionOf(*calculated_, bars_);
        basisRun_ = std::move(run);
    } catch (const std::exception& e) {
        // check_ may already be filled when memberSectionOf throws, so both are emptied. basisRun_
        // is assigned last and is still empty, which ties it to check_: both are set or neither
        // is.
        check_.reset();
        memberSection_.reset();
        checkError_ = QString::fromUtf8(e.what());
    }
}

const QString& CheckModel::checkError() {
    ensureBasis();
    return checkError_;
}

const MemberSection* CheckModel::memberSection() {
    ensureBasis();
    // The pointer is into this object; it ends when the basis is rebuilt after a new calculation.
    return memberSection_ ? &*memberSection_ : nullptr;
}

const KeyPoints* CheckModel::keyPoints() {
    ensureBasis();
    return basisRun_ ? &basisRun_->keyPoints : nullptr;
}

void CheckModel::ensureResults() {
    // Comes before the test of resultsReady_, because accessors such as derivation use the basis
    // after calling this method.
    ensureBasis();
    if (resultsReady_) return;
    // Worked out aside and taken over whole, so that nothing half made is ever kept. The
    // project check reads and rates the cases as `varnela-nm check --project` does; a case
    // that does not read, or whose rating fails, gets its reason as its own result.
    std::vector<CaseResult> results(cases_.size());
    std::vector<ReadCase> read = readProjectCases(cases_);
    std::vector<LoadCase> loads;
    for (const ReadCase& c : read) {
        CaseResult& r = results[c.row];
        if (c.load) {
            r.NEd = c.load->NEd;
            r.load = *c.load;
            loads.push_back(*c.load);
        } else {
            r.notANumber = true;
            r.error = c.error;
            r.faultField = c.field;
            r.fault = c.fault;
        }
    }
    // Column data that do not read withhold every rating, so that no case is rated with a
    // member it was not given.
    CheckOptions options{minEccentricity_};
    std::optional<MemberDatumError> memberError;
    try {
        options = projectOptions(member_, minEccentricity_, loads);
    } catch (const MemberDatumError& e) {
        memberError = e;
    }
    std::optional<Governing> governing;
    std::optional<CheckRun> run;
    std::vector<ModelWarning> warnings;
    if (check_ && !memberError) {
        // A copy takes the options and goes to the rating; basisRun_ stays as it was for the next
        // round.
        CheckRun basis = *basisRun_;
        basis.options = options;
        RatedCases rated = rateCases(*check_, read, std::move(basis));
        // governingIndex counts rated cases, not rows. With rows 0, 2 and 3 read and row 0 failing
        // to rate, an index of 1 means the second rated case, row 3.
        std::size_t ratedIndex = 0;
        for (std::size_t k = 0; k < rated.cases.size(); ++k) {
            CaseResult& r = results[rated.cases[k].row];
            if (rated.ratings[k]) {
                r.rating = rated.ratings[k];
                if (ratedIndex++ == rated.run.governingIndex)
                    governing = Governing{rated.cases[k].row, rated.run.governingEta,
                                          rated.run.governingLayout, false, false};
            } else if (rated.cases[k].load) {
                // For a case that read but could not be rated; one that did not read keeps the
                // reason stored above.
                r.error = rated.errors[k];
            }
        }
        if (governing) {
            // Both flags concern all the cases, so they wait for the end of the loop. If the rated
            // cases pass but one could not be rated, ratedPass is true and allPass false.
            governing->ratedPass = rated.run.failing == 0;
            governing->allPass = governing->ratedPass && rated.allRated();
        }
        run = std::move(rated.run);
    }
    // Depends on the calculation rather than on a run, so warnings are also found while the column
    // data withhold the ratings.
    if (calculated_) {
        // Starting from 0 ignores tension: -200 and 350 give 350, and tension alone gives 0.
        double NEdMax = 0; // kN: of the cases that read, compression positive
        for (const LoadCase& l : loads)
            NEdMax = std::max(NEdMax, l.NEd);
        ModelWarningInput in = modelWarningInput(*calculated_, bars_, NEdMax);
        if (run) in.constantMomentAtC10 = run->model.constantMomentAtC10; // the cases' moments
        warnings = findModelWarnings(in);
    }
    // From here the results are only handed over, and the flag goes up last. Had anything above
    // thrown, the old members would stand with the flag down, to be worked out again when next
    // asked for.
    results_ = std::move(results);
    options_ = options;
    memberError_ = std::move(memberError);
    governing_ = governing;
    run_ = std::move(run);
    warnings_ = std::move(warnings);
    resultsReady_ = true;
}

const std::vector<CaseResult>& CheckModel::results() {
    ensureResults();
    // A reference to the stored list, whose contents the next rating replaces; take a copy to keep
    // them across an edit.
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
    // Numbers follow rows, so gaps remain: with rows 0 and 2 rated the markers are 1 and 3.
    for (std::size_t i = 0; i < results_.size(); ++i)
        if (const std::optional<LoadRating>& r = results_[i].rating)
            markers.push_back({results_[i].NEd, r->MEdUsed, r->pass, static_cast<int>(i + 1)});
    return markers;
}

CheckOptions CheckModel::designOptions(const std::vector<LoadCase>& loads) const {
    return projectOptions(member_, minEccentricity_, loads);
}

std::vector<LoadCase> CheckModel::designCases(const QString& lineError) const {
    std::vector<LoadCase> loads;
    // Reads the typed texts afresh instead of the stored results, so it needs no calculation and
    // can stay const.
    for (const ReadCase& c : readProjectCases(cases_)) {
        if (!c.load) throw std::runtime_error(lineError.arg(c.row + 1).toStdString());
        loads.push_back(*c.load);
    }
    return loads;
}

const std::optional<CheckRun>& CheckModel::run() {
    // Goes through ensureDesign, not just ensureResults, because run_ alone lacks the design data
    // and the fire check.
    ensureDesign();
    return designedRun_;
}

} // namespace varnela

namespace varnela {

std::vector<DerivationLine> CheckModel::derivation(std::size_t row, TOznacz_Jezyk language) {
    ensureResults();
    if (row >= results_.size() || !results_[row].rating || !memberSection_) return {};
    // Member data and eccentricity come from options_, the options the rating was made with, so
    // the derivation agrees with the numbers it explains.
    return derivationOf(results_[row].load, *results_[row].rating, *memberSection_, options_.member,
                        options_.minEccentricity, language,
                        basisRun_ ? &basisRun_->keyPoints : nullptr);
}

} // namespace varnela
