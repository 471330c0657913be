// Reading the design data as typed (see design_texts.h).
#include "design_texts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "check_words.h"
#include "echoed_text.h"
#include "load_table.h"
#include "number_format.h"
#include "number_text.h"

namespace varnela {
namespace {

// The enumerator's value is the index, so kDesignFields must list its entries in the order of
// DesignField.
std::string_view keyOf(DesignField field) {
    return kDesignFields[static_cast<std::size_t>(field)].key;
}

// The offending text goes through echoedText and becomes the figure for the mark %1 in the fault's
// wording.
[[noreturn]] void refuse(DesignField field, DesignFault fault, const std::string& text) {
    throw DesignDatumError(field, fault, {echoedText(text)});
}

Word wordOf(DesignFault fault) {
    switch (fault) {
    case DesignFault::missing:
        return Word::designMissing;
    case DesignFault::noCover:
        return Word::designNoCover;
    case DesignFault::notPositive:
        return Word::designNotPositive;
    case DesignFault::negative:
        return Word::designNegative;
    case DesignFault::alphaRange:
        return Word::designAlphaRange;
    case DesignFault::unknownClass:
        return Word::designUnknownClass;
    case DesignFault::unknownAnnex:
        return Word::designUnknownAnnex;
    case DesignFault::unknownExposure:
        return Word::designUnknownExposure;
    case DesignFault::unknownStructural:
        return Word::designUnknownStructural;
    case DesignFault::linkLargerThanBar:
        return Word::designLinkLarger;
    case DesignFault::barsOutsideSection:
        return Word::designBarsOutside;
    case DesignFault::outOfRange:
        return Word::designOutOfRange;
    }
    throw std::logic_error("a design fault without its word");
}

// Puts figures[0] in place of %1, figures[1] in place of %2 and so on, each at the first place its
// mark is found. A figure whose mark the wording lacks is dropped silently, so a translation may
// leave one out.
std::string faultReason(DesignFault fault, const std::vector<std::string>& figures,
                        TOznacz_Jezyk language) {
    std::string text(say(wordOf(fault), language));
    for (std::size_t k = 0; k < figures.size(); ++k) {
        const std::string mark = "%" + std::to_string(k + 1);
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), figures[k]);
    }
    return text;
}

// Strips spaces and tabs only. A text of nothing else comes back empty, which the callers here
// take as "not filled in".
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A number of the field by the tables' rule (decimal comma or point), more than 0 or, with
// zeroAllowed, 0 or more.
// A number of the field by the tables' rule (decimal comma or point), more than 0 or, with
// zeroAllowed, 0 or more.
double number(const DesignTexts& texts, DesignField field, bool zeroAllowed = false) {
    const std::string& text = texts[field];
    const std::optional<long double> v = tryParseTableNumber(text);
    // The range is tested while the value is still a long double, since converting one beyond the
    // double range is undefined.
    const bool inRange =
        v && std::fabs(*v) <= static_cast<long double>(std::numeric_limits<double>::max());
    // NAN stands for both unreadable and too large a number. It fails either comparison below, so
    // these cases end in refuse along with the wrong signs.
    const double x = inRange ? static_cast<double>(*v) : NAN;
    if (zeroAllowed ? x >= 0 : x > 0) return x;
    refuse(field, zeroAllowed ? DesignFault::negative : DesignFault::notPositive, text);
}

// A model number the calculation can take: finite, and not so small that its reciprocal or its
// six-digit text leaves the range of numbers.
bool usable(double x) {
    // min() is the smallest normal double, about 2.2e-308, so zero and subnormal numbers are
    // turned down as well as infinities and NaN.
    return std::isfinite(x) && std::fabs(x) >= std::numeric_limits<double>::min();
}

