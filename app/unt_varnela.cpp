#include "unt_varnela.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QToolTip>

#include "artwork.h"
#include "auto_grid.h"
#include "button_keys.h"
#include "check_markers.h"
#include "check_model.h"
#include "check_window.h"
#include "cover_rule.h"
#include "diagram.h"
#include "extended_math.h"
#include "field_text.h"
#include "marker.h"
#include "message_box.h"
#include "number_format.h"
#include "number_text.h"
#include "picture.h"
#include "project_commands.h"
#include "qt_translations.h"
#include "section_sketch.h"
#include "unt_language.h"
#include "varnela_application.h"
#include "window_layout.h"

namespace varnela {

namespace {

// The inputs of the load (the design point): not part of the section the curves belong to.
bool isLoadInput(Input input) {
    return input == Input::ned || input == Input::med;
}

// Shows a picture's bitmap again however its drawing ends.
struct UpdateOnExit {
    PictureBox* picture;
    ~UpdateOnExit() { picture->update(); }
};

} // namespace

Tfrm_varnela::Tfrm_varnela(Project& project, QWidget* parent)
    : QWidget(parent), project_(project), check_(&project.check()) {
    project_.setFields(this);
    setObjectName("frm_varnela");
    setWindowTitle(napis(kWindowCaption, TOznacz_Jezyk::pl));
    setWindowIcon(windowIcon());
    QFont windowFont = QApplication::font();
    windowFont.setPointSize(8);
    setFont(windowFont);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    resize(layout::kClientStart);
    setMinimumSize(layout::kMinimumClient);
    setMaximumHeight(layout::kMaximumClientHeight);
    buildControls();
    connectEvents();
    FormResize();
    FormCreate();
}

Tfrm_varnela::~Tfrm_varnela() {
    project_.setFields(nullptr);
}

CheckWindow* Tfrm_varnela::checkWindow() const {
    return checkWindow_;
}

TOznacz_Jezyk Tfrm_varnela::language() const {
    return project_.language();
}

void Tfrm_varnela::connectEvents() {
    // Each click runs its handler through the error handler's guard.
    auto onClick = [this](auto* sender, auto signal, void (Tfrm_varnela::*handler)()) {
        connect(sender, signal, this, [this, sender, handler] {
            guarded(sender, [this, handler] { (this->*handler)(); });
        });
    };
    onClick(btn_Oblicz_, &QPushButton::clicked, &Tfrm_varnela::btn_Oblicz_Click);
    onClick(btn_Kropa_, &QPushButton::clicked, &Tfrm_varnela::btn_Kropa_Click);
    onClick(btn_ZapiszMN_, &QPushButton::clicked, &Tfrm_varnela::btn_ZapiszMN_Click);
    onClick(btn_Wydruk_, &QPushButton::clicked, &Tfrm_varnela::btn_Wydruk_Click);
    onClick(btn_Koniec_, &QPushButton::clicked, &Tfrm_varnela::btn_Koniec_Click);
    onClick(img_Polski_, &PictureBox::clicked, &Tfrm_varnela::img_Polski_Click);
    onClick(img_English_, &PictureBox::clicked, &Tfrm_varnela::img_English_Click);
    onClick(img_LogoOrvik_, &PictureBox::clicked, &Tfrm_varnela::img_LogoOrvik_Click);
    onClick(btn_Sprawdzenie_, &QPushButton::clicked, &Tfrm_varnela::btn_Sprawdzenie_Click);
    // The check window's project keys, without a menu: the window keeps its looks.
    for (const auto& [keys, handler] :
         {std::pair{QKeySequence::Save, &Tfrm_varnela::saveProjectKey},
          std::pair{QKeySequence::Open, &Tfrm_varnela::openProjectKey}})
        onClick(new QShortcut(keys, this), &QShortcut::activated, handler);

    // A change of the cases or options shows on the diagram at once while the markers are
    // on, and takes them off when they are switched off; so does a change of the View menu.
    // The flags and an opened project switch the language through the project.
    connect(&project_, &Project::languageChanged, this, [this] { Ustawienie_Jezyka(); });
    connect(&project_, &Project::fileStateChanged, this, [this] { refreshTitle(); });
    connect(check_, &CheckModel::changed, this, [this] {
        if (holdCheckRepaint_) return;
        if (!(check_->showOnDiagram() || checkMarkersDrawn_ || check_->diagramView() != drawnView_))
            return;
        guarded(this, [this] { repaintNow(); });
    });

    for (const auto& [edit, input] : fields())
        if (!isLoadInput(input))
            connect(edit, &QLineEdit::textChanged, this,
                    [this, edit] { guarded(edit, [this] { lbe_Change(); }); });
    // Every field and grid step is written into the project.
    for (const auto& [edit, input] : fields())
        connect(edit, &QLineEdit::textChanged, &project_, &Project::refreshUnsavedChanges);
    for (LabelledEdit* edit : {lbe_SkN_, lbe_SkM_})
        connect(edit, &QLineEdit::textChanged, &project_, &Project::refreshUnsavedChanges);
    for (LabelledEdit* edit : {lbe_SkN_, lbe_SkM_, lbe_Sil_, lbe_Mom_})
        edit->installEventFilter(this);
    img_Wykres_->installEventFilter(this);

    auto* enterClicks = new EnterClicksButton(this);
    for (QPushButton* button :
         {btn_ZapiszMN_, btn_Oblicz_, btn_Kropa_, btn_Wydruk_, btn_Koniec_, btn_Sprawdzenie_})
        enterClicks->watch(button);

    connect(t_Licznik_, &QTimer::timeout, this,
            [this] { guarded(t_Licznik_, [this] { t_Licznik_Timer(); }); });
}

void Tfrm_varnela::guarded(QObject* sender, const std::function<void()>& handler) {
    runGuarded(sender, handler);
}

// --- Drawing -------------------------------------------------------------------------------

void Tfrm_varnela::Rysowanie_Przekroju() {
    varnela::Rysowanie_Przekroju(
        img_Przekroj_->image(),
        SketchTexts{lbe_Sre_->text(), lbe_Pol_->text(), lbe_Otu_->text(), lbe_Lic_->text()},
        kolor_kropki);
    img_Przekroj_->update();
}

void Tfrm_varnela::Rysowanie_Wykresu() {
    // The picture shows its bitmap: on an error, what was drawn (white) so far.
    const UpdateOnExit refresh{img_Wykres_};
    const DiagramOptions options = diagramOptions();
    varnela::Rysowanie_Wykresu(img_Wykres_->image(), curves(), lbe_SkN_->text(), lbe_SkM_->text(),
                               options);
}

void Tfrm_varnela::Rysowanie_Kropki() {
    const UpdateOnExit refresh{img_Wykres_};
    varnela::Rysowanie_Kropki(img_Wykres_->image(), curves(), lbe_SkN_->text(), lbe_SkM_->text(),
                              lbe_Mom_->text(), lbe_Sil_->text(), comparedCurves());
}

void Tfrm_varnela::Rysowanie_Sprawdzenia() {
    const UpdateOnExit refresh{img_Wykres_};
    drawCheckMarkers(img_Wykres_->image(), curves(), lbe_SkN_->text(), lbe_SkM_->text(),
                     check_->markers(), check_->keyPoints(), comparedCurves());
}

const SectionCurves* Tfrm_varnela::comparedCurves() const {
    return check_->diagramView().comparePrevious && previousCurves_ ? &*previousCurves_ : nullptr;
}

DiagramOptions Tfrm_varnela::diagramOptions() {
    const DiagramView& view = check_->diagramView();
    DiagramOptions options;
    options.skipOverlappingLabels = view.skipOverlappingLabels;
    options.previous = comparedCurves();
    if (check_->hasCalculation() && check_->outOfDate())
        options.notice = napis(kCurvesOutOfDate, language());
    if (view.autoGrid) {
        // The step fields show the steps in use; Enter in them still takes a typed step until
        // the next paint chooses again.
        const GridSteps steps = autoGridSteps(curves(), options.previous);
        for (const auto& [edit, step] :
             {std::pair{lbe_SkN_, steps.N}, std::pair{lbe_SkM_, steps.M}}) {
            const QString text = QString::fromStdString(formatGeneral(step));
            if (edit->text() != text) edit->setText(text);
        }
    }
    return options;
}

QString Tfrm_varnela::pointerReadout(QPoint position) const {
    const TOznacz_Jezyk j = language();
    if (!check_->hasCalculation()) return napis(kDiagramHint, j);
    try {
        const ExtendedPrecisionScope precision;
        const QSize size = pictureSize(img_Wykres_->image());
        const DiagramScale scale =
            computeDiagramScale(curves(), lbe_SkN_->text(), lbe_SkM_->text(), size.width(),
                                size.height(), comparedCurves());
        return napis(kPointerReadout, j)
            .arg(QString::fromStdString(
                     formatFixed(static_cast<double>(momentAtPixel(scale, position.x())), 1)),
                 QString::fromStdString(
                     formatFixed(static_cast<double>(forceAtPixel(scale, position.y())), 1)));
    } catch (const std::exception&) {
        return napis(kDiagramHint, j); // a step that cannot be drawn: nothing to read
    }
}

SectionCurves Tfrm_varnela::curves() const {
    return curvesOf(stan);
}

// --- Window events -------------------------------------------------------------------------

void Tfrm_varnela::FormCreate() {
    lbl_Wersja_->setText(napis(kVersionLabel, TOznacz_Jezyk::pl));
    lbl_Wersja_->adjustSize();
    lbl_Wersja_->resize(lbl_Wersja_->width(), 16);
    // Number texts are read and written with a decimal comma by the engine's own
    // conversions, whatever the system's regional settings say.
    rysuj_kropke = false;
    btn_Kropa_->setEnabled(false);
    kolor_kropki = TKolorKola::czerwony;
    t_Licznik_->start();
    pokaz_logo = true;
    setFieldHints(TOznacz_Jezyk::pl);
    useQtTranslations(TOznacz_Jezyk::pl);
    // Centred on the desktop.
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    lbe_Sre_->setFocus();
}

bool Tfrm_varnela::event(QEvent* e) {
    const bool result = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate) guarded(this, [this] { FormActivate(); });
    return result;
}

