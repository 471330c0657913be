// The main window driven as a user would: typing, clicking, Enter, and the pictures' pixels.
#include <QTest>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include "message_box.h"
#include "unt_language.h"
#include "window_fixture.h"

namespace varnela::test {
namespace {

// Pixels are compared with these exactly. The marker's kGreen is darker than the full green (0,
// 255, 0) of an input field.
const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kWhite(255, 255, 255), kGreen(0, 128, 0);

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        // False lets the event go on to the widget, so counting a paint does not stop it.
        return false;
    }
    int count = 0;
};

// Stops at the first pixel of another colour. An image without pixels counts as white, since
// neither loop runs.
bool allWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kWhite) return false;
    return true;
}

TEST_F(WindowTest, StartsWithTheDesignTextsAndTheAboutMessageOnce) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Krzywa interakcji N-M, przekrój kołowy"));
    EXPECT_EQ(w->size(), QSize(892, 523));
    EXPECT_EQ(ui().img_Wykres_->size(), QSize(546, 518));
    EXPECT_EQ(ui().img_Przekroj_->size(), QSize(328, 168));
    EXPECT_EQ(diagram().size(), QSize(546, 518));
    EXPECT_EQ(sketch().size(), QSize(328, 168));
    const std::pair<QLineEdit*, const char*> texts[] = {
        {ui().lbe_Sre_, "0,5"}, {ui().lbe_Otu_, "0,05"}, {ui().lbe_Fck_, "35"},
        {ui().lbe_Fyd_, "435"}, {ui().lbe_Est_, "200"},  {ui().lbe_Pol_, "2,02"},
        {ui().lbe_Lic_, "4"},   {ui().lbe_SkN_, "1000"}, {ui().lbe_SkM_, "100"},
        {ui().lbe_Sil_, "0"},   {ui().lbe_Mom_, "0"},    {ui().lbe_gammaC_, "1,4"}};
    // The object name in the failure message tells which field of the table is wrong.
    for (const auto& [edit, text] : texts)
        EXPECT_EQ(edit->text(), QString::fromUtf8(text)) << edit->objectName().toStdString();
    EXPECT_TRUE(ui().lbe_Lic_->isReadOnly());
    EXPECT_FALSE(ui().btn_Kropa_->isEnabled());
    EXPECT_EQ(ui().lbl_Wersja_->text(), QStringLiteral("wersja 2.0"));
    EXPECT_TRUE(ui().t_Licznik_->isActive());
    EXPECT_EQ(ui().t_Licznik_->interval(), 1000);
    EXPECT_EQ(ui().lbe_Sre_->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(ui().lbe_Fyd_->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(ui().pnl_Przekroj_->colour(), QColor(192, 220, 192));
    // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first row below the
    // label; the field starts 3 pixels further down.
    EXPECT_EQ(ui().lbe_Sre_->label()->geometry().bottom() + 1 + 3, ui().lbe_Sre_->y());
    EXPECT_EQ(QApplication::focusWidget(), ui().lbe_Sre_);

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Varnela N-M"));
    EXPECT_EQ(messages[0].text, napis(kAboutText, TOznacz_Jezyk::pl));
    EXPECT_EQ(messages[0].text.count("\r\n"), 4);

    // Activation after another window had the focus does not show it again.
    QWidget other;
    other.show();
    other.activateWindow();
    // The other window must really become active first, or activating the main window again would
    // change nothing and the check would prove nothing.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // A second message that the activation had only queued would arrive here, before the count.
    settle();
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(WindowTest, TabOrderFollowsTheInputPanel) {
    QWidget* expected[] = {ui().lbe_Otu_,    ui().lbe_Fck_,    ui().lbe_Fyd_,      ui().lbe_Est_,
                           ui().lbe_Pol_,    ui().lbe_Lic_,    ui().btn_ZapiszMN_, ui().lbe_SkN_,
                           ui().lbe_SkM_,    ui().btn_Oblicz_, ui().lbe_Sil_,      ui().lbe_Mom_,
                           ui().btn_Wydruk_, ui().btn_Koniec_, ui().lbe_gammaC_};
    QWidget* current = ui().lbe_Sre_;
    for (QWidget* next : expected) {
        current = current->nextInFocusChain();
        // The focus chain also holds widgets that Tab passes over, so these are skipped as Tab
        // does. The design point button is disabled before the first calculation and is therefore
        // not in the expected list.
        while (!(current->focusPolicy() & Qt::TabFocus) || !current->isEnabled())
            current = current->nextInFocusChain();
        EXPECT_EQ(current, next) << current->objectName().toStdString();
    }
}

TEST_F(WindowTest, CalculateDrawsBothCurvesAndEnablesTheDesignPoint) {
    click(ui().btn_Oblicz_);
    EXPECT_TRUE(ui().btn_Kropa_->isEnabled());
    EXPECT_NEAR(ui().stan.moment1[58], 265.73, 0.005);
    const QImage d = diagram();
    EXPECT_EQ(d.pixelColor(484, 253), kRed);
    EXPECT_EQ(d.pixelColor(494, 251), kBlue);
    // The top grid line is 5000 kN and the rows are 518 / 6 = 86 pixels high, so N = 0 lies five
    // rows down, at 5 * 86 + 1 = 431.
    EXPECT_EQ(d.pixelColor(200, 431), QColor(0, 0, 0)); // the N = 0 axis
    EXPECT_EQ(messages.size(), 1u);                     // only the about message
}

TEST_F(WindowTest, EditingASectionFieldWhitensTheDiagramUntilTheNextPaint) {
    click(ui().btn_Oblicz_);
    const QImage before = diagram();
    for (LabelledEdit* edit : {ui().lbe_Sre_, ui().lbe_Otu_, ui().lbe_Fck_, ui().lbe_Fyd_,
                               ui().lbe_Est_, ui().lbe_Pol_, ui().lbe_gammaC_}) {
        // Each pass must start from a drawn diagram, or white left by the pass before would
        // satisfy the check below.
        ASSERT_FALSE(allWhite(diagram()));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        // In the first field 0,5 becomes 0,50, the same number, so the edit itself whitens the
        // diagram and not a changed value.
        QTest::keyClick(edit, Qt::Key_0);
        EXPECT_TRUE(allWhite(diagram())) << edit->objectName().toStdString();
        // With the calculated text back, the curves count as current again and are redrawn without
        // the out-of-date notice, so the picture can equal the first one.
        QTest::keyClick(edit, Qt::Key_Backspace);
        pressEnter(ui().lbe_SkN_); // a repaint brings back the last calculation's curves
        EXPECT_EQ(diagram(), before);
    }
}

TEST_F(WindowTest, EnterInAStepOrLoadFieldRepaintsAtOnce) {
    click(ui().btn_Oblicz_);
    type(ui().lbe_SkN_, "500");
    EXPECT_EQ(diagram().pixelColor(200, 431), QColor(0, 0, 0)); // not yet: no repaint
    pressEnter(ui().lbe_SkN_);
    // 11 rows of 47 pixels: the N = 0 axis now lies at 10 * 47 + 1.
    EXPECT_EQ(diagram().pixelColor(200, 471), QColor(0, 0, 0));
    // The old axis row is checked too, to show that the grid was redrawn and not drawn over the
    // old one.
    EXPECT_NE(diagram().pixelColor(200, 431), QColor(0, 0, 0));

    // Enter in a section field does not repaint.
    ui().lbe_Fck_->setFocus();
    QTest::keyClick(ui().lbe_Fck_, Qt::Key_End);
    QTest::keyClick(ui().lbe_Fck_, Qt::Key_5);
    pressEnter(ui().lbe_Fck_);
    // White since the 5 was typed; a repaint would have brought the curves back.
    EXPECT_TRUE(allWhite(diagram()));
}

TEST_F(WindowTest, SpinnerStepsThroughTheBarCountsWithoutWrapping) {
    click(ui().btn_Oblicz_);
    QStringList seen;
    for (int i = 0; i < 5; ++i) {
        ui().upd_licz_pret_->stepUp();
        seen << ui().lbe_Lic_->text();
    }
    // Starting from 4, the fourth step reaches the highest count, 12, and the fifth stays there.
    EXPECT_EQ(seen, (QStringList{"6", "8", "10", "12", "12"}));
    // A step changes the section just as typing does, so it whitens the diagram too.
    EXPECT_TRUE(allWhite(diagram()));
    ui().lbe_Lic_->setFocus();
    QTest::keyClick(ui().lbe_Lic_, Qt::Key_Down);
    EXPECT_EQ(ui().lbe_Lic_->text(), "10");
    // From 10, three presses reach 4 (8, 6, 4); the other two must leave it there and not wrap to
    // 12.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(ui().lbe_Lic_, Qt::Key_Down);
    EXPECT_EQ(ui().lbe_Lic_->text(), "4");
    QTest::keyClick(ui().lbe_Lic_, Qt::Key_Up);
    EXPECT_EQ(ui().lbe_Lic_->text(), "6");
    // The field itself takes no typing.
    QTest::keyClicks(ui().lbe_Lic_, "9");
    EXPECT_EQ(ui().lbe_Lic_->text(), "6");
    // The spinner's arrows are buttons beside the field.
    auto* up = ui().upd_licz_pret_->findChild<QWidget*>("upd_licz_pret_up");
    ASSERT_NE(up, nullptr);
    click(up);
    EXPECT_EQ(ui().lbe_Lic_->text(), "8");
}

TEST_F(WindowTest, ACalculationErrorShowsOneBoxAndTheWindowGoesOn) {
    click(ui().btn_Oblicz_);
    const auto curves = ui().stan.sila1;
    // Drops the about message, so the counts below cover the error alone.
    messages.clear();
    type(ui().lbe_Sre_, "abc");
    click(ui().btn_Oblicz_);
    settle();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Varnela N-M"));
    EXPECT_EQ(messages[0].text, errorText("'abc' is not a valid floating point value"));
    // A failed calculation leaves the last results as they were, which is why the design point
    // button also stays enabled.
    EXPECT_EQ(ui().stan.sila1, curves);
    EXPECT_TRUE(ui().btn_Kropa_->isEnabled());
    type(ui().lbe_Sre_, "0,6");
    click(ui().btn_Oblicz_);
    EXPECT_EQ(messages.size(), 1u);
    // The radius is half the typed diameter, 0,6 / 2 = 0.3, which shows that the corrected value
    // was read and calculated.
    EXPECT_EQ(ui().stan.promien, 0.3);
}

TEST_F(WindowTest, APaintErrorIsReportedOnceNotInAnEndlessSeries) {
    messages.clear();
    type(ui().lbe_SkN_, "abc");
    pressEnter(ui().lbe_SkN_);
    settle();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, errorText("'abc' is not a valid floating point value"));
    // The failed paint leaves a white picture, not a half-drawn grid.
    EXPECT_TRUE(allWhite(diagram()));
    // The paints that follow the box (expose, activation) report nothing more: each is made
    // at once, and whatever it queued has run.
    PaintCounter paints(w.get());
    for (int i = 0; i < 3; ++i) {
        w->repaint();
        settle();
    }
    // Exactly three paints show that the unchanged message count comes from paints that did
    // happen, and that none of them queued another.
    EXPECT_EQ(paints.count, 3);
    EXPECT_EQ(messages.size(), 1u);
    // The user can correct the field.
    type(ui().lbe_SkN_, "1000");
    pressEnter(ui().lbe_SkN_);
    settle();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(allWhite(diagram()));
    // And a new explicit repaint with a bad step reports again.
    type(ui().lbe_SkM_, "0");
    pressEnter(ui().lbe_SkM_);
    settle();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, errorText("Invalid floating point operation"));
}

