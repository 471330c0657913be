// Where the check window opens: beside the main window, to its right where the screen has
// room, otherwise below it, and always wholly on the screen. Rectangles in, rectangle out, so
// the rule is tested without a screen.
#pragma once

#include <QRect>
#include <QSize>

namespace varnela {

// The frame of a window of frame size `size` beside the frame `beside`, within `available`
// (the screen's geometry without its panels): at the top of `beside` and just right of it
// where it fits there, else at its left and just below it; then moved, and shrunk when larger
// than `available`, to lie wholly within it.
QRect placeBeside(const QRect& beside, QSize size, const QRect& available);

} // namespace varnela