void Tfrm_varnela::FormActivate() {
    // The about box re-activates the window when it closes: show it once only.
    if (!pokaz_logo || aboutOpen_) return;
    aboutOpen_ = true;
    img_LogoOrvik_Click();
    aboutOpen_ = false;
    pokaz_logo = false;
}

void Tfrm_varnela::paintEvent(QPaintEvent*) {
    try {
        FormPaint();
        lastPaintError_.clear();
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        if (explicitRepaint_) {
            pendingPaintError_ = std::current_exception();
            lastPaintError_ = message;
            return;
        }
        if (message == lastPaintError_)
            return; // shown already; the paint after its box closed must not show it again
        lastPaintError_ = message;
        // Reported once the paint is over, through the application's error handler.
        QMetaObject::invokeMethod(
            this,
            [this, error = std::current_exception()] {
                guarded(this, [error] { std::rethrow_exception(error); });
            },
            Qt::QueuedConnection);
    }
}

void Tfrm_varnela::FormPaint() {
    FormResize(); // a window moved to a screen of another pixel ratio draws at the new one
    Rysowanie_Przekroju();
    Rysowanie_Wykresu();
    if (rysuj_kropke) Rysowanie_Kropki();
    drawnView_ = check_->diagramView();
    checkMarkersDrawn_ = check_->showOnDiagram() && check_->hasCalculation();
    if (checkMarkersDrawn_) Rysowanie_Sprawdzenia();
}

