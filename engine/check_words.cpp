/*
 * Turns a Word, the key of a text, into Polish or English wording for the design check. The texts
 * are written by hand in one table, which the compiler first checks for gaps and duplicates and
 * then rearranges into an array indexed by the value of Word, so a lookup at run time is a single
 * index without a search. say reads that array, and the other functions go through it: sayWith
 * fills numbered marks, while verdictWord, memberDatumErrorText and keyPointName first choose the
 * Word that fits a rating, a faulty datum or an index. The tables are constants, so calls share no
 * changing state and need no order among themselves.
 */
#include "check_words.h"

#include <array>

#include "echoed_text.h"

namespace varnela {
namespace {

// A word with its texts.
struct WordEntry {
    // The key that places the entry. The compile-time code casts it to an index, so the entry's
    // own position in the list has no effect on which text a word gets.
    Word word;
    // Both texts default to null so that an entry written with one text short still forms a valid
    // object, which firstWordAmiss can then report by its word.
    const char* pl = nullptr;
    // A text that is the same in both languages, such as "program" or "fyk [MPa]", is still
    // written out twice, because an empty or null second text is refused and there is no fallback
    // from one language to the other.
    const char* en = nullptr;
};

// The enumerators of Word have no explicit values, so they run from 0 and the last one, count,
// equals the number of words before it. This holds only while count stays last: a word added after
// it would lie outside the arrays sized here.
constexpr std::size_t kWordCount = static_cast<std::size_t>(Word::count);

// Every word once, each entry naming its word: the order here is free, the table is put in
// the order of Word when it is compiled (kWords), and a word left out or given twice does
// not build.
constexpr WordEntry kEntries[] = {
    {Word::keySquash, "ściskanie osiowe", "squash load"},
    {Word::keyMaxMoment, "moment maksymalny", "maximum moment"},
    {Word::keyBalanced, "punkt równowagi", "balanced point"},
    {Word::keyPureBending, "czyste zginanie", "pure bending"},
    {Word::keyTension, "czyste rozciąganie", "pure tension"},
    {Word::verdictPasses, "spełnia", "passes"},
    {Word::verdictFails, "nie spełnia", "fails"},
    {Word::verdictFailsAxial, "nie spełnia: NEd poza nośnością osiową przekroju",
     "fails: NEd outside the axial capacity of the section"},
    {Word::layout, "układ", "layout"},
    {Word::plane, "płaszczyzna", "plane"},
    {Word::caseWord, "przypadek", "case"},
    {Word::verdictHead, "wynik", "verdict"},
    {Word::point, "punkt", "point"},
    {Word::top, "góra", "top"},
    {Word::bottom, "dół", "bottom"},
    {Word::MEdUsed, "MEd przyjęty", "MEd used"},
    {Word::braced, "słup usztywniony", "braced"},
    {Word::unbraced, "słup nieusztywniony", "unbraced"},
    {Word::notApplied, "nie stosowany", "not applied"},
    {Word::notANumber, "to nie liczba", "not a number"},
    {Word::reportHeading, "Raport obliczeń: okrągły słup żelbetowy, interakcja N–M",
     "Calculation report: round RC column, N–M interaction"},
    {Word::reportFile, "plik", "file"},
    {Word::reportDate, "data", "date"},
    {Word::reportProgram, "program", "program"},
    {Word::reportPage, "strona %1 z %2", "page %1 of %2"},
    {Word::sectionHeading, "Przekrój i materiały", "Section and materials"},
    {Word::diameterLabel, "średnica D", "diameter D"},
    {Word::coverLabel, "otulina a (do środków prętów)", "cover a (to the bar centres)"},
    {Word::barsTimesA0, "pręty × A0", "bars × A0"},
    {Word::reinforcementRatio, "stopień zbrojenia ρ = As/Ac", "reinforcement ratio ρ = As/Ac"},
    {Word::minimumEccentricity, "mimośród minimalny", "minimum eccentricity"},
    {Word::sectionModel,
     "Model przekroju: prostokątny blok naprężeń o wysokości 0,8·x przy 0,9·fcd, zgodnie "
     "z EN 1992-1-1, 3.1.7(3) dla strefy ściskanej zwężającej się ku krawędzi; "
     "odkształcenie graniczne betonu εcu3 = 3,5 ‰, przy przekroju całkowicie ściskanym "
     "obrót wokół 1,75 ‰ w środku przekroju; stal sprężysto-idealnie plastyczna. Układ 1: "
     "pręt na każdym końcu średnicy; układ 2: obrócony o pół rozstawu prętów.",
     "Section model: a rectangular stress block of depth 0,8·x at 0,9·fcd, per EN "
     "1992-1-1, 3.1.7(3) for a compression zone narrowing towards the edge; concrete "
     "strain limit εcu3 = 3,5 ‰, turning about 1,75 ‰ at the centre when the whole "
     "section is compressed; elastic–perfectly plastic steel. Layout 1: a bar at each "
     "end of the diameter; layout 2: turned by half a bar spacing."},
    {Word::columnHeading, "Dane słupa", "Column data"},
    {Word::bracingLabel, "usztywnienie", "bracing"},
    {Word::columnMethod,
     "Imperfekcja l0/400 w mniej korzystnej płaszczyźnie, momenty II rzędu metodą "
     "nominalnej krzywizny (EN 1992-1-1, 5.2(7), 5.8.8, 5.8.9).",
     "Imperfection l0/400 in the less favourable plane, second-order moments by nominal "
     "curvature (EN 1992-1-1, 5.2(7), 5.8.8, 5.8.9)."},
    {Word::columnMethodStiffness,
     "Imperfekcja l0/400 w mniej korzystnej płaszczyźnie, momenty II rzędu metodą "
     "nominalnej sztywności (EN 1992-1-1, 5.2(7), 5.8.7, 5.8.9).",
     "Imperfection l0/400 in the less favourable plane, second-order moments by nominal "
     "stiffness (EN 1992-1-1, 5.2(7), 5.8.7, 5.8.9)."},
    {Word::noEffectiveLength, "Bez długości efektywnej: bez efektów smukłości.",
     "No effective length: no slenderness effects."},
    {Word::diagramHeading, "Wykres interakcji N–M", "N–M interaction diagram"},
    {Word::legendCurves, "czerwona krzywa: układ prętów 1; niebieska: układ 2",
     "red curve: bar layout 1; blue: layout 2"},
    {Word::legendDiscs,
     "koła: przypadki obciążeń z numerami wierszy tabeli (zielone spełniają, czerwone nie), "
     "w MEd przyjętym",
     "discs: the load cases numbered as the table's rows (green pass, red fail), at MEd used"},
    {Word::legendCrosses, "krzyżyki: punkty charakterystyczne A–E z numerem układu",
     "crosses: the key points A–E with the layout's number"},
    {Word::keyPointsNote, "Punkty charakterystyczne: M w kNm; N w kN (ściskanie dodatnie).",
     "Key points: M in kNm; N in kN (compression positive)."},
    {Word::casesHeading, "Przypadki obciążeń", "Load cases"},
    {Word::casesNote,
     "N w kN (ściskanie dodatnie), M w kNm; współczynniki zaokrąglone w górę do trzech miejsc "
     "po przecinku. η_ray: wzdłuż promienia obciążenia, η_n: MEd przyjęty/MRd przy tym samym "
     "NEd.",
     "N in kN (compression positive), M in kNm; ratios rounded up to three decimals. η_ray: "
     "along the load ray, η_n: MEd used/MRd at the same NEd."},
    {Word::slendernessNote,
     "λ/λlim z gwiazdką dla płaszczyzny smukłej (EN 1992-1-1, 5.8.3.1); M2 w płaszczyźnie "
     "imperfekcji; MEd przyjęty to wypadkowa obu płaszczyzn.",
     "λ/λlim marked * for a slender plane (EN 1992-1-1, 5.8.3.1); M2 in the plane of the "
     "imperfection; MEd used is the resultant of both planes."},
    {Word::governingCase, "Przypadek miarodajny: ", "Governing case: "},
    {Word::derivationHeading, "Wyprowadzenie", "Derivation"},
    {Word::verdictHeading, "Wynik", "Verdict"},
    {Word::sectionPasses, "Przekrój spełnia warunki nośności: wszystkie przypadki (%1) spełniają",
     "The section passes: all %1 cases pass"},
    {Word::sectionFails, "Przekrój nie spełnia warunków nośności: %1 z %2 przypadków nie spełnia",
     "The section fails: %1 of %2 cases fail"},
    {Word::sectionPassesOne, "Przekrój spełnia warunki nośności: jedyny przypadek spełnia",
     "The section passes: its one case passes"},
    {Word::sectionFailsOne, "Przekrój nie spełnia warunków nośności: jedyny przypadek nie spełnia",
     "The section fails: its one case fails"},
    {Word::sectionFailsOneOf,
     "Przekrój nie spełnia warunków nośności: 1 z %1 przypadków nie spełnia",
     "The section fails: 1 of %1 cases fails"},
    {Word::sectionFailsInFire,
     "Przekrój nie spełnia warunków: wszystkie przypadki (%1) spełniają nośność",
     "The section fails: all %1 cases pass"},
    {Word::sectionFailsInFireOne, "Przekrój nie spełnia warunków: jedyny przypadek spełnia nośność",
     "The section fails: its one case passes"},
    {Word::verdictConcreteStrength,
     "fck = %1 MPa przekracza 50 MPa modelu przekroju (EN 1992-1-1, 3.1.7(3))",
     "fck = %1 MPa lies above the 50 MPa of the section model (EN 1992-1-1, 3.1.7(3))"},
    {Word::verdictBelowMinimum, "zbrojenie jest poniżej minimum EN 1992-1-1, 9.5.2(2)",
     "the reinforcement is below the minimum of EN 1992-1-1, 9.5.2(2)"},
    {Word::verdictAboveMaximum, "zbrojenie przekracza maksimum EN 1992-1-1, 9.5.2(3)",
     "the reinforcement is above the maximum of EN 1992-1-1, 9.5.2(3)"},
    {Word::verdictCurvatureFactor,
     "c = 10, choć przy stałym momencie pierwszego rzędu należy rozważyć mniejsze c "
     "(EN 1992-1-1, 5.8.8.2(4))",
     "c = 10 though a lower c should be considered for a constant first-order moment "
     "(EN 1992-1-1, 5.8.8.2(4))"},
    {Word::derivedCase, "Przypadek %1 (%2): η = %3 (układ %4), %5.",
     "Case %1 (%2): η = %3 (layout %4), %5."},
    {Word::beyondSquashLoad,
     "%1: NEd = %2 kN > NRd,max = %3 kN (ściskanie osiowe): poza nośnością osiową przekroju",
     "%1: NEd = %2 kN > NRd,max = %3 kN (squash load): outside the axial capacity of the "
     "section"},
    {Word::beyondPureTension,
     "%1: NEd = %2 kN < NRd,min = %3 kN (czyste rozciąganie): poza nośnością osiową przekroju",
     "%1: NEd = %2 kN < NRd,min = %3 kN (pure tension): outside the axial capacity of the "
     "section"},
    {Word::slenderPlane, "element smukły", "slender"},
    {Word::secondOrderIgnored, "efekty II rzędu pominięte", "second-order effects ignored"},
    {Word::noSecondOrder, "NEd ≤ 0: bez efektów II rzędu", "NEd ≤ 0: no second-order effects"},
    {Word::minimumEccentricityNotApplied, "mimośród minimalny nie stosowany",
     "minimum eccentricity not applied"},
    {Word::imperfectionTakenIn, "przyjęta w płaszczyźnie %1 (mniej korzystnej)",
     "taken in plane %1 (the less favourable)"},
    {Word::pinnedEnd, "∞ (przegub)", "∞ (pinned)"},
    {Word::flexibilityRaised, "%1 = %2 < 0,1: przyjęto 0,1 (UWAGA)",
     "%1 = %2 < 0,1: taken as 0,1 (NOTE)"},
    {Word::creepConditions, "RH = %1 %, t0 = %2 d, cement klasy %3",
     "RH = %1 %, t0 = %2 d, cement class %3"},
    {Word::warningConcreteStrength,
     "fck = %1 MPa przekracza 50 MPa: blok naprężeń modelu (0,8 x przy 0,9 fcd, odkształcenia "
     "3,5 i 1,75 promila) to blok EN 1992-1-1, 3.1.7 dla fck <= 50 MPa; powyżej krzywe zawyżają "
     "nośność",
     "fck = %1 MPa is above 50 MPa: the model's stress block (0,8 x at 0,9 fcd, strains 3,5 and "
     "1,75 per mille) is that of EN 1992-1-1, 3.1.7 for fck <= 50 MPa; above it the curves "
     "overstate the capacity"},
    {Word::warningBelowMinimum,
     "As = %1 cm2 jest mniejsze od minimum max(0,10 NEd,max/fyd; 0,002 Ac) = %2 cm2 wg EN "
     "1992-1-1, 9.5.2(2), przy NEd,max = %3 kN, fyd = %4 MPa i D = %5 m",
     "As = %1 cm2 is below the minimum max(0,10 NEd,max/fyd; 0,002 Ac) = %2 cm2 of EN 1992-1-1, "
     "9.5.2(2), with NEd,max = %3 kN, fyd = %4 MPa and D = %5 m"},
    {Word::warningAboveMaximum,
     "As = %1 cm2 przekracza maksimum 0,04 Ac = %2 cm2 wg EN 1992-1-1, 9.5.2(3), przy D = %3 m",
     "As = %1 cm2 is above the maximum 0,04 Ac = %2 cm2 of EN 1992-1-1, 9.5.2(3), with D = %3 m"},
    {Word::fieldEmpty, "%1: puste", "%1: empty"},
    {Word::fieldNotANumber, "%1: to nie liczba", "%1: not a number"},
    {Word::fieldBeyondRange, "%1: poza zakresem liczb", "%1: beyond the range of numbers"},
    {Word::fieldForbiddenCharacter, "%1: niedozwolony znak", "%1: a character not allowed"},
    {Word::fieldTooLong, "%1: ponad %2 znaków", "%1: more than %2 characters"},
    {Word::warningCurvatureFactor,
     "c = 10, a w płaszczyźnie smukłej moment pierwszego rzędu jest stały (równe momenty "
     "końcowe jednego znaku): EN 1992-1-1, 5.8.8.2(4) zaleca wtedy rozważyć mniejsze c, nie "
     "mniejsze niż 8",
     "c = 10 while a slender plane has a constant first-order moment (equal end moments of one "
     "sign): EN 1992-1-1, 5.8.8.2(4) asks that a lower c be considered for it, 8 at the least"},
    {Word::memberLengthInvalid, "%1: musi być długością 0 lub więcej [m], nie '%2'",
     "%1: must be a length of 0 or more [m], not '%2'"},
    {Word::memberCreepRatioInvalid, "%1: musi wynosić 0 lub więcej, nie '%2'",
     "%1: must be 0 or more, not '%2'"},
    {Word::memberCurvatureFactorInvalid, "%1: musi być liczbą od 8 do 10, nie '%2'",
     "%1: must be a number from 8 to 10, not '%2'"},
    {Word::memberFlexibilityInvalid,
     "%1: musi wynosić 0 lub więcej albo pinned (przegub), nie '%2'",
     "%1: must be 0 or more, or pinned, not '%2'"},
    {Word::memberHumidityInvalid, "%1: musi być liczbą od 20 do 100 [%], nie '%2'",
     "%1: must be a number from 20 to 100 [%], not '%2'"},
    {Word::memberAgeInvalid, "%1: musi być większe od 0 [dni], nie '%2'",
     "%1: must be more than 0 [days], not '%2'"},
    {Word::memberCementInvalid, "%1: musi być S, N lub R, nie '%2'",
     "%1: must be S, N or R, not '%2'"},
    {Word::memberMethodInvalid,
     "%1: musi być curvature (krzywizna) lub stiffness (sztywność), nie '%2'",
     "%1: must be curvature or stiffness, not '%2'"},
    {Word::memberMechanism,
     "%1: słup nieusztywniony z przegubami na obu końcach jest mechanizmem, bez długości "
     "efektywnej",
     "%1: an unbraced member pinned at both ends is a mechanism, with no effective length"},
    {Word::gridStepsReplaced,
     "Podziałki siatki projektu ('%1' kN, '%2' kNm) nie dają się narysować na wykresie: "
     "siatka dobrana samoczynnie.",
     "The project's grid steps ('%1' kN, '%2' kNm) cannot draw the diagram: the grid is "
     "chosen automatically."},
    {Word::titleJob, "nr zlecenia", "job number"},
    {Word::titleElement, "element", "element"},
    {Word::titleDesignedBy, "projektował", "designed by"},
    {Word::titleCheckedBy, "sprawdził", "checked by"},
    {Word::titleRevision, "rewizja", "revision"},
    {Word::titleDate, "data wydania", "date of issue"},
    {Word::designClass, "klasa betonu", "concrete class"},
    {Word::designAnnex, "załącznik krajowy", "national annex"},
    {Word::designGammaC, "γc", "gamma_c"},
    {Word::designGammaS, "γs", "gamma_s"},
    {Word::designAlphaCC, "αcc", "alpha_cc"},
    {Word::designFyk, "fyk [MPa]", "fyk [MPa]"},
    {Word::designBar, "Ø [mm]", "bar [mm]"},
    {Word::designLink, "Ø strzemion [mm]", "link [mm]"},
    {Word::designCnom, "cnom [mm]", "cnom [mm]"},
    {Word::designExposure, "klasa ekspozycji", "exposure class"},
    {Word::designStructuralClass, "klasa konstrukcji", "structural class"},
    {Word::designDeltaCdev, "Δcdev [mm]", "dcdev [mm]"},
    {Word::designAggregate, "dg [mm]", "dg [mm]"},
    {Word::designMissing, "należy podać", "must be given"},
    {Word::designNoCover, "podaj cnom albo klasę ekspozycji",
     "give the nominal cover cnom or the exposure class"},
    {Word::designNotPositive, "musi być liczbą większą od 0, nie '%1'",
     "must be a number more than 0, not '%1'"},
    {Word::designNegative, "musi wynosić 0 lub więcej, nie '%1'",
     "must be a number of 0 or more, not '%1'"},
    {Word::designAlphaRange, "musi być większe od 0 i nie większe niż 1, nie '%1'",
     "must be more than 0 and at most 1, not '%1'"},
    {Word::designUnknownClass,
     "musi być klasą z tablicy 3.1 EN 1992-1-1, od C12/15 do C90/105, nie '%1'",
     "must be a class of EN 1992-1-1 Table 3.1, C12/15 to C90/105, not '%1'"},
    {Word::designUnknownAnnex, "musi być en, pl lub uk, nie '%1'",
     "must be en, pl or uk, not '%1'"},
    {Word::designUnknownExposure, "musi być X0, XC1 do XC4, XD1 do XD3 lub XS1 do XS3, nie '%1'",
     "must be X0, XC1 to XC4, XD1 to XD3 or XS1 to XS3, not '%1'"},
    {Word::designUnknownStructural, "musi być od S1 do S6, nie '%1'", "must be S1 to S6, not '%1'"},
    {Word::designLinkLarger, "strzemię %1 mm nie może być większe od pręta %2 mm",
     "the link %1 mm must not be larger than the bar %2 mm"},
    {Word::designBarsOutside,
     "pręty wychodzą poza przekrój: a = cnom + Ø strzemion + Ø/2 = %1 m sięga D/2 = %2 m",
     "puts the bars outside the section: a = cnom + link + bar/2 = %1 m reaches D/2 = %2 m"},
    {Word::designOutOfRange, "'%1' jest poza zakresem: daje %2 poza zakresem liczb",
     "'%1' is out of range: it gives %2 beyond the range of numbers"},
    {Word::designHeading, "Dane projektowe", "Design data"},
    {Word::designConcrete,
     "beton %1: fck = %2 MPa, αcc = %3, γc = %4 (%5), fcd = αcc fck/γc = %6 MPa",
     "concrete %1: fck = %2 MPa, alpha_cc = %3, gamma_c = %4 (%5), fcd = alpha_cc fck/gamma_c "
     "= %6 MPa"},
    {Word::designSteel, "stal: fyk = %1 MPa, γs = %2, fyd = fyk/γs = %3 MPa",
     "steel: fyk = %1 MPa, gamma_s = %2, fyd = fyk/gamma_s = %3 MPa"},
    {Word::designBars,
     "pręty %1 Ø%2, strzemiona Ø%3, cnom = %4 mm (%5), a = cnom + Ø strzemion + Ø/2 = %6 mm",
     "bars %1 x %2 mm, links %3 mm, cnom = %4 mm (%5), a = cnom + link + bar/2 = %6 mm"},
    {Word::designCoverGiven, "podane", "given"},
    {Word::designCoverWorked,
     "%1, %2: cmin = max(cmin,b %3 mm; cmin,dur %4 mm; 10 mm) = %5 mm, Δcdev = %6 mm",
     "%1, %2: cmin = max(cmin,b %3 mm; cmin,dur %4 mm; 10 mm) = %5 mm, dcdev = %6 mm"},
    {Word::annexEn, "zalecane EN", "EN recommended"},
    {Word::annexPl, "PL", "PL"},
    {Word::annexUk, "UK", "UK"},
    {Word::designDisagrees,
     "Pola modelu (%1) różnią się od danych projektowych: obliczenie przyjmuje pola modelu",
     "The model's numbers (%1) differ from the design data: the calculation uses the "
     "model's numbers"},
    {Word::detailingHeading, "Konstrukcja zbrojenia (EN 1992-1-1)", "Detailing (EN 1992-1-1)"},
    {Word::detailBarDiameter, "9.5.2(1) średnica pręta %1 mm, co najmniej %2 mm",
     "9.5.2(1) bar diameter %1 mm, at least %2 mm"},
    {Word::detailBarCount, "9.5.2(4) liczba prętów %1, co najmniej %2",
     "9.5.2(4) bars %1, at least %2"},
    {Word::detailMinimumSteel, "9.5.2(2) As = %1 cm2, co najmniej As,min = %2 cm2",
     "9.5.2(2) As = %1 cm2, at least As,min = %2 cm2"},
    {Word::detailMaximumSteel, "9.5.2(3) As = %1 cm2, najwyżej As,max = %2 cm2",
     "9.5.2(3) As = %1 cm2, at most As,max = %2 cm2"},
    {Word::detailBarSpacing,
     "8.2(2) odstęp w świetle prętów %1 mm, co najmniej max(Ø; dg + 5 mm; 20 mm) = %2 mm",
     "8.2(2) clear distance between bars %1 mm, at least max(bar; dg + 5 mm; 20 mm) = %2 mm"},
    {Word::detailLinkDiameter,
     "9.5.3(1) średnica strzemion %1 mm, co najmniej max(6 mm; Ø/4) = %2 mm",
     "9.5.3(1) link diameter %1 mm, at least max(6 mm; bar/4) = %2 mm"},
    {Word::detailLinkSpacing,
     "9.5.3(3) rozstaw strzemion najwyżej scl,tmax = min(20 Ø; D; 400 mm) = %1 mm; "
     "%2 mm (0,6 scl,tmax) w odległości D od belki lub płyty i na zakładach prętów "
     "ponad 14 mm (9.5.3(4))",
     "9.5.3(3) link spacing at most scl,tmax = min(20 bar; D; 400 mm) = %1 mm; %2 mm "
     "(0,6 scl,tmax) within D of a beam or slab and at laps of bars over 14 mm (9.5.3(4))"},
    {Word::detailDurabilityCover,
     "4.4.1.2 otulina cnom %1 mm, co najmniej %2 mm wymagane dla ekspozycji",
     "4.4.1.2 cover cnom %1 mm, at least %2 mm required for the exposure"},
    {Word::detailBarCover,
     "4.4.1.2(3) otulina pręta cnom + Ø strzemion = %1 mm, co najmniej Ø + Δcdev = %2 mm",
     "4.4.1.2(3) bar cover cnom + link = %1 mm, at least bar + dcdev = %2 mm"},
    {Word::detailMet, "spełnione", "met"},
    {Word::detailNotMet, "niespełnione", "not met"},
    {Word::detailingWarning, "Konstrukcja zbrojenia niespełniona: %1", "Detailing not met: %1"},
    {Word::fireHeading, "Pożar (EN 1992-1-2, 5.3.2, metoda A)",
     "Fire (EN 1992-1-2, 5.3.2, method A)"},
    {Word::fireDemand, "wymagane %1, l0,fi = %2 m, μfi = %3 (%4)",
     "%1 required, l0,fi = %2 m, mu_fi = %3 (%4)"},
    {Word::fireMuStandard, "uproszczenie ηfi = 0,7, bezpieczne",
     "the simplification eta_fi = 0,7, on the safe side"},
    {Word::fireMuGiven, "podane", "given"},
    {Word::fireMuAuto, "ηfi %1 · η największe z przypadków ściskanych %2",
     "eta_fi %1 x the largest eta_ray of the cases in compression %2"},
    {Word::fireOmega, "ω = As fyd/(Ac fcd) = %1, αcc = %2",
     "omega = As fyd/(Ac fcd) = %1, alpha_cc = %2"},
    {Word::fireRetaFi, "Rηfi = 83 (1 − μfi (1 + ω)/(0,85/αcc + ω)) = %1",
     "R_eta,fi = 83 (1 - mu_fi (1 + omega)/(0,85/alpha_cc + omega)) = %1"},
    {Word::fireRa, "Ra = 1,60 (a − 30) = %1 (a = %2 mm)", "R_a = 1,60 (a - 30) = %1 (a = %2 mm)"},
    {Word::fireRl, "Rl = 9,60 (5 − l0,fi) = %1 (l0,fi = %2 m)",
     "R_l = 9,60 (5 - l0,fi) = %1 (l0,fi = %2 m)"},
    {Word::fireRb, "Rb = 0,09 b' = %1 (b' = D = %2 mm)", "R_b = 0,09 b' = %1 (b' = D = %2 mm)"},
    {Word::fireRn, "Rn = %1 (prętów: %2)", "R_n = %1 (%2 bars)"},
    {Word::fireR, "R = 120 ((Rηfi + Ra + Rl + Rb + Rn)/120)^1,8 = %1 min, wymagane %2 min",
     "R = 120 ((R_eta,fi + R_a + R_l + R_b + R_n)/120)^1,8 = %1 min, %2 min required"},
    {Word::fireLengthRaised, "l0,fi poniżej 2 m przyjęte jako 2 m", "l0,fi below 2 m taken as 2 m"},
    {Word::fireWidthCapped, "b' ponad 450 mm przyjęte jako 450 mm",
     "b' above 450 mm taken as 450 mm"},
    {Word::fireNotApplies, "metoda A nie ma zastosowania: %1", "method A does not apply: %1"},
    {Word::fireUnbraced, "słup nieusztywniony (5.3.2(2): tylko konstrukcje usztywnione)",
     "the column is unbraced (5.3.2(2): braced structures only)"},
    {Word::fireNoCompression, "żaden przypadek nie ściska słupa", "no case compresses the column"},
    {Word::fireColdFailure,
     "μfi = %1 przekracza 1: przekrój nie przenosi obciążeń w temperaturze normalnej",
     "mu_fi = %1 exceeds 1: the section fails at normal temperature"},
    {Word::fireLengthAbove3m, "l0,fi = %1 m przekracza 3 m (5.3.2(2))",
     "l0,fi = %1 m exceeds 3 m (5.3.2(2))"},
    {Word::fireEccentricity,
     "e = M0Ed,fi/N0Ed,fi = %1 mm przekracza emax = 0,15 b = %2 mm (5.3.2(2))",
     "e = M0Ed,fi/N0Ed,fi = %1 mm exceeds emax = 0,15 b = %2 mm (5.3.2(2))"},
    {Word::fireSteelAboveMaximum, "As przekracza 0,04 Ac (5.3.2(2))",
     "As exceeds 0,04 Ac (5.3.2(2))"},
    {Word::fireAxisBelow25, "a = %1 mm poniżej 25 mm", "a = %1 mm is below 25 mm"},
    {Word::fireAxisAbove80, "a = %1 mm ponad 80 mm", "a = %1 mm is above 80 mm"},
    {Word::fireDiameterBelow200, "b' = D = %1 mm poniżej 200 mm", "b' = D = %1 mm is below 200 mm"},
    {Word::barsLabel, "pręty", "bars"},
    {Word::linkLabel, "Ø strzemion", "Ølink"},
    {Word::coverToBars, "cnom + Ø strzemion + Ø/2", "cnom + Ølink + Ø/2"},
    {Word::sketchLinks, "strzemiona Ø%1", "links Ø%1"},
    {Word::sketchCaption, "Przekrój w skali, pręty w układzie 1; wymiary w mm.",
     "The section to scale, the bars in layout 1; dimensions in mm."},
    {Word::verdictDetailing, "konstrukcja zbrojenia niespełniona: %1", "detailing not met: %1"},
    {Word::fireReportHeading, "Odporność ogniowa (EN 1992-1-2, 5.3.2, metoda A)",
     "Fire resistance (EN 1992-1-2, 5.3.2, method A)"},
    {Word::fireReportDemand, "wymagana odporność %1, l0,fi = %2 m, μfi = %3 (%4)",
     "required %1, l0,fi = %2 m, μfi = %3 (%4)"},
    {Word::fireReportMuStandard, "uproszczenie μfi = ηfi = 0,7, bezpieczne",
     "the simplification μfi = ηfi = 0,7, on the safe side"},
    {Word::fireReportMuAuto, "ηfi %1 · największe η przypadków ściskanych %2",
     "ηfi %1 · the largest η of the cases in compression %2"},
    {Word::fireReportR,
     "R = 120·((Rηfi + Ra + Rl + Rb + Rn)/120)^1,8 = %1 min, wymagane %2 min: %3",
     "R = 120·((Rηfi + Ra + Rl + Rb + Rn)/120)^1,8 = %1 min, %2 min required: %3"},
    {Word::verdictFireNotMet, "odporność ogniowa %1 niespełniona", "fire resistance %1 not met"},
    {Word::verdictFireNotApplies, "odporność ogniowa %1 niewykazana: metoda A nie ma zastosowania",
     "fire resistance %1 not shown: method A does not apply"},
    {Word::fireNotAClass, "'%1' nie jest klasą R30, R60, R90, R120, R180 ani R240",
     "'%1' is not R30, R60, R90, R120, R180 or R240"},
    {Word::fireNotAFraction, "musi być większe od 0 i nie większe niż 1, nie '%1'",
     "must be more than 0 and at most 1, not '%1'"},
    {Word::fireNotALength, "musi być liczbą większą od 0, nie '%1'",
     "must be a number more than 0, not '%1'"},
    {Word::fireNoLength, "podaj l0,fi, długość efektywną w pożarze [m]: dane słupa nie dają l0",
     "give l0,fi, the effective length in fire [m]: the column data give no l0 to take it from"},
    {Word::fireEtaWithoutAuto, "ηfi podaje się tylko z μfi auto", "eta_fi goes with mu_fi auto"},
};

// The first word without exactly one entry with both texts; Word::count when there is none.
consteval std::size_t firstWordAmiss() {
    // One tally for each word, starting at 0. A word ends at exactly 1 only if it has a single
    // entry with both texts: no entry leaves 0, two good entries give 2, and an entry short of a
    // text adds 2 at once.
    std::array<int, kWordCount> entries{};
    // This pass only tallies, so that the entries may come in any order. The verdict on each word
    // has to wait for the second loop, since a later entry can still fill a gap or repeat a word.
    for (const WordEntry& e : kEntries) {
        const auto k = static_cast<std::size_t>(e.word);
        // An entry for Word::count, or for a value past it, has no slot, so the test must come
        // before the tally is indexed. The result is kWordCount + 1 because kWordCount itself
        // means success and would let the entry through.
        if (k >= kWordCount) return kWordCount + 1;
        // The null tests come first in the chain, so the first character is read only through a
        // real pointer. An empty text counts as missing, just as a null one does.
        const bool texts = e.pl != nullptr && e.en != nullptr && *e.pl != '\0' && *e.en != '\0';
        // Adding 2 for an incomplete entry keeps it from passing as a lone entry. With a plain
        // count, one entry without its English text would reach 1 and look complete.
        entries[k] += texts ? 1 : 2;
    }
    // Goes through the words in the order of Word and stops at the first bad tally, so several
    // mistakes show up one build at a time. If the entry for Word::plane were deleted, its tally
    // would stay 0 and the result would be 9, as nine words stand before it.
    for (std::size_t k = 0; k < kWordCount; ++k)
        if (entries[k] != 1) return k;
    // Reached only when every tally is exactly 1. The value is one past the last valid index, so
    // it cannot be mistaken for the index of a faulty word.
    return kWordCount;
}
// On failure the compiler shows the index of the word (its place in Word) amiss.
static_assert(firstWordAmiss() == kWordCount,
              "every word needs one entry with its Polish and its English text");

// What remains of an entry once it sits in its word's slot: the index now says which word it is,
// so the word itself is no longer stored.
struct WordTexts {
    // Null until inWordOrder fills the slot. The assertion above guarantees that each slot is
    // filled, so the lookups at run time do not test for null.
    const char* pl = nullptr;
    // Shown for every language value other than pl, as say chooses between just two texts.
    const char* en = nullptr;
};

// Moves the texts from the free order of the list to the order of Word, during compilation. It
// detects neither gaps nor duplicates itself: a missing word would keep null texts and a repeated
// one would take the last entry. It relies on firstWordAmiss having ruled out both.
consteval std::array<WordTexts, kWordCount> inWordOrder() {
    std::array<WordTexts, kWordCount> texts{};
    // Each entry is written straight to the slot of its word, so no sorting is needed. The entry
    // for Word::layout, for example, goes to slot 8 wherever it stands in the list, since eight
    // words come before it in the enum.
    for (const WordEntry& e : kEntries)
        texts[static_cast<std::size_t>(e.word)] = {e.pl, e.en};
    return texts;
}

// The table that lookups use at run time. Being constexpr, it is complete before any code runs, so
// texts can be asked for even while other static objects are still being initialised. It holds
// pointers to string literals, which live as long as the program.
constexpr std::array<WordTexts, kWordCount> kWords = inWordOrder();

} // namespace

// The view returned points into a string literal, so callers may keep it without copying and it
// never dangles. The word must be a real one: Word::count is one past the end of the table and the
// index is not checked here.
std::string_view say(Word word, TOznacz_Jezyk language) {
    // The cast is the whole lookup. It works because inWordOrder put each word's texts at the
    // index equal to its enum value, so reordering Word needs no change here: the table is rebuilt
    // to match at the next compilation.
    const WordTexts& w = kWords[static_cast<std::size_t>(word)];
    // Only pl selects Polish and any other value gives English, so a further language would read
    // as English until this choice and both structs were extended. Turning the pointer into a view
    // measures the text up to its terminating zero, which requires the non-null texts that the
    // compile-time check ensures.
    return language == TOznacz_Jezyk::pl ? w.pl : w.en;
}

// Arguments are matched to marks by position: the first replaces %1, the second %2 and so on, so
// each translation may place its marks where its grammar wants them. For Word::reportPage in
// English with "2" and "5", the text "page %1 of %2" becomes "page 2 of %2" and then "page 2 of
// 5". A mark without an argument stays in the text as written.
std::string sayWith(Word word, TOznacz_Jezyk language, std::initializer_list<std::string> args) {
    // A copy of its own, since the replacements change the text and the literal in the table must
    // stay as it is for the next call.
    std::string text(say(word, language));
    // Marks count from 1, not 0, to agree with the numbering in the table's texts.
    int k = 1;
    for (const std::string& a : args) {
        // The number advances for each argument, whether or not its mark is found, so one unused
        // argument does not shift those after it.
        const std::string mark = "%" + std::to_string(k++);
        // The search starts from the beginning for each argument, so %2 may stand before %1 in a
        // translation. It finds the first occurrence only: a text has to use each mark once, as a
        // second copy of the same mark would remain unfilled.
        const std::size_t at = text.find(mark);
        // An argument whose mark is absent is dropped silently. This lets a caller pass the same
        // arguments to texts that use fewer of them, as memberDatumErrorText does for the
        // mechanism message. The test is also needed because replace throws when given npos as a
        // position.
        if (at != std::string::npos) text.replace(at, mark.size(), a);
    }
    return text;
}

// Sorts a rating into three outcomes, testing the axial one first, so that a reader learns that
// NEd itself is out of range and does not see only a plain "fails".
std::string_view verdictWord(const LoadRating& rating, TOznacz_Jezyk language) {
    // A missing MRd in either of the two bar layouts is enough, even when the other layout has
    // one. rating.pass is not consulted in that case.
    if (!rating.layout[0].MRd || !rating.layout[1].MRd)
        return say(Word::verdictFailsAxial, language);
    // From here both layouts have an MRd, so the overall pass flag decides between the two plain
    // verdicts.
    return say(rating.pass ? Word::verdictPasses : Word::verdictFails, language);
}

// Builds the message in two independent steps: the key gives the field's label for %1, and the
// datum gives the sentence. The user's text goes in as %2. For the key "l0y" and
// MemberDatum::length, the English message begins "l0,y: must be a length of 0 or more [m]".
std::string memberDatumErrorText(const std::string& key, MemberDatum datum, const std::string& text,
                                 TOznacz_Jezyk language) {
    // The fields as the check window labels them; an input of a datum worked out after the
    // datum's ("k1 (l0,y)").
    auto label = [](const std::string& k) -> std::string {
        // The plain key and its "_from" form share one label, because an input under "l0y_from"
        // belongs to the same field on the screen as a directly given l0y.
        if (k == "l0y" || k == "l0y_from") return "l0,y";
        if (k == "l0z" || k == "l0z_from") return "l0,z";
        // The label is the same in both languages, so the lambda needs no language argument.
        if (k == "phi_ef" || k == "phi_ef_from") return "φef";
        // A key without a special label is shown as it is, so a new field still produces a
        // readable message before it is given a label here.
        return k;
    };
    // A dot separates the datum from one of its inputs. Only the first dot counts, so whatever
    // follows it, further dots included, belongs to the input's name.
    const std::size_t dot = key.find('.');
    // Without a dot the whole key is labelled. With one, the input's name comes first and the
    // datum's label follows in brackets: "l0y_from.k1" splits into "l0y_from" and "k1" and gives
    // "k1 (l0,y)". Only the part before the dot goes through label; the input's name is shown
    // unchanged.
    const std::string field = dot == std::string::npos
                                  ? label(key)
                                  : key.substr(dot + 1) + " (" + label(key.substr(0, dot)) + ")";
    // The starting value serves the curvatureFactor case, which leaves it untouched, and also any
    // datum without a case below. A new MemberDatum therefore needs its own case, or its message
    // would speak of a number from 8 to 10.
    Word word = Word::memberCurvatureFactorInvalid;
    // There is no default label, so compilers that warn about unhandled enumerators can point here
    // when MemberDatum grows.
    switch (datum) {
    case MemberDatum::length:
        word = Word::memberLengthInvalid;
        break;
    case MemberDatum::creepRatio:
        word = Word::memberCreepRatioInvalid;
        break;
    // Listed although it changes nothing, so that the switch names this datum explicitly; its word
    // was set before the switch.
    case MemberDatum::curvatureFactor:
        break;
    case MemberDatum::flexibility:
        word = Word::memberFlexibilityInvalid;
        break;
    case MemberDatum::humidity:
        word = Word::memberHumidityInvalid;
        break;
    case MemberDatum::age:
        word = Word::memberAgeInvalid;
        break;
    case MemberDatum::cementClass:
        word = Word::memberCementInvalid;
        break;
    case MemberDatum::method:
        word = Word::memberMethodInvalid;
        break;
    // Unlike the other data, this concerns a combination of inputs and not one unreadable text: an
    // unbraced member pinned at both ends. Its sentence has no %2, so the text passed below is
    // left out of the message.
    case MemberDatum::mechanism:
        word = Word::memberMechanism;
        break;
    }
    // The order of the arguments is fixed by the texts: %1 is the field and %2 the text as typed.
    // The typed text goes through echoedText before it is placed in the message, and as the last
    // argument it is not searched for further marks.
    return sayWith(word, language, {field, echoedText(text)});
}

// The index must be from 0 to 4. It is not checked, and a negative value would turn into a very
// large one in the cast, so the caller has to keep to the range.
std::string_view keyPointName(int index, TOznacz_Jezyk language) {
    // Lists the words explicitly in the order A to E, so the result does not depend on where these
    // words stand in the enum. Index 2, for example, picks Word::keyBalanced and gives "balanced
    // point" in English. Changing the order here renames the points wherever an index is turned
    // into a name.
    static constexpr std::array<Word, 5> kKeyPoints = {Word::keySquash, Word::keyMaxMoment,
                                                       Word::keyBalanced, Word::keyPureBending,
                                                       Word::keyTension};
    // The name comes from the same table as the other texts, so the view returned is as long-lived
    // as the one from say.
    return say(kKeyPoints[static_cast<std::size_t>(index)], language);
}

} // namespace varnela
