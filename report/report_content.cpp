#include "report_content.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "auto_grid.h"
#include "check_report.h"
#include "checked_section.h"
#include "member_moments.h"
#include "model_warnings.h"
#include "number_format.h"
#include "section_sources.h"
#include "section_state.h"
#include "varnela_version.h"

namespace varnela::report {
namespace {

using cli::CheckRun;

// The texts of one language.
class Words {
  public:
    explicit Words(TOznacz_Jezyk language) : pl_(language == TOznacz_Jezyk::pl) {}
    std::string operator()(const char* polish, const char* english) const {
        return pl_ ? polish : english;
    }

  private:
    bool pl_;
};

std::string shortest(double value) {
    return formatShortest(value);
}

// What the report needs of a check run: the cases, their ratings, the run's summary.
struct RatedCases {
    std::vector<LoadCase> loads;
    std::vector<LoadRating> ratings;
    CheckRun run;
    MemberSection member;
    SectionCurves curves;
};

// The cases rated as `check` rates them, with the options `check --project` reads (member
// moments for every case once any case has them).
RatedCases rateProject(const ProjectData& project, const std::string& fileName) {
    cli::SectionInput input = cli::projectInput(project, fileName);
    cli::checkProjectBarCount(input);
    const auto state = std::make_unique<SectionState>(); // large tables: off the stack
    RatedCases r;
    const SectionCheck check = cli::calculateCheckedSection(input, *state, r.run);
    r.member = memberSectionOf(*state, r.run.bars);
    r.curves = curvesOf(*state);
    r.ratings.reserve(input.loads.size());
    for (const LoadCase& load : input.loads) {
        r.ratings.push_back(check.rate(load, r.run.options));
        r.run.addCase(load, r.ratings.back());
    }
    r.loads = std::move(input.loads);
    return r;
}

ReportPart sectionPart(const RatedCases& r, const Words& say, TOznacz_Jezyk language) {
    const cli::RatedSection& s = r.run.section;
    const double diameter = r.run.diameter;
    const double a0 = s.a0.value_or(0);                                     // cm²
    const double as = r.run.bars * a0;                                      // cm²
    const double ac = std::numbers::pi * diameter * diameter / 4.0 * 1.0e4; // cm²
    ReportPart part;
    part.heading = say("1. Przekrój i materiały", "1. Section and materials");
    part.fields = {
        {say("średnica D", "diameter D"), shortest(diameter) + " m"},
        {say("otulina a (do środków prętów)", "cover a (to the bar centres)"),
         shortest(s.cover) + " m"},
        {"fck", shortest(s.fck) + " MPa"},
        {"γC", shortest(s.gammaC)},
        {"fcd = fck/γC", formatFixed(s.fck / s.gammaC, 2) + " MPa"},
        {"fyd", shortest(s.fyd) + " MPa"},
        {"Es", shortest(s.es) + " GPa"},
        {say("pręty × A0", "bars × A0"),
         std::to_string(r.run.bars) + " × " + shortest(a0) + " cm²"},
        {"As", formatFixed(as, 2) + " cm²"},
        {say("stopień zbrojenia ρ = As/Ac", "reinforcement ratio ρ = As/Ac"),
         formatFixed(100.0 * as / ac, 2) + " %"},
        {say("mimośród minimalny", "minimum eccentricity"),
         r.run.options.minEccentricity
             ? "e0 = max(D/30; 20 mm) = " + formatFixed(r.run.eccentricity * 1000.0, 1) +
                   " mm (EN 1992-1-1, 6.1(4))"
             : say("nie stosowany", "not applied")},
    };
    part.paragraphs = {
        say("Model przekroju: prostokątny blok naprężeń o wysokości 0,8·x przy 0,9·fcd, zgodnie "
            "z EN 1992-1-1, 3.1.7(3) dla strefy ściskanej zwężającej się ku krawędzi; "
            "odkształcenie graniczne betonu εcu3 = 3,5 ‰, przy przekroju całkowicie ściskanym "
            "obrót wokół 1,75 ‰ w środku przekroju; stal sprężysto-idealnie plastyczna. Układ 1: "
            "pręt na każdym końcu średnicy; układ 2: obrócony o pół rozstawu prętów.",
            "Section model: a rectangular stress block of depth 0.8·x at 0.9·fcd, per EN "
            "1992-1-1, 3.1.7(3) for a compression zone narrowing towards the edge; concrete "
            "strain limit εcu3 = 3.5 ‰, turning about 1.75 ‰ at the centre when the whole "
            "section is compressed; elastic–perfectly plastic steel. Layout 1: a bar at each "
            "end of the diameter; layout 2: turned by half a bar spacing."),
    };
    part.warnings = modelWarnings(r.run.model, language);
    return part;
}

ReportPart columnPart(const ProjectData& project, const RatedCases& r, const Words& say) {
    const MemberData member = readProjectMember(*project.member);
    // i, d and e0 do not depend on the load: the member's figures at NEd = 0.
    const MemberMoments m = memberMoments(r.member, member, 0.0, EndMoments{}, true);
    ReportPart part;
    part.heading = say("2. Dane słupa", "2. Column data");
    part.fields = {
        {"l0,y", shortest(member.l0y) + " m"},
        {"l0,z", shortest(member.l0z) + " m"},
        {"φef", shortest(member.phiEf)},
        {say("usztywnienie", "bracing"), member.braced ? say("słup usztywniony", "braced")
                                                       : say("słup nieusztywniony", "unbraced")},
        {"c", shortest(member.c)},
        {"i = D/4", formatFixed(m.i, 4) + " m"},
        {"d = D/2 + is", formatFixed(m.d, 4) + " m"},
        {"e0", formatFixed(m.e0 * 1000.0, 1) + " mm"},
    };
    part.paragraphs = {
        say("Imperfekcja l0/400 w mniej korzystnej płaszczyźnie, momenty II rzędu metodą "
            "nominalnej krzywizny (EN 1992-1-1, 5.2(7), 5.8.8, 5.8.9).",
            "Imperfection l0/400 in the less favourable plane, second-order moments by nominal "
            "curvature (EN 1992-1-1, 5.2(7), 5.8.8, 5.8.9)."),
    };
    if (!(member.l0y > 0 || member.l0z > 0))
        part.notes.push_back(say("Bez długości efektywnej: bez efektów smukłości.",
                                 "No effective length: no slenderness effects."));
    return part;
}

ReportDiagram diagramOf(const ProjectData& project, const RatedCases& r, const Words& say) {
    ReportDiagram d;
    d.curves = r.curves;
    if (project.view.autoGrid) {
        const GridSteps steps = autoGridSteps(r.curves);
        d.stepN = formatGeneral(steps.N);
        d.stepM = formatGeneral(steps.M);
    } else {
        d.stepN = project.stepN;
        d.stepM = project.stepM;
    }
    d.skipOverlappingLabels = project.view.skipOverlappingLabels;
    d.keyPoints = r.run.keyPoints;
    for (std::size_t k = 0; k < r.loads.size(); ++k)
        d.cases.push_back(
            {r.loads[k].NEd, r.ratings[k].MEdUsed, r.ratings[k].pass, static_cast<int>(k + 1)});
    d.legend = {say("czerwona krzywa: układ prętów 1; niebieska: układ 2",
                    "red curve: bar layout 1; blue: layout 2"),
                say("koła: przypadki obciążeń z numerami wierszy tabeli (zielone spełniają, "
                    "czerwone nie), w MEd przyjętym",
                    "discs: the load cases numbered as the table's rows (green pass, red fail), "
                    "at MEd used"),
                say("krzyżyki: punkty charakterystyczne A–E z numerem układu",
                    "crosses: the key points A–E with the layout's number")};
    return d;
}

ReportTable keyPointsTable(const KeyPoints& points, const Words& say) {
    ReportTable t;
    t.heads = {{"", say("punkt", "point"), say("układ 1: M; N", "layout 1: M; N"),
                say("układ 2: M; N", "layout 2: M; N")}};
    t.numeric = {false, false, true, true};
    const std::string names[] = {
        say("ściskanie osiowe", "squash load"), say("moment maksymalny", "maximum moment"),
        say("punkt równowagi", "balanced point"), say("czyste zginanie", "pure bending"),
        say("czyste rozciąganie", "pure tension")};
    for (int k = 0; k < static_cast<int>(kKeyPointCodes.size()); ++k)
        t.rows.push_back({std::string(kKeyPointCodes[static_cast<std::size_t>(k)]), names[k],
                          cli::keyPointText(keyPointAt(points.layout[0], k)),
                          cli::keyPointText(keyPointAt(points.layout[1], k))});
    return t;
}

std::string verdictWord(const LoadRating& rating, const Words& say) {
    if (!rating.layout[0].MRd || !rating.layout[1].MRd)
        return say("nie spełnia: NEd poza nośnością osiową",
                   "fails: NEd outside the axial capacity");
    return rating.pass ? say("spełnia", "passes") : say("nie spełnia", "fails");
}

// The check's text table, its shown columns, with heads and verdicts in the language.
ReportTable casesTable(const RatedCases& r, const Words& say) {
    const std::vector<std::string> heads[2] = {
        {"", "", "", "My", "", "Mz", "", "λ/λlim", "", "", "", say("układ 1", "layout 1"), "", "",
         say("układ 2", "layout 2"), "", "", ""},
        {say("przypadek", "case"), "NEd", "MEd", say("góra", "top"), say("dół", "bottom"),
         say("góra", "top"), say("dół", "bottom"), "y", "z", "M2", say("MEd przyjęty", "MEd used"),
         "η_ray", "MRd", "η_n", "η_ray", "MRd", "η_n", say("wynik", "verdict")}};
    const std::vector<bool> shown = cli::shownTextColumns(r.run);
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
    for (std::size_t c = 0; c < cli::kTextColumns; ++c)
        if (shown[c]) t.numeric.push_back(c > 0 && c + 1 < cli::kTextColumns);
    t.numeric.insert(t.numeric.begin(), true);
    for (std::size_t k = 0; k < r.loads.size(); ++k) {
        std::vector<std::string> cells = cli::textCells(r.loads[k], r.ratings[k]);
        cells.back() = verdictWord(r.ratings[k], say);
        std::vector<std::string> row = keep(cells);
        row.insert(row.begin(), std::to_string(k + 1));
        t.rows.push_back(std::move(row));
        t.failing.push_back(!r.ratings[k].pass);
    }
    t.marked = r.run.governingIndex;
    return t;
}

std::string governingText(const CheckRun& run, const Words& say) {
    return say("Przypadek miarodajny: ", "Governing case: ") + run.governingName + " (" +
           std::to_string(run.governingIndex + 1) + "), η = " + formatRatio(run.governingEta) +
           " (" + say("układ ", "layout ") + std::to_string(run.governingLayout) + ")";
}

std::string outcomeText(const CheckRun& run, const Words& say) {
    const std::string n = std::to_string(run.cases);
    if (run.failing == 0)
        return say("Przekrój spełnia warunki nośności: wszystkie przypadki (",
                   "The section passes: all ") +
               n + say(") spełniają.", " cases pass.");
    return say("Przekrój nie spełnia warunków nośności: ", "The section fails: ") +
           std::to_string(run.failing) + say(" z ", " of ") + n +
           say(" przypadków nie spełnia.", " cases fail.");
}

} // namespace

std::string programName() {
    return VARNELA_NAME " " VARNELA_VERSION;
}

ReportContent reportContent(const ProjectData& project, const std::string& fileName,
                            TOznacz_Jezyk language, const std::string& date) {
    const Words say(language);
    const RatedCases r = rateProject(project, fileName);

    ReportContent c;
    c.language = language;
    c.heading = say("Raport obliczeń: okrągły słup żelbetowy, interakcja N–M",
                    "Calculation report: round RC column, N–M interaction");
    c.title = project.title;
    c.documentTitle = project.title.empty() ? fileName : project.title;
    c.titleBlock = {{say("plik", "file"), fileName},
                    {say("data", "date"), date},
                    {say("program", "program"), programName()}};
    c.pageNumber = say("strona %1 z %2", "page %1 of %2");
    c.cases = r.run.cases;
    c.failing = r.run.failing;
    c.governingIndex = r.run.governingIndex;

    c.parts.push_back(sectionPart(r, say, language));
    if (project.member) c.parts.push_back(columnPart(project, r, say));
    // The parts after the column data take their numbers in turn.
    int number = static_cast<int>(c.parts.size()) + 1;
    auto numbered = [&](const char* polish, const char* english) {
        return std::to_string(number++) + ". " + say(polish, english);
    };

    c.diagram = diagramOf(project, r, say);
    ReportPart diagram;
    diagram.heading = numbered("Wykres interakcji N–M", "N–M interaction diagram");
    diagram.diagram = true;
    diagram.table = keyPointsTable(r.run.keyPoints, say);
    diagram.notes = {say("Punkty charakterystyczne: M w kNm; N w kN (ściskanie dodatnie).",
                         "Key points: M in kNm; N in kN (compression positive).")};
    c.parts.push_back(std::move(diagram));

    ReportPart cases;
    cases.heading = numbered("Przypadki obciążeń", "Load cases");
    cases.table = casesTable(r, say);
    cases.notes = {say("N w kN (ściskanie dodatnie), M w kNm; współczynniki zaokrąglone w górę "
                       "do trzech miejsc po przecinku. η_ray: wzdłuż promienia obciążenia, "
                       "η_n: MEd przyjęty/MRd przy tym samym NEd.",
                       "N in kN (compression positive), M in kNm; ratios rounded up to three "
                       "decimals. η_ray: along the load ray, η_n: MEd used/MRd at the same NEd."),
                   governingText(r.run, say) + "."};
    if (r.run.options.memberMoments)
        cases.notes.push_back(say("λ/λlim z gwiazdką dla płaszczyzny smukłej (EN 1992-1-1, "
                                  "5.8.3.1); M2 w płaszczyźnie imperfekcji; MEd przyjęty to "
                                  "wypadkowa obu płaszczyzn.",
                                  "λ/λlim marked * for a slender plane (EN 1992-1-1, 5.8.3.1); "
                                  "M2 in the plane of the imperfection; MEd used is the "
                                  "resultant of both planes."));
    c.parts.push_back(std::move(cases));

    ReportPart derivation;
    derivation.heading =
        numbered("Wyprowadzenie dla przypadku miarodajnego", "Derivation for the governing case");
    const std::size_t g = r.run.governingIndex;
    derivation.paragraphs = {governingText(r.run, say)};
    derivation.derivation = derivationOf(r.loads[g], r.ratings[g], r.member, r.run.options.member,
                                         r.run.options.minEccentricity, language);
    c.parts.push_back(std::move(derivation));

    ReportPart verdict;
    verdict.heading = numbered("Wynik", "Verdict");
    verdict.paragraphs = {outcomeText(r.run, say)};
    c.parts.push_back(std::move(verdict));
    return c;
}

} // namespace varnela::report
