// The main window frm_varnela: the input panel, the section sketch, the interaction
// diagram, the flags and the logo, and the handlers of all its events. It owns the section
// state that the calculation fills and the drawings read.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "diagram.h"
#include "diagram_scale.h"
#include "file_dialogs.h"
#include "language.h"
#include "project.h"
#include "project_file.h"
#include "section_state.h"
#include "section_types.h"
#include "widgets.h"

class QFileDialog;
class QPrinter;

namespace varnela {

class CheckModel;
class CheckWindow;

// What the chosen printer reports, in printer dots: the whole sheet PW x PH, unprintable
// margins included, and the dots per inch DX across and DY down.
struct PrinterCapabilities {
    int PW = 0, PH = 0, DX = 0, DY = 0;
};

// The main window's controls, its state and the seams that tests replace: private to the
// window (which inherits them privately, so its code names them as members), reached by
// tests through Tfrm_varnela::testAccess() alone.
struct MainWindowInternals {
    // Controls, as the window description lists them.
    Panel* pnl_Dane_;
    Panel* pnl_Wykres_;
    PictureBox* img_Wykres_;
    Panel* pnl_LogoOrvik_;
    PictureBox* img_LogoOrvik_;
    Panel* pnl_Przekroj_;
    PictureBox* img_Przekroj_;
    Panel* pnl_Polski_;
    PictureBox* img_Polski_;
    Panel* pnl_English_;
    PictureBox* img_English_;
    QLabel* lbl_Wersja_;
    QTimer* t_Licznik_;
    QFileDialog* sfd_ZapiszMN_ = nullptr; // the save dialog, made at the first save

    LabelledEdit* lbe_Sre_;
    LabelledEdit* lbe_Otu_;
    LabelledEdit* lbe_Fck_;
    LabelledEdit* lbe_Fyd_;
    LabelledEdit* lbe_Est_;
    LabelledEdit* lbe_Pol_;
    LabelledEdit* lbe_Lic_;
    UpDown* upd_licz_pret_;
    QPushButton* btn_ZapiszMN_;
    LabelledEdit* lbe_SkN_;
    LabelledEdit* lbe_SkM_;
    QPushButton* btn_Oblicz_;
    LabelledEdit* lbe_Sil_;
    LabelledEdit* lbe_Mom_;
    QPushButton* btn_Kropa_;
    QPushButton* btn_Wydruk_;
    QPushButton* btn_Koniec_;
    LabelledEdit* lbe_gammaC_;
    QPushButton* btn_Sprawdzenie_; // opens the design check window

    // The section state: inputs, tables and curves of the last calculation.
    SectionState stan;
    bool rysuj_kropke = false;
    TKolorKola kolor_kropki = TKolorKola::czerwony;

    // How the save dialog is shown: returns the chosen file name, or an empty text when the
    // user cancels.
    std::function<QString(QFileDialog&)> runSaveDialog;
    // How the project's file dialogs are shown from this window (Ctrl+S, Ctrl+O, saving
    // before it closes), as the check window's runFileDialog.
    FileDialogRunner runFileDialog;
    // How the print dialog is shown: false when the user cancels.
    std::function<bool(QPrinter&)> runPrintDialog;
    // Reads the chosen printer's capabilities (empty: asks the printer).
    std::function<PrinterCapabilities(const QPrinter&)> readPrinterCapabilities;
    // Sees the captured client area and the rectangle, in printer dots from the top-left
    // corner of the printable area, that it is drawn into.
    std::function<void(const QImage&, const QRect&)> onPrintImage;
};

// Shows and edits the project it is given; the check window shares it.
class Tfrm_varnela : public QWidget, private MainWindowInternals, private ProjectFields {
    Q_OBJECT
  public:
    explicit Tfrm_varnela(Project& project, QWidget* parent = nullptr);
    ~Tfrm_varnela() override;

    // For tests only: the controls, the state and the seams.
    MainWindowInternals& testAccess() { return *this; }

    // The drawings, into the pictures' bitmaps.
    void Rysowanie_Przekroju();
    void Rysowanie_Wykresu();
    void Rysowanie_Kropki();
    // The design check's markers, when the check window switches them on.
    void Rysowanie_Sprawdzenia();

