// The window's captions in Polish and English: one constant table of text pairs.
#pragma once

#include <QString>

#include <array>

#include "section_types.h"

namespace varnela {

// Pair k holds the Polish text at entry 2k and the English one at 2k + 1; the text of
// pair k in language j is entry 2k + j. Every text the window shows is here. The flags switch
// the first kSwitchedPairs pairs; the others (symbols with units, the flags' hints, the save
// dialog, the error prefix) keep the text they are created with, the Polish one.
inline constexpr int kCaptionPairs = 26;
inline constexpr int kSwitchedPairs = 14;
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
};

// The text of a pair in a language.
QString napis(CaptionPair pair, TOznacz_Jezyk jezyk);

} // namespace varnela
