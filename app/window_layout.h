// Sizes of the main window, in pixels at 96 dots per inch.
#pragma once

#include <QColor>
#include <QSize>

namespace varnela::layout {

// The client area at start; the window's outer limits (minimum 900 x 550, maximum height
// 700) less a frame of 8 x 27 pixels give the client limits below.
inline constexpr QSize kClientStart{892, 523};
inline constexpr QSize kMinimumClient{892, 523};
inline constexpr int kMaximumClientHeight = 673;

inline const QColor kWhite{255, 255, 255};
inline const QColor kYellow{255, 255, 0};
inline const QColor kLime{0, 255, 0};
inline const QColor kMoneyGreen{192, 220, 192};

} // namespace varnela::layout