void Tfrm_varnela::repaintNow() {
    explicitRepaint_ = true;
    pendingPaintError_ = nullptr;
    repaint();
    explicitRepaint_ = false;
    if (pendingPaintError_) std::rethrow_exception(std::exchange(pendingPaintError_, nullptr));
}

void Tfrm_varnela::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    applyAnchors();
    FormResize();
}

void Tfrm_varnela::FormResize() {
    // Each bitmap follows its picture's size, keeping what fits of its content, at the
    // screen's device pixel ratio (sharp on a high-DPI screen).
    const qreal ratio = pictureRatio();
    for (PictureBox* picture : {img_Wykres_, img_Przekroj_}) {
        QImage& image = picture->image();
        if (pictureSize(image) == picture->size() && image.devicePixelRatio() == ratio) continue;
        QImage resized = makePicture(picture->width(), picture->height(), ratio);
        if (!image.isNull()) {
            QPainter p(&resized);
            p.drawImage(0, 0, image);
        }
        image = resized;
    }
}

qreal Tfrm_varnela::pictureRatio() const {
    return ratioOverride_.value_or(devicePixelRatioF());
}

// --- Input events --------------------------------------------------------------------------

void Tfrm_varnela::lbe_Change() {
    // The diagram no longer matches the section: white until the next paint.
    QImage& image = img_Wykres_->image();
    image.fill(Qt::white);
    img_Wykres_->update();
    // The check says so while the texts differ from those its curves were calculated from.
    if (check_->hasCalculation()) {
        const SectionTexts now = sectionTexts(), then = check_->calculatedTexts();
        bool differ = false;
        for (const auto& [edit, input] : fields())
            differ = differ || (!isLoadInput(input) && now[input] != then[input]);
        check_->setOutOfDate(differ);
    }
}

