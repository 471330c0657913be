// The window tells the truth and reads well: the out-of-date notice, the save question, the
// diagram's reading aids, Qt's texts in the chosen language, Enter on buttons, the hints and
// the readout under the pointer, and pictures at the screen's pixel ratio.
#include <QApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "auto_grid.h"
#include "check_model.h"
#include "diagram.h"
#include "picture.h"
#include "unt_language.h"
#include "window_fixture.h"

namespace varnela::test {
namespace {

// The diagram the window should show: drawn by the graphics layer with the given options.
QImage expectedDiagram(Tfrm_varnela& w, const DiagramOptions& options) {
    const MainWindowInternals& ui = w.testAccess();
    QImage picture = makePicture(ui.img_Wykres_->width(), ui.img_Wykres_->height(),
                                 ui.img_Wykres_->image().devicePixelRatio());
    Rysowanie_Wykresu(picture, curvesOf(ui.stan), ui.lbe_SkN_->text(), ui.lbe_SkM_->text(),
                      options);
    return picture;
}

DiagramOptions noticed(TOznacz_Jezyk j) {
    DiagramOptions options;
    options.notice = napis(kCurvesOutOfDate, j);
    return options;
}

TEST_F(WindowTest, TheNoticeSaysTheCurvesAreOutOfDateUntilTheNextCalculation) {
    click(ui().btn_Oblicz_);
    EXPECT_EQ(diagram(), expectedDiagram(*w, {}));
    type(ui().lbe_Sre_, "0,6");
    pressEnter(ui().lbe_SkN_); // the last curves drawn again: with the notice
    settle();
    EXPECT_EQ(diagram(), expectedDiagram(*w, noticed(TOznacz_Jezyk::pl)));
    click(ui().img_English_);
    w->repaintNow();
    EXPECT_EQ(diagram(), expectedDiagram(*w, noticed(TOznacz_Jezyk::en)));
    // Typed back as calculated: current again. A fresh calculation removes it too.
    type(ui().lbe_Sre_, "0,5");
    w->repaintNow();
    EXPECT_EQ(diagram(), expectedDiagram(*w, {}));
    type(ui().lbe_Sre_, "0,6");
    click(ui().btn_Oblicz_);
    EXPECT_EQ(diagram(), expectedDiagram(*w, {}));
}

TEST_F(WindowTest, SavingOutOfDateCurvesAsksFirstNamingTheirSection) {
    click(ui().btn_Oblicz_);
    type(ui().lbe_Sre_, "0,6");
    int dialogs = 0;
    ui().runSaveDialog = [&dialogs](QFileDialog&) {
        ++dialogs;
        return QString(); // cancelled in the dialog: nothing written
    };
    answer = false;
    click(ui().btn_ZapiszMN_);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].caption, "Varnela N-M");
    EXPECT_TRUE(questions[0].text.contains(QStringLiteral("średnica 0,5 m, 4 prętów, A0 2,02 cm2")))
        << questions[0].text.toStdString();
    EXPECT_EQ(questions[0].yes, "Zapisz");
    EXPECT_EQ(dialogs, 0); // said no: no dialog
    answer = true;
    click(ui().btn_ZapiszMN_);
    EXPECT_EQ(dialogs, 1);
    // Current curves: no question.
    click(ui().btn_Oblicz_);
    click(ui().btn_ZapiszMN_);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(dialogs, 2);
}

// The real question box: titled as the program, its default button saves.
TEST_F(WindowTest, TheRealSaveQuestionDefaultsToSaving) {
    const RealDialogsExpected realBox;
    setQuestionFunction(nullptr);
    click(ui().btn_Oblicz_);
    type(ui().lbe_Sre_, "0,6");
    QString title, defaultText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        box->reject(); // as Escape: no
    });
    int dialogs = 0;
    ui().runSaveDialog = [&dialogs](QFileDialog&) {
        ++dialogs;
        return QString();
    };
    click(ui().btn_ZapiszMN_);
    EXPECT_EQ(title, "Varnela N-M");
    EXPECT_EQ(defaultText, "Zapisz");
    EXPECT_EQ(dialogs, 0);
}

TEST_F(WindowTest, TheAutomaticGridShowsItsStepsInTheFields) {
    w->checkModel().setDiagramView(DiagramView{true, false, false});
    struct Case {
        const char* diameter;
        const char* stepN;
        const char* stepM;
    };
    for (const Case& c :
         {Case{"0,2", "200", "5"}, Case{"0,5", "1000", "50"}, Case{"3", "50000", "10000"}}) {
        type(ui().lbe_Sre_, c.diameter);
        click(ui().btn_Oblicz_);
        EXPECT_EQ(ui().lbe_SkN_->text(), c.stepN) << c.diameter;
        EXPECT_EQ(ui().lbe_SkM_->text(), c.stepM) << c.diameter;
        EXPECT_EQ(diagram(), expectedDiagram(*w, {})) << c.diameter;
    }
    // Off again: the fields keep what they show and take typed steps.
    w->checkModel().setDiagramView(DiagramView{});
    type(ui().lbe_SkN_, "20000");
    pressEnter(ui().lbe_SkN_);
    EXPECT_EQ(ui().lbe_SkN_->text(), "20000");
}

