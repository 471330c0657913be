#include "report_content.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>

#include "auto_grid.h"
#include "check_words.h"
#include "column_data.h"
#include "design_text.h"
#include "diagram_scale.h"
#include "echoed_text.h"
#include "fire_text.h"
#include "member_moments.h"
#include "model_warnings.h"
#include "number_format.h"
#include "project_check.h"
#include "varnela_version.h"

namespace varnela::report {
namespace {

// The texts of one language, from the one table of the check's words.
class Words {
  public:
    explicit Words(TOznacz_Jezyk language) : language_(language) {}
    std::string operator()(Word word) const { return std::string(say(word, language_)); }
    std::string operator()(Word word, std::initializer_list<std::string> args) const {
        return sayWith(word, language_, args);
    }
    TOznacz_Jezyk language() const { return language_; }

  private:
    TOznacz_Jezyk language_;
};

std::string shortest(double value) {
    return formatShortest(value);
}

// What the report needs of the project's check: the cases, their ratings, the run's summary.
struct RatedCases {
    std::vector<LoadCase> loads;
    std::vector<LoadRating> ratings;
    CheckRun run;
    MemberSection member;
    SectionCurves curves;
};

// The cases rated by the one project check, as `check --project` rates them.
RatedCases rateProject(const ProjectData& project, const std::string& fileName) {
    ProjectCheck p = checkProject(project, fileName);
    RatedCases r{{}, {}, std::move(p.rated.run), p.member, p.curves};
    for (std::size_t k = 0; k < p.rated.cases.size(); ++k) {
        r.loads.push_back(*p.rated.cases[k].load);
        r.ratings.push_back(*p.rated.ratings[k]);
    }
    return r;
}

// The model's A0 is that of the design data's bar (the texts agree), so that the bars read as
// "8 Ø20".
bool barsOfDesign(const CheckRun& run) {
    return run.design && (", " + run.designDisagrees + ",").find(", A0,") == std::string::npos;
}

// A length in mm to a tenth, every digit it has: "35", "12,5".
std::string mmText(double value) {
    return shortest(std::round(value * 10.0) / 10.0);
}

std::string barsText(const CheckRun& run) {
    return std::to_string(run.bars) + " Ø" + mmText(run.design->data.bar);
}

ReportPart sectionPart(const RatedCases& r, const Words& say, TOznacz_Jezyk language) {
    const RatedSection& s = r.run.section;
    const double diameter = r.run.diameter;
    const double a0 = s.a0.value_or(0);                                     // cm²
    const double as = r.run.bars * a0;                                      // cm²
    const double ac = std::numbers::pi * diameter * diameter / 4.0 * 1.0e4; // cm²
    // A0 as an engineer reads it: four decimals, never the tail of a double; the bar by its
    // diameter where the design data give it.
    const ReportField bars =
        barsOfDesign(r.run)
            ? ReportField{say(Word::barsLabel), barsText(r.run)}
            : ReportField{say(Word::barsTimesA0),
                          std::to_string(r.run.bars) + " × " + formatFixed(a0, 4) + " cm²"};
    ReportPart part;
    part.heading = "1. " + say(Word::sectionHeading);
    part.fields = {
        {say(Word::diameterLabel), shortest(diameter) + " m"},
        {say(Word::coverLabel), shortest(s.cover) + " m"},
        {"fck", shortest(s.fck) + " MPa"},
        {"γC", shortest(s.gammaC)},
        {"fcd = fck/γC", formatFixed(s.fck / s.gammaC, 2) + " MPa"},
        {"fyd", shortest(s.fyd) + " MPa"},
        {"Es", shortest(s.es) + " GPa"},
        bars,
        {"As", formatFixed(as, 2) + " cm²"},
        {say(Word::reinforcementRatio), formatFixed(100.0 * as / ac, 2) + " %"},
        {say(Word::minimumEccentricity),
         r.run.options.minEccentricity
             ? "e0 = max(D/30; 20 mm) = " + formatFixed(r.run.eccentricity * 1000.0, 1) +
                   " mm (EN 1992-1-1, 6.1(4))"
             : say(Word::notApplied)},
    };
    part.paragraphs = {
        say(Word::sectionModel),
    };
    // The model's warnings, and with design data its numbers differing from them and the
    // detailing checks not met.
    part.warnings = runWarnings(r.run, language);
    return part;
}

// The design data in the code's terms, laid out as the section's fields: the concrete with
// fcd, the steel with fyd, the bars and links, and the cover with how it was reached
// (EN 1992-1-1, 4.4.1).
std::vector<ReportField> designFields(const DesignInput& d, const Words& say) {
    const NationalFactors& f = d.data.factors;
    const Word annex = d.annex == NationalAnnex::pl   ? Word::annexPl
                       : d.annex == NationalAnnex::uk ? Word::annexUk
                                                      : Word::annexEn;
    std::vector<ReportField> fields = {
        {say(Word::designClass),
         std::string(d.concreteClass) + ": fck = " + shortest(d.data.fck) + " MPa"},
        {say(Word::designAnnex), say(annex) + ": αcc = " + shortest(f.alphaCC) + ", γc = " +
                                     shortest(f.gammaC) + ", γs = " + shortest(f.gammaS)},
        {"fcd = αcc·fck/γc", formatFixed(f.alphaCC * d.data.fck / f.gammaC, 2) + " MPa"},
        {"fyk", shortest(d.data.fyk) + " MPa"},
        {"fyd = fyk/γs", formatFixed(d.data.fyk / f.gammaS, 2) + " MPa"},
        {"Ø", shortest(d.data.bar) + " mm"},
        {say(Word::linkLabel), shortest(d.data.link) + " mm"},
    };
    if (d.exposure) {
        fields.push_back({say(Word::designExposure), std::string(exposureName(*d.exposure))});
        fields.push_back(
            {say(Word::designStructuralClass), "S" + std::to_string(d.structuralClass)});
    }
    if (!d.cnomGiven && d.required) {
        const NominalCover& c = *d.required;
        fields.push_back({"cmin", "max(cmin,b " + shortest(c.cminB) + " mm; cmin,dur " +
                                      shortest(c.cminDur) + " mm; 10 mm) = " + shortest(c.cmin) +
                                      " mm"});
        fields.push_back({"Δcdev", shortest(c.deltaCdev) + " mm"});
        fields.push_back({"cnom", "cmin + Δcdev = " + shortest(d.data.cnom) + " mm"});
    } else {
        fields.push_back(
            {"cnom", shortest(d.data.cnom) + " mm (" + say(Word::designCoverGiven) + ")"});
    }
    fields.push_back({"a", say(Word::coverToBars) + " = " +
                               shortest(d.data.cnom + d.data.link + d.data.bar / 2) + " mm"});
    return fields;
}

// The sketch of the section with its design data, its labels in mm.
ReportSketch sketchOf(const CheckRun& run, const Words& say) {
    const DesignData& d = run.design->data;
    ReportSketch s;
    s.drawing.diameter = run.diameter * 1000.0;
    s.drawing.bars = run.bars;
    s.drawing.bar = d.bar;
    s.drawing.link = d.link;
    s.drawing.cnom = d.cnom;
    s.drawing.diameterLabel = "D = " + mmText(s.drawing.diameter);
    s.drawing.coverLabel = "cnom = " + mmText(d.cnom);
    s.drawing.axisLabel = "a = " + mmText(d.cnom + d.link + d.bar / 2);
    s.drawing.barsLabel = barsText(run);
    s.drawing.linkLabel = say(Word::sketchLinks, {mmText(d.link)});
    s.caption = say(Word::sketchCaption);
    return s;
}

// The design data under the section's fields, the sketch, then the section's warnings, which
// now speak of them too.
ReportPart designPart(const RatedCases& r, ReportPart& section, const Words& say) {
    ReportPart part;
    part.subheading = say(Word::designHeading);
    part.fields = designFields(*r.run.design, say);
    part.sketch = true;
    part.warnings = std::move(section.warnings);
    section.warnings.clear();
    return part;
}

// Every detailing check with its clause, figures and verdict; those not met in the failing
// colour.
ReportPart detailingPart(const CheckRun& run, const Words& say) {
    ReportPart part;
    for (const DetailingCheck& check : runDetailing(run)) {
        const std::string clause = detailingClause(check.rule);
        std::string line = detailingLine(check, say.language());
        // The line starts with its clause, which stands in the clauses' column.
        if (line.rfind(clause + " ", 0) == 0) line.erase(0, clause.size() + 1);
        part.derivation.push_back({clause, line});
        part.failingLines.push_back(!check.pass);
    }
    return part;
}

// The fire resistance by EN 1992-1-2, 5.3.2, method A: the demand with where μfi comes from,
// ω, each term of expression (5.7) by its own expression (5.8a)–(5.8e), then R against the
// required R; or why the method does not apply. The verdict's line in the failing colour when
// the resistance is not met or not shown.
ReportPart firePart(const CheckRun& run, const RunFire& fire, const Words& say) {
    const FireResistance& f = fire.resistance;
    const FireDemand& d = fire.demand;
    const FireMu& mu = fire.mu;
    const std::string from =
        mu.source == FireMu::Source::standard ? say(Word::fireReportMuStandard)
        : mu.source == FireMu::Source::given
            ? say(Word::fireMuGiven)
            : say(Word::fireReportMuAuto, {shortest(mu.etaFi), formatRatio(mu.eta)});
    auto fixed = [](double value, int places) { return formatFixed(value, places); };
    ReportPart part;
    auto add = [&](std::string clause, std::string text, bool failing = false) {
        part.derivation.push_back({std::move(clause), std::move(text)});
        part.failingLines.push_back(failing);
    };
    add("", say(Word::fireReportDemand,
                {"R" + std::to_string(d.required), shortest(d.l0fi), fixed(d.muFi, 3), from}));
    if (!f.applies()) {
        add("5.3.2(2)", fireVerdictLine(f, d, say.language()), true);
        return part;
    }
    add("(5.8a)", "ω = As·fyd/(Ac·fcd) = " + fixed(f.omega, 3) + ", αcc = " + shortest(f.alphaCC));
    add("(5.8a)", "Rηfi = 83·(1 − μfi·(1 + ω)/(0,85/αcc + ω)) = " + fixed(f.RetaFi, 2));
    add("(5.8b)", "Ra = 1,60·(a − 30) = " + fixed(f.Ra, 2) + " (a = " + mmText(f.aMm) + " mm)");
    std::string rl =
        "Rl = 9,60·(5 − l0,fi) = " + fixed(f.Rl, 2) + " (l0,fi = " + shortest(d.l0fi) + " m)";
    if (f.l0Used > d.l0fi) rl += "; " + say(Word::fireLengthRaised);
    add("(5.8c)", std::move(rl));
    std::string rb = "Rb = 0,09·b' = " + fixed(f.Rb, 2) + " (b' = D = " + mmText(f.bMm) + " mm)";
    if (f.bUsed < f.bMm) rb += "; " + say(Word::fireWidthCapped);
    add("(5.8d)", std::move(rb));
    add("(5.8e)", "Rn = " + shortest(f.Rn) + " (n = " + std::to_string(run.bars) +
                      (run.bars > 4 ? " > 4)" : ")"));
    const auto [R, required] = figureTexts(f.R, d.required, 1);
    add("(5.7)",
        say(Word::fireReportR, {R, required, say(f.pass ? Word::detailMet : Word::detailNotMet)}),
        !f.pass);
    return part;
}

ReportPart columnPart(const RatedCases& r, const Words& say) {
    // The data the cases were rated with: l0 and phi_ef as worked out from their inputs.
    const MemberData& member = r.run.options.member;
    // i, d and e0 do not depend on the load: the member's figures at NEd = 0.
    const MemberMoments m = memberMoments(r.member, member, 0.0, EndMoments{}, true);
    ReportPart part;
    part.heading = "2. " + say(Word::columnHeading);
    // A datum worked out shows as its steps end (the rating uses it unrounded).
    const MemberInputs& inputs = r.run.options.memberInputs;
    part.fields = {
        {"l0,y", (inputs.l0y ? workedLengthText(member.l0y) : shortest(member.l0y)) + " m"},
        {"l0,z", (inputs.l0z ? workedLengthText(member.l0z) : shortest(member.l0z)) + " m"},
        {"φef", inputs.phiEf ? workedCreepText(member.phiEf) : shortest(member.phiEf)},
        {say(Word::bracingLabel), say(member.braced ? Word::braced : Word::unbraced)},
        {"c", shortest(member.c)},
        {"i = D/4", formatFixed(m.i, 4) + " m"},
        {"d = D/2 + is", formatFixed(m.d, 4) + " m"},
        {"e0", formatFixed(m.e0 * 1000.0, 1) + " mm"},
    };
    part.paragraphs = {
        say(member.method == SecondOrderMethod::stiffness ? Word::columnMethodStiffness
                                                          : Word::columnMethod),
    };
    // Where l0 or phi_ef were worked out from their inputs, the steps with their clauses.
    if (inputs.any())
        part.derivation =
            columnDataDerivation(workOutMember(member, inputs, &r.member), inputs, say.language());
    if (!(member.l0y > 0 || member.l0z > 0)) part.notes.push_back(say(Word::noEffectiveLength));
    return part;
}

ReportDiagram diagramOf(const ProjectData& project, const RatedCases& r, const Words& say) {
    ReportDiagram d;
    d.curves = r.curves;
    bool automatic = project.view.autoGrid;
    if (!automatic) {
        // Steps that do not read or would draw more grid lines than pixels cannot draw the
        // diagram; the report still rates what check rates, on the automatic grid, and says so.
        try {
            computeDiagramScale(r.curves, QString::fromStdString(project.stepN),
                                QString::fromStdString(project.stepM), kDiagramWidth,
                                kDiagramHeight);
            d.stepN = project.stepN;
            d.stepM = project.stepM;
        } catch (const EngineError&) {
            automatic = true;
            d.gridNote = say(Word::gridStepsReplaced,
                             {echoedText(project.stepN), echoedText(project.stepM)});
        }
    }
    if (automatic) {
        const GridSteps steps = autoGridSteps(r.curves);
        d.stepN = formatGeneral(steps.N);
        d.stepM = formatGeneral(steps.M);
    }
    d.skipOverlappingLabels = project.view.skipOverlappingLabels;
    d.keyPoints = r.run.keyPoints;
    for (std::size_t k = 0; k < r.loads.size(); ++k)
        d.cases.push_back(
            {r.loads[k].NEd, r.ratings[k].MEdUsed, r.ratings[k].pass, static_cast<int>(k + 1)});
    d.legend = {say(Word::legendCurves), say(Word::legendDiscs), say(Word::legendCrosses)};
    return d;
}

ReportTable keyPointsTable(const KeyPoints& points, const Words& say) {
    ReportTable t;
    t.heads = {
        {"", say(Word::point), say(Word::layout) + " 1: M; N", say(Word::layout) + " 2: M; N"}};
    t.numeric = {false, false, true, true};

    for (int k = 0; k < static_cast<int>(kKeyPointCodes.size()); ++k)
        t.rows.push_back({std::string(kKeyPointCodes[static_cast<std::size_t>(k)]),
                          std::string(keyPointName(k, say.language())),
                          keyPointText(keyPointAt(points.layout[0], k)),
                          keyPointText(keyPointAt(points.layout[1], k))});
    return t;
}

// The check's text table, its shown columns, with heads and verdicts in the language.
constexpr std::size_t kMEdUsedColumn = kFirstMemberColumn + 3; // after lambda y, z and M2
ReportTable casesTable(const RatedCases& r, const Words& say) {
    const std::vector<std::string> heads[2] = {
        {"", "", "", "My", "", "Mz", "", "λ/λlim", "", "", "", say(Word::layout) + " 1", "", "",
         say(Word::layout) + " 2", "", "", ""},
        {say(Word::caseWord), "NEd", "MEd", say(Word::top), say(Word::bottom), say(Word::top),
         say(Word::bottom), "y", "z", "M2", say(Word::MEdUsed), "η_ray", "MRd", "η_n", "η_ray",
         "MRd", "η_n", say(Word::verdictHead)}};
    const std::vector<bool> shown = shownTextColumns(r.run);
    auto keep = [&](const std::vector<std::string>& cells) {
        std::vector<std::string> kept;
        for (std::size_t c = 0; c < cells.size(); ++c)
            if (shown[c]) kept.push_back(cells[c]);
        return kept;
    };
    ReportTable t;
    // A first column numbers the rows as the diagram's discs.
    for (const std::vector<std::string>& head : heads) {
        std::vector<std::string> row = keep(head);
        row.insert(row.begin(), &head == &heads[1] ? "#" : "");
        t.heads.push_back(std::move(row));
    }
    for (std::size_t c = 0; c < kTextColumns; ++c)
        if (shown[c]) t.numeric.push_back(c > 0 && c + 1 < kTextColumns);
    t.numeric.insert(t.numeric.begin(), true);
    // Split, the loads first and what they are rated with (MEd used, both layouts' figures,
    // the verdict) second: each table reads on its own, the name repeated in both.
    t.keyColumns = 2;
    t.secondPart = {false};
    for (std::size_t c = 0; c < kTextColumns; ++c)
        if (shown[c]) t.secondPart.push_back(c >= kMEdUsedColumn);
    for (std::size_t k = 0; k < r.loads.size(); ++k) {
        std::vector<std::string> cells = textCells(r.loads[k], r.ratings[k]);
        cells.back() = verdictWord(r.ratings[k], say.language());
        std::vector<std::string> row = keep(cells);
        row.insert(row.begin(), std::to_string(k + 1));
        t.rows.push_back(std::move(row));
        t.failing.push_back(!r.ratings[k].pass);
    }
    t.marked = r.run.governingIndex;
    return t;
}

std::string governingText(const CheckRun& run, const Words& say) {
    return say(Word::governingCase) + run.governingName + " (" +
           std::to_string(run.governingIndex + 1) + "), η = " + formatRatio(run.governingEta) +
           " (" + say(Word::layout) + " " + std::to_string(run.governingLayout) + ")";
}

// The verdict by the count of cases, then the warnings that apply to it, short: a verdict is
// never read apart from what limits it.
std::string outcomeText(const CheckRun& run, const Words& say) {
    const std::string n = std::to_string(run.cases);
    const std::optional<RunFire> fire = runFire(run);
    // A fire resistance required and not met or not shown fails the section as a case does.
    const bool fireFails = fire && !fire->resistance.pass;
    std::string text =
        run.cases == 1 && run.failing == 0
            ? say(fireFails ? Word::sectionFailsInFireOne : Word::sectionPassesOne)
        : run.cases == 1   ? say(Word::sectionFailsOne)
        : run.failing == 0 ? say(fireFails ? Word::sectionFailsInFire : Word::sectionPasses, {n})
        : run.failing == 1 ? say(Word::sectionFailsOneOf, {n})
                           : say(Word::sectionFails, {std::to_string(run.failing), n});
    for (const ModelWarning& w : findModelWarnings(run.model)) {
        switch (w.kind) {
        case ModelWarning::Kind::concreteStrength:
            text += "; " + say(Word::verdictConcreteStrength, {w.figures.at(0)});
            break;
        case ModelWarning::Kind::reinforcementBelowMinimum:
            text += "; " + say(Word::verdictBelowMinimum);
            break;
        case ModelWarning::Kind::reinforcementAboveMaximum:
            text += "; " + say(Word::verdictAboveMaximum);
            break;
        case ModelWarning::Kind::curvatureFactor:
            text += "; " + say(Word::verdictCurvatureFactor);
            break;
        }
    }
    // The detailing checks not met by their clauses, but As,min and As,max, said above.
    std::string clauses;
    for (const DetailingCheck& c : runDetailing(run))
        if (!c.pass && c.rule != DetailingRule::minimumSteel &&
            c.rule != DetailingRule::maximumSteel)
            clauses += (clauses.empty() ? "" : ", ") + std::string(detailingClause(c.rule));
    if (!clauses.empty()) text += "; " + say(Word::verdictDetailing, {clauses});
    if (fireFails) {
        const std::string required = "R" + std::to_string(fire->demand.required);
        text += "; " + say(fire->resistance.applies() ? Word::verdictFireNotMet
                                                      : Word::verdictFireNotApplies,
                           {required});
    }
    return text + ".";
}

// A case derived besides the governing one: its name, number, ratio and verdict.
std::string derivedCaseText(const RatedCases& r, std::size_t k, const Words& say) {
    const LoadRating& rating = r.ratings[k];
    return say(Word::derivedCase, {r.loads[k].name, std::to_string(k + 1), formatRatio(rating.eta),
                                   std::to_string(rating.governingLayout),
                                   std::string(verdictWord(rating, say.language()))});
}

} // namespace

std::string programName() {
    return VARNELA_NAME " " VARNELA_VERSION;
}

ReportContent reportContent(const ProjectData& project, const std::string& fileName,
                            TOznacz_Jezyk language, const std::string& date,
                            Derivations derivations) {
    const Words say(language);
    const RatedCases r = rateProject(project, fileName);

    ReportContent c;
    c.language = language;
    c.heading = say(Word::reportHeading);
    c.title = project.title;
    // The file as the reader knows it, by its name, whichever folder the tool was given;
    // messages keep the path, as check's do.
    const std::string shownName = std::filesystem::path(fileName).filename().string();
    c.documentTitle = project.title.empty() ? shownName : project.title;
    const TitleBlock& block = project.titleBlock;
    const std::pair<Word, const std::string*> office[] = {
        {Word::titleJob, &block.job},
        {Word::titleElement, &block.element},
        {Word::titleDesignedBy, &block.designedBy},
        {Word::titleCheckedBy, &block.checkedBy},
        {Word::titleRevision, &block.revision},
        {Word::titleDate, &block.date}};
    for (const auto& [word, value] : office)
        if (!value->empty()) c.titleBlock.push_back({say(word), *value});
    c.titleBlock.insert(c.titleBlock.end(), {{say(Word::reportFile), shownName},
                                             {say(Word::reportDate), date},
                                             {say(Word::reportProgram), programName()}});
    // The footer names the job, the element and the revision a checker files it under.
    const std::string revision =
        block.revision.empty() ? "" : say(Word::titleRevision) + " " + block.revision;
    if (!block.job.empty() || !block.element.empty() || !revision.empty()) {
        const std::string between = " · ";
        c.footer.start = block.job;
        c.footer.middle = block.element;
        if (!block.job.empty() && (!block.element.empty() || !revision.empty()))
            c.footer.start += between;
        c.footer.end = (!block.element.empty() && !revision.empty() ? between : "") + revision;
    } else {
        c.footer = {programName() + " – ", c.documentTitle, ""};
    }
    c.pageNumber = say(Word::reportPage);
    c.cases = r.run.cases;
    c.failing = r.run.failing;
    c.governingIndex = r.run.governingIndex;

    c.parts.push_back(sectionPart(r, say, language));
    if (r.run.design) {
        c.parts.push_back(designPart(r, c.parts.back(), say));
        c.sketch = sketchOf(r.run, say);
    }
    if (project.member) c.parts.push_back(columnPart(r, say));
    // The parts after the column data take their numbers in turn.
    int number =
        1 + static_cast<int>(std::count_if(c.parts.begin(), c.parts.end(),
                                           [](const ReportPart& p) { return !p.heading.empty(); }));
    auto numbered = [&](Word heading) { return std::to_string(number++) + ". " + say(heading); };

    c.diagram = diagramOf(project, r, say);
    ReportPart diagram;
    diagram.heading = numbered(Word::diagramHeading);
    diagram.diagram = true;
    diagram.table = keyPointsTable(r.run.keyPoints, say);
    diagram.notes = {say(Word::keyPointsNote)};
    if (!c.diagram.gridNote.empty()) diagram.notes.push_back(c.diagram.gridNote);
    c.parts.push_back(std::move(diagram));

    ReportPart cases;
    cases.heading = numbered(Word::casesHeading);
    cases.table = casesTable(r, say);
    cases.notes = {say(Word::casesNote), governingText(r.run, say) + "."};
    if (r.run.options.memberMoments) cases.notes.push_back(say(Word::slendernessNote));
    c.parts.push_back(std::move(cases));

    // The governing case first, then the others derived in their order, each under its line.
    const std::size_t g = r.run.governingIndex;
    std::vector<std::size_t> derived{g};
    for (std::size_t k = 0; k < r.loads.size(); ++k)
        if (k != g && (derivations == Derivations::all || !r.ratings[k].pass)) derived.push_back(k);
    for (const std::size_t k : derived) {
        ReportPart derivation;
        if (k == g) {
            derivation.heading = numbered(Word::derivationHeading);
            derivation.paragraphs = {governingText(r.run, say)};
        } else {
            derivation.paragraphs = {derivedCaseText(r, k, say)};
        }
        derivation.derivation =
            derivationOf(r.loads[k], r.ratings[k], r.member, r.run.options.member,
                         r.run.options.minEccentricity, language, &r.run.keyPoints);
        c.parts.push_back(std::move(derivation));
    }

    if (r.run.design) {
        ReportPart detailing = detailingPart(r.run, say);
        detailing.heading = numbered(Word::detailingHeading);
        c.parts.push_back(std::move(detailing));
    }

    if (const std::optional<RunFire> fire = runFire(r.run)) {
        ReportPart part = firePart(r.run, *fire, say);
        part.heading = numbered(Word::fireReportHeading);
        c.parts.push_back(std::move(part));
    }

    ReportPart verdict;
    verdict.heading = numbered(Word::verdictHeading);
    verdict.paragraphs = {outcomeText(r.run, say)};
    c.parts.push_back(std::move(verdict));
    return c;
}

} // namespace varnela::report
