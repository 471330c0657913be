// The window's captions in Polish and English: one constant table of text pairs.
#pragma once

#include <QString>

#include <array>

#include "section_types.h"

namespace varnela {

// Pair k holds the Polish text at entry 2k and the English one at 2k + 1; the text of
// pair k in language j is entry 2k + j.
inline constexpr int kCaptionPairs = 14;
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
};

// The text of a pair in a language.
QString napis(CaptionPair pair, TOznacz_Jezyk jezyk);

} // namespace varnela
