// The window's captions in Polish and English: one constant table of text pairs.
#pragma once

#include <QString>

#include <array>

#include "language.h"

namespace varnela {

// Pair k holds the Polish text at entry 2k and the English one at 2k + 1; the text of
// pair k in language j is entry 2k + j. Every text the window shows is here. The flags switch
// the first kSwitchedPairs pairs; the others up to kFirstCheckPair (symbols with units, the
// flags' hints, the save dialog, the error prefix) keep the text they are created with, the
// Polish one. The pairs from kFirstCheckPair on (the check button, the check window and its
// dialogs) follow the flags too.
inline constexpr int kCaptionPairs = 206;
inline constexpr int kSwitchedPairs = 14;
inline constexpr int kFirstCheckPair = 26;
extern const std::array<const char*, 2 * kCaptionPairs> tab_napisow;

// Indices of the pairs.
enum CaptionPair : int {
    kWindowCaption = 0,
    kCalculateButton = 1,
    kDesignPointButton = 2,
    kSaveButton = 3,
    kPrintButton = 4,
    kExitButton = 5,
    kGridNLabel = 6,
    kGridMLabel = 7,
    kDiameterLabel = 8,
    kCoverLabel = 9,
    kBarCountLabel = 10,
    kVersionLabel = 11,
    kAboutText = 12,
    kLogoHint = 13,
    kGammaCLabel = 14,
    kFckLabel = 15,
    kFydLabel = 16,
    kEsLabel = 17,
    kA0Label = 18,
    kNEdLabel = 19,
    kMEdLabel = 20,
    kPolishFlagHint = 21,
    kEnglishFlagHint = 22,
    kSaveDialogTitle = 23,
    kSaveDialogFilters = 24, // the text-file filter and "all files", separated by ";;"
    kErrorPrefix = 25,
    // The design check (switched by the flags).
    kCheckButton = 26,
    kCheckWindowTitle = 27,
    kFileMenu = 28,
    kOpenProjectAction = 29,
    kSaveProjectAction = 30,
    kImportLoadsAction = 31,
    kExportLoadsAction = 32,
    kExportResultsAction = 33,
    kCloseAction = 34,
    kMinEccentricityOption = 35,
    kShowOnDiagramOption = 36,
    kAddCaseButton = 37,
    kDeleteCasesButton = 38,
    kCaseNameColumn = 39,
    kNEdColumn = 40,
    kMEdColumn = 41,
    kMEdUsedColumn = 42,
    kEtaRay1Column = 43,
    kEtaN1Column = 44,
    kMRd1Column = 45,
    kEtaRay2Column = 46,
    kEtaN2Column = 47,
    kMRd2Column = 48,
    kVerdictColumn = 49,
    kPassVerdict = 50,       // unused: the engine's verdictWord
    kFailVerdict = 51,       // unused: the engine's verdictWord
    kGoverningMark = 52,     // appended to the governing case's verdict
    kNotANumberVerdict = 53, // unused: the engine's Word::notANumber
    kNothingToCheck = 54,
    kResultsCurrent = 55, // %1: diameter, %2: bar count, %3: A0, as calculated
    kResultsOutOfDate = 56,
    kCannotCheck = 57, // %1: the engine's message
    kSummaryText = 58, // %1: case name, %2: eta, %3: layout; %4: pass or fail
    kSummaryAllPass = 59,
    kSummarySomeFail = 60,
    kKeyPointsTitle = 61,
    kKeyPointColumn = 62,
    kKeyPointM1Column = 63,
    kKeyPointN1Column = 64,
    kKeyPointM2Column = 65,
    kKeyPointN2Column = 66,
    kKeySquash = 67, // 67 to 71 unused: the engine's keyPointName
    kKeyMaxMoment = 68,
    kKeyBalanced = 69,
    kKeyPureBending = 70,
    kKeyTension = 71,
    kProjectFilters = 72,   // project files and "all files", separated by ";;"
    kLoadFileFilters = 73,  // load tables and "all files"
    kCsvFilters = 74,       // CSV files and "all files"
    kPasteError = 75,       // %1: line, %2: the reader's message
    kFileLineError = 76,    // %1: file, %2: line, %3: the reader's message
    kFileError = 77,        // %1: file, %2: message
    kBarsNotOfSpinner = 78, // a project's bar count the spinner cannot show
    kNothingToExport = 79,
    // The diagram's reading aids and its out-of-date notice.
    kViewMenu = 80,
    kAutoGridOption = 81,
    kSkipOverlappingLabelsOption = 82,
    kComparePreviousOption = 83,
    kCurvesOutOfDate = 84,
    // Save M-N while the curves belong to another section, or before any calculation.
    kSaveOldCurvesQuestion = 85, // %1: diameter, %2: bar count, %3: A0, as calculated
    kSaveOldCurvesButton = 86,
    kCancelButton = 87,
    kNothingToSaveYet = 88,
    // The fields' hints: meaning and unit.
    kDiameterHint = 89,
    kCoverHint = 90,
    kGammaCHint = 91,
    kFckHint = 92,
    kFydHint = 93,
    kEsHint = 94,
    kA0Hint = 95,
    kBarCountHint = 96,
    kGridNHint = 97,
    kGridMHint = 98,
    kNEdHint = 99,
    kMEdHint = 100,
    // The diagram's hint under the pointer: %1 M, %2 N.
    kPointerReadout = 101,
    kDiagramHint = 102, // before any calculation: what the diagram will show
    kCheckButtonHint = 103,
    // Calculate refusing a cover outside the section; %1: D/2 in m, decimal comma.
    kCoverOutsideSection = 104,
    // Printing errors. Like the engine's messages they read the same in both languages.
    kPrinterWithoutResolution = 105,
    kPrintJobNotStarted = 106,  // %1: the printer or the output file
    kPrintJobFailed = 107,      // %1: the printer or the output file
    kPrintBitmapTooLarge = 108, // %1 x %2: the client area in pixels
    // Once said of a pasted or imported case with end moments; unused since the window takes
    // them (kept so that the pairs after it keep their numbers).
    kEndMomentsNotInWindow = 109,
    // Before unsaved changes of the project would be lost: the question and its answers
    // (Cancel is kCancelButton).
    kSaveChangesQuestion = 110, // %1: the project's file name, without its folder
    kSaveChangesUntitledQuestion = 111,
    kSaveChangesButton = 112,
    kDiscardChangesButton = 113,
    // The model's warnings above the cases: the engine's sentences, joined.
    kModelWarningsLine = 114, // %1: the warnings, joined by ". "
    // The cases the summary could not rate: %1 their count, %2 the list; Polish has three
    // forms (1 przypadek, 2-4 przypadki, 5 przypadków), English two.
    kUnratedOneCase = 115,
    kUnratedFewCases = 116,
    kUnratedManyCases = 117,
    kUnratedCase = 118,         // %1: name, %2: line, %3: why
    kUnratedNamelessCase = 119, // %1: line, %2: why
    // The calculation report: the File menu's action, the dialog's filters, and the name it
    // gives a project never saved.
    kExportReportAction = 120,
    kPdfFilters = 121,
    kUntitledProject = 122,
    // The column as a member (EN 1992-1-1 5.8): the group, its fields and their hints.
    kColumnGroup = 123,
    kL0yLabel = 124,
    kL0zLabel = 125,
    kPhiEfLabel = 126,
    kBracedOption = 127,
    kCurvatureFactorLabel = 128,
    kL0yHint = 129,
    kL0zHint = 130,
    kPhiEfHint = 131,
    kBracedHint = 132,
    kCurvatureFactorHint = 133,
    kTitleLabel = 134, // the project's title
    kEndMomentsToggle = 135,
    // The end moments' and the member's columns of the cases table.
    kMyTopColumn = 136,
    kMyBottomColumn = 137,
    kMzTopColumn = 138,
    kMzBottomColumn = 139,
    kLambdaYColumn = 140,
    kLambdaZColumn = 141,
    kM2yColumn = 142,
    kDerivationTitle = 143,
    kMemberDataError = 144, // %1: the reader's message
    // "Choose bars…": the design search for the project's cases.
    kChooseBarsButton = 145,
    kChooseBarsTitle = 146,
    kChooseBarsColumns = 147, // the table's heads, separated by ';'
    kChooseBarsChoice = 148,  // %1: the arrangement, %2: eta, %3: the governing case
    kChooseBarsNone = 149,
    kChooseBarsBest = 150, // %1: the arrangement, %2: eta, %3: the governing case
    kChooseBarsAboveMaximum = 151,
    kChooseBarsBelowMinimum = 152,
    kChooseBarsUse = 153,
    kChooseBarsUnreadCase = 154, // %1: the line of a case that does not read
    // The summary when every rated case passes but a case could not be rated.
    kSummaryRatedPass = 155,
    // Export report and Choose bars while the curves are not those of the section typed.
    kCalculateFirstQuestion = 156,
    kM2zColumn = 157,
    // The second-order method and the column data worked out (EN 1992-1-1 5.8.3.2, 5.8.4).
    kMethodLabel = 158,
    kMethodCurvature = 159,
    kMethodStiffness = 160,
    kMethodHint = 161,
    kWorkOutL0Button = 162,
    kWorkOutPhiEfButton = 163,
    kEffectiveLengthTitle = 164,
    kPlaneFromRestraints = 165, // %1: y or z
    kFlexibilityHint = 166,
    kCreepRatioTitle = 167,
    kCreepByAnnexB = 168,
    kCreepGiven = 169,
    kCementLabel = 170,
    kAgeLabel = 171,
    kMqpRatioHint = 172,
    kAnnexBNeedsSection = 173,
    kWorkedOutHint = 174,   // %1: the field's own hint
    kDeriveAllOption = 175, // the report derives every case
    kTitleBlockButton = 176,
    kTitleBlockDialogTitle = 177,
    // The design data (EN 1992-1-1 in code terms) and the detailing checks.
    kDesignApplyButton = 178,
    kDesignApplyHint = 179,
    kDesignDataError = 180,  // %1: the field and why ("Ø [mm]: ...")
    kCnomFromExposure = 181, // cnom's placeholder when it is not worked out yet
    kDetailingPlaceholder = 182,
    // The fields' hints, in the order of DesignField.
    kDesignClassHint = 183,
    kDesignAnnexHint = 184,
    kDesignGammaCHint = 185,
    kDesignGammaSHint = 186,
    kDesignAlphaCCHint = 187,
    kDesignFykHint = 188,
    kDesignBarHint = 189,
    kDesignLinkHint = 190,
    kDesignCnomHint = 191,
    kDesignExposureHint = 192,
    kDesignStructuralHint = 193,
    kDesignDeltaCdevHint = 194,
    kDesignAggregateHint = 195,
    // Choose bars with design data: the table's heads, and the lighter arrangements that a
    // detailing check turned down.
    kChooseBarsDesignColumns = 196, // separated by ';'
    kChooseBarsPassedOver = 197,
    kChooseBarsPassedOverLine = 198, // %1 bars, %2 Ø, %3 As, %4 the check's line
    kChooseBarsDesignNote = 199,
    // The fire check (EN 1992-1-2, 5.3.2, method A): the required class's label, the hints of
    // the fields, and a field that does not read (its reason is the engine's, fire_texts.h).
    kFireRequiredLabel = 200,
    kFireRequiredHint = 201,
    kFireL0Hint = 202,
    kFireMuHint = 203,
    kFireEtaHint = 204,
    kFireDataError = 205, // %1: the field and why ("μfi: ...")
};

// The text of a pair in a language.
QString napis(CaptionPair pair, TOznacz_Jezyk jezyk);

} // namespace varnela
