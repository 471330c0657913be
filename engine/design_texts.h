// The design data as typed (the check window's group, the project's "design", the tool's
// options), read by one rule into design data (design_data.h), and the model's texts they give.
//
// Units: fyk MPa; diameters, covers, Δcdev and dg mm.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design_data.h"
#include "engine_error.h"
#include "language.h"
#include "section_texts.h"

namespace varnela {

// The fields of the design data in the order of the project's keys.
enum class DesignField : std::size_t {
    concreteClass,   // "C30/37"
    annex,           // "en", "pl" or "uk": the partial factors and αcc
    gammaC,          // γc; empty: the annex's
    gammaS,          // γs; empty: the annex's
    alphaCC,         // αcc; empty: the annex's
    fyk,             // MPa
    bar,             // Ø, mm
    link,            // Ølink, mm
    cnom,            // mm, to the links; empty: worked out from the exposure
    exposure,        // "XC3"; empty: none
    structuralClass, // "S4"
    deltaCdev,       // Δcdev, mm
    aggregate,       // dg, mm
};
inline constexpr std::size_t kDesignFieldCount = 13;

struct DesignFieldDescription {
    DesignField field;
    std::string_view key;    // in the project's "design"
    std::string_view option; // the tool's option
    std::string_view start;  // the text of an untouched field
};
inline constexpr std::array<DesignFieldDescription, kDesignFieldCount> kDesignFields{{
    {DesignField::concreteClass, "class", "--class", ""},
    {DesignField::annex, "annex", "--annex", "en"},
    {DesignField::gammaC, "gamma_c", "--gamma-c", ""},
    {DesignField::gammaS, "gamma_s", "--gamma-s", ""},
    {DesignField::alphaCC, "alpha_cc", "--alpha-cc", ""},
    {DesignField::fyk, "fyk", "--fyk", "500"},
    {DesignField::bar, "bar", "--bar-mm", ""},
    {DesignField::link, "link", "--link-mm", ""},
    {DesignField::cnom, "cnom", "--cnom", ""},
    {DesignField::exposure, "exposure", "--exposure", ""},
    {DesignField::structuralClass, "structural_class", "--structural-class", "S4"},
    {DesignField::deltaCdev, "dcdev", "--dcdev", "10"},
    {DesignField::aggregate, "aggregate", "--aggregate", "16"},
}};

// The texts of the design data as typed (decimal comma or point).
struct DesignTexts {
    std::array<std::string, kDesignFieldCount> texts;

    static DesignTexts start() {
        DesignTexts t;
        for (const DesignFieldDescription& d : kDesignFields)
            t[d.field] = std::string(d.start);
        return t;
    }
    // Design data are given once a class, a bar, a link, a cover or an exposure is typed.
    bool given() const;
    std::string& operator[](DesignField f) { return texts[static_cast<std::size_t>(f)]; }
    const std::string& operator[](DesignField f) const {
        return texts[static_cast<std::size_t>(f)];
    }
    bool operator==(const DesignTexts&) const = default;
};

// Why a field does not read: the window words it in its language (check_words.h).
enum class DesignFault {
    missing,            // a class, a bar or a link must be given
    noCover,            // neither cnom nor an exposure
    notPositive,        // must be a number more than 0
    negative,           // must be a number of 0 or more
    alphaRange,         // αcc must be more than 0 and at most 1
    unknownClass,       // not a class of Table 3.1
    unknownAnnex,       // not en, pl or uk
    unknownExposure,    // not an exposure class of Table 4.1
    unknownStructural,  // not S1 to S6
    linkLargerThanBar,  // Ølink > Ø
    barsOutsideSection, // a = cnom + Ølink + Ø/2 reaches D/2
    outOfRange,         // a model number it gives is not a finite, normal number
};

// A field that does not read: what() is "design.KEY: reason" in English; the window words it
// in its language (designFaultText, design_text.h).
class DesignDatumError : public EngineError {
  public:
    DesignDatumError(DesignField field, DesignFault fault, std::vector<std::string> figures);
    DesignField field() const { return field_; }
    DesignFault fault() const { return fault_; }
    // Why, without the field ("must be S1 to S6, not 'S7'").
    std::string reason(TOznacz_Jezyk language) const;

  private:
    DesignField field_;
    DesignFault fault_;
    std::vector<std::string> figures_; // the text, or the figures the reason quotes
};

// The design data read, with how the cover was reached.
struct DesignInput {
    DesignTexts texts; // as typed
    std::string_view concreteClass;
    NationalAnnex annex = NationalAnnex::en;
    DesignData data;                  // cnom given or worked out
    std::optional<Exposure> exposure; // when one is given
    int structuralClass = 4;          // 1..6
    double deltaCdev = 10, aggregate = 16;
    std::optional<NominalCover> required; // cnom required by the exposure
    bool cnomGiven = false;
};

// Reads the texts; raises DesignDatumError for the first field that does not read.
DesignInput readDesignTexts(const DesignTexts& texts);

// The model's texts of the design data written into the section's (fck, gamma_C, fyd, A0,
// a; the rest, Es among them, as they are). Raises DesignDatumError (the cover's field) when
// the bars would lie outside a section of the texts' diameter, when it reads.
void applyDesign(const DesignInput& design, SectionTexts& section);

// The design data with another bar diameter: the cover worked out for it again when it comes
// from the exposure (the bond of 4.4.1.2(3) grows with the bar).
DesignInput withBar(const DesignInput& design, double bar);

// The inputs whose texts differ from those the design data give, by name ("fck, A0"),
// empty when they agree: the model is then not what the design data say.
std::string disagreeingInputs(const DesignInput& design, const SectionTexts& section);

} // namespace varnela
