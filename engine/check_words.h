// The words of the design check in Polish and English: one table for the tool, the check
// window, the calculation report and the derivation, so that each says a thing one way.
// The table is checked when it is compiled: a word without exactly one entry of both texts does
// not build.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "design_check.h"
#include "language.h"
#include "member_data_text.h"

namespace varnela {

enum class Word : std::size_t {
    // The key points A to E (keyPointName).
    keySquash,
    keyMaxMoment,
    keyBalanced,
    keyPureBending,
    keyTension,
    // Verdicts of a case.
    verdictPasses,
    verdictFails,
    verdictFailsAxial,
    // Numbers and units in sentences.
    layout,      // "layout 1"
    plane,       // "plane y"
    caseWord,    // a table's head over the case names
    verdictHead, // a table's head over the verdicts
    point,       // a table's head over the key points' names
    top,         // an end moment at the top
    bottom,      // an end moment at the bottom
    MEdUsed,     // the moment a case is rated with
    braced,      // the column is braced
    unbraced,    // the column is not braced
    notApplied,  // the minimum eccentricity is not applied
    notANumber,  // a case's text that does not read
    // The calculation report.
    reportHeading,
    reportFile,
    reportDate,
    reportProgram,
    reportPage, // %1 of %2
    sectionHeading,
    diameterLabel,
    coverLabel,
    barsTimesA0,
    reinforcementRatio,
    minimumEccentricity,
    sectionModel,
    columnHeading,
    bracingLabel,
    columnMethod,
    columnMethodStiffness,
    noEffectiveLength,
    diagramHeading,
    legendCurves,
    legendDiscs,
    legendCrosses,
    keyPointsNote,
    casesHeading,
    casesNote,
    slendernessNote,
    governingCase, // "Governing case: "
    derivationHeading,
    verdictHeading,
    // The verdict, without its full stop: all cases pass, or some fail, by their count.
    sectionPasses,     // %1: the count of cases (2 or more)
    sectionFails,      // %1: failing (2 or more), %2: all
    sectionPassesOne,  // the only case passes
    sectionFailsOne,   // the only case fails
    sectionFailsOneOf, // %1: all (2 or more), one of them fails
    // Every case passes, but the fire resistance required is not met or not shown.
    sectionFailsInFire,    // %1: the count of cases (2 or more)
    sectionFailsInFireOne, // the only case passes
    // The warnings the verdict repeats, short.
    verdictConcreteStrength, // %1: fck
    verdictBelowMinimum,
    verdictAboveMaximum,
    verdictCurvatureFactor,
    // A case derived besides the governing one: %1 name, %2 its number, %3 eta, %4 layout,
    // %5 its verdict.
    derivedCase,
    // NEd outside a layout's axial range: %1 the layout, %2 NEd, %3 the capacity [kN].
    beyondSquashLoad,
    beyondPureTension,
    // The derivation of a rated case.
    slenderPlane,
    secondOrderIgnored,
    noSecondOrder,
    minimumEccentricityNotApplied,
    imperfectionTakenIn, // %1: the plane
    // The column data worked out.
    pinnedEnd,         // k of a pinned end
    flexibilityRaised, // %1: the k ("l0,y: k1"), %2: its value
    creepConditions,   // %1: RH, %2: t0, %3: the cement class
    // The model's warnings, with their figures (model_warnings.h).
    warningConcreteStrength, // %1: fck
    warningBelowMinimum,     // %1: As, %2: the minimum, %3: NEd,max, %4: fyd, %5: D
    warningAboveMaximum,     // %1: As, %2: the maximum, %3: D
    // A case's field that does not read: %1 the field.
    fieldEmpty,
    fieldNotANumber,
    fieldBeyondRange,
    fieldForbiddenCharacter,
    fieldTooLong, // %2: the most characters a text may have
    warningCurvatureFactor,
    // A column datum that does not read: %1 its field, %2 its text.
    memberLengthInvalid,
    memberCreepRatioInvalid,
    memberCurvatureFactorInvalid,
    memberFlexibilityInvalid,
    memberHumidityInvalid,
    memberAgeInvalid,
    memberCementInvalid,
    memberMethodInvalid,
    memberMechanism, // %1 its field alone
    // The report's diagram when the project's grid steps cannot draw it: %1 N, %2 M as typed.
    gridStepsReplaced,
    // The office's title block.
    titleJob,
    titleElement,
    titleDesignedBy,
    titleCheckedBy,
    titleRevision,
    titleDate,
    // The design data's fields as the check window labels them (designFieldWord).
    designClass,
    designAnnex,
    designGammaC,
    designGammaS,
    designAlphaCC,
    designFyk,
    designBar,
    designLink,
    designCnom,
    designExposure,
    designStructuralClass,
    designDeltaCdev,
    designAggregate,
    // Why a design field does not read, one word a DesignFault: %1 its text (linkLarger:
    // %1 the link, %2 the bar; barsOutside: %1 a, %2 D/2).
    designMissing,
    designNoCover,
    designNotPositive,
    designNegative,
    designAlphaRange,
    designUnknownClass,
    designUnknownAnnex,
    designUnknownExposure,
    designUnknownStructural,
    designLinkLarger,
    designBarsOutside,
    designOutOfRange, // %1 the text, %2 the model number it gives ("fyd = fyk/gamma_s")
    // The design data in the outputs (design_text.h).
    designHeading,
    designConcrete, // %1 class, %2 fck, %3 αcc, %4 γc, %5 annex, %6 fcd
    designSteel,    // %1 fyk, %2 γs, %3 fyd
    designBars,     // %1 count, %2 Ø, %3 Ølink, %4 cnom, %5 how, %6 a
    designCoverGiven,
    designCoverWorked, // %1 exposure, %2 S, %3 cmin,b, %4 cmin,dur, %5 cmin, %6 Δcdev
    annexEn,
    annexPl,
    annexUk,
    designDisagrees, // %1 the inputs
    // The detailing checks, one word a DetailingRule: %1 the figure, %2 the limit (link
    // spacing: %2 0,6 of it).
    detailingHeading,
    detailBarDiameter,
    detailBarCount,
    detailMinimumSteel,
    detailMaximumSteel,
    detailBarSpacing,
    detailLinkDiameter,
    detailLinkSpacing,
    detailDurabilityCover,
    detailBarCover,
    detailMet,
    detailNotMet,
    detailingWarning, // %1 the check's line
    // Fire resistance by EN 1992-1-2, 5.3.2, method A (fire_text.h).
    fireHeading,
    fireDemand, // %1 R class, %2 l0,fi, %3 μfi, %4 where μfi comes from
    fireMuStandard,
    fireMuGiven,
    fireMuAuto, // %1 ηfi, %2 η
    fireOmega,  // %1 ω, %2 αcc
    fireRetaFi,
    fireRa, // %1 Ra, %2 a
    fireRl, // %1 Rl, %2 l0,fi
    fireRb, // %1 Rb, %2 b'
    fireRn, // %1 Rn, %2 bars
    fireR,  // %1 R, %2 required
    fireLengthRaised,
    fireWidthCapped,
    fireNotApplies, // %1 the reason, one of the words after it (FireLimit)
    fireUnbraced,
    fireNoCompression,
    fireColdFailure,   // %1 μfi
    fireLengthAbove3m, // %1 l0,fi
    fireEccentricity,  // %1 e, %2 emax
    fireSteelAboveMaximum,
    fireAxisBelow25,      // %1 a
    fireAxisAbove80,      // %1 a
    fireDiameterBelow200, // %1 b'
    // The calculation report with design data.
    barsLabel,        // the bars by count and diameter
    linkLabel,        // Ølink
    coverToBars,      // cnom + Ølink + Ø/2
    sketchLinks,      // %1 Ølink
    sketchCaption,    // under the sketch
    verdictDetailing, // %1 the clauses of the checks not met
    // The calculation report's fire resistance (EN 1992-1-2, 5.3.2, method A).
    fireReportHeading,
    fireReportDemand, // %1 R class, %2 l0,fi, %3 μfi, %4 where μfi comes from
    fireReportMuStandard,
    fireReportMuAuto,      // %1 ηfi, %2 η
    fireReportR,           // %1 R, %2 required, %3 met or not met
    verdictFireNotMet,     // %1 R class
    verdictFireNotApplies, // %1 R class
    // Why a fire field does not read, one word a FireFault: %1 its text.
    fireNotAClass,
    fireNotAFraction,
    fireNotALength,
    fireNoLength,
    fireEtaWithoutAuto,
    count
};

// The word in a language.
std::string_view say(Word word, TOznacz_Jezyk language);

// A word's text with its %1, %2 … replaced by the arguments in turn.
std::string sayWith(Word word, TOznacz_Jezyk language, std::initializer_list<std::string> args);

// A rated case's verdict: passes, fails, or fails with NEd outside the axial capacity.
std::string_view verdictWord(const LoadRating& rating, TOznacz_Jezyk language);

// A column datum of a project that does not read, named by its field ("φef", "k1 (l0,y)") as
// the check window labels it, in the language.
std::string memberDatumErrorText(const std::string& key, MemberDatum datum, const std::string& text,
                                 TOznacz_Jezyk language);

// The name of a key point by its index 0..4 (A to E).
std::string_view keyPointName(int index, TOznacz_Jezyk language);

} // namespace varnela
