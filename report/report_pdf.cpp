#include "report_pdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>

#include "check_markers.h"
#include "design_sketch.h"
#include "diagram.h"
#include "engine_error.h"
#include "picture.h"
#include "table_columns.h"
#include "text_lines.h"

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
          width_(writer.width()), footerLines_(footerLines()),
          bottom_(writer.height() - pt(24) -
                  metrics(footerFont()).height() * qreal(footerLines_.size() - 1)) {}

    int run() {
        title();
        for (const ReportPart& part : content_.parts)
            this->part(part);
        footer();
        return page_;
    }

  private:
    QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, &writer_); }

    // A text set in lines of width w (text_lines.h), each line's top below the first's placed
    // as QPainter places a wrapped text's lines (on whole device units).
    struct SetText {
        QStringList lines;
        std::vector<qreal> tops;
        qreal lineHeight = 0, height = 0;
    };
    SetText set(const QFont& font, const QString& s, qreal w) const {
        const QFontMetricsF m = metrics(font);
        SetText t{textLines(s, font, &writer_, w), {}, m.height(), -m.leading()};
        for (qsizetype i = 0; i < t.lines.size(); ++i) {
            t.height = std::ceil(t.height + m.leading());
            t.tops.push_back(t.height);
            t.height += t.lineHeight;
        }
        return t;
    }
    // Room for a set text: all of it, when a page holds it, else its first line.
    void ensure(const SetText& t) { ensure(t.height <= bottom_ ? t.height : t.lineHeight); }
    // The lines from the cursor, each line that would reach the footer on the next page, with
    // the cursor moved under them.
    void draw(const SetText& t, const QFont& font, qreal x, qreal w, const QColor& colour) {
        qreal top = y_;
        for (qsizetype i = 0; i < t.lines.size(); ++i) {
            if (top + t.tops[i] + t.lineHeight > bottom_ && top + t.tops[i] > 0) {
                newPage();
                top = -t.tops[i];
            }
            if (!painter_) continue;
            painter_->setFont(font);
            painter_->setPen(colour);
            painter_->drawText(QRectF(x, top + t.tops[i], w, t.lineHeight),
                               Qt::AlignLeft | Qt::TextDontClip, t.lines[i]);
            painter_->setPen(Qt::black);
        }
        y_ = top + t.height;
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

    static QFont footerFont() { return reportFont(7.5); }
    // The room left of the page number on a page, or on any (page 999 of 999).
    qreal footerRoom(int page, int pages) const {
        const QString number = text(content_.pageNumber).arg(page).arg(pages);
        return width_ - metrics(footerFont()).horizontalAdvance(number) - pt(12);
    }
    // The footer's line: its middle (the element, or the title) shortened with "…" where it
    // would reach the page number; none when the job and the revision alone do not fit. Kept
    // for each room, which the page numbers' few widths give, as shortening measures the text.
    std::optional<QString> footerLine(qreal room) const {
        const ReportFooter& f = content_.footer;
        const QFontMetricsF m = metrics(footerFont());
        const QString start = text(f.start), end = text(f.end);
        const int left = static_cast<int>(room - m.horizontalAdvance(start + end));
        if (left < m.horizontalAdvance(QString::fromUtf8("…"))) return std::nullopt;
        auto [at, added] = footerLineOfRoom_.try_emplace(left);
        if (added) at->second = start + m.elidedText(text(f.middle), Qt::ElideRight, left) + end;
        return at->second;
    }
    // The footer's lines on every page: one, or the job and the revision wrapped over the
    // lines they need with the middle "…" (whole on page 1).
    QStringList footerLines() const {
        const qreal room = footerRoom(999, 999);
        if (footerLine(room)) return {QString()};
        const ReportFooter& f = content_.footer;
        return textLines(text(f.start) + (f.middle.empty() ? "" : QString::fromUtf8("…")) +
                             text(f.end),
                         footerFont(), &writer_, room);
    }

    void footer() {
        if (!painter_) return;
        const QFont font = footerFont();
        painter_->setFont(font);
        painter_->setPen(kMuted);
        const qreal h = metrics(font).height();
        const qreal top = writer_.height() - h * qreal(footerLines_.size());
        const std::optional<QString> one =
            footerLines_.size() == 1 ? footerLine(footerRoom(page_, pages_)) : std::nullopt;
        for (qsizetype i = 0; i < footerLines_.size(); ++i)
            painter_->drawText(QRectF(0, top + h * qreal(i), width_, h), Qt::AlignLeft,
                               one ? *one : footerLines_[i]);
        const QString number = text(content_.pageNumber).arg(page_).arg(pages_);
        painter_->drawText(QRectF(0, writer_.height() - h, width_, h), Qt::AlignRight, number);
        painter_->setPen(Qt::black);
    }

    // A wrapped text at x of width w from the cursor, moving it down.
    void wrapped(const QFont& font, const QString& s, qreal x, qreal w,
                 const QColor& colour = Qt::black) {
        const SetText t = set(font, s, w);
        ensure(t);
        draw(t, font, x, w, colour);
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
    // text beside it; the rows marked failing (when given, one a row) in the failing colour.
    void besideLabels(const std::vector<std::pair<QString, QString>>& rows, const QFont& font,
                      qreal gap, qreal spacing, const std::vector<bool>& failing = {}) {
        qreal labels = 0;
        for (const auto& [label, value] : rows)
            labels = std::max(labels, metrics(font).horizontalAdvance(label));
        const qreal x = labels + gap;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const auto& [label, value] = rows[k];
            const SetText t = set(font, value, width_ - x);
            ensure(t);
            if (painter_) {
                painter_->setFont(font);
                painter_->setPen(kMuted);
                painter_->drawText(QRectF(0, y_, labels, t.lineHeight), Qt::AlignLeft, label);
                painter_->setPen(Qt::black);
            }
            draw(t, font, x, width_ - x,
                 k < failing.size() && failing[k] ? failColour() : QColor(Qt::black));
            y_ += spacing;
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
        if (!p.subheading.empty()) {
            const QFont subheadingFont = reportFont(10, true);
            ensure(metrics(subheadingFont).height() + pt(60));
            wrapped(subheadingFont, text(p.subheading), 0, width_);
            y_ += pt(3);
        }
        const QFont body = reportFont(9);
        for (const std::string& s : p.paragraphs) {
            wrapped(body, text(s), 0, width_);
            y_ += pt(3);
        }
        if (!p.fields.empty()) fields(p.fields, body);
        if (p.sketch && content_.sketch) sketch(*content_.sketch);
        for (const std::string& w : p.warnings) {
            y_ += pt(3);
            wrapped(reportFont(9, true), QString::fromUtf8("⚠ ") + text(w) + '.', 0, width_,
                    kWarningColour);
        }
        if (p.diagram) diagram();
        if (p.table) table(*p.table);
        if (!p.derivation.empty()) derivation(p.derivation, p.failingLines);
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

    // The sketch at the diagram's scale, so that their labels are of one size, centred, with
    // its caption under it.
    void sketch(const ReportSketch& s) {
        const qreal scale = width_ * kDiagramWidthShare / kDiagramPixels.width();
        const QSize pixels(kSketchWidth, kSketchHeight);
        const qreal h = pixels.height() * scale;
        ensure(h + pt(16));
        y_ += pt(6);
        if (painter_) {
            painter_->save();
            painter_->translate((width_ - pixels.width() * scale) / 2, y_);
            painter_->scale(scale, scale);
            painter_->setFont(diagramFont());
            painter_->setRenderHint(QPainter::Antialiasing);
            paintDesignSketch(*painter_, pixels, s.drawing);
            painter_->restore();
        }
        y_ += h + pt(2);
        wrapped(reportFont(8), text(s.caption), 0, width_, kMuted);
        y_ += pt(3);
    }

    // A table's columns (indices into the table's) and their widths on the page.
    struct TablePart {
        std::vector<std::size_t> columns;
        std::vector<qreal> widths;
    };
    struct TablePlan {
        qreal size = kTableSize;
        std::vector<TablePart> parts;
    };
    static constexpr qreal kTableSize = 8, kSmallestTableSize = 7.5;
    // A wrapped text's column: some ten letters, a head like "przypadek" on one line.
    static constexpr qreal kNarrowestText = pt(48);

    qreal columnGap() const { return pt(7); }

    // The widest cell of each column, measured in bold, which the governing row takes.
    std::vector<qreal> naturalWidths(const ReportTable& t, const std::vector<std::size_t>& columns,
                                     qreal size) const {
        const QFontMetricsF bold = metrics(reportFont(size, true));
        std::vector<qreal> w(columns.size(), 0);
        for (const auto* lines : {&t.heads, &t.rows})
            for (const auto& line : *lines)
                for (std::size_t k = 0; k < columns.size(); ++k)
                    w[k] = std::max(w[k], bold.horizontalAdvance(text(line[columns[k]])));
        return w;
    }

    // Widths for each part at the size, the texts wrapping when `wrap`; nothing when a part
    // does not fit the text width.
    std::optional<TablePlan> planAt(const ReportTable& t,
                                    const std::vector<std::vector<std::size_t>>& parts, qreal size,
                                    bool wrap) const {
        TablePlan plan{size, {}};
        for (const std::vector<std::size_t>& columns : parts) {
            std::vector<TableColumn> fit;
            const std::vector<qreal> natural = naturalWidths(t, columns, size);
            for (std::size_t k = 0; k < columns.size(); ++k)
                fit.push_back({natural[k], wrap && !t.numeric[columns[k]], kNarrowestText});
            const std::optional<std::vector<double>> widths = fitColumns(fit, columnGap(), width_);
            if (!widths) return std::nullopt;
            plan.parts.push_back({columns, std::vector<qreal>(widths->begin(), widths->end())});
        }
        return plan;
    }

    // The table whole, else split: on one line at 8 points, or smaller down to 7,5 points,
    // else with its texts wrapped at 7,5 points. As a last resort every column wraps, so that
    // no text is ever cut off.
    TablePlan planTable(const ReportTable& t) const {
        std::vector<std::size_t> all(t.numeric.size());
        std::iota(all.begin(), all.end(), 0);
        std::vector<std::vector<std::size_t>> split;
        if (!t.secondPart.empty()) {
            split.resize(2);
            for (std::size_t c = 0; c < t.keyColumns; ++c) {
                split[0].push_back(c);
                split[1].push_back(c);
            }
            for (std::size_t c = t.keyColumns; c < all.size(); ++c)
                split[t.secondPart[c] ? 1 : 0].push_back(c);
        }
        std::vector<std::vector<std::size_t>> whole{all};
        for (const auto* ways : {&whole, &split}) {
            const auto& parts = *ways;
            if (parts.empty()) continue;
            if (auto plan = planAt(t, parts, kTableSize, false)) return *plan;
            qreal widest = 0;
            for (const auto& columns : parts) {
                const std::vector<qreal> w = naturalWidths(t, columns, kTableSize);
                widest = std::max(widest, std::accumulate(w.begin(), w.end(), 0.0) +
                                              columnGap() * qreal(columns.size() - 1));
            }
            const qreal smaller = std::max(kSmallestTableSize, kTableSize * width_ / widest);
            if (auto plan = planAt(t, parts, smaller, false)) return *plan;
            if (auto plan = planAt(t, parts, kSmallestTableSize, true)) return *plan;
        }
        TablePlan plan{kSmallestTableSize, {}};
        const auto& parts = split.empty() ? whole : split;
        for (const auto& columns : parts) {
            std::vector<TableColumn> fit;
            for (const qreal w : naturalWidths(t, columns, kSmallestTableSize))
                fit.push_back({w, true, 0});
            const std::vector<double> widths = *fitColumns(fit, columnGap(), width_);
            plan.parts.push_back({columns, std::vector<qreal>(widths.begin(), widths.end())});
        }
        return plan;
    }

    // The lines of a text in a column of width w: broken at spaces, or anywhere in a word
    // wider than the column.
    QStringList cellLines(const QFont& font, const QString& s, qreal w) const {
        if (metrics(font).horizontalAdvance(s) <= w) return {s};
        QStringList lines = textLines(s, font, &writer_, w);
        for (QString& line : lines)
            line = line.trimmed();
        return lines;
    }

    void table(const ReportTable& t) {
        const TablePlan plan = planTable(t);
        for (std::size_t p = 0; p < plan.parts.size(); ++p) {
            if (p > 0) y_ += pt(6);
            tablePart(t, plan.parts[p], plan.size, plan.parts.size() > 1);
        }
        y_ += pt(3);
    }

    void tablePart(const ReportTable& t, const TablePart& part, qreal size, bool split) {
        const std::size_t columns = part.columns.size();
        const std::vector<qreal>& w = part.widths;
        const QFont font = reportFont(size), bold = reportFont(size, true);
        // A row of one line as it always was; each further line of a wrapped cell adds a line.
        const qreal line = metrics(font).height(), pad = line * 0.125;
        using Cells = std::vector<QStringList>;
        auto linesOf = [&](const std::vector<std::string>& cells, const QFont& f) {
            Cells lines;
            for (std::size_t k = 0; k < columns; ++k)
                lines.push_back(cellLines(f, text(cells[part.columns[k]]), w[k]));
            return lines;
        };
        auto linesOfRow = [&](const Cells& lines) {
            qsizetype most = 1;
            for (const QStringList& l : lines)
                most = std::max(most, l.size());
            return most;
        };
        auto heightOf = [&](const Cells& lines) {
            return line * static_cast<qreal>(linesOfRow(lines)) + 2 * pad;
        };
        const std::size_t verdict = t.numeric.size() - 1;
        // The row's lines from `from` on, `count` of them (all by default).
        auto drawRow = [&](const Cells& lines, const QFont& f, const QColor* failing,
                           qsizetype from = 0, qsizetype count = -1) {
            if (!painter_) return;
            painter_->setFont(f);
            qreal x = 0;
            for (std::size_t k = 0; k < columns; ++k) {
                const std::size_t c = part.columns[k];
                if (failing && (c == verdict || (split && c < t.keyColumns)))
                    painter_->setPen(*failing);
                const qsizetype to =
                    count < 0 ? lines[k].size() : std::min(lines[k].size(), from + count);
                for (qsizetype i = from; i < to; ++i)
                    painter_->drawText(
                        QRectF(x, y_ + pad + line * static_cast<qreal>(i - from), w[k], line),
                        (t.numeric[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter |
                            Qt::TextDontClip,
                        lines[k][i]);
                painter_->setPen(Qt::black);
                x += w[k] + columnGap();
            }
        };
        // Head rows with nothing over this part's columns are left out.
        std::vector<Cells> heads;
        qreal headsHeight = 0;
        for (const auto& head : t.heads) {
            const bool empty = std::all_of(part.columns.begin(), part.columns.end(),
                                           [&](std::size_t c) { return head[c].empty(); });
            if (empty) continue;
            heads.push_back(linesOf(head, bold));
            headsHeight += heightOf(heads.back());
        }
        // The heads stay with the row after them, or its first line when no page holds it.
        auto drawHeads = [&](qreal firstRow) {
            if (headsHeight + firstRow > bottom_) firstRow = line + 2 * pad;
            ensure(headsHeight + firstRow + line + 2 * pad);
            for (const Cells& head : heads) {
                drawRow(head, bold, nullptr);
                y_ += heightOf(head);
            }
            tableRule();
        };
        auto rowLines = [&](std::size_t r) {
            const bool marked = t.marked && *t.marked == r;
            return linesOf(t.rows[r], marked ? bold : font);
        };
        y_ += pt(2);
        drawHeads(t.rows.empty() ? 0 : heightOf(rowLines(0)));
        const QColor fail = failColour();
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            const bool marked = t.marked && *t.marked == r;
            const Cells lines = rowLines(r);
            const qreal h = heightOf(lines);
            if (y_ + h > bottom_) {
                newPage();
                drawHeads(h);
            }
            const bool failing = r < t.failing.size() && t.failing[r];
            // A row taller than a page goes on over the next, under the heads again.
            const qsizetype most = linesOfRow(lines);
            for (qsizetype from = 0; from < most;) {
                qsizetype count = most - from;
                if (y_ + line * static_cast<qreal>(count) + 2 * pad > bottom_)
                    count = std::max<qsizetype>(
                        1, static_cast<qsizetype>((bottom_ - y_ - 2 * pad) / line));
                const qreal slice = line * static_cast<qreal>(count) + 2 * pad;
                if (marked && painter_)
                    painter_->fillRect(QRectF(0, y_, width_, slice), kMarkedRow);
                drawRow(lines, marked ? bold : font, failing ? &fail : nullptr, from, count);
                y_ += slice;
                from += count;
                if (from < most) {
                    newPage();
                    drawHeads(line + 2 * pad);
                }
            }
        }
        tableRule();
    }

    // A table's rule across the text width at the cursor.
    void tableRule() {
        if (!painter_) return;
        painter_->setPen(QPen(Qt::black, pt(0.5)));
        painter_->drawLine(QPointF(0, y_), QPointF(width_, y_));
        painter_->setPen(Qt::black);
    }

    void derivation(const std::vector<DerivationLine>& lines, const std::vector<bool>& failing) {
        std::vector<std::pair<QString, QString>> rows;
        for (const DerivationLine& l : lines)
            rows.emplace_back(text(l.clause), text(l.text));
        y_ += pt(3);
        besideLabels(rows, reportFont(8.5), pt(10), pt(1.5), failing);
    }

    QPdfWriter& writer_;
    QPainter* painter_;
    const ReportContent& content_;
    int pages_;
    qreal width_;
    mutable std::map<int, QString> footerLineOfRoom_; // before footerLines_, which uses it
    QStringList footerLines_;
    qreal bottom_; // of the text above the footer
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
