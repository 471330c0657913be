// The design data and the detailing checks in words (see design_text.h).
#include "design_text.h"

#include <cmath>
#include <stdexcept>

#include "check_words.h"
#include "number_format.h"

namespace varnela {
namespace {

// There is no default label, so a value that matches no case falls out of the switch and reaches
// the throw instead of returning some other rule's word. A new rule needs its case here before
// checkText can print it.
Word wordOf(DetailingRule rule) {
    switch (rule) {
    case DetailingRule::barDiameter:
        return Word::detailBarDiameter;
    case DetailingRule::barCount:
        return Word::detailBarCount;
    case DetailingRule::minimumSteel:
        return Word::detailMinimumSteel;
    case DetailingRule::maximumSteel:
        return Word::detailMaximumSteel;
    case DetailingRule::barSpacing:
        return Word::detailBarSpacing;
    case DetailingRule::linkDiameter:
        return Word::detailLinkDiameter;
    case DetailingRule::linkSpacing:
        return Word::detailLinkSpacing;
    case DetailingRule::durabilityCover:
        return Word::detailDurabilityCover;
    case DetailingRule::barCover:
        return Word::detailBarCover;
    }
    throw std::logic_error("a detailing rule without its word");
}

// A figure the engineer typed or the tables give: every digit it has.
std::string exact(double value) {
    return formatShortest(value);
}

} // namespace

// Works as wordOf does: a field without a case ends in the throw. designFaultText puts this label
// before the reason.
Word designFieldWord(DesignField field) {
    switch (field) {
    case DesignField::concreteClass:
        return Word::designClass;
    case DesignField::annex:
        return Word::designAnnex;
    case DesignField::gammaC:
        return Word::designGammaC;
    case DesignField::gammaS:
        return Word::designGammaS;
    case DesignField::alphaCC:
        return Word::designAlphaCC;
    case DesignField::fyk:
        return Word::designFyk;
    case DesignField::bar:
        return Word::designBar;
    case DesignField::link:
        return Word::designLink;
    case DesignField::cnom:
        return Word::designCnom;
    case DesignField::exposure:
        return Word::designExposure;
    case DesignField::structuralClass:
        return Word::designStructuralClass;
    case DesignField::deltaCdev:
        return Word::designDeltaCdev;
    case DesignField::aggregate:
        return Word::designAggregate;
    }
    throw std::logic_error("a design field without its word");
}

std::string designFaultText(const DesignDatumError& error, TOznacz_Jezyk language) {
    return std::string(say(designFieldWord(error.field()), language)) + ": " +
           error.reason(language);
}

// Rounds both numbers first, then compares the texts. With one decimal, 130.72 against 130.7 would
// read "130,7" twice, so both are written again by formatShortest as "130,72" and "130,7". Numbers
// that are really equal keep the rounded form.
std::pair<std::string, std::string> figureTexts(double value, double limit, int decimals) {
    auto text = [decimals](double x) {
        std::string t = formatFixed(x, decimals);
        // Zeros are cut only from one-decimal texts that hold a comma. Without the comma test "20"
        // would shrink to "2". Two-decimal texts, used for the steel areas, keep their zeros.
        if (decimals == 1 && t.find(',') != std::string::npos) { // mm: "21", not "21,0"
            while (t.back() == '0')
                t.pop_back();
            // Once "21,0" has lost its zero, "21," is left, so the comma has to go too.
            if (t.back() == ',') t.pop_back();
        }
        return t;
    };
    std::pair<std::string, std::string> texts{text(value), text(limit)};
    if (texts.first == texts.second && value != limit)
        texts = {formatShortest(value), formatShortest(limit)};
    return texts;
}

namespace {

// A check's figures against its limit, without the verdict.
std::string checkText(const DetailingCheck& c, TOznacz_Jezyk language) {
    // The two steel rules compare areas, shown with two decimals; the figures of the other rules
    // get one.
    const bool areas =
        c.rule == DetailingRule::minimumSteel || c.rule == DetailingRule::maximumSteel;
    // Link spacing is printed against c.reduced, the other rules against c.limit.
    const auto [value, limit] = c.rule == DetailingRule::linkSpacing
                                    ? figureTexts(c.value, c.reduced, 1)
                                    : figureTexts(c.value, c.limit, areas ? 2 : 1);
    return sayWith(wordOf(c.rule), language, {value, limit});
}

} // namespace

std::vector<std::string> designDataLines(const DesignInput& d, int bars, TOznacz_Jezyk language) {
    const NationalFactors& f = d.data.factors;
    // An annex that is neither pl nor uk gets the EN wording.
    const Word annex = d.annex == NationalAnnex::pl   ? Word::annexPl
                       : d.annex == NationalAnnex::uk ? Word::annexUk
                                                      : Word::annexEn;
    std::vector<std::string> lines;
    // The last figure is fcd, worked out here as alphaCC·fck/gammaC: 0.85·30/1.5 gives 17.
    lines.push_back(sayWith(Word::designConcrete, language,
                            {std::string(d.concreteClass), exact(d.data.fck), exact(f.alphaCC),
                             exact(f.gammaC), std::string(say(annex, language)),
                             formatFixed(f.alphaCC * d.data.fck / f.gammaC, 2)}));
    // fyd is fyk/gammaS: 500/1.15 is shown as 434,78.
    lines.push_back(
        sayWith(Word::designSteel, language,
                {exact(d.data.fyk), exact(f.gammaS), formatFixed(d.data.fyk / f.gammaS, 2)}));
    std::string how(say(Word::designCoverGiven, language));
    // The worked-out wording appears only when no cover was typed; a typed cover keeps the "given"
    // text even if an exposure also filled d.required. readDesignTexts and withBar set required
    // only when exposure holds a value, which is what *d.exposure relies on.
    if (!d.cnomGiven && d.required)
        how = sayWith(Word::designCoverWorked, language,
                      {std::string(exposureName(*d.exposure)),
                       "S" + std::to_string(d.structuralClass), exact(d.required->cminB),
                       exact(d.required->cminDur), exact(d.required->cmin),
                       exact(d.required->deltaCdev)});
    // The last figure is the cover to the bar's centre: 30 + 8 + 16/2 = 46 mm.
    lines.push_back(
        sayWith(Word::designBars, language,
                {std::to_string(bars), exact(d.data.bar), exact(d.data.link), exact(d.data.cnom),
                 how, exact(d.data.cnom + d.data.link + d.data.bar / 2)}));
    return lines;
}

std::string detailingLine(const DetailingCheck& c, TOznacz_Jezyk language) {
    std::string line = checkText(c, language);
    if (c.rule == DetailingRule::linkSpacing) return line; // a statement, always met
    return line + ": " + std::string(say(c.pass ? Word::detailMet : Word::detailNotMet, language));
}

// Keeps the order of the checks and wraps checkText, so a warning carries the figures without the
// met or not met verdict. The result is empty when there is nothing to warn of.
std::vector<std::string> detailingWarnings(const std::vector<DetailingCheck>& checks,
                                           TOznacz_Jezyk language) {
    std::vector<std::string> warnings;
    for (const DetailingCheck& c : checks)
        if (!c.pass && c.rule != DetailingRule::minimumSteel &&
            c.rule != DetailingRule::maximumSteel)
            warnings.push_back(sayWith(Word::detailingWarning, language, {checkText(c, language)}));
    return warnings;
}

} // namespace varnela
