// The design-point marker: a green disc at the load (NEd, MEd) on the diagram's own scale.
#pragma once

#include <QImage>
#include <QString>

#include "diagram_scale.h"

namespace varnela {

// Draws the marker over the diagram already in the picture, from the same tables and step
// texts, with MEd (kNm) and NEd (kN) as typed. Raises EngineError for a bad step (as the
// diagram does) and then for a load text that is not a number, MEd before NEd. A load far
// outside the grid is drawn outside the picture, without error.
// With previous curves drawn behind, the scale is the one that fits both.
void Rysowanie_Kropki(QImage& picture, const SectionCurves& tables, const QString& skokNText,
                      const QString& skokMText, const QString& medText, const QString& nedText,
                      const SectionCurves* previous = nullptr);

} // namespace varnela
