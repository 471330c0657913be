// The section state: inputs in engine units, the concrete-zone tables, the bar tables and
// the two N-M curves, with the calculation run Oblicz and its sixteen stages.
//
// Units: lengths m, areas m², strengths and stresses kN/m², forces kN, moments kNm,
// strains ‰ (per mille), angles degrees; es in MPa (kN/m² of stress per ‰ of strain).
// Every expression is evaluated in 80-bit extended precision in the written order and
// rounded to double when stored; ksi and the curve sums pass through single precision.
#pragma once

#include <string_view>

#include "section_texts.h"
#include "section_types.h"

namespace varnela {

// Raises an error for a bar count outside 1..12: the bar tables hold positions 0..12 only.
void checkBarCount(int n);

class SectionState {
  public:
    // Relative depth of the neutral axis, x / diameter (single precision values).
    tab_dlu ksi{};
    // Depth of the neutral axis below the compressed edge, m.
    tab_dlu x{};
    // Depth of the rectangular stress block, m.
    tab_dlu xc{};
    // Half the chord at the lower edge of the stress block, m.
    tab_dlu s{};
    // Half the central angle of the compressed segment, degrees.
    tab_dlu alfa{};
    // Area of the compressed segment, m².
    tab_dlu a{};
    // Distance from the centre to the centroid of the segment, m.
    tab_dlu e0{};
    // Force of the concrete stress block, kN, compression positive.
    tab_dlu fc{};
    // Moment of the concrete force about the centre, kNm.
    tab_dlu mc{};
    // Curve 1 (bar layout 1): N in kN and M in kNm per row.
    tab_dlu sila1{};
    tab_dlu moment1{};
    // Curve 2 (bar layout 2).
    tab_dlu sila2{};
    tab_dlu moment2{};
    // Angular position of bar position k, degrees (0 nearest the tensioned edge).
    tab_kru kat{};
    // Height of bar position k above the tensioned edge, m.
    tab_kru wys{};
    // Number of bars at position k (1 or 2).
    tab_kru mno{};
    // Strain (‰), stress (kN/m²) and force of all bars (kN) at a position, per row.
    tab_esf eps{};
    tab_esf sig{};
    tab_esf f{};
    double fcd = 0.0;     // kN/m², fck / gamma_C
    double fck = 0.0;     // kN/m²
    double fyd = 0.0;     // kN/m²
    double es = 0.0;      // MPa
    double a0 = 0.0;      // m², area of one bar
    double sila = 0.0;    // kN, NEd of the last run
    double moment = 0.0;  // kNm, MEd of the last run
    double eps_yd = 0.0;  // ‰, fyd / es
    double promien = 0.0; // m, radius
    double otulina = 0.0; // m, cover to the bar centres
    double gamma_C = 0.0; // partial factor of concrete

    // The calculation run. Texts use the decimal comma. On a failure it raises EngineError;
    // fields written before the failure keep their new values, the rest their old ones.
    void Oblicz(std::string_view srednica, std::string_view otulinaText, std::string_view gammaC,
                std::string_view fckText, std::string_view fydText, std::string_view esText,
                std::string_view a0Text, std::string_view nedText, std::string_view medText,
                std::string_view liczbaPretow);
    // The same run from named texts.
    void Oblicz(const SectionTexts& texts);

    // Concrete compression zone (stages 1-9).
    void Obliczanie_Ksi();
    void Obliczanie_X();
    void Obliczanie_Xc();
    void Obliczanie_S();
    void Obliczanie_Alfa();
    void Obliczanie_A();
    void Obliczanie_E0();
    void Obliczanie_Fc();
    void Obliczanie_Mc();

    // Reinforcement and curve points (stages 10-16); n is the bar count, 1..12. The four
    // curve tables change only when the whole summation of stage 16 succeeds.
    void Obliczanie_Kat(int n);
    void Obliczanie_Wys(int n);
    void Obliczanie_Mno(int n);
    void Obliczanie_Eps(int n);
    void Obliczanie_Sig(int n);
    void Obliczanie_F(int n);
    void Obliczanie_NM(int n);
};

} // namespace varnela