TEST_F(WindowTest, AGridTooDenseForThePictureIsRejected) {
    click(ui().btn_Oblicz_);
    messages.clear();
    // The curves span thousands of kN, so this step would need millions of rows in a picture 518
    // pixels high.
    type(ui().lbe_SkN_, "0,001");
    pressEnter(ui().lbe_SkN_);
    settle();
    ASSERT_EQ(messages.size(), 1u);
    // Only the start of the text is compared; what follows it is left open.
    EXPECT_TRUE(messages[0].text.startsWith(errorText("Grid step N too small")));
}

TEST_F(WindowTest, DesignPointMarkerAndItsHidingByANewCalculation) {
    click(ui().btn_Oblicz_);
    click(ui().btn_Kropa_);
    EXPECT_TRUE(ui().rysuj_kropke);
    // Centred on (0, 430): the right half of the disc lies inside the picture.
    EXPECT_EQ(diagram().pixelColor(2, 430), kGreen);
    type(ui().lbe_Sil_, "1000");
    type(ui().lbe_Mom_, "100");
    pressEnter(ui().lbe_Mom_);
    // At steps of 1000 kN and 100 kNm a cell is 182 by 86 pixels, so the marker moves from (0,
    // 430) to (0 + 182, 430 - 86) = (182, 344).
    EXPECT_EQ(diagram().pixelColor(182, 344), kGreen); // one cell right, one row up
    click(ui().btn_Oblicz_);
    EXPECT_FALSE(ui().rysuj_kropke);
    // The load fields still hold 1000 and 100, so the marker is missing here because it was
    // switched off, not because it moved.
    EXPECT_NE(diagram().pixelColor(182, 344), kGreen);
    EXPECT_TRUE(ui().btn_Kropa_->isEnabled());
}

