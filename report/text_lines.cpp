#include "text_lines.h"

#include <QTextLayout>
#include <QTextOption>

#include <vector>

namespace varnela::report {
namespace {

struct Line {
    qsizetype start = 0, length = 0;
    qreal width = 0; // without the spaces it ends with
};

// The lines of text[from, to) wrapped by `mode`.
std::vector<Line> laidOut(const QString& text, qsizetype from, qsizetype to, const QFont& font,
                          QPaintDevice* device, qreal width, QTextOption::WrapMode mode) {
    QTextLayout layout(text.mid(from, to - from), font, device);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    std::vector<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back({from + line.textStart(), line.textLength(), line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

} // namespace

// Qt's own mode for this (WrapAtWordBoundaryOrAnywhere) looks for the end of a too wide word
// again for each of its lines, a time growing as the square of the word's length. Here the
// words are wrapped first, a line too wide is a word alone, and that word is broken anywhere;
// the text from its last piece to the next such word is wrapped at words again, so that it
// continues on the last piece's line as Qt's mode would have it.
QStringList textLines(const QString& typed, const QFont& font, QPaintDevice* device, qreal width) {
    QString text = typed; // a new line breaks the line, as in QPainter::drawText
    text.replace(QChar('\n'), QChar::LineSeparator);
    const std::vector<Line> words =
        laidOut(text, 0, text.size(), font, device, width, QTextOption::WordWrap);
    std::vector<Line> lines;
    qsizetype done = 0; // the text before it is in `lines`
    auto wrapUpTo = [&](qsizetype end) {
        if (done == end) return;
        for (const Line& l : laidOut(text, done, end, font, device, width, QTextOption::WordWrap))
            lines.push_back(l);
        done = end;
    };
    bool wide = false;
    for (const Line& word : words) {
        if (word.width <= width) continue;
        wide = true;
        wrapUpTo(word.start);
        const std::vector<Line> pieces = laidOut(text, word.start, word.start + word.length, font,
                                                 device, width, QTextOption::WrapAnywhere);
        lines.insert(lines.end(), pieces.begin(), pieces.end() - 1);
        done = pieces.back().start;
    }
    if (wide) wrapUpTo(text.size());
    QStringList result;
    for (const Line& l : wide ? lines : words) {
        QString line = text.mid(l.start, l.length);
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        result << line;
    }
    return result;
}

} // namespace varnela::report
