// One colour per bar layout, shared by every drawing that shows a layout: the diagram's
// curves, the section sketch's bars and the key points of the design check.
#pragma once

#include <QColor>

namespace varnela {

inline const QColor kLayout1Colour{255, 0, 0}; // layout 1: a bar at each end of the diameter
inline const QColor kLayout2Colour{0, 0, 255}; // layout 2: turned by half a bar spacing

// The colour of layout 1 or 2.
inline QColor layoutColour(int layout) {
    return layout == 2 ? kLayout2Colour : kLayout1Colour;
}

} // namespace varnela
