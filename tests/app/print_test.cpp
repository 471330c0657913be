// The print button: printed to a PDF file, with the printer's capabilities substituted where
// a worked example needs them, and the captured client area watched on its way to the page.
#include <QApplication>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

#include "window_fixture.h"

namespace varnela::test {
namespace {

using Caps = Tfrm_varnela::PrinterCapabilities;

const QColor kWhite(255, 255, 255);
const QColor kMoneyGreen(192, 220, 192);

class PrintTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath("wydruk.pdf");
        ui().runPrintDialog = [this](QPrinter& printer) {
            ++dialogsShown;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4)); // whatever the system's default paper
            return !cancel;
        };
        ui().onPrintImage = [this](const QImage& image, const QRect& target) {
            printed = image;
            page = target;
            // The window as it is while the capture is drawn.
            printSize = w->size();
            printDiagram = diagram().copy();
            printPanelColours = {ui().pnl_Dane_->colour(), ui().pnl_Wykres_->colour(),
                                 ui().pnl_Przekroj_->colour(), windowColour()};
            printMinimum = w->minimumSize();
            printFocus = QApplication::focusWidget();
        };
    }

    void useCapabilities(Caps caps) {
        ui().readPrinterCapabilities = [caps](const QPrinter&) { return caps; };
    }

    void print() {
        click(ui().btn_Wydruk_);
        settle();
    }

    QColor windowColour() const { return w->palette().color(w->backgroundRole()); }
    QColor face() const { return w->palette().color(QPalette::Button); }

    // Pages of the PDF file (page objects, not the page tree).
    int pdfPages() const {
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QString text = QString::fromLatin1(f.readAll());
        return int(text.count(QRegularExpression(R"(/Type\s*/Page(?![s\w]))")));
    }

    // The print state is over: minimums, colours, buttons.
    void expectRestored() {
        EXPECT_EQ(w->minimumSize(), QSize(892, 523));
        EXPECT_EQ(w->maximumHeight(), 673);
        EXPECT_EQ(ui().pnl_Dane_->colour(), face());
        EXPECT_EQ(ui().pnl_Wykres_->colour(), face());
        EXPECT_EQ(ui().pnl_Przekroj_->colour(), face());
        EXPECT_EQ(windowColour(), face());
        for (QWidget* button : {ui().btn_Oblicz_, ui().btn_Kropa_, ui().btn_Wydruk_,
                                ui().btn_Koniec_, ui().btn_ZapiszMN_})
            EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
    }

    // Nothing of the window has changed since start.
    void expectUntouched() {
        EXPECT_EQ(w->size(), QSize(892, 523));
        EXPECT_EQ(w->minimumSize(), QSize(892, 523));
        EXPECT_EQ(ui().pnl_Wykres_->colour(), kWhite);
        EXPECT_EQ(ui().pnl_Przekroj_->colour(), kMoneyGreen);
        EXPECT_EQ(windowColour(), face());
        EXPECT_TRUE(ui().btn_Wydruk_->isVisible());
        EXPECT_TRUE(printed.isNull());
        EXPECT_FALSE(QFile::exists(pdf));
    }

    QTemporaryDir dir;
    QString pdf;
    bool cancel = false;
    int dialogsShown = 0;
    QImage printed, printDiagram;
    QRect page;
    QSize printSize, printMinimum;
    std::vector<QColor> printPanelColours;
    QWidget* printFocus = nullptr;
};

bool allColour(const QImage& image, QRect area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != colour) return false;
    return true;
}

