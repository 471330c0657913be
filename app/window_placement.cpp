#include "window_placement.h"

#include <algorithm>

namespace varnela {

QRect placeBeside(const QRect& beside, QSize size, const QRect& available) {
    size = size.boundedTo(available.size());
    const bool roomRight = beside.right() + size.width() <= available.right();
    QRect frame(roomRight ? QPoint(beside.right() + 1, beside.top())
                          : QPoint(beside.left(), beside.bottom() + 1),
                size);
    // Onto the screen: left and top edges last, so they win when nothing else fits.
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    return frame;
}

} // namespace varnela