bool Tfrm_varnela::eventFilter(QObject* watched, QEvent* e) {
    if (watched == img_Wykres_) {
        // The diagram's hint: the moment and force under the pointer.
        if (e->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(e);
            QToolTip::showText(help->globalPos(), pointerReadout(help->pos()), img_Wykres_);
            return true;
        }
        return QWidget::eventFilter(watched, e);
    }
    // A held key repeats its press; only the first one counts, so a bad text held under Enter
    // is reported once, not once per repeat.
    if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        guarded(watched, [this, key] { lbe_SkNM_KeyDown(key); });
    }
    return QWidget::eventFilter(watched, e);
}

void Tfrm_varnela::lbe_SkNM_KeyDown(int key) {
    // Enter (either key, with or without shift keys) takes new steps or a new load at once.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) repaintNow();
}

void Tfrm_varnela::btn_Oblicz_Click() {
    rysuj_kropke = false;
    const SectionTexts texts = sectionTexts();
    // The curves of a successful run become the previous ones once the next run succeeds.
    std::optional<SectionCurves> before;
    if (check_->hasCalculation()) before = curvesOf(stan);
    try {
        // A section whose bars lie outside the concrete is refused after a run that would
        // have succeeded; the last curves and their state stay.
        obliczWithinRules(stan, texts);
    } catch (const CoverOutsideSection& e) {
        throw EngineError(napis(kCoverOutsideSection, language())
                              .arg(QString::fromStdString(formatShortest(e.halfDiameter())))
                              .toStdString());
    }
    if (before) previousCurves_ = std::move(before);
    btn_Kropa_->setEnabled(true);
    {
        const QScopedValueRollback hold(holdCheckRepaint_, true); // repainted below
        // The run accepted the bar count, so it reads as an integer.
        check_->setCalculation(stan, tryParseIntegerText(texts[Input::bars]).value_or(0), texts);
    }
    repaintNow();
}

void Tfrm_varnela::btn_Kropa_Click() {
    rysuj_kropke = true;
    Rysowanie_Kropki();
    repaintNow();
}

void Tfrm_varnela::btn_Koniec_Click() {
    close();
}

void Tfrm_varnela::closeEvent(QCloseEvent* e) {
    // A failed save is reported, and the window stays.
    bool mayClose = false;
    guarded(this, [&] { mayClose = offerToSaveChanges(project_, {this, runFileDialog}); });
    if (mayClose)
        e->accept();
    else
        e->ignore();
}

void Tfrm_varnela::saveProjectKey() {
    saveProjectAs(project_, {this, runFileDialog});
}

void Tfrm_varnela::openProjectKey() {
    openProject(project_, {this, runFileDialog});
}

void Tfrm_varnela::t_Licznik_Timer() {
    kolor_kropki =
        kolor_kropki == TKolorKola::czerwony ? TKolorKola::niebieski : TKolorKola::czerwony;
    Rysowanie_Przekroju();
}

// --- Languages -----------------------------------------------------------------------------

