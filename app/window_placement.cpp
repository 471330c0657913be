#include "window_placement.h"

#include <algorithm>

namespace varnela {

SideBySide placeBeside(const QRect& mainFrame, QSize size, QSize minimum, const QRect& available) {
    size = size.boundedTo(available.size());
    const int room = available.right() + 1 - available.left(); // the screen's width
    SideBySide placed{mainFrame, {}};
    QRect& check = placed.check;
    if (mainFrame.width() + std::min(minimum.width(), size.width()) <= room) {
        // Side by side: the main window moves left only as far as the check window needs,
        // and the check window takes what room is left up to its own width.
        const int width = std::min(size.width(), room - mainFrame.width());
        const int mainLeft =
            std::max(available.left(),
                     std::min(mainFrame.left(), available.right() + 1 - width - mainFrame.width()));
        placed.main.moveLeft(mainLeft);
        check =
            QRect(QPoint(placed.main.right() + 1, placed.main.top()), QSize(width, size.height()));
    } else {
        check = QRect(QPoint(mainFrame.left(), mainFrame.bottom() + 1), size);
    }
    // Onto the screen: left and top edges last, so they win when nothing else fits.
    check.moveRight(std::min(check.right(), available.right()));
    check.moveBottom(std::min(check.bottom(), available.bottom()));
    check.moveLeft(std::max(check.left(), available.left()));
    check.moveTop(std::max(check.top(), available.top()));
    return placed;
}

} // namespace varnela
