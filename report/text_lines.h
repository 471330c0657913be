// A text set in lines of a given width, as the report draws it: broken where Qt's line
// breaking allows (spaces, after a hyphen), and anywhere within a word wider than the width,
// so that no text runs past its column, in a time that grows with the text's length alone.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QStringList>

namespace varnela::report {

// The lines of the text, each without the spaces it ends with.
QStringList textLines(const QString& text, const QFont& font, QPaintDevice* device, qreal width);

} // namespace varnela::report