void Tfrm_varnela::img_Polski_Click() {
    project_.setLanguage(TOznacz_Jezyk::pl);
}

void Tfrm_varnela::img_English_Click() {
    project_.setLanguage(TOznacz_Jezyk::en);
}

void Tfrm_varnela::Ustawienie_Jezyka() {
    const TOznacz_Jezyk j = language();
    refreshTitle();
    btn_Oblicz_->setText(napis(kCalculateButton, j));
    btn_Kropa_->setText(napis(kDesignPointButton, j));
    btn_ZapiszMN_->setText(napis(kSaveButton, j));
    btn_Wydruk_->setText(napis(kPrintButton, j));
    btn_Koniec_->setText(napis(kExitButton, j));
    lbe_SkN_->setCaption(napis(kGridNLabel, j));
    lbe_SkM_->setCaption(napis(kGridMLabel, j));
    lbe_Sre_->setCaption(napis(kDiameterLabel, j));
    lbe_Otu_->setCaption(napis(kCoverLabel, j));
    lbe_Lic_->setCaption(napis(kBarCountLabel, j));
    lbl_Wersja_->setText(napis(kVersionLabel, j));
    lbl_Wersja_->adjustSize();
    lbl_Wersja_->resize(lbl_Wersja_->width(), 16);
    img_LogoOrvik_->setToolTip(napis(kLogoHint, j));
    btn_Sprawdzenie_->setText(napis(kCheckButton, j));
    setFieldHints(j);
    useQtTranslations(j);
    // The out-of-date notice is drawn in the chosen language.
    if (check_->hasCalculation() && check_->outOfDate()) update();
}

void Tfrm_varnela::refreshTitle() {
    setWindowTitle(project_.windowTitle(napis(kWindowCaption, language())));
    setWindowModified(!project_.fileName().isEmpty() && project_.hasUnsavedChanges());
}

void Tfrm_varnela::setFieldHints(TOznacz_Jezyk j) {
    const std::pair<QWidget*, CaptionPair> hints[] = {{lbe_Sre_, kDiameterHint},
                                                      {lbe_Otu_, kCoverHint},
                                                      {lbe_gammaC_, kGammaCHint},
                                                      {lbe_Fck_, kFckHint},
                                                      {lbe_Fyd_, kFydHint},
                                                      {lbe_Est_, kEsHint},
                                                      {lbe_Pol_, kA0Hint},
                                                      {lbe_Lic_, kBarCountHint},
                                                      {upd_licz_pret_, kBarCountHint},
                                                      {lbe_SkN_, kGridNHint},
                                                      {lbe_SkM_, kGridMHint},
                                                      {lbe_Sil_, kNEdHint},
                                                      {lbe_Mom_, kMEdHint},
                                                      {btn_Sprawdzenie_, kCheckButtonHint}};
    for (const auto& [widget, hint] : hints)
        widget->setToolTip(napis(hint, j));
}

void Tfrm_varnela::btn_Sprawdzenie_Click() {
    // One window, kept (hidden when closed) so it comes back at its size and place.
    if (!checkWindow_) checkWindow_ = new CheckWindow(project_, this);
    checkWindow_->show();
    checkWindow_->raise();
    checkWindow_->activateWindow();
}

std::array<std::pair<LabelledEdit*, Input>, kInputCount> Tfrm_varnela::fields() const {
    return {{{lbe_Sre_, Input::diameter},
             {lbe_Otu_, Input::cover},
             {lbe_gammaC_, Input::gammaC},
             {lbe_Fck_, Input::fck},
             {lbe_Fyd_, Input::fyd},
             {lbe_Est_, Input::es},
             {lbe_Pol_, Input::a0},
             {lbe_Sil_, Input::ned},
             {lbe_Mom_, Input::med},
             {lbe_Lic_, Input::bars}}};
}

SectionTexts Tfrm_varnela::sectionTexts() const {
    SectionTexts t;
    for (const auto& [edit, input] : fields())
        t[input] = edit->text().toStdString();
    return t;
}

void Tfrm_varnela::img_LogoOrvik_Click() {
    showMessageBox(napis(kAboutText, language()));
}

} // namespace varnela
