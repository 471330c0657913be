// The calculation run: parse the ten texts into engine units, then the sixteen stages.
#include "section_state.h"

#include "checked_math.h"
#include "extended_math.h"
#include "number_text.h"

namespace varnela {

void SectionState::Oblicz(const SectionTexts& t) {
    Oblicz(t[Input::diameter], t[Input::cover], t[Input::gammaC], t[Input::fck], t[Input::fyd],
           t[Input::es], t[Input::a0], t[Input::ned], t[Input::med], t[Input::bars]);
}

void SectionState::Oblicz(std::string_view srednica, std::string_view otulinaText,
                          std::string_view gammaC, std::string_view fckText,
                          std::string_view fydText, std::string_view esText,
                          std::string_view a0Text, std::string_view nedText,
                          std::string_view medText, std::string_view liczbaPretow) {
    const ExtendedPrecisionScope precision;
    // Each text is parsed and stored before the next is read, so a failure leaves the
    // earlier fields new and this one and the later ones as they were.
    promien = toDouble(parseFloatText(srednica) / 2.0L);
    otulina = toDouble(parseFloatText(otulinaText));
    gamma_C = toDouble(parseFloatText(gammaC));
    fck = toDouble(parseFloatText(fckText) * 1000.0L); // MPa -> kN/m²
    fcd = toDouble(checkedDiv(fck, gamma_C));
    fyd = toDouble(parseFloatText(fydText) * 1000.0L); // MPa -> kN/m²
    es = toDouble(parseFloatText(esText) * 1000.0L);   // GPa -> MPa
    a0 = toDouble(parseFloatText(a0Text) / 10000.0L);  // cm² -> m²
    sila = toDouble(parseFloatText(nedText));
    moment = toDouble(parseFloatText(medText));
    const int n = parseIntegerText(liczbaPretow);
    // The bar tables hold positions 0..12: a count outside 1..12 has no room.
    checkBarCount(n);
    eps_yd = toDouble(checkedDiv(fyd, es)); // kN/m² over MPa gives ‰

    Obliczanie_Ksi();
    Obliczanie_X();
    Obliczanie_Xc();
    Obliczanie_S();
    Obliczanie_Alfa();
    Obliczanie_A();
    Obliczanie_E0();
    Obliczanie_Fc();
    Obliczanie_Mc();
    Obliczanie_Kat(n);
    Obliczanie_Wys(n);
    Obliczanie_Mno(n);
    Obliczanie_Eps(n);
    Obliczanie_Sig(n);
    Obliczanie_F(n);
    Obliczanie_NM(n);
}

} // namespace varnela
