#include "check_words.h"

#include <array>

#include "echoed_text.h"

namespace varnela {
namespace {

struct WordTexts {
    const char* pl = nullptr;
    const char* en = nullptr;
};

constexpr std::size_t kWordCount = static_cast<std::size_t>(Word::count);

// In the order of Word: a word left out leaves the last entries empty, which the check below
// refuses.
constexpr std::array<WordTexts, kWordCount> kWords{{
    {"ściskanie osiowe", "squash load"},
    {"moment maksymalny", "maximum moment"},
    {"punkt równowagi", "balanced point"},
    {"czyste zginanie", "pure bending"},
    {"czyste rozciąganie", "pure tension"},
    {"spełnia", "passes"},
    {"nie spełnia", "fails"},
    {"nie spełnia: NEd poza nośnością osiową przekroju",
     "fails: NEd outside the axial capacity of the section"},
    {"układ", "layout"},
    {"płaszczyzna", "plane"},
    {"przypadek", "case"},
    {"wynik", "verdict"},
    {"punkt", "point"},
    {"góra", "top"},
    {"dół", "bottom"},
    {"MEd przyjęty", "MEd used"},
    {"słup usztywniony", "braced"},
    {"słup nieusztywniony", "unbraced"},
    {"nie stosowany", "not applied"},
    {"to nie liczba", "not a number"},
    {"Raport obliczeń: okrągły słup żelbetowy, interakcja N–M",
     "Calculation report: round RC column, N–M interaction"},
    {"plik", "file"},
    {"data", "date"},
    {"program", "program"},
    {"strona %1 z %2", "page %1 of %2"},
    {"Przekrój i materiały", "Section and materials"},
    {"średnica D", "diameter D"},
    {"otulina a (do środków prętów)", "cover a (to the bar centres)"},
    {"pręty × A0", "bars × A0"},
    {"stopień zbrojenia ρ = As/Ac", "reinforcement ratio ρ = As/Ac"},
    {"mimośród minimalny", "minimum eccentricity"},
    {"Model przekroju: prostokątny blok naprężeń o wysokości 0,8·x przy 0,9·fcd, zgodnie "
     "z EN 1992-1-1, 3.1.7(3) dla strefy ściskanej zwężającej się ku krawędzi; "
     "odkształcenie graniczne betonu εcu3 = 3,5 ‰, przy przekroju całkowicie ściskanym "
     "obrót wokół 1,75 ‰ w środku przekroju; stal sprężysto-idealnie plastyczna. Układ 1: "
     "pręt na każdym końcu średnicy; układ 2: obrócony o pół rozstawu prętów.",
     "Section model: a rectangular stress block of depth 0,8·x at 0,9·fcd, per EN "
     "1992-1-1, 3.1.7(3) for a compression zone narrowing towards the edge; concrete "
     "strain limit εcu3 = 3,5 ‰, turning about 1,75 ‰ at the centre when the whole "
     "section is compressed; elastic–perfectly plastic steel. Layout 1: a bar at each "
     "end of the diameter; layout 2: turned by half a bar spacing."},
    {"Dane słupa", "Column data"},
    {"usztywnienie", "bracing"},
    {"Imperfekcja l0/400 w mniej korzystnej płaszczyźnie, momenty II rzędu metodą "
     "nominalnej krzywizny (EN 1992-1-1, 5.2(7), 5.8.8, 5.8.9).",
     "Imperfection l0/400 in the less favourable plane, second-order moments by nominal "
     "curvature (EN 1992-1-1, 5.2(7), 5.8.8, 5.8.9)."},
    {"Imperfekcja l0/400 w mniej korzystnej płaszczyźnie, momenty II rzędu metodą "
     "nominalnej sztywności (EN 1992-1-1, 5.2(7), 5.8.7, 5.8.9).",
     "Imperfection l0/400 in the less favourable plane, second-order moments by nominal "
     "stiffness (EN 1992-1-1, 5.2(7), 5.8.7, 5.8.9)."},
    {"Bez długości efektywnej: bez efektów smukłości.",
     "No effective length: no slenderness effects."},
    {"Wykres interakcji N–M", "N–M interaction diagram"},
    {"czerwona krzywa: układ prętów 1; niebieska: układ 2",
     "red curve: bar layout 1; blue: layout 2"},
    {"koła: przypadki obciążeń z numerami wierszy tabeli (zielone spełniają, czerwone nie), "
     "w MEd przyjętym",
     "discs: the load cases numbered as the table's rows (green pass, red fail), at MEd used"},
    {"krzyżyki: punkty charakterystyczne A–E z numerem układu",
     "crosses: the key points A–E with the layout's number"},
    {"Punkty charakterystyczne: M w kNm; N w kN (ściskanie dodatnie).",
     "Key points: M in kNm; N in kN (compression positive)."},
    {"Przypadki obciążeń", "Load cases"},
    {"N w kN (ściskanie dodatnie), M w kNm; współczynniki zaokrąglone w górę do trzech miejsc "
     "po przecinku. η_ray: wzdłuż promienia obciążenia, η_n: MEd przyjęty/MRd przy tym samym "
     "NEd.",
     "N in kN (compression positive), M in kNm; ratios rounded up to three decimals. η_ray: "
     "along the load ray, η_n: MEd used/MRd at the same NEd."},
    {"λ/λlim z gwiazdką dla płaszczyzny smukłej (EN 1992-1-1, 5.8.3.1); M2 w płaszczyźnie "
     "imperfekcji; MEd przyjęty to wypadkowa obu płaszczyzn.",
     "λ/λlim marked * for a slender plane (EN 1992-1-1, 5.8.3.1); M2 in the plane of the "
     "imperfection; MEd used is the resultant of both planes."},
    {"Przypadek miarodajny: ", "Governing case: "},
    {"Wyprowadzenie", "Derivation"},
    {"Wynik", "Verdict"},
    {"Przekrój spełnia warunki nośności: wszystkie przypadki (%1) spełniają",
     "The section passes: all %1 cases pass"},
    {"Przekrój nie spełnia warunków nośności: %1 z %2 przypadków nie spełnia",
     "The section fails: %1 of %2 cases fail"},
    {"Przekrój spełnia warunki nośności: jedyny przypadek spełnia",
     "The section passes: its one case passes"},
    {"Przekrój nie spełnia warunków nośności: jedyny przypadek nie spełnia",
     "The section fails: its one case fails"},
    {"Przekrój nie spełnia warunków nośności: 1 z %1 przypadków nie spełnia",
     "The section fails: 1 of %1 cases fails"},
    {"Przekrój nie spełnia warunków: wszystkie przypadki (%1) spełniają nośność",
     "The section fails: all %1 cases pass"},
    {"Przekrój nie spełnia warunków: jedyny przypadek spełnia nośność",
     "The section fails: its one case passes"},
    {"fck = %1 MPa przekracza 50 MPa modelu przekroju (EN 1992-1-1, 3.1.7(3))",
     "fck = %1 MPa lies above the 50 MPa of the section model (EN 1992-1-1, 3.1.7(3))"},
    {"zbrojenie jest poniżej minimum EN 1992-1-1, 9.5.2(2)",
     "the reinforcement is below the minimum of EN 1992-1-1, 9.5.2(2)"},
    {"zbrojenie przekracza maksimum EN 1992-1-1, 9.5.2(3)",
     "the reinforcement is above the maximum of EN 1992-1-1, 9.5.2(3)"},
    {"c = 10, choć przy stałym momencie pierwszego rzędu należy rozważyć mniejsze c "
     "(EN 1992-1-1, 5.8.8.2(4))",
     "c = 10 though a lower c should be considered for a constant first-order moment "
     "(EN 1992-1-1, 5.8.8.2(4))"},
    {"Przypadek %1 (%2): η = %3 (układ %4), %5.", "Case %1 (%2): η = %3 (layout %4), %5."},
    {"%1: NEd = %2 kN > NRd,max = %3 kN (ściskanie osiowe): poza nośnością osiową przekroju",
     "%1: NEd = %2 kN > NRd,max = %3 kN (squash load): outside the axial capacity of the "
     "section"},
    {"%1: NEd = %2 kN < NRd,min = %3 kN (czyste rozciąganie): poza nośnością osiową przekroju",
     "%1: NEd = %2 kN < NRd,min = %3 kN (pure tension): outside the axial capacity of the "
     "section"},
    {"element smukły", "slender"},
    {"efekty II rzędu pominięte", "second-order effects ignored"},
    {"NEd ≤ 0: bez efektów II rzędu", "NEd ≤ 0: no second-order effects"},
    {"mimośród minimalny nie stosowany", "minimum eccentricity not applied"},
    {"przyjęta w płaszczyźnie %1 (mniej korzystnej)", "taken in plane %1 (the less favourable)"},
    {"∞ (przegub)", "∞ (pinned)"},
    {"%1 = %2 < 0,1: przyjęto 0,1 (UWAGA)", "%1 = %2 < 0,1: taken as 0,1 (NOTE)"},
    {"RH = %1 %, t0 = %2 d, cement klasy %3", "RH = %1 %, t0 = %2 d, cement class %3"},
    {"fck = %1 MPa przekracza 50 MPa: blok naprężeń modelu (0,8 x przy 0,9 fcd, odkształcenia "
     "3,5 i 1,75 promila) to blok EN 1992-1-1, 3.1.7 dla fck <= 50 MPa; powyżej krzywe zawyżają "
     "nośność",
     "fck = %1 MPa is above 50 MPa: the model's stress block (0,8 x at 0,9 fcd, strains 3,5 and "
     "1,75 per mille) is that of EN 1992-1-1, 3.1.7 for fck <= 50 MPa; above it the curves "
     "overstate the capacity"},
    {"As = %1 cm2 jest mniejsze od minimum max(0,10 NEd,max/fyd; 0,002 Ac) = %2 cm2 wg EN "
     "1992-1-1, 9.5.2(2), przy NEd,max = %3 kN, fyd = %4 MPa i D = %5 m",
     "As = %1 cm2 is below the minimum max(0,10 NEd,max/fyd; 0,002 Ac) = %2 cm2 of EN 1992-1-1, "
     "9.5.2(2), with NEd,max = %3 kN, fyd = %4 MPa and D = %5 m"},
    {"As = %1 cm2 przekracza maksimum 0,04 Ac = %2 cm2 wg EN 1992-1-1, 9.5.2(3), przy D = %3 m",
     "As = %1 cm2 is above the maximum 0,04 Ac = %2 cm2 of EN 1992-1-1, 9.5.2(3), with D = %3 m"},
    {"%1: puste", "%1: empty"},
    {"%1: to nie liczba", "%1: not a number"},
    {"%1: poza zakresem liczb", "%1: beyond the range of numbers"},
    {"%1: niedozwolony znak", "%1: a character not allowed"},
    {"%1: ponad %2 znaków", "%1: more than %2 characters"},
    {"c = 10, a w płaszczyźnie smukłej moment pierwszego rzędu jest stały (równe momenty "
     "końcowe jednego znaku): EN 1992-1-1, 5.8.8.2(4) zaleca wtedy rozważyć mniejsze c, nie "
     "mniejsze niż 8",
     "c = 10 while a slender plane has a constant first-order moment (equal end moments of one "
     "sign): EN 1992-1-1, 5.8.8.2(4) asks that a lower c be considered for it, 8 at the least"},
    {"%1: musi być długością 0 lub więcej [m], nie '%2'",
     "%1: must be a length of 0 or more [m], not '%2'"},
    {"%1: musi wynosić 0 lub więcej, nie '%2'", "%1: must be 0 or more, not '%2'"},
    {"%1: musi być liczbą od 8 do 10, nie '%2'", "%1: must be a number from 8 to 10, not '%2'"},
    {"%1: musi wynosić 0 lub więcej albo pinned (przegub), nie '%2'",
     "%1: must be 0 or more, or pinned, not '%2'"},
    {"%1: musi być liczbą od 20 do 100 [%], nie '%2'",
     "%1: must be a number from 20 to 100 [%], not '%2'"},
    {"%1: musi być większe od 0 [dni], nie '%2'", "%1: must be more than 0 [days], not '%2'"},
    {"%1: musi być S, N lub R, nie '%2'", "%1: must be S, N or R, not '%2'"},
    {"%1: musi być curvature (krzywizna) lub stiffness (sztywność), nie '%2'",
     "%1: must be curvature or stiffness, not '%2'"},
    {"%1: słup nieusztywniony z przegubami na obu końcach jest mechanizmem, bez długości "
     "efektywnej",
     "%1: an unbraced member pinned at both ends is a mechanism, with no effective length"},
    {"Podziałki siatki projektu ('%1' kN, '%2' kNm) nie dają się narysować na wykresie: "
     "siatka dobrana samoczynnie.",
     "The project's grid steps ('%1' kN, '%2' kNm) cannot draw the diagram: the grid is "
     "chosen automatically."},
    {"nr zlecenia", "job number"},
    {"element", "element"},
    {"projektował", "designed by"},
    {"sprawdził", "checked by"},
    {"rewizja", "revision"},
    {"data wydania", "date of issue"},
    {"klasa betonu", "concrete class"},
    {"załącznik krajowy", "national annex"},
    {"γc", "gamma_c"},
    {"γs", "gamma_s"},
    {"αcc", "alpha_cc"},
    {"fyk [MPa]", "fyk [MPa]"},
    {"Ø [mm]", "bar [mm]"},
    {"Ø strzemion [mm]", "link [mm]"},
    {"cnom [mm]", "cnom [mm]"},
    {"klasa ekspozycji", "exposure class"},
    {"klasa konstrukcji", "structural class"},
    {"Δcdev [mm]", "dcdev [mm]"},
    {"dg [mm]", "dg [mm]"},
    {"należy podać", "must be given"},
    {"podaj cnom albo klasę ekspozycji", "give the nominal cover cnom or the exposure class"},
    {"musi być liczbą większą od 0, nie '%1'", "must be a number more than 0, not '%1'"},
    {"musi wynosić 0 lub więcej, nie '%1'", "must be a number of 0 or more, not '%1'"},
    {"musi być większe od 0 i nie większe niż 1, nie '%1'",
     "must be more than 0 and at most 1, not '%1'"},
    {"musi być klasą z tablicy 3.1 EN 1992-1-1, od C12/15 do C90/105, nie '%1'",
     "must be a class of EN 1992-1-1 Table 3.1, C12/15 to C90/105, not '%1'"},
    {"musi być en, pl lub uk, nie '%1'", "must be en, pl or uk, not '%1'"},
    {"musi być X0, XC1 do XC4, XD1 do XD3 lub XS1 do XS3, nie '%1'",
     "must be X0, XC1 to XC4, XD1 to XD3 or XS1 to XS3, not '%1'"},
    {"musi być od S1 do S6, nie '%1'", "must be S1 to S6, not '%1'"},
    {"strzemię %1 mm nie może być większe od pręta %2 mm",
     "the link %1 mm must not be larger than the bar %2 mm"},
    {"pręty wychodzą poza przekrój: a = cnom + Ø strzemion + Ø/2 = %1 m sięga D/2 = %2 m",
     "puts the bars outside the section: a = cnom + link + bar/2 = %1 m reaches D/2 = %2 m"},
    {"'%1' jest poza zakresem: daje %2 poza zakresem liczb",
     "'%1' is out of range: it gives %2 beyond the range of numbers"},
    {"Dane projektowe", "Design data"},
    {"beton %1: fck = %2 MPa, αcc = %3, γc = %4 (%5), fcd = αcc fck/γc = %6 MPa",
     "concrete %1: fck = %2 MPa, alpha_cc = %3, gamma_c = %4 (%5), fcd = alpha_cc fck/gamma_c "
     "= %6 MPa"},
    {"stal: fyk = %1 MPa, γs = %2, fyd = fyk/γs = %3 MPa",
     "steel: fyk = %1 MPa, gamma_s = %2, fyd = fyk/gamma_s = %3 MPa"},
    {"pręty %1 Ø%2, strzemiona Ø%3, cnom = %4 mm (%5), a = cnom + Ø strzemion + Ø/2 = %6 mm",
     "bars %1 x %2 mm, links %3 mm, cnom = %4 mm (%5), a = cnom + link + bar/2 = %6 mm"},
    {"podane", "given"},
    {"%1, %2: cmin = max(cmin,b %3 mm; cmin,dur %4 mm; 10 mm) = %5 mm, Δcdev = %6 mm",
     "%1, %2: cmin = max(cmin,b %3 mm; cmin,dur %4 mm; 10 mm) = %5 mm, dcdev = %6 mm"},
    {"zalecane EN", "EN recommended"},
    {"PL", "PL"},
    {"UK", "UK"},
    {"Pola modelu (%1) różnią się od danych projektowych: obliczenie przyjmuje pola modelu",
     "The model's numbers (%1) differ from the design data: the calculation uses the "
     "model's numbers"},
    {"Konstrukcja zbrojenia (EN 1992-1-1)", "Detailing (EN 1992-1-1)"},
    {"9.5.2(1) średnica pręta %1 mm, co najmniej %2 mm",
     "9.5.2(1) bar diameter %1 mm, at least %2 mm"},
    {"9.5.2(4) liczba prętów %1, co najmniej %2", "9.5.2(4) bars %1, at least %2"},
    {"9.5.2(2) As = %1 cm2, co najmniej As,min = %2 cm2",
     "9.5.2(2) As = %1 cm2, at least As,min = %2 cm2"},
    {"9.5.2(3) As = %1 cm2, najwyżej As,max = %2 cm2",
     "9.5.2(3) As = %1 cm2, at most As,max = %2 cm2"},
    {"8.2(2) odstęp w świetle prętów %1 mm, co najmniej max(Ø; dg + 5 mm; 20 mm) = %2 mm",
     "8.2(2) clear distance between bars %1 mm, at least max(bar; dg + 5 mm; 20 mm) = %2 mm"},
    {"9.5.3(1) średnica strzemion %1 mm, co najmniej max(6 mm; Ø/4) = %2 mm",
     "9.5.3(1) link diameter %1 mm, at least max(6 mm; bar/4) = %2 mm"},
    {"9.5.3(3) rozstaw strzemion najwyżej scl,tmax = min(20 Ø; D; 400 mm) = %1 mm; "
     "%2 mm (0,6 scl,tmax) w odległości D od belki lub płyty i na zakładach prętów "
     "ponad 14 mm (9.5.3(4))",
     "9.5.3(3) link spacing at most scl,tmax = min(20 bar; D; 400 mm) = %1 mm; %2 mm "
     "(0,6 scl,tmax) within D of a beam or slab and at laps of bars over 14 mm (9.5.3(4))"},
    {"4.4.1.2 otulina cnom %1 mm, co najmniej %2 mm wymagane dla ekspozycji",
     "4.4.1.2 cover cnom %1 mm, at least %2 mm required for the exposure"},
    {"4.4.1.2(3) otulina pręta cnom + Ø strzemion = %1 mm, co najmniej Ø + Δcdev = %2 mm",
     "4.4.1.2(3) bar cover cnom + link = %1 mm, at least bar + dcdev = %2 mm"},
    {"spełnione", "met"},
    {"niespełnione", "not met"},
    {"Konstrukcja zbrojenia niespełniona: %1", "Detailing not met: %1"},
    {"Pożar (EN 1992-1-2, 5.3.2, metoda A)", "Fire (EN 1992-1-2, 5.3.2, method A)"},
    {"wymagane %1, l0,fi = %2 m, μfi = %3 (%4)", "%1 required, l0,fi = %2 m, mu_fi = %3 (%4)"},
    {"uproszczenie ηfi = 0,7, bezpieczne", "the simplification eta_fi = 0,7, on the safe side"},
    {"podane", "given"},
    {"ηfi %1 · η największe z przypadków ściskanych %2",
     "eta_fi %1 x the largest eta_ray of the cases in compression %2"},
    {"ω = As fyd/(Ac fcd) = %1, αcc = %2", "omega = As fyd/(Ac fcd) = %1, alpha_cc = %2"},
    {"Rηfi = 83 (1 − μfi (1 + ω)/(0,85/αcc + ω)) = %1",
     "R_eta,fi = 83 (1 - mu_fi (1 + omega)/(0,85/alpha_cc + omega)) = %1"},
    {"Ra = 1,60 (a − 30) = %1 (a = %2 mm)", "R_a = 1,60 (a - 30) = %1 (a = %2 mm)"},
    {"Rl = 9,60 (5 − l0,fi) = %1 (l0,fi = %2 m)", "R_l = 9,60 (5 - l0,fi) = %1 (l0,fi = %2 m)"},
    {"Rb = 0,09 b' = %1 (b' = D = %2 mm)", "R_b = 0,09 b' = %1 (b' = D = %2 mm)"},
    {"Rn = %1 (prętów: %2)", "R_n = %1 (%2 bars)"},
    {"R = 120 ((Rηfi + Ra + Rl + Rb + Rn)/120)^1,8 = %1 min, wymagane %2 min",
     "R = 120 ((R_eta,fi + R_a + R_l + R_b + R_n)/120)^1,8 = %1 min, %2 min required"},
    {"l0,fi poniżej 2 m przyjęte jako 2 m", "l0,fi below 2 m taken as 2 m"},
    {"b' ponad 450 mm przyjęte jako 450 mm", "b' above 450 mm taken as 450 mm"},
    {"metoda A nie ma zastosowania: %1", "method A does not apply: %1"},
    {"słup nieusztywniony (5.3.2(2): tylko konstrukcje usztywnione)",
     "the column is unbraced (5.3.2(2): braced structures only)"},
    {"żaden przypadek nie ściska słupa", "no case compresses the column"},
    {"μfi = %1 przekracza 1: przekrój nie przenosi obciążeń w temperaturze normalnej",
     "mu_fi = %1 exceeds 1: the section fails at normal temperature"},
    {"l0,fi = %1 m przekracza 3 m (5.3.2(2))", "l0,fi = %1 m exceeds 3 m (5.3.2(2))"},
    {"e = M0Ed,fi/N0Ed,fi = %1 mm przekracza emax = 0,15 b = %2 mm (5.3.2(2))",
     "e = M0Ed,fi/N0Ed,fi = %1 mm exceeds emax = 0,15 b = %2 mm (5.3.2(2))"},
    {"As przekracza 0,04 Ac (5.3.2(2))", "As exceeds 0,04 Ac (5.3.2(2))"},
    {"a = %1 mm poniżej 25 mm", "a = %1 mm is below 25 mm"},
    {"a = %1 mm ponad 80 mm", "a = %1 mm is above 80 mm"},
    {"b' = D = %1 mm poniżej 200 mm", "b' = D = %1 mm is below 200 mm"},
    {"pręty", "bars"},
    {"Ø strzemion", "Ølink"},
    {"cnom + Ø strzemion + Ø/2", "cnom + Ølink + Ø/2"},
    {"strzemiona Ø%1", "links Ø%1"},
    {"Przekrój w skali, pręty w układzie 1; wymiary w mm.",
     "The section to scale, the bars in layout 1; dimensions in mm."},
    {"konstrukcja zbrojenia niespełniona: %1", "detailing not met: %1"},
    {"Odporność ogniowa (EN 1992-1-2, 5.3.2, metoda A)",
     "Fire resistance (EN 1992-1-2, 5.3.2, method A)"},
    {"wymagana odporność %1, l0,fi = %2 m, μfi = %3 (%4)",
     "required %1, l0,fi = %2 m, μfi = %3 (%4)"},
    {"uproszczenie μfi = ηfi = 0,7, bezpieczne",
     "the simplification μfi = ηfi = 0,7, on the safe side"},
    {"ηfi %1 · największe η przypadków ściskanych %2",
     "ηfi %1 · the largest η of the cases in compression %2"},
    {"R = 120·((Rηfi + Ra + Rl + Rb + Rn)/120)^1,8 = %1 min, wymagane %2 min: %3",
     "R = 120·((Rηfi + Ra + Rl + Rb + Rn)/120)^1,8 = %1 min, %2 min required: %3"},
    {"odporność ogniowa %1 niespełniona", "fire resistance %1 not met"},
    {"odporność ogniowa %1 niewykazana: metoda A nie ma zastosowania",
     "fire resistance %1 not shown: method A does not apply"},
    {"'%1' nie jest klasą R30, R60, R90, R120, R180 ani R240",
     "'%1' is not R30, R60, R90, R120, R180 or R240"},
    {"musi być większe od 0 i nie większe niż 1, nie '%1'",
     "must be more than 0 and at most 1, not '%1'"},
    {"musi być liczbą większą od 0, nie '%1'", "must be a number more than 0, not '%1'"},
    {"podaj l0,fi, długość efektywną w pożarze [m]: dane słupa nie dają l0",
     "give l0,fi, the effective length in fire [m]: the column data give no l0 to take it from"},
    {"ηfi podaje się tylko z μfi auto", "eta_fi goes with mu_fi auto"},
}};

constexpr bool everyWordHasBothTexts() {
    for (const WordTexts& w : kWords)
        if (w.pl == nullptr || w.en == nullptr || *w.pl == '\0' || *w.en == '\0') return false;
    return true;
}
static_assert(everyWordHasBothTexts(), "every word needs its Polish and its English text");

} // namespace

std::string_view say(Word word, TOznacz_Jezyk language) {
    const WordTexts& w = kWords[static_cast<std::size_t>(word)];
    return language == TOznacz_Jezyk::pl ? w.pl : w.en;
}

std::string sayWith(Word word, TOznacz_Jezyk language, std::initializer_list<std::string> args) {
    std::string text(say(word, language));
    int k = 1;
    for (const std::string& a : args) {
        const std::string mark = "%" + std::to_string(k++);
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), a);
    }
    return text;
}

