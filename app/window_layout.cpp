// Building the main window's controls at their design places, and keeping the anchored
// ones in place when the window is resized.
#include <QLabel>

#include "artwork.h"
#include "bar_count.h"
#include "section_texts.h"
#include "unt_language.h"
#include "unt_varnela.h"
#include "window_layout.h"

namespace varnela {

namespace {

// The parent owns the button. Its size is fixed at 128 x 25, so a caller that needs another size
// resizes it afterwards.
QPushButton* makeButton(QWidget* parent, const QString& name, int x, int y,
                        const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, 128, 25);
    // In a dialog, Enter would otherwise press an auto-default button while the user is typing in
    // a field.
    button->setAutoDefault(false);
    return button;
}

QString startText(Input input) {
    // The enumerator's value is the index into kInputs, so the enumeration and the table must keep
    // the same order.
    return QString::fromUtf8(kInputs[static_cast<std::size_t>(input)].startText);
}

QString startText(std::string_view text) {
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Creates the controls with Polish texts, each owned by its parent and placed relative to it. It
// must run before applyAnchors, which uses the pointers set here. The places of the anchored
// controls are repeated there, so a change to one of them belongs in both methods.
void Tfrm_varnela::buildControls() {
    using namespace layout;
    const QColor face = palette().color(QPalette::Button);
    // Base is the palette's background for text entry, so fields given this colour look like
    // ordinary ones.
    const QColor window = palette().color(QPalette::Base);
    const auto pl = TOznacz_Jezyk::pl;

    pnl_Dane_ = new Panel(this, "pnl_Dane_", QRect(5, 2, 330, 275), face);
    pnl_Wykres_ = new Panel(this, "pnl_Wykres_", QRect(340, 2, 548, 520), kWhite);
    // One pixel is left on each side for the panel's frame: 548 - 2 = 546 and 520 - 2 = 518.
    img_Wykres_ = new PictureBox(pnl_Wykres_, "img_Wykres_", QRect(1, 1, 546, 518));
    pnl_LogoOrvik_ = new Panel(this, "pnl_LogoOrvik_", QRect(205, 466, 116, 56), face);
    // A margin of 3 pixels on each side: 116 - 6 = 110 and 56 - 6 = 50.
    img_LogoOrvik_ = new PictureBox(pnl_LogoOrvik_, "img_LogoOrvik_", QRect(3, 3, 110, 50));
    img_LogoOrvik_->setImage(orvikLogo());
    img_LogoOrvik_->setToolTip(napis(kLogoHint, pl));
    pnl_Przekroj_ = new Panel(this, "pnl_Przekroj_", QRect(5, 285, 330, 170), kMoneyGreen);
    img_Przekroj_ = new PictureBox(pnl_Przekroj_, "img_Przekroj_", QRect(1, 1, 328, 168));
    pnl_Polski_ = new Panel(this, "pnl_Polski_", QRect(5, 468, 56, 26), face);
    img_Polski_ = new PictureBox(pnl_Polski_, "img_Polski_", QRect(3, 3, 50, 20));
    // Pictures are drawn unscaled, so the flag is requested in the size of its area.
    img_Polski_->setImage(polishFlag(50, 20));
    img_Polski_->setToolTip(napis(kPolishFlagHint, pl));
    pnl_English_ = new Panel(this, "pnl_English_", QRect(64, 468, 56, 25), face);
    img_English_ = new PictureBox(pnl_English_, "img_English_", QRect(3, 3, 50, 20));
    img_English_->setImage(unitedKingdomFlag(50, 20));
    img_English_->setToolTip(napis(kEnglishFlagHint, pl));

    lbl_Wersja_ = new QLabel(QStringLiteral("wersja"), this);
    lbl_Wersja_->setObjectName("lbl_Wersja_");
    QFont versionFont = font();
    // A size in pixels, unlike one in points, does not vary with the screen's dots per inch, which
    // suits the fixed pixel layout.
    versionFont.setPixelSize(13);
    lbl_Wersja_->setFont(versionFont);
    lbl_Wersja_->move(8, 500);

    // The design check, in the free space between the English flag and the logo.
    // The space is narrower than the other buttons: a point smaller, so both captions fit.
    btn_Sprawdzenie_ = makeButton(this, "btn_Sprawdzenie_", 122, 468, napis(kCheckButton, pl));
    // The flag's panel ends at 64 + 56 = 120 and the logo's starts at 205; the button spans 122 to
    // 204 and stays clear of both.
    btn_Sprawdzenie_->resize(82, 25);
    QFont checkFont = font();
    checkFont.setPointSize(7);
    btn_Sprawdzenie_->setFont(checkFont);

    // Only the one-second interval is set here; the timer does not tick until it is started.
    t_Licznik_ = new QTimer(this);
    t_Licznik_->setObjectName("t_Licznik_");
    t_Licznik_->setInterval(1000);

    // The input panel, in tab order.
    QWidget* d = pnl_Dane_;
    // Positions are now relative to pnl_Dane_. A field takes 21 pixels and its label with the gap
    // another 16 above it, so rows must be at least 37 apart; the closest here are 40 apart.
    lbe_Sre_ = new LabelledEdit(d, "lbe_Sre_", {90, 25}, 75, kYellow, napis(kDiameterLabel, pl),
                                startText(Input::diameter));
    lbe_Otu_ = new LabelledEdit(d, "lbe_Otu_", {175, 25}, 75, kYellow, napis(kCoverLabel, pl),
                                startText(Input::cover));
    lbe_Fck_ = new LabelledEdit(d, "lbe_Fck_", {90, 65}, 75, kYellow, napis(kFckLabel, pl),
                                startText(Input::fck));
    lbe_Fyd_ = new LabelledEdit(d, "lbe_Fyd_", {8, 25}, 75, kLime, napis(kFydLabel, pl),
                                startText(Input::fyd));
    lbe_Est_ = new LabelledEdit(d, "lbe_Est_", {8, 65}, 75, kLime, napis(kEsLabel, pl),
                                startText(Input::es));
    lbe_Pol_ = new LabelledEdit(d, "lbe_Pol_", {8, 105}, 75, kLime, napis(kA0Label, pl),
                                startText(Input::a0));
    // Narrower than the other fields to leave room for the 15-pixel spinner: 90 + 60 + 15 = 165,
    // the same right edge as the 75-pixel fields of this column.
    lbe_Lic_ = new LabelledEdit(d, "lbe_Lic_", {90, 105}, 60, kLime, napis(kBarCountLabel, pl),
                                startText(Input::bars));
    // Keeps the user from typing a count the spinner does not know of. A read-only field still
    // receives key presses, so Up and Down keep working.
    lbe_Lic_->setReadOnly(true);
    // Must follow the creation of lbe_Lic_: the spinner takes its start position from the field's
    // text, installs its key filter there and writes the number back. toInt gives 0 for a text
    // that is not an integer.
    upd_licz_pret_ = new UpDown(d, "upd_licz_pret_", {150, 105}, lbe_Lic_, kFewestBars, kMostBars,
                                kBarCountStep, lbe_Lic_->text().toInt());
    btn_ZapiszMN_ = makeButton(d, "btn_ZapiszMN_", 175, 103, napis(kSaveButton, pl));
    lbe_SkN_ = new LabelledEdit(d, "lbe_SkN_", {8, 150}, 75, window, napis(kGridNLabel, pl),
                                startText(kGridStepNStart));
    lbe_SkM_ = new LabelledEdit(d, "lbe_SkM_", {90, 150}, 75, window, napis(kGridMLabel, pl),
                                startText(kGridStepMStart));
    btn_Oblicz_ = makeButton(d, "btn_Oblicz_", 175, 148, napis(kCalculateButton, pl));
    lbe_Sil_ = new LabelledEdit(d, "lbe_Sil_", {8, 200}, 75, window, napis(kNEdLabel, pl),
                                startText(Input::ned));
    lbe_Mom_ = new LabelledEdit(d, "lbe_Mom_", {90, 200}, 75, window, napis(kMEdLabel, pl),
                                startText(Input::med));
    btn_Kropa_ = makeButton(d, "btn_Kropa_", 175, 198, napis(kDesignPointButton, pl));
    btn_Wydruk_ = makeButton(d, "btn_Wydruk_", 8, 240, napis(kPrintButton, pl));
    btn_Koniec_ = makeButton(d, "btn_Koniec_", 175, 240, napis(kExitButton, pl));
    lbe_gammaC_ = new LabelledEdit(d, "lbe_gammaC_", {175, 65}, 75, kYellow,
                                   napis(kGammaCLabel, pl), startText(Input::gammaC));

    // A control's place in this list, not its place on the panel, decides its turn: lbe_gammaC_
    // stands in the second row but comes last.
    QWidget* order[] = {lbe_Sre_, lbe_Otu_,      lbe_Fck_,    lbe_Fyd_,    lbe_Est_,    lbe_Pol_,
                        lbe_Lic_, btn_ZapiszMN_, lbe_SkN_,    lbe_SkM_,    btn_Oblicz_, lbe_Sil_,
                        lbe_Mom_, btn_Kropa_,    btn_Wydruk_, btn_Koniec_, lbe_gammaC_};
    // Each call puts the second widget right after the first, so the pairs are linked from front
    // to back; 17 controls make 16 links, the first being order[0] to order[1].
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    setTabOrder(lbe_gammaC_, btn_Sprawdzenie_); // after every control of the input panel
}

// Works from the design geometry each time, not from the current one, so repeated calls with the
// same window size give the same result and no error builds up.
void Tfrm_varnela::applyAnchors() {
    // Growth of the client area beyond its design size.
    const int dx = width() - layout::kClientStart.width();
    // At a client height of 673, dy is 673 - 523 = 150: the section panel becomes 320 high and
    // ends at 605, and the flags move to 618, keeping their gap of 13.
    const int dy = height() - layout::kClientStart.height();
    pnl_Wykres_->setGeometry(340, 2, 548 + dx, 520 + dy); // all four sides
    // Reads the panel's new size, so the panel has to be resized first; the 2 pixels are its
    // frame. The same holds for the section picture below.
    img_Wykres_->setGeometry(1, 1, pnl_Wykres_->width() - 2, pnl_Wykres_->height() - 2);
    pnl_Przekroj_->setGeometry(5, 285, 330, 170 + dy); // left, top, bottom
    img_Przekroj_->setGeometry(1, 1, 328, pnl_Przekroj_->height() - 2);
    // From here on controls only move down and keep their size; the logo's panel ends at 466 + 56
    // = 522, one pixel above the client's bottom edge, at any height.
    pnl_LogoOrvik_->move(205, 466 + dy); // left, bottom
    pnl_Polski_->move(5, 468 + dy);
    pnl_English_->move(64, 468 + dy);
    btn_Sprawdzenie_->move(122, 468 + dy);
    lbl_Wersja_->move(8, 500 + dy);
}

} // namespace varnela
