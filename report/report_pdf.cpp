#include "report_pdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "check_markers.h"
#include "diagram.h"
#include "engine_error.h"
#include "picture.h"

namespace varnela::report {
namespace {

// Device units: ten to the point, so that text is placed far finer than it shows.
constexpr int kResolution = 720;
constexpr qreal pt(qreal points) {
    return points * kResolution / 72.0;
}

// The diagram is drawn at the window's size, in the window's pixels, and scaled onto the page.
constexpr QSize kDiagramPixels(kDiagramWidth, kDiagramHeight);
constexpr qreal kDiagramWidthShare = 0.8; // of the text width

constexpr const char* kFamily = "DejaVu Sans";
const QColor kMuted(90, 90, 90);
const QColor kWarningColour(160, 60, 0);
const QColor kMarkedRow(255, 244, 200);

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QFont reportFont(qreal points, bool bold = false) {
    QFont font(kFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Letters one by one, no ligatures: Qt shapes spaced text without them, so that a search
    // of the PDF for "effects" finds it (a spacing far below what the page can show).
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return font;
}

// The diagram's labels: the window's 8 points at 96 dots per inch, as pixels of the drawing.
QFont diagramFont() {
    QFont font(kFamily);
    font.setPixelSize(11);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void requireFont() {
    const QFontInfo found(reportFont(9));
    if (found.family() != kFamily)
        throw EngineError("The report needs the font DejaVu Sans (package fonts-dejavu-core), "
                          "which is not installed");
}

// Lays the content out from the top of page 1 down. Without a painter it only measures,
// counting the pages; with one it draws, numbering the pages of the count given.
class Layout {
  public:
    Layout(QPdfWriter& writer, QPainter* painter, const ReportContent& content, int pages)
        : writer_(writer), painter_(painter), content_(content), pages_(pages),
          width_(writer.width()), bottom_(writer.height() - pt(24)) {}

    int run() {
        title();
        for (const ReportPart& part : content_.parts)
            this->part(part);
        footer();
        return page_;
    }

  private:
    QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, &writer_); }

    // Height of a text wrapped to width w.
    // Wrapped at words, or anywhere when a word alone is wider than the width (a name or a
    // title without spaces), so that no text runs past the margin.
    int wrapFlags(const QFont& font, const QString& s, qreal w) const {
        for (const QString& word : s.split(' ', Qt::SkipEmptyParts))
            if (metrics(font).horizontalAdvance(word) > w) return Qt::TextWrapAnywhere;
        return Qt::TextWordWrap;
    }
    qreal wrappedHeight(const QFont& font, const QString& s, qreal w) const {
        return metrics(font).boundingRect(QRectF(0, 0, w, 1e9), wrapFlags(font, s, w), s).height();
    }

    void newPage() {
        footer();
        if (painter_) writer_.newPage();
        ++page_;
        y_ = 0;
    }
    // Room for h more, on this page or the next.
    void ensure(qreal h) {
        if (y_ + h > bottom_ && y_ > 0) newPage();
    }

    void footer() {
        if (!painter_) return;
        const QFont font = reportFont(7.5);
        painter_->setFont(font);
        painter_->setPen(kMuted);
        const qreal top = writer_.height() - metrics(font).height();
        const QRectF line(0, top, width_, metrics(font).height());
        // The title shortened with "…" where it would reach the page number.
        const QString number = text(content_.pageNumber).arg(page_).arg(pages_);
        const qreal room = width_ - metrics(font).horizontalAdvance(number) - pt(12);
        painter_->drawText(
            line, Qt::AlignLeft,
            metrics(font).elidedText(text(programName() + " – " + content_.documentTitle),
                                     Qt::ElideRight, static_cast<int>(room)));
        painter_->drawText(line, Qt::AlignRight, number);
        painter_->setPen(Qt::black);
    }

    // A wrapped text at x of width w from the cursor, moving it down.
    void wrapped(const QFont& font, const QString& s, qreal x, qreal w,
                 const QColor& colour = Qt::black) {
        const qreal h = wrappedHeight(font, s, w);
        ensure(h);
        if (painter_) {
            painter_->setFont(font);
            painter_->setPen(colour);
            painter_->drawText(QRectF(x, y_, w, h), wrapFlags(font, s, w), s);
            painter_->setPen(Qt::black);
        }
        y_ += h;
    }

    void title() {
        wrapped(reportFont(15, true), text(content_.heading), 0, width_);
        y_ += pt(4);
        if (!content_.title.empty()) {
            wrapped(reportFont(12.5, true), text(content_.title), 0, width_);
            y_ += pt(4);
        }
        fields(content_.titleBlock, reportFont(9));
        y_ += pt(4);
        rule();
    }

    void rule() {
        if (painter_) {
            painter_->setPen(QPen(kMuted, pt(0.5)));
            painter_->drawLine(QPointF(0, y_), QPointF(width_, y_));
            painter_->setPen(Qt::black);
        }
        y_ += pt(6);
    }

    // Rows of a muted left column (labels, clauses) as wide as its widest text, and wrapped
    // text beside it.
    void besideLabels(const std::vector<std::pair<QString, QString>>& rows, const QFont& font,
                      qreal gap, qreal spacing) {
        qreal labels = 0;
        for (const auto& [label, value] : rows)
            labels = std::max(labels, metrics(font).horizontalAdvance(label));
        const qreal x = labels + gap;
        for (const auto& [label, value] : rows) {
            const qreal h = wrappedHeight(font, value, width_ - x);
            ensure(h);
            if (painter_) {
                painter_->setFont(font);
                painter_->setPen(kMuted);
                painter_->drawText(QRectF(0, y_, labels, h), Qt::AlignLeft, label);
                painter_->setPen(Qt::black);
                painter_->drawText(QRectF(x, y_, width_ - x, h), Qt::TextWordWrap, value);
            }
            y_ += h + spacing;
        }
    }

    void fields(const std::vector<ReportField>& list, const QFont& font) {
        std::vector<std::pair<QString, QString>> rows;
        for (const ReportField& f : list)
            rows.emplace_back(text(f.label), text(f.value));
        besideLabels(rows, font, pt(12), pt(1));
    }

    void part(const ReportPart& p) {
        y_ += pt(8);
        // A heading stays with what follows it: the whole diagram when that comes first.
        const QFont headingFont = reportFont(11.5, true);
        const bool diagramFirst = p.diagram && p.paragraphs.empty() && p.fields.empty();
        // A part without a heading continues the one before (a further case's derivation).
        if (!p.heading.empty()) {
            ensure(metrics(headingFont).height() + pt(4) +
                   (diagramFirst ? diagramHeight() + pt(8) : pt(60)));
            wrapped(headingFont, text(p.heading), 0, width_);
            y_ += pt(4);
        } else {
            ensure(pt(60));
        }
        const QFont body = reportFont(9);
        for (const std::string& s : p.paragraphs) {
            wrapped(body, text(s), 0, width_);
            y_ += pt(3);
        }
        if (!p.fields.empty()) fields(p.fields, body);
        for (const std::string& w : p.warnings) {
            y_ += pt(3);
            wrapped(reportFont(9, true), QString::fromUtf8("⚠ ") + text(w) + '.', 0, width_,
                    kWarningColour);
        }
        if (p.diagram) diagram();
        if (p.table) table(*p.table);
        if (!p.derivation.empty()) derivation(p.derivation);
        for (const std::string& s : p.notes) {
            y_ += pt(3);
            wrapped(reportFont(8), text(s), 0, width_, kMuted);
        }
    }

    qreal diagramHeight() const {
        return kDiagramPixels.height() * width_ * kDiagramWidthShare / kDiagramPixels.width();
    }

    void diagram() {
        const ReportDiagram& d = content_.diagram;
        const qreal scale = width_ * kDiagramWidthShare / kDiagramPixels.width();
        const qreal h = diagramHeight();
        ensure(h + pt(8));
        y_ += pt(4);
        if (painter_) {
            painter_->save();
            painter_->translate((width_ - kDiagramPixels.width() * scale) / 2, y_);
            painter_->scale(scale, scale);
            painter_->setFont(diagramFont());
            painter_->setClipRect(QRect(QPoint(0, 0), kDiagramPixels));
            DiagramOptions options;
            options.skipOverlappingLabels = d.skipOverlappingLabels;
            const QString stepN = text(d.stepN), stepM = text(d.stepM);
            paintDiagram(*painter_, kDiagramPixels, d.curves, stepN, stepM, options);
            paintCheckMarkers(*painter_, kDiagramPixels, d.curves, stepN, stepM, d.cases,
                              &d.keyPoints);
            painter_->setClipping(false);
            painter_->setPen(QPen(kMuted, 1));
            painter_->setBrush(Qt::NoBrush);
            painter_->drawRect(QRect(QPoint(0, 0), kDiagramPixels));
            painter_->restore();
        }
        y_ += h + pt(4);
        for (const std::string& s : d.legend)
            wrapped(reportFont(8), text(s), 0, width_, kMuted);
        y_ += pt(6);
    }

    void table(const ReportTable& t) {
        const std::size_t columns = t.numeric.size();
        // The widest cell of each column at 8 points, the font made smaller to fit the width.
        // Measured in bold, which the governing row takes.
        auto widthsAt = [&](const QFont& bold) {
            std::vector<qreal> w(columns, 0);
            for (const auto& head : t.heads)
                for (std::size_t c = 0; c < columns; ++c)
                    w[c] = std::max(w[c], metrics(bold).horizontalAdvance(text(head[c])));
            for (const auto& row : t.rows)
                for (std::size_t c = 0; c < columns; ++c)
                    w[c] = std::max(w[c], metrics(bold).horizontalAdvance(text(row[c])));
            return w;
        };
        qreal size = 8;
        const qreal gap = pt(7);
        std::vector<qreal> w = widthsAt(reportFont(size, true));
        qreal total = gap * static_cast<qreal>(columns - 1);
        for (const qreal c : w)
            total += c;
        if (total > width_) {
            size = std::max(5.0, size * width_ / total);
            w = widthsAt(reportFont(size, true));
        }
        const QFont font = reportFont(size), bold = reportFont(size, true);
        const qreal rowHeight = metrics(font).height() * 1.25;

        auto drawRow = [&](const std::vector<std::string>& cells, const QFont& f,
                           const QColor* verdict) {
            if (!painter_) return;
            painter_->setFont(f);
            qreal x = 0;
            for (std::size_t c = 0; c < columns; ++c) {
                if (verdict && c + 1 == columns) painter_->setPen(*verdict);
                const QRectF box(x, y_, w[c], rowHeight);
                painter_->drawText(
                    box, (t.numeric[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                    text(cells[c]));
                painter_->setPen(Qt::black);
                x += w[c] + gap;
            }
        };
        auto heads = [&] {
            ensure(rowHeight * static_cast<qreal>(t.heads.size() + 2));
            for (const auto& head : t.heads) {
                drawRow(head, bold, nullptr);
                y_ += rowHeight;
            }
            if (painter_) {
                painter_->setPen(QPen(Qt::black, pt(0.5)));
                painter_->drawLine(QPointF(0, y_), QPointF(width_, y_));
                painter_->setPen(Qt::black);
            }
        };
        y_ += pt(2);
        heads();
        const QColor fail = failColour();
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            if (y_ + rowHeight > bottom_) {
                newPage();
                heads();
            }
            const bool marked = t.marked && *t.marked == r;
            if (marked && painter_)
                painter_->fillRect(QRectF(0, y_, width_, rowHeight), kMarkedRow);
            const bool failing = r < t.failing.size() && t.failing[r];
            drawRow(t.rows[r], marked ? bold : font, failing ? &fail : nullptr);
            y_ += rowHeight;
        }
        if (painter_) {
            painter_->setPen(QPen(Qt::black, pt(0.5)));
            painter_->drawLine(QPointF(0, y_), QPointF(width_, y_));
            painter_->setPen(Qt::black);
        }
        y_ += pt(3);
    }

    void derivation(const std::vector<DerivationLine>& lines) {
        std::vector<std::pair<QString, QString>> rows;
        for (const DerivationLine& l : lines)
            rows.emplace_back(text(l.clause), text(l.text));
        y_ += pt(3);
        besideLabels(rows, reportFont(8.5), pt(10), pt(1.5));
    }

    QPdfWriter& writer_;
    QPainter* painter_;
    const ReportContent& content_;
    int pages_;
    qreal width_, bottom_;
    qreal y_ = 0;
    int page_ = 1;
};

} // namespace

QByteArray reportPdf(const ReportContent& content) {
    requireFont();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 15, 20, 12), QPageLayout::Millimeter));
        writer.setTitle(text(content.documentTitle));
        writer.setCreator(text(programName()));
        const int pages = Layout(writer, nullptr, content, 0).run();
        QPainter painter;
        if (!painter.begin(&writer)) throw EngineError("The PDF could not be started");
        Layout(writer, &painter, content, pages).run();
        painter.end();
    }
    return bytes;
}

} // namespace varnela::report
