// The design check behind the check window and the diagram's markers: the load cases as
// typed, the check options, and the ratings of the cases against the curves of the last
// successful calculation. No widgets: the window shows it, the main window draws from it.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "check_markers.h"
#include "check_run.h"
#include "derivation_text.h"
#include "design_check.h"
#include "design_texts.h"
#include "detailing.h"
#include "fire_texts.h"
#include "key_points.h"
#include "model_warnings.h"
#include "project_check.h"
#include "project_file.h"
#include "section_state.h"

namespace varnela {

// A case's outcome: its rating, or why it has none (a text that is not a number, or the
// engine's message when rating it failed, an overflow say). A row whose three texts are all
// blank is a row being typed, and has neither.
struct CaseResult {
    std::optional<LoadRating> rating;
    double NEd = 0;          // kN, as read from its text
    LoadCase load;           // the case as read from its texts (when they read)
    bool notANumber = false; // its texts do not read (error and fault say why)
    std::string error;       // UTF-8: why it does not read, or why rating it failed
    std::string faultField;  // the field that does not read, and what is wrong with it
    CaseFault fault = CaseFault::none;
};

// Why a case's texts do not read, short and naming the field ("NEd: puste"), in the language.
std::string unreadCaseText(const CaseResult& result, TOznacz_Jezyk language);

class CheckModel : public QObject {
    Q_OBJECT
  public:
    // --- The cases, as typed ---
    const std::vector<ProjectLoad>& cases() const { return cases_; }
    void setCases(std::vector<ProjectLoad> cases);
    void appendCases(const std::vector<ProjectLoad>& cases);
    void setCase(std::size_t row, ProjectLoad texts);
    void insertCase(std::size_t row);
    // Removes the rows given (any order, repeats allowed).
    void removeCases(std::vector<std::size_t> rows);

    // --- The project's title and the column data, as typed ---
    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    // The office's title block (job, element, designed by, ...), as typed.
    const TitleBlock& titleBlock() const { return titleBlock_; }
    void setTitleBlock(TitleBlock block);
    // The column data texts (EN 1992-1-1 5.8), read by readProjectMember as the tool reads
    // them; the defaults mean no member effects.
    const ProjectMember& member() const { return member_; }
    void setMember(ProjectMember member);
    // The message when the column data texts do not read (UTF-8, empty when they do), naming
    // the field in the language: then no case is rated.
    std::string memberError(TOznacz_Jezyk language);
    // The design data as typed (the check window's group). Once given (DesignTexts::given)
    // the check carries them: the detailing checks, and the model's numbers compared with
    // them. They change no rating.
    const DesignTexts& design() const { return design_; }
    void setDesign(DesignTexts design);
    // The design data read, when given and they read; the error of the first field that does
    // not read, when given and one does not.
    const std::optional<DesignInput>& designInput();
    const std::optional<DesignDatumError>& designError();
    // The fire check as typed (the check window's Fire group). Once given (FireTexts::given)
    // the run carries it, read as `varnela-nm check --project` reads the project's "fire":
    // l0,fi of the column data when empty, αcc of the design data that read, else 1. It
    // changes no rating.
    const FireTexts& fire() const { return fire_; }
    void setFire(FireTexts fire);
    // The fire check read, when given and it reads; the error of the field that does not
    // read, when given and one does not.
    const std::optional<FireCheck>& fireCheck();
    const std::optional<FireDatumError>& fireError();

    // --- Options ---
    bool minEccentricity() const { return minEccentricity_; }
    void setMinEccentricity(bool on);
    bool showOnDiagram() const { return showOnDiagram_; }
    void setShowOnDiagram(bool on);
    // The diagram's reading aids (the check window's View menu); kept in the project file.
    const DiagramView& diagramView() const { return diagramView_; }
    void setDiagramView(const DiagramView& view);

    // --- The calculation checked against ---
    // After a successful calculation: a copy of the state, its bar count and its texts.
    void setCalculation(const SectionState& state, int bars, const SectionTexts& texts);
    bool hasCalculation() const { return calculated_ != nullptr; }
    const SectionTexts& calculatedTexts() const { return calculatedTexts_; }
    // Whether the main window's section texts differ from those of the last calculation.
    void setOutOfDate(bool outOfDate);
    bool outOfDate() const { return outOfDate_; }