std::string_view verdictWord(const LoadRating& rating, TOznacz_Jezyk language) {
    if (!rating.layout[0].MRd || !rating.layout[1].MRd)
        return say(Word::verdictFailsAxial, language);
    return say(rating.pass ? Word::verdictPasses : Word::verdictFails, language);
}

std::string memberDatumErrorText(const std::string& key, MemberDatum datum, const std::string& text,
                                 TOznacz_Jezyk language) {
    // The fields as the check window labels them; an input of a datum worked out after the
    // datum's ("k1 (l0,y)").
    auto label = [](const std::string& k) -> std::string {
        if (k == "l0y" || k == "l0y_from") return "l0,y";
        if (k == "l0z" || k == "l0z_from") return "l0,z";
        if (k == "phi_ef" || k == "phi_ef_from") return "φef";
        return k;
    };
    const std::size_t dot = key.find('.');
    const std::string field = dot == std::string::npos
                                  ? label(key)
                                  : key.substr(dot + 1) + " (" + label(key.substr(0, dot)) + ")";
    Word word = Word::memberCurvatureFactorInvalid;
    switch (datum) {
    case MemberDatum::length:
        word = Word::memberLengthInvalid;
        break;
    case MemberDatum::creepRatio:
        word = Word::memberCreepRatioInvalid;
        break;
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
    case MemberDatum::mechanism:
        word = Word::memberMechanism;
        break;
    }
    return sayWith(word, language, {field, echoedText(text)});
}

std::string_view keyPointName(int index, TOznacz_Jezyk language) {
    return say(static_cast<Word>(static_cast<std::size_t>(Word::keySquash) +
                                 static_cast<std::size_t>(index)),
               language);
}

} // namespace varnela