TEST_F(PrintTest, OnePageOfTheClientAreaOnWhiteWithoutButtons) {
    click(ui().btn_Oblicz_);
    // The PDF printer's own capabilities: A4 at 1200 dots per inch, 793 x 1122 screen pixels.
    print();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(pdfPages(), 1);
    ASSERT_FALSE(printed.isNull());
    EXPECT_EQ(printSize, QSize(743, 523));
    EXPECT_EQ(printed.size(), printSize);
    // The on-screen size at 96 pixels per inch: 743 x 1200 / 96 = 9287,5 and 523 x 1200 / 96 =
    // 6537,5 dots, rounded to the nearest.
    EXPECT_EQ(page, QRect(0, 0, 9288, 6538));
    EXPECT_EQ(printMinimum, QSize(0, 0));
    EXPECT_EQ(printPanelColours, (std::vector<QColor>{kWhite, kWhite, kWhite, kWhite}));
    // No field takes the hidden button's focus (and a highlighted selection) into the print.
    EXPECT_EQ(printFocus, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), ui().btn_Wydruk_);

    // No button, white where they stood; white between the panels; the spinner stays.
    for (QWidget* button : {ui().btn_Oblicz_, ui().btn_Kropa_, ui().btn_Wydruk_, ui().btn_Koniec_,
                            ui().btn_ZapiszMN_}) {
        const QRect area(button->mapTo(w.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(allColour(printed, area, kWhite)) << button->objectName().toStdString();
    }
    EXPECT_TRUE(allColour(printed, QRect(335, 0, 5, 523), kWhite));
    EXPECT_TRUE(allColour(printed, QRect(0, 277, 335, 8), kWhite));
    const QRect spinner(ui().upd_licz_pret_->mapTo(w.get(), QPoint(0, 0)),
                        ui().upd_licz_pret_->size());
    EXPECT_FALSE(allColour(printed, spinner, kWhite));

    // The diagram drawn anew for its narrower picture (149 pixels less), as it was captured.
    EXPECT_EQ(printDiagram.size(), QSize(546 - 149, 518));
    const QPoint diagramAt = ui().img_Wykres_->mapTo(w.get(), QPoint(0, 0));
    EXPECT_EQ(printed.copy(QRect(diagramAt, printDiagram.size())), printDiagram);
    EXPECT_FALSE(allColour(printDiagram, printDiagram.rect(), kWhite)); // the curves are there
}

TEST_F(PrintTest, AfterPrintingTheWindowIsBackAndWorks) {
    print();
    EXPECT_EQ(w->size(), QSize(892, 523));
    EXPECT_EQ(diagram().size(), QSize(546, 518));
    expectRestored();
    // All four surfaces are button face now, the diagram and sketch panels too.
    EXPECT_NE(ui().pnl_Przekroj_->colour(), kMoneyGreen);
    click(ui().btn_Oblicz_);
    EXPECT_TRUE(ui().btn_Kropa_->isEnabled());
    // A second print: the same page again.
    printed = QImage();
    print();
    EXPECT_EQ(dialogsShown, 2);
    EXPECT_EQ(printed.size(), QSize(743, 523));
    EXPECT_EQ(pdfPages(), 1);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PrintTest, ClientSizeForThePrintAndAfterIt) {
    struct Row {
        const char* name;
        QSize start;
        Caps caps;
        QSize printed, after;
        QRect page;
    };
    const Caps a4{4960, 7016, 600, 600};        // W 793, H 1122
    const Caps landscape{7016, 4960, 600, 600}; // W 1122, H 793
    const Row rows[] = {
        {"A4 portrait, 600 dpi", {892, 523}, a4, {743, 523}, {892, 523}, {0, 0, 4644, 3269}},
        {"page wider than the window",
         {892, 523},
         landscape,
         {842, 523},
         {892, 523},
         {0, 0, 5263, 3269}},
        {"wider window keeps its print width",
         {1100, 600},
         landscape,
         {1050, 600},
         {1050, 600},
         {0, 0, 6563, 3750}},
        {"wider window, narrow paper", {1100, 600}, a4, {743, 600}, {892, 600}, {0, 0, 4644, 3750}},
        // H = 96 x 3000 div 600 = 480: the height is cut too, and the minimum restores it.
        {"low paper",
         {892, 600},
         {4960, 3000, 600, 600},
         {743, 480},
         {892, 523},
         {0, 0, 4644, 3000}},
        // Different resolutions across and down: W = 96 x 2480 div 300 = 793.
        {"300 x 600 dpi",
         {892, 523},
         {2480, 7016, 300, 600},
         {743, 523},
         {892, 523},
         {0, 0, 2322, 3269}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        w->resize(row.start);
        settle();
        ASSERT_EQ(w->size(), row.start);
        useCapabilities(row.caps);
        printed = QImage();
        print();
        EXPECT_EQ(printSize, row.printed);
        EXPECT_EQ(printed.size(), row.printed);
        EXPECT_EQ(page, row.page);
        EXPECT_EQ(w->size(), row.after);
        expectRestored();
        EXPECT_EQ(pdfPages(), 1);
    }
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PrintTest, CancelInTheDialogChangesNothing) {
    cancel = true;
    bool asked = false;
    ui().readPrinterCapabilities = [&asked](const QPrinter&) {
        asked = true;
        return Caps{4960, 7016, 600, 600};
    };
    print();
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_FALSE(asked);
    expectUntouched();
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PrintTest, APrinterWithoutResolutionStopsBeforeTheWindowChanges) {
    for (const Caps caps : {Caps{4960, 7016, 0, 600}, Caps{4960, 7016, 600, 0}}) {
        SCOPED_TRACE(testing::Message() << "DX " << caps.DX << " DY " << caps.DY);
        messages.clear();
        useCapabilities(caps);
        print();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, errorText("Division by zero"));
        expectUntouched();
    }
}

TEST_F(PrintTest, AFailingJobRestoresTheWindowAndShowsTheError) {
    pdf = dir.filePath("brak/wydruk.pdf"); // a folder that does not exist
    useCapabilities({4960, 7016, 600, 600});
    print();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, errorText("The print job could not be started: " + pdf));
    EXPECT_EQ(w->size(), QSize(892, 523));
    expectRestored();
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
} // namespace varnela::test
