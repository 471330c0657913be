// Where the check window opens: beside the main window, to its right, moving the main window
// towards the screen's left edge as far as that needs; below it only when the two cannot
// stand side by side at all; and always wholly on the screen. Rectangles in, rectangles out,
// so the rule is tested without a screen.
#pragma once

#include <QRect>
#include <QSize>

namespace varnela {

// The frames of both windows: the main window's, moved or as it was, and the check window's.
struct SideBySide {
    QRect main, check;
};

// The check window of frame size `size` (never narrower than `minimum`) beside the main
// window's frame `mainFrame`, within `available` (the screen's geometry without its panels):
// at the top of the main window and just right of it, the main window moved left as far as
// needed and the check window narrowed down to `minimum` where the screen is too narrow for
// both; where even that does not fit, at the main window's left and just below it, the main
// window left where it is. Then moved, and shrunk when larger than `available`, to lie wholly
// within it.
SideBySide placeBeside(const QRect& mainFrame, QSize size, QSize minimum, const QRect& available);

} // namespace varnela