TEST_F(WindowTest, AnchorsAndSizeLimits) {
    // 100 wider and 50 higher than the start size of 892 by 523. The diagram takes both, the
    // sketch only the height, and the input panel neither.
    w->resize(992, 573);
    settle();
    EXPECT_EQ(ui().pnl_Wykres_->geometry(), QRect(340, 2, 648, 570));
    EXPECT_EQ(ui().img_Wykres_->size(), QSize(646, 568));
    EXPECT_EQ(diagram().size(), QSize(646, 568));
    EXPECT_EQ(ui().pnl_Przekroj_->geometry(), QRect(5, 285, 330, 220));
    EXPECT_EQ(sketch().size(), QSize(328, 218));
    EXPECT_EQ(ui().pnl_Dane_->geometry(), QRect(5, 2, 330, 275));
    EXPECT_EQ(ui().pnl_LogoOrvik_->pos(), QPoint(205, 516));
    EXPECT_EQ(ui().pnl_Polski_->pos(), QPoint(5, 518));
    EXPECT_EQ(ui().pnl_English_->pos(), QPoint(64, 518));
    EXPECT_EQ(ui().lbl_Wersja_->pos(), QPoint(8, 550));
    EXPECT_EQ(w->minimumSize(), QSize(892, 523));
    EXPECT_EQ(w->maximumHeight(), 673);
}

