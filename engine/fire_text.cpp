// The fire resistance in words (see fire_text.h).
#include "fire_text.h"

#include "check_words.h"
#include "design_text.h"
#include "number_format.h"

namespace varnela {
namespace {

// A length in mm of metres' data (0,0555 m is 55,50000000000001 mm): one decimal at most.
std::string mm(double value) {
    // The value fills both places of the pair, and only its first text is kept.
    return figureTexts(value, value, 1).first;
}

} // namespace

// The figures shown are those fireResistance compared, so f must come from the same demand d;
// otherwise the sentence could quote a length or μfi that did not cause the limit.
std::string fireReasonText(const FireResistance& f, const FireDemand& d, TOznacz_Jezyk language) {
    switch (f.limit) {
    case FireLimit::none:
        return {};
    case FireLimit::unbraced:
        return std::string(say(Word::fireUnbraced, language));
    case FireLimit::noCompression:
        return std::string(say(Word::fireNoCompression, language));
    case FireLimit::coldFailure:
        return sayWith(Word::fireColdFailure, language, {formatFixed(d.muFi, 3)});
    case FireLimit::lengthAbove3m:
        return sayWith(Word::fireLengthAbove3m, language, {formatShortest(d.l0fi)});
    case FireLimit::eccentricity: {
        // Both figures are formatted in one call because the sentence sets them side by side.
        const auto [e, emax] = figureTexts(f.eMm, f.eMaxMm, 1);
        return sayWith(Word::fireEccentricity, language, {e, emax});
    }
    case FireLimit::steelAboveMaximum:
        return std::string(say(Word::fireSteelAboveMaximum, language));
    case FireLimit::axisBelow25:
        // The bound 25 goes in only as the second figure; the sentence is handed the column's own
        // value alone.
        return sayWith(Word::fireAxisBelow25, language, {figureTexts(f.aMm, 25, 1).first});
    case FireLimit::axisAbove80:
        return sayWith(Word::fireAxisAbove80, language, {figureTexts(f.aMm, 80, 1).first});
    case FireLimit::diameterBelow200:
        return sayWith(Word::fireDiameterBelow200, language, {figureTexts(f.bMm, 200, 1).first});
    }
    // Reached only by a value outside the enumeration: each limit has its case, and there is no
    // default.
    return {};
}

// Met or not met follows f.pass, decided on the unrounded R, and not the printed figures.
std::string fireVerdictLine(const FireResistance& f, const FireDemand& d, TOznacz_Jezyk language) {
    if (!f.applies())
        return sayWith(Word::fireNotApplies, language, {fireReasonText(f, d, language)});
    const auto [R, required] = figureTexts(f.R, d.required, 1);
    return sayWith(Word::fireR, language, {R, required}) + ": " +
           std::string(say(f.pass ? Word::detailMet : Word::detailNotMet, language));
}

// The demand comes first and the verdict last in either case: eight lines when the method applies,
// two when it does not.
std::vector<std::string> fireLines(const FireResistance& f, const FireDemand& d, const FireMu& mu,
                                   int bars, TOznacz_Jezyk language) {
    // Only an automatic μfi carries figures here: ηfi = 0,7 with a ratio of 0,8 explains the μfi
    // of 0,560 on the demand's line.
    std::string from;
    switch (mu.source) {
    case FireMu::Source::standard:
        from = say(Word::fireMuStandard, language);
        break;
    case FireMu::Source::given:
        from = say(Word::fireMuGiven, language);
        break;
    case FireMu::Source::automatic:
        from = sayWith(Word::fireMuAuto, language, {formatShortest(mu.etaFi), formatRatio(mu.eta)});
        break;
    }
    std::vector<std::string> lines{sayWith(
        Word::fireDemand, language,
        {"R" + std::to_string(d.required), formatShortest(d.l0fi), formatFixed(d.muFi, 3), from})};
    // Without this test the terms of a column outside the method would be printed as zeros, as if
    // they had been calculated.
    if (f.applies()) {
        lines.push_back(sayWith(Word::fireOmega, language,
                                {formatFixed(f.omega, 3), formatShortest(f.alphaCC)}));
        lines.push_back(sayWith(Word::fireRetaFi, language, {formatFixed(f.RetaFi, 2)}));
        lines.push_back(sayWith(Word::fireRa, language, {formatFixed(f.Ra, 2), mm(f.aMm)}));
        std::string rl =
            sayWith(Word::fireRl, language, {formatFixed(f.Rl, 2), formatShortest(d.l0fi)});
        // The line shows the length asked for while Rl rests on the raised one: 1,5 m is shown
        // beside 28,80, the value for 2 m, and the added words account for the difference.
        if (f.l0Used > d.l0fi) rl += "; " + std::string(say(Word::fireLengthRaised, language));
        lines.push_back(rl);
        std::string rb = sayWith(Word::fireRb, language, {formatFixed(f.Rb, 2), mm(f.bMm)});
        // Likewise for the width: 500 mm is shown beside 40,50, which is 0,09 · 450 and not 0,09 ·
        // 500.
        if (f.bUsed < f.bMm) rb += "; " + std::string(say(Word::fireWidthCapped, language));
        lines.push_back(rb);
        lines.push_back(
            sayWith(Word::fireRn, language, {formatShortest(f.Rn), std::to_string(bars)}));
    }
    // Built by the same function as the verdict shown alone, so the two cannot differ.
    lines.push_back(fireVerdictLine(f, d, language));
    return lines;
}

} // namespace varnela