    // Event handlers.
    void FormCreate();
    void FormActivate();
    void FormPaint();
    void FormResize();
    void lbe_Change();
    void lbe_SkNM_KeyDown(int key);
    void btn_Oblicz_Click();
    void btn_Kropa_Click();
    void btn_ZapiszMN_Click();
    void btn_Wydruk_Click();
    void btn_Koniec_Click();
    void img_Polski_Click();
    void img_English_Click();
    void img_LogoOrvik_Click();
    void t_Licznik_Timer();
    void btn_Sprawdzenie_Click();
    // Ctrl+S and Ctrl+O: the check window's Save project and Open project, dialogs and all.
    void saveProjectKey();
    void openProjectKey();

    // Repaints the whole window before returning; an error of the drawing is raised here.
    void repaintNow();

    // The save dialog, made when first needed.
    QFileDialog& saveDialog();

    // The moment and force under a point of the diagram picture, as its hint says them.
    QString pointerReadout(QPoint position) const;
    // The previous calculation's curves, while there is one (compared on the diagram).
    bool hasPreviousCurves() const { return previousCurves_.has_value(); }

    // --- The design check and the project file (check_window, project_io.cpp) ---------------
    CheckModel& checkModel() { return *check_; }
    // The check window once the button has opened it, else nullptr.
    CheckWindow* checkWindow() const;
    // The texts of the ten calculation fields as they stand.
    SectionTexts sectionTexts() const;

  protected:
    bool event(QEvent* event) override;
    // Koniec and the close box: unsaved changes of the project are offered for saving first.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The field of each calculation input, in the inputs' order: the one place that maps them.
    std::array<std::pair<LabelledEdit*, Input>, kInputCount> fields() const;
    SectionCurves curves() const;
    void buildControls();
    void connectEvents();
    void applyAnchors();
    void Ustawienie_Jezyka();
    // The caption, with the project's file and its modified mark once there is one.
    void refreshTitle();
    // Runs a handler, passing what it raises to the application's error handler.
    void guarded(QObject* sender, const std::function<void()>& handler);
    // The project's fields: the section and the grid steps.
    void writeFields(ProjectData& project) const override;
    // Fills the fields, the language, the options and the cases, then calculates.
    void applyProject(const ProjectData& project) override;
    void calculate() override { btn_Oblicz_Click(); }
    TOznacz_Jezyk language() const;

    // What the diagram shows besides the curves, from the check window's View menu and the
    // state of the texts; the steps of the automatic grid are written into the step fields.
    DiagramOptions diagramOptions();
    // The previous curves when the View menu compares them, else nullptr.
    const SectionCurves* comparedCurves() const;
    // The drawings' device pixel ratio: the screen's, or 1 while printing.
    qreal pictureRatio() const;
    void setFieldHints(TOznacz_Jezyk jezyk);

    // The curves of the successful run before the last one (compared on the diagram).
    std::optional<SectionCurves> previousCurves_;
    std::optional<qreal> ratioOverride_;

    Project& project_;
    CheckModel* const check_;
    QPointer<CheckWindow> checkWindow_;
    // While a handler repaints anyway, the check's changes do not repaint on their own.
    bool holdCheckRepaint_ = false;
    bool checkMarkersDrawn_ = false;
    DiagramView drawnView_; // the View menu's options of the last paint

    bool pokaz_logo = false;
    bool aboutOpen_ = false;
    // Paint errors: one raised during repaintNow goes back to its caller; others are
    // reported once, so that closing the report's box does not bring it back for ever.
    bool explicitRepaint_ = false;
    std::exception_ptr pendingPaintError_;
    QString lastPaintError_;

    // --- Printing the window (print_window.cpp) ----------------------------------------------
  public:
    using PrinterCapabilities = varnela::PrinterCapabilities;
    // The printer the print dialog sets up; kept for the run, so the next print offers it.
    QPrinter& printer();

  private:
    void printClientArea(QPrinter& printer, const PrinterCapabilities& caps, int P);
    std::shared_ptr<QPrinter> printer_;
};

} // namespace varnela