// Each model number the data give must be usable; otherwise the datum of the most extreme
// magnitude among those that give it is out of range (γc = 1e-320 or αcc = 1e-320 for
// gamma_C = γc/αcc), so that the message names the key or option that was typed.
void checkModelNumbers(const DesignInput& in) {
    const DesignData& d = in.data;
    const ModelNumbers m = modelNumbers(d);
    struct Source {
        DesignField field;
        double value, usual; // the datum and a usual value of it, to tell which is extreme
    };
    struct Given {
        double number;
        const char* what;
        std::vector<Source> sources;
    };
    const Given given[] = {
        {m.gammaC,
         "gamma_C = gamma_c/alpha_cc",
         {{DesignField::gammaC, d.factors.gammaC, 1.5},
          {DesignField::alphaCC, d.factors.alphaCC, 1}}},
        {m.fyd,
         "fyd = fyk/gamma_s",
         {{DesignField::fyk, d.fyk, 500}, {DesignField::gammaS, d.factors.gammaS, 1.15}}},
        {m.a0, "A0 = pi d^2/4", {{DesignField::bar, d.bar, 16}}},
        {m.cover,
         "a = cnom + link + bar/2",
         {{DesignField::cnom, d.cnom, 30},
          {DesignField::link, d.link, 8},
          {DesignField::bar, d.bar, 16}}},
    };
    for (const Given& g : given) {
        // The reciprocal is tested too, because a finite number can still have an unusable one:
        // 1/1e308 is 1e-308, below the smallest normal double.
        if (usable(g.number) && usable(1 / g.number)) continue;
        auto extremeness = [](const Source& s) {
            // Distance from the usual value on a log scale, so too large and too small weigh
            // alike. A gamma_c of 1e-320 scores about 737 against 1.5, while an alpha_cc of 1
            // scores 0. A zero, which cnom may be, counts as 0; its logarithm would otherwise be
            // infinite and always take the blame.
            return s.value > 0 ? std::fabs(std::log(s.value / s.usual)) : 0.0;
        };
        const Source* worst = &g.sources.front();
        for (const Source& s : g.sources)
            if (extremeness(s) > extremeness(*worst)) worst = &s;
        const std::string& text = in.texts[worst->field];
        // The text is blank when the datum came from the annex or the cover was worked out from
        // the exposure; the message then shows the value itself.
        throw DesignDatumError(
            worst->field, DesignFault::outOfRange,
            {echoedText(trimmed(text).empty() ? formatShortest(worst->value) : text), g.what});
    }
}

// Called before number() so that a blank field is reported as missing and not as a number that is
// not positive.
void require(const DesignTexts& texts, DesignField field) {
    if (trimmed(texts[field]).empty()) refuse(field, DesignFault::missing, texts[field]);
}

// A partial factor typed over the annex's, or the annex's.
double factor(const DesignTexts& texts, DesignField field, double annexValue) {
    // A blank field means the annex's value. Anything else must pass number(), so a typed factor
    // of 0 is refused and does not fall back to the annex.
    if (trimmed(texts[field]).empty()) return annexValue;
    return number(texts, field);
}

} // namespace

// The base class is initialised before the members, so faultReason reads figures before the move
// empties it. The exception's own message is fixed in English with the field's key; field, fault
// and figures are kept so that reason() can word it again in another language.
DesignDatumError::DesignDatumError(DesignField field, DesignFault fault,
                                   std::vector<std::string> figures)
    : EngineError("design." + std::string(keyOf(field)) + ": " +
                  faultReason(fault, figures, TOznacz_Jezyk::en)),
      field_(field), fault_(fault), figures_(std::move(figures)) {}

std::string DesignDatumError::reason(TOznacz_Jezyk language) const {
    return faultReason(fault_, figures_, language);
}

// Only these five fields count. An annex, a factor or fyk filled in alone does not make the design
// data given.
bool DesignTexts::given() const {
    for (DesignField f : {DesignField::concreteClass, DesignField::bar, DesignField::link,
                          DesignField::cnom, DesignField::exposure})
        if (!trimmed((*this)[f]).empty()) return true;
    return false;
}