TEST_F(WindowTest, ExitClosesWithoutAQuestion) {
    click(ui().btn_Oblicz_);
    messages.clear();
    click(ui().btn_Koniec_);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, TheSketchBlinksOnTimerTicks) {
    EXPECT_TRUE(ui().t_Licznik_->isActive());
    EXPECT_EQ(ui().t_Licznik_->interval(), 1000);
    // The start picture is the reference for the red layout, so it has to be taken before the
    // first tick.
    const QImage red = sketch();
    // Each tick of the timer, through its signal, turns the sketch to the other layout.
    for (TKolorKola expected :
         {TKolorKola::niebieski, TKolorKola::czerwony, TKolorKola::niebieski}) {
        tick();
        EXPECT_EQ(ui().kolor_kropki, expected);
        // Checks both directions: the picture equals the first one on red and differs from it on
        // blue, so picture and state change together.
        EXPECT_EQ(sketch() == red, expected == TKolorKola::czerwony);
    }
}

} // namespace
} // namespace varnela::test

namespace varnela::test {
namespace {

TEST_F(WindowTest, TheSketchKeepsBlinkingBehindAModalBox) {
    // A box with its own event loop, as a real one, in which two ticks arrive.
    std::vector<TKolorKola> seen;
    // Takes the place of the fixture's recorder, which returns at once and so would leave no time
    // for ticks while the box is open.
    setMessageBoxFunction([this, &seen](const QString& caption, const QString& text) {
        messages.push_back({caption, text});
        QEventLoop loop;
        for (int i = 0; i < 2; ++i)
            QMetaObject::invokeMethod(
                w.get(),
                [this, &seen] {
                    tick();
                    seen.push_back(ui().kolor_kropki);
                },
                Qt::QueuedConnection);
        // Posted after the two ticks, so the loop handles both before it ends. Quitting directly
        // here would have no effect, as the loop is not running yet.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        loop.exec();
    });
    type(ui().lbe_Sre_, "abc");
    click(ui().btn_Oblicz_);
    ASSERT_EQ(messages.size(), 2u); // the about message, then the error
    // The sketch starts red, so the first tick gives blue and the second red again.
    EXPECT_EQ(seen, (std::vector<TKolorKola>{TKolorKola::niebieski, TKolorKola::czerwony}));
}

} // namespace
} // namespace varnela::test

