// Design data in code terms (see design_data.h).
#include "design_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "checked_math.h"
#include "engine_error.h"

namespace varnela {
namespace {

// EN 1992-1-1 Table 3.1.
constexpr std::array<ConcreteClass, 14> kClasses{{{"C12/15", 12},
                                                  {"C16/20", 16},
                                                  {"C20/25", 20},
                                                  {"C25/30", 25},
                                                  {"C30/37", 30},
                                                  {"C35/45", 35},
                                                  {"C40/50", 40},
                                                  {"C45/55", 45},
                                                  {"C50/60", 50},
                                                  {"C55/67", 55},
                                                  {"C60/75", 60},
                                                  {"C70/85", 70},
                                                  {"C80/95", 80},
                                                  {"C90/105", 90}}};

// Must stay in the order of the Exposure enumerators: exposureOf casts an index of this array to
// the enum, and exposureName indexes it by the enum's value.
constexpr std::array<std::string_view, 11> kExposureNames{"X0",  "XC1", "XC2", "XC3", "XC4", "XD1",
                                                          "XD2", "XD3", "XS1", "XS2", "XS3"};

// Table 4.4N, mm: rows S1..S6, columns X0, XC1, XC2/XC3, XC4, XD1/XS1, XD2/XS2, XD3/XS3.
constexpr double kDurabilityCover[6][7] = {
    {10, 10, 10, 15, 20, 25, 30}, {10, 10, 15, 20, 25, 30, 35}, {10, 10, 20, 25, 30, 35, 40},
    {10, 15, 25, 30, 35, 40, 45}, {15, 20, 30, 35, 40, 45, 50}, {20, 25, 35, 40, 45, 50, 55}};

// Classes that share a column of kDurabilityCover fall through to one index, so the eleven
// exposures map to columns 0 to 6.
int durabilityColumn(Exposure e) {
    switch (e) {
    case Exposure::X0:
        return 0;
    case Exposure::XC1:
        return 1;
    case Exposure::XC2:
    case Exposure::XC3:
        return 2;
    case Exposure::XC4:
        return 3;
    case Exposure::XD1:
    case Exposure::XS1:
        return 4;
    case Exposure::XD2:
    case Exposure::XS2:
        return 5;
    case Exposure::XD3:
    case Exposure::XS3:
        return 6;
    }
    return 0;
}

// Six significant digits with the decimal comma, no trailing zeros ("3,14159", "434,783").
std::string sixDigits(double value) {
    char buffer[64];
    // std::to_chars ignores the locale and writes a point, so the replacement below finds it.
    // General format turns to an exponent for large or very small values: 1234567 becomes
    // "1,23457e+06".
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    std::string text(buffer, r.ptr);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace

// The name must match exactly, including case and the slash; "c30/37" gives none.
std::optional<ConcreteClass> concreteClass(std::string_view name) {
    for (const ConcreteClass& c : kClasses)
        if (c.name == name) return c;
    return std::nullopt;
}

NationalFactors nationalFactors(NationalAnnex annex) {
    switch (annex) {
    case NationalAnnex::pl:
        return {1.4, 1.15, 1.0};
    case NationalAnnex::uk:
        return {1.5, 1.15, 0.85};
    // The recommended values share the final return, which also serves a value outside the
    // enumerators.
    case NationalAnnex::en:
        break;
    }
    return {1.5, 1.15, 1.0};
}

std::optional<Exposure> exposureOf(std::string_view name) {
    for (std::size_t k = 0; k < kExposureNames.size(); ++k)
        if (kExposureNames[k] == name) return static_cast<Exposure>(k);
    return std::nullopt;
}

std::string_view exposureName(Exposure exposure) {
    return kExposureNames[static_cast<std::size_t>(exposure)];
}

double minimumDurabilityCover(Exposure exposure, int structuralClass) {
    if (structuralClass < 1 || structuralClass > 6)
        throw EngineError("the structural class must be S1 to S6");
    // Structural classes count from 1 and rows from 0, hence the range check first. S4 with XC3
    // reads row 3, column 2: 25 mm.
    return kDurabilityCover[structuralClass - 1][durabilityColumn(exposure)];
}

// For XC3, S4, a 20 mm bar, an 8 mm link and a deviation of 10 mm: cminB = max(8, 12) = 12,
// cminDur = 25, so cmin = 25 and cnom = 35 mm.
NominalCover nominalCover(Exposure exposure, int structuralClass, double deltaCdev, double bar,
                          double link) {
    NominalCover c;
    // 4.4.1.2(3): the links' own bond cover, and the bar's over them, whose cover is cnom + Ølink.
    c.cminB = std::max(link, bar - link);
    c.cminDur = minimumDurabilityCover(exposure, structuralClass);
    c.cmin = std::max({c.cminB, c.cminDur, 10.0}); // (4.2)
    c.deltaCdev = deltaCdev;
    c.cnom = c.cmin + deltaCdev; // (4.1)
    return c;
}

ModelNumbers modelNumbers(const DesignData& d) {
    ModelNumbers m;
    m.fck = d.fck;
    // Dividing by alphaCC moves it into the one concrete factor the model reads: 1.5 / 0.85 =
    // 1.76471.
    m.gammaC = d.factors.gammaC / d.factors.alphaCC;
    m.fyd = d.fyk / d.factors.gammaS;
    m.a0 = static_cast<double>(kPi * d.bar * d.bar / 4.0L / 100.0L); // mm² to cm²
    // The cover runs from the surface to the bar centre, so link and half a bar are added before
    // mm become m: 35 + 8 + 20/2 = 53 mm gives 0.053.
    m.cover = (d.cnom + d.link + d.bar / 2.0) / 1000.0;
    return m;
}

// Overwrites five fields and leaves the rest of texts alone. The design search reads fyd and the
// cover back from these texts, so it works with the rounded values, not with the doubles in n.
void writeModelTexts(const ModelNumbers& n, SectionTexts& texts) {
    texts[Input::fck] = sixDigits(n.fck);
    texts[Input::gammaC] = sixDigits(n.gammaC);
    texts[Input::fyd] = sixDigits(n.fyd);
    texts[Input::a0] = sixDigits(n.a0);
    texts[Input::cover] = sixDigits(n.cover);
}

} // namespace varnela
