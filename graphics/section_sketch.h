// The cross-section sketch: outline, diameter dimension, moment and axial-force symbols and
// the bars of one of the two layouts, drawn into a picture.
#pragma once

#include <QImage>

#include "section_types.h"
#include "sketch_geometry.h"

namespace varnela {

// The layout a sketch state shows: czerwony layout 2, niebieski layout 1 (the states keep
// their names; the bars take the layout's colour, as on the diagram).
inline int sketchLayout(TKolorKola kolor_kropki) {
    return kolor_kropki == TKolorKola::czerwony ? 2 : 1;
}

// Clears the picture and draws the sketch from the field texts: the bars of the layout the
// state shows, in that layout's colour (layout 1 red, layout 2 blue). Raises nothing: bad
// texts take defaults.
void Rysowanie_Przekroju(QImage& picture, const SketchTexts& texts, TKolorKola kolor_kropki);

} // namespace varnela
