// The N-M interaction diagram: grid, axes, labels and the two curves, drawn into a picture.
#pragma once

#include <QImage>
#include <QString>

#include "diagram_scale.h"

namespace varnela {

// Clears the picture to white and draws the diagram of the two curves with the grid steps
// typed in the step fields (kN, kNm). Errors of computeDiagramScale propagate as EngineError
// and leave the picture white.
void Rysowanie_Wykresu(QImage& picture, const CurveTables& tables, const QString& skokNText,
                       const QString& skokMText);

} // namespace varnela
