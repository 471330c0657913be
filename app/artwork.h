// The program's own pictures, drawn in code: the window icon, the two flags and the logo.
#pragma once

#include <QIcon>
#include <QImage>

namespace varnela {

// 32 x 32: a black upright rectangular frame on a yellow ground.
QIcon windowIcon();
QImage iconImage();

// The flag of Poland (white over red), drawn at 150 x 88 and stretched to width x height.
QImage polishFlag(int width, int height);

// The flag of the United Kingdom, drawn at 164 x 82 and stretched to width x height.
QImage unitedKingdomFlag(int width, int height);

// The Orvik logo, 110 x 50.
QImage orvikLogo();

} // namespace varnela