namespace varnela::test {
namespace {

// Holding Enter on a bad step: the first press reports it, the key's repeats do not.
TEST_F(WindowTest, AHeldEnterReportsABadStepOnce) {
    messages.clear();
    type(ui().lbe_SkN_, "abc");
    pressEnter(ui().lbe_SkN_);
    for (int i = 0; i < 10; ++i) {
        // The last argument marks the press as an auto-repeat, which is what sets it apart from
        // the first press.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(ui().lbe_SkN_, &repeat);
    }
    settle();
    EXPECT_EQ(messages.size(), 1u);
}

} // namespace
} // namespace varnela::test

namespace varnela::test {
namespace {

// The real box: caption, text, one OK button, no icon; the program goes on after OK.
TEST_F(WindowTest, TheRealErrorBoxHasOneOkButtonAndNoIcon) {
    const RealDialogsExpected realBox;
    setMessageBoxFunction(nullptr);
    QString title, text;
    // Starts as a value the box must not have, so the check for no icon cannot pass unless the
    // lambda ran.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QList<QAbstractButton*> buttons;
    bool modal = false;
    // Has to be set before the click that opens the box: that click returns only when the box
    // closes, and the timer fires inside the box's own event loop.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
        modal = box->isModal();
        // Ends the modal loop. Everything needed was copied out above, because the box may be gone
        // when the checks run.
        box->button(QMessageBox::Ok)->click();
    });
    type(ui().lbe_Sre_, "abc");
    click(ui().btn_Oblicz_);
    EXPECT_EQ(title, "Varnela N-M");
    EXPECT_EQ(text, errorText("'abc' is not a valid floating point value"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    // Only the number of buttons is used, since the pointers may no longer be valid after the box
    // has closed.
    EXPECT_EQ(buttons.size(), 1);
    EXPECT_TRUE(modal);
    type(ui().lbe_Sre_, "0,5");
    click(ui().btn_Oblicz_);
    // No calculation had succeeded in this test before, so the enabled button shows that this one
    // did.
    EXPECT_TRUE(ui().btn_Kropa_->isEnabled());
}

} // namespace
} // namespace varnela::test