// Throws at the first fault, so the order of reading decides which one is reported. Later steps
// need earlier ones: the annex comes before the factors that fall back on it, and bar, link,
// structural class and deltaCdev before the nominal cover.
DesignInput readDesignTexts(const DesignTexts& texts) {
    DesignInput in;
    in.texts = texts;

    require(texts, DesignField::concreteClass);
    const std::optional<ConcreteClass> concrete =
        concreteClass(upper(trimmed(texts[DesignField::concreteClass])));
    if (!concrete)
        refuse(DesignField::concreteClass, DesignFault::unknownClass,
               texts[DesignField::concreteClass]);
    in.concreteClass = concrete->name;
    in.data.fck = concrete->fck;

    const std::string annex = upper(trimmed(texts[DesignField::annex]));
    if (annex == "EN" || annex.empty())
        in.annex = NationalAnnex::en;
    else if (annex == "PL")
        in.annex = NationalAnnex::pl;
    else if (annex == "UK")
        in.annex = NationalAnnex::uk;
    else
        refuse(DesignField::annex, DesignFault::unknownAnnex, texts[DesignField::annex]);
    const NationalFactors annexFactors = nationalFactors(in.annex);
    in.data.factors.gammaC = factor(texts, DesignField::gammaC, annexFactors.gammaC);
    in.data.factors.gammaS = factor(texts, DesignField::gammaS, annexFactors.gammaS);
    in.data.factors.alphaCC = factor(texts, DesignField::alphaCC, annexFactors.alphaCC);
    if (in.data.factors.alphaCC > 1) // 3.1.6(1): 0,8 to 1,0 recommended
        refuse(DesignField::alphaCC, DesignFault::alphaRange, texts[DesignField::alphaCC]);
    in.data.fyk = number(texts, DesignField::fyk);

    require(texts, DesignField::bar);
    in.data.bar = number(texts, DesignField::bar);
    require(texts, DesignField::link);
    in.data.link = number(texts, DesignField::link);
    // A link exactly as thick as the bar is accepted.
    if (in.data.link > in.data.bar)
        throw DesignDatumError(
            DesignField::link, DesignFault::linkLargerThanBar,
            {trimmed(texts[DesignField::link]), trimmed(texts[DesignField::bar])});

    const std::string structural = upper(trimmed(texts[DesignField::structuralClass]));
    // The length is tested first, so the two characters exist when they are read. "s4" is
    // upper-cased to "S4" and gives 4; a blank text is refused.
    if (structural.size() != 2 || structural[0] != 'S' || structural[1] < '1' ||
        structural[1] > '6')
        refuse(DesignField::structuralClass, DesignFault::unknownStructural,
               texts[DesignField::structuralClass]);
    in.structuralClass = structural[1] - '0';
    in.deltaCdev = number(texts, DesignField::deltaCdev, true);
    in.aggregate = number(texts, DesignField::aggregate);

    const std::string exposure = upper(trimmed(texts[DesignField::exposure]));
    // A blank exposure is no fault in itself; it becomes one below only when cnom is blank as
    // well.
    if (!exposure.empty()) {
        in.exposure = exposureOf(exposure);
        if (!in.exposure)
            refuse(DesignField::exposure, DesignFault::unknownExposure,
                   texts[DesignField::exposure]);
        // Worked out even when a cover was typed, so in.required is there to hold against it.
        in.required =
            nominalCover(*in.exposure, in.structuralClass, in.deltaCdev, in.data.bar, in.data.link);
    }
    // A typed cover wins over the one worked out from the exposure, and 0 is accepted.
    in.cnomGiven = !trimmed(texts[DesignField::cnom]).empty();
    if (in.cnomGiven)
        in.data.cnom = number(texts, DesignField::cnom, true);
    else if (in.required)
        in.data.cnom = in.required->cnom;
    else
        refuse(DesignField::cnom, DesignFault::noCover, texts[DesignField::cnom]);
    // Comes last because the model numbers combine the factors, fyk, bar, link and cnom, all of
    // which must be settled.
    checkModelNumbers(in);
    return in;
}

// The new texts go into a copy that replaces section only at the end, so a throw leaves the
// caller's texts as they were.
void applyDesign(const DesignInput& design, SectionTexts& section) {
    SectionTexts written = section;
    writeModelTexts(modelNumbers(design.data), written);
    const std::optional<long double> diameter = tryParseFloatText(section[Input::diameter]);
    const std::optional<long double> cover = tryParseFloatText(written[Input::cover]);
    // Bars centred exactly on the edge are refused too: a cover of 0.25 on a diameter of 0.5 gives
    // 0.5 >= 0.5. If the diameter cannot be read or is not positive the test is skipped and the
    // texts are still written.
    if (diameter && cover && std::isfinite(*diameter) && *diameter > 0 && *cover * 2 >= *diameter) {
        // Blames the field the cover came from: the typed cnom, or the exposure it was worked out
        // from.
        const DesignField field = design.cnomGiven ? DesignField::cnom : DesignField::exposure;
        throw DesignDatumError(
            field, DesignFault::barsOutsideSection,
            {written[Input::cover], formatShortest(static_cast<double>(*diameter / 2))});
    }
    section = written;
}

DesignInput withBar(const DesignInput& design, double bar) {
    DesignInput d = design;
    d.data.bar = bar;
    // The text is changed along with the number, because messages quote the texts.
    d.texts[DesignField::bar] = formatShortest(bar);
    if (d.exposure) {
        // The nominal cover depends on the bar, so it is worked out again. A typed cnom stays as
        // it is and only d.required changes.
        d.required = nominalCover(*d.exposure, d.structuralClass, d.deltaCdev, bar, d.data.link);
        if (!d.cnomGiven) d.data.cnom = d.required->cnom;
    }
    return d;
}

// Writes the design data's numbers into a copy of the section and names the inputs that differ,
// separated by commas. The result is empty when all five agree.
std::string disagreeingInputs(const DesignInput& design, const SectionTexts& section) {
    SectionTexts written = section;
    writeModelTexts(modelNumbers(design.data), written);
    std::string names;
    for (Input input : {Input::fck, Input::gammaC, Input::fyd, Input::a0, Input::cover}) {
        const std::optional<long double> typed = tryParseFloatText(section[input]);
        const std::optional<long double> given = tryParseFloatText(written[input]);
        // Texts that differ still agree when both read as the same number. If either cannot be
        // read, differing texts count as a disagreement.
        if (section[input] == written[input] || (typed && given && *typed == *given)) continue;
        if (!names.empty()) names += ", ";
        // fck and fyd take their names from the option without its first two characters; the other
        // three are spelled out here.
        names += input == Input::gammaC ? "gamma_C"
                 : input == Input::a0   ? "A0"
                 : input == Input::cover
                     ? "a"
                     : std::string(kInputs[static_cast<std::size_t>(input)].option.substr(2));
    }
    return names;
}

} // namespace varnela