TEST_F(WindowTest, LabelsWithoutOverlapAndThePreviousCurvesReachTheDiagram) {
    type(ui().lbe_Sre_, "3");
    click(ui().btn_Oblicz_);
    type(ui().lbe_SkN_, "10000");
    type(ui().lbe_SkM_, "1000");
    w->repaintNow();
    // Switched in the View menu: the diagram follows at once.
    w->checkModel().setDiagramView(DiagramView{false, true, false});
    DiagramOptions skip;
    skip.skipOverlappingLabels = true;
    EXPECT_EQ(diagram(), expectedDiagram(*w, skip));

    // Compare: the curves of the calculation before the last, behind, the scale fitting both.
    const SectionState first = ui().stan;
    type(ui().lbe_Sre_, "2,5");
    click(ui().btn_Oblicz_);
    EXPECT_TRUE(w->hasPreviousCurves());
    w->checkModel().setDiagramView(DiagramView{false, false, true});
    DiagramOptions compare;
    const SectionCurves previous = curvesOf(first);
    compare.previous = &previous;
    EXPECT_EQ(diagram(), expectedDiagram(*w, compare));
}

// Qt's own texts (standard buttons, the print and file dialogs) follow the flags.
TEST_F(WindowTest, QtsOwnTextsFollowTheFlags) {
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    EXPECT_EQ(cancel(), "Anuluj");
    click(ui().img_English_);
    EXPECT_EQ(cancel(), "Cancel");
    click(ui().img_Polski_);
    EXPECT_EQ(cancel(), "Anuluj");
}

TEST_F(WindowTest, EnterOnAFocusedButtonClicksIt) {
    EXPECT_FALSE(ui().btn_Kropa_->isEnabled());
    ui().btn_Oblicz_->setFocus();
    QTest::keyClick(ui().btn_Oblicz_, Qt::Key_Return);
    EXPECT_TRUE(ui().btn_Kropa_->isEnabled()); // calculated
    ui().btn_Kropa_->setFocus();
    QTest::keyClick(ui().btn_Kropa_, Qt::Key_Enter);
    EXPECT_TRUE(ui().rysuj_kropke);
}

TEST_F(WindowTest, EveryFieldHasAHintWithItsMeaningAndUnitInBothLanguages) {
    const std::pair<QWidget*, const char*> fields[] = {
        {ui().lbe_Sre_, "[m]"},   {ui().lbe_Otu_, "[m]"},         {ui().lbe_gammaC_, "gamma_C"},
        {ui().lbe_Fck_, "[MPa]"}, {ui().lbe_Fyd_, "[MPa]"},       {ui().lbe_Est_, "[GPa]"},
        {ui().lbe_Pol_, "[cm2]"}, {ui().lbe_Lic_, "4, 6, 8, 10"}, {ui().lbe_SkN_, "[kN]"},
        {ui().lbe_SkM_, "[kNm]"}, {ui().lbe_Sil_, "[kN]"},        {ui().lbe_Mom_, "[kNm]"}};
    std::vector<QString> polish;
    for (const auto& [field, unit] : fields) {
        EXPECT_TRUE(field->toolTip().contains(QString::fromUtf8(unit)))
            << field->objectName().toStdString();
        polish.push_back(field->toolTip());
    }
    click(ui().img_English_);
    for (std::size_t k = 0; k < std::size(fields); ++k) {
        EXPECT_TRUE(fields[k].first->toolTip().contains(QString::fromUtf8(fields[k].second)));
        EXPECT_NE(fields[k].first->toolTip(), polish[k]);
    }
}

TEST_F(WindowTest, TheDiagramsHintReadsTheMomentAndForceUnderThePointer) {
    click(ui().btn_Oblicz_);
    // The default section on the start steps: the top-left grid crossing is (0 kNm, 5000 kN),
    // the next one right of it 100 kNm.
    const DiagramScale s = computeDiagramScale(curvesOf(ui().stan), "1000", "100", 546, 518);
    EXPECT_EQ(w->pointerReadout(QPoint(0, 0)), "M = 0,0 kNm, N = 5000,0 kN");
    EXPECT_EQ(w->pointerReadout(QPoint(s.szer_kratki, s.wys_kratki)),
              "M = 100,0 kNm, N = 4000,0 kN");
    // The hint itself, as the pointer rests on the diagram.
    QHelpEvent help(QEvent::ToolTip, QPoint(s.szer_kratki, 0),
                    ui().img_Wykres_->mapToGlobal(QPoint(s.szer_kratki, 0)));
    QApplication::sendEvent(ui().img_Wykres_, &help);
    EXPECT_EQ(QToolTip::text(), "M = 100,0 kNm, N = 5000,0 kN");
    QToolTip::hideText();
}

// Run again with QT_SCALE_FACTOR=2 (see the test list): the pictures hold twice the pixels
// each way and the window shows them at its own size.
TEST(HighDpiWindow, PicturesAtTheScreensPixelRatio) {
    setMessageBoxFunction([](const QString&, const QString&) {}); // the about box
    Project project;
    Tfrm_varnela w(project);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const qreal ratio = w.devicePixelRatioF();
    if (ratio == 1.0) GTEST_SKIP() << "a screen of pixel ratio 1";
    w.testAccess().btn_Oblicz_->click();
    const QImage& picture = w.testAccess().img_Wykres_->image();
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    EXPECT_EQ(picture.size(), (w.testAccess().img_Wykres_->size() * ratio));
    EXPECT_EQ(pictureSize(picture), w.testAccess().img_Wykres_->size());
    setMessageBoxFunction(nullptr);
}

} // namespace
} // namespace varnela::test
