// Printing the window's client area on one page: the window is narrowed to the paper, its
// backgrounds turn white and its buttons are hidden for the print, and all is put back after.
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "unt_language.h"
#include "unt_varnela.h"

namespace varnela {

namespace {

bool showPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog prd_Druk_(&printer, parent);
    return prd_Druk_.exec() == QDialog::Accepted;
}

Tfrm_varnela::PrinterCapabilities askPrinter(const QPrinter& printer) {
    const QRect sheet = printer.paperRect(QPrinter::DevicePixel).toRect();
    return {sheet.width(), sheet.height(), printer.logicalDpiX(), printer.logicalDpiY()};
}

// The window paints its background in the colour of its Window role; its own role is left to
// the children that do not set theirs (the spinner stays button face on a white window).
void setWindowColour(QWidget& window, QColor colour) {
    QPalette p = window.palette();
    p.setColor(QPalette::Window, colour);
    window.setPalette(p);
    window.setBackgroundRole(QPalette::Window);
}

// length * dots / P rounded to the nearest dot: screen pixels to printer dots.
int toDots(int length, int dots, int P) {
    return static_cast<int>(std::llround(static_cast<double>(length) * dots / P));
}

QString printerName(const QPrinter& printer) {
    return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

} // namespace

QPrinter& Tfrm_varnela::printer() {
    if (!printer_) printer_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void Tfrm_varnela::btn_Wydruk_Click() {
    QPrinter& chosen = printer();
    if (!(runPrintDialog ? runPrintDialog(chosen) : showPrintDialog(chosen, this))) return;
    const PrinterCapabilities caps =
        readPrinterCapabilities ? readPrinterCapabilities(chosen) : askPrinter(chosen);

    // The sheet in screen pixels. A printer that reports no resolution stops the print here,
    // before the window has changed.
    const int P = logicalDpiX();
    if (caps.DX == 0 || caps.DY == 0)
        throw std::runtime_error(napis(kPrinterWithoutResolution, language()).toStdString());
    const int W = static_cast<int>(static_cast<qint64>(P) * caps.PW / caps.DX);
    const int H = static_cast<int>(static_cast<qint64>(P) * caps.PH / caps.DY);

    Panel* const panels[] = {pnl_Dane_, pnl_Wykres_, pnl_Przekroj_};
    QPushButton* const buttons[] = {btn_Oblicz_, btn_Kropa_,    btn_Wydruk_,
                                    btn_Koniec_, btn_ZapiszMN_, btn_Sprawdzenie_};
    const int savedMinimumHeight = minimumHeight();
    const int savedMinimumWidth = minimumWidth();
    // Hiding the focused button would hand the focus (and a selection highlight) to a field
    // in the printout: nothing has the focus while printing, and it comes back afterwards.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    if (focused) focused->clearFocus();
    std::exception_ptr failure;
    try {
        setMinimumHeight(0);
        setMinimumWidth(0);
        // The 50 pixels go also when the paper is wider than the window. The window is shown,
        // so the resize event (anchors, pictures' bitmaps) arrives before resize() returns.
        resize(std::min(width(), W) - 50, std::min(height(), H));
        for (Panel* panel : panels)
            panel->setColour(Qt::white);
        setWindowColour(*this, Qt::white);
        for (QPushButton* button : buttons)
            button->hide();
        printClientArea(chosen, caps, P);
    } catch (...) {
        failure = std::current_exception();
    }

    // The window never stays in the print state. The client size set above is kept, except
    // where the restored minimums enlarge it at once.
    setMinimumHeight(savedMinimumHeight);
    setMinimumWidth(savedMinimumWidth);
    const QColor face = palette().color(QPalette::Button);
    for (Panel* panel : panels)
        panel->setColour(face);
    setWindowColour(*this, face);
    for (QPushButton* button : buttons)
        button->show();
    if (focused) focused->setFocus();
    if (failure) std::rethrow_exception(failure);
}

void Tfrm_varnela::printClientArea(QPrinter& target, const PrinterCapabilities& caps, int P) {
    QPainter painter;
    if (!painter.begin(&target))
        throw std::runtime_error(
            napis(kPrintJobNotStarted, language()).arg(printerName(target)).toStdString());
    // A job that fails after it has started is cancelled rather than sent half made.
    struct Job {
        QPrinter& printer;
        QPainter& painter;
        ~Job() {
            if (painter.isActive()) {
                printer.abort();
                painter.end();
            }
        }
    } job{target, painter};

    // The client area as the screen shows it: the background, then the window's paint (which
    // draws the sketch and the diagram anew at the pictures' present sizes) and the visible
    // controls.
    // The pictures at one pixel per pixel, whatever the screen's ratio: the print keeps its
    // resolution and layout. Back to the screen's ratio afterwards.
    struct AtRatioOne {
        Tfrm_varnela& window;
        explicit AtRatioOne(Tfrm_varnela& w) : window(w) {
            window.ratioOverride_ = 1.0;
            window.FormResize();
        }
        ~AtRatioOne() {
            window.ratioOverride_.reset();
            window.FormResize();
            window.update();
        }
    } atRatioOne(*this);
    QImage image(size(), QImage::Format_RGB32);
    if (image.isNull())
        throw std::runtime_error(
            napis(kPrintBitmapTooLarge, language()).arg(width()).arg(height()).toStdString());
    image.fill(palette().color(backgroundRole()));
    render(&image, QPoint(), QRegion(rect()), DrawWindowBackground | DrawChildren);

    // At its on-screen size for P pixels per inch, from the top-left corner of the printable
    // area; one page, nothing else on it.
    const QRect page(0, 0, toDots(image.width(), caps.DX, P), toDots(image.height(), caps.DY, P));
    if (onPrintImage) onPrintImage(image, page);
    painter.drawImage(page, image);
    if (!painter.end())
        throw std::runtime_error(
            napis(kPrintJobFailed, language()).arg(printerName(target)).toStdString());
}

} // namespace varnela
