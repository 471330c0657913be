// The cross-section sketch: outline, diameter dimension, moment and axial-force symbols and
// the bars of one of the two layouts, drawn into a picture.
#pragma once

#include <QImage>

#include "section_types.h"
#include "sketch_geometry.h"

namespace varnela {

// Clears the picture and draws the sketch from the field texts; czerwony shows red bars
// (layout 2), niebieski blue bars (layout 1). Raises nothing: bad texts take defaults.
void Rysowanie_Przekroju(QImage& picture, const SketchTexts& texts, TKolorKola kolor_kropki);

} // namespace varnela