    // --- Results, worked out when first asked for after a change ---
    // The engine's message when the calculation cannot be checked (empty when it can).
    const QString& checkError();
    const KeyPoints* keyPoints();
    // The member's section of the last calculation (Annex B reads its fck and D), or none.
    const MemberSection* memberSection();
    const std::vector<CaseResult>& results();
    // The governing case among the rated ones, by its row; allPass is false when a case could
    // not be rated (a text that is not a number, an error), ratedPass when a rated case fails.
    struct Governing {
        std::size_t row;
        double eta;
        int layout;
        bool allPass;
        bool ratedPass;
    };
    std::optional<Governing> governing();
    // Where the section model stops for the calculation and the cases that read as numbers
    // (NEd,max of them); none before a calculation. They never change a rating.
    const std::vector<ModelWarning>& warnings();
    // Every warning of the check in words: those of the run (runWarnings: the model's, the
    // model's numbers differing from the design data, the detailing checks not met), or the
    // model's alone while there is no run. Empty before a calculation.
    std::vector<std::string> warningTexts(TOznacz_Jezyk language);
    // The detailing checks of the run with the design data (runDetailing); none without
    // either.
    std::vector<DetailingCheck> detailing();
    // The rated cases as markers at MEd used, numbered by their rows from 1.
    std::vector<CaseMarker> markers();
    // How a rated case was rated, as the calculation report words it; empty for a row
    // without a rating.
    std::vector<DerivationLine> derivation(std::size_t row, TOznacz_Jezyk language);

    // The check's summary over the rated cases, as the tool's reports have it (none before a
    // calculation, or while the column data do not read), with the design data that read.
    const std::optional<CheckRun>& run();

    // --- The design search (Choose bars…) ---
    // Every case that is not a blank row, as the check reads it. Raises a message naming the
    // line of a case that does not read (lineError: %1 the line, from 1): a search that left a
    // case out could choose too little steel.
    std::vector<LoadCase> designCases(const QString& lineError) const;
    // The options the search rates the cases with, as the check rates them: the column data
    // (raising ProjectError naming a datum that does not read) and member effects when any
    // case has them.
    CheckOptions designOptions(const std::vector<LoadCase>& loads) const;

  signals:
    // The rows were added, removed or replaced (not emitted for an edit of one row).
    void casesReset();
    // Anything the results or the markers depend on changed.
    void changed();
    // The main window's section texts came to differ from the calculation's, or back.
    void outOfDateChanged();

  private:
    void invalidate();
    void resetCases();
    void ensureBasis();
    void ensureResults();
    void ensureDesign();

    std::vector<ProjectLoad> cases_;
    std::string title_;
    TitleBlock titleBlock_;
    ProjectMember member_;
    DesignTexts design_ = DesignTexts::start();
    FireTexts fire_;
    bool minEccentricity_ = true;
    bool showOnDiagram_ = false;
    DiagramView diagramView_;
    bool outOfDate_ = false;

    std::unique_ptr<SectionState> calculated_;
    int bars_ = 0;
    SectionTexts calculatedTexts_;

    bool basisReady_ = false;
    std::optional<SectionCheck> check_;
    std::optional<MemberSection> memberSection_;
    std::optional<CheckRun> basisRun_; // the section's part of a run: key points, e0, …
    QString checkError_;

    bool resultsReady_ = false;
    std::vector<CaseResult> results_;
    CheckOptions options_; // as the results were rated
    std::optional<MemberDatumError> memberError_;
    std::optional<Governing> governing_;
    std::optional<CheckRun> run_; // without the design data and the fire check (ensureDesign)
    std::vector<ModelWarning> warnings_;

    // The design data and the fire check read, and the run with them: worked out apart from
    // the ratings, which they do not change.
    bool designReady_ = false;
    std::optional<DesignInput> designInput_;
    std::optional<DesignDatumError> designError_;
    std::optional<FireCheck> fireCheck_;
    std::optional<FireDatumError> fireError_;
    std::optional<CheckRun> designedRun_;
};

} // namespace varnela
