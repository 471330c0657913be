// Design data in the engineer's terms (EN 1992-1-1): the concrete class, the steel grade, the
// partial factors and αcc of a national choice, the bars and links by diameter and the nominal
// cover, given or worked out from the exposure (4.4.1). They give the model's numbers as the
// texts of the main window's fields, which stay what the calculation reads.
//
// Units: fck, fyk MPa; diameters and covers mm; A0 cm²; the cover a m.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "section_texts.h"

namespace varnela {

// A concrete class of Table 3.1, "C30/37", with its fck.
struct ConcreteClass {
    std::string_view name;
    double fck; // MPa
};
// C12/15 to C90/105; none for a name not in the table.
std::optional<ConcreteClass> concreteClass(std::string_view name);

// The partial factors of concrete and steel and αcc (3.1.6(1)) of a national choice.
struct NationalFactors {
    double gammaC = 1.5, gammaS = 1.15, alphaCC = 1.0;
};
enum class NationalAnnex { en, pl, uk };
// "EN recommended" (1,5; 1,15; 1,0), "PL" (1,4; 1,15; 1,0), "UK" (1,5; 1,15; 0,85).
NationalFactors nationalFactors(NationalAnnex annex);

// The exposure classes of Table 4.1 that Table 4.4N tells apart, and the structural class.
enum class Exposure { X0, XC1, XC2, XC3, XC4, XD1, XD2, XD3, XS1, XS2, XS3 };
std::optional<Exposure> exposureOf(std::string_view name); // "XC3"
std::string_view exposureName(Exposure exposure);

// cmin,dur of Table 4.4N, mm, for structural class S1..S6.
double minimumDurabilityCover(Exposure exposure, int structuralClass);

// How the nominal cover to the links was reached (4.4.1.2, 4.4.1.3).
struct NominalCover {
    double cminB = 0;   // mm, bond: the link's Ølink, and Ø − Ølink for the bar over it
    double cminDur = 0; // mm, Table 4.4N
    double cmin = 0;    // mm, max(cmin,b; cmin,dur; 10 mm)
    double deltaCdev = 0;
    double cnom = 0; // mm, cmin + Δcdev
};
// cnom to the links for bars of Ø with links of Ølink, mm.
NominalCover nominalCover(Exposure exposure, int structuralClass, double deltaCdev, double bar,
                          double link);

// The design data of a section as the engineer gives them, numbers read already.
struct DesignData {
    double fck = 0;   // MPa, of the class
    double fyk = 500; // MPa
    NationalFactors factors;
    double bar = 0;  // Ø, mm
    double link = 0; // Ølink, mm
    double cnom = 0; // mm, to the links
};

// The model's numbers of the design data: gamma_C = γc/αcc (so that 0,9·fck/gamma_C is
// 0,9·αcc·fck/γc, the block of 3.1.7(3)), fyd = fyk/γs, A0 = π·Ø²/4 and
// a = cnom + Ølink + Ø/2, as exact doubles.
struct ModelNumbers {
    double gammaC = 0, fck = 0, fyd = 0;
    double a0 = 0;    // cm²
    double cover = 0; // m, surface to the bar centres
};
ModelNumbers modelNumbers(const DesignData& data);

// The texts for the main window's fields, in six significant digits ("3,14159", "1,76471"):
// short, and what the calculation then reads, so that a rating of the data and of the texts
// written are one. Only the five texts the data give are set: Es stays the model's own.
void writeModelTexts(const ModelNumbers& numbers, SectionTexts& texts);

} // namespace varnela
