// The design check window: the project's title, the column data, the load cases in an
// editable table with their ratings against the curves of the last calculation and the
// derivation of the selected case, the key points of both layouts, the options, the File
// menu (project, load tables, results) and the View menu (the diagram's reading aids). One
// instance, opened by the main window.
#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>

#include "case_table_model.h"
#include "design_texts.h"
#include "file_dialogs.h"
#include "fire_texts.h"
#include "language.h"
#include "project_file.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSplitter;
class QTextEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace varnela {

class CheckModel;
class ColumnDataDialog;
class ChooseBarsDialog;
class KeyPointsModel;
class LoadCasesTable;
class Project;

class CheckWindow : public QMainWindow {
  public:
    // The cases table's columns.
    using Column = CaseTableModel::Column;

    // A window of its own over the parent, showing the project's check.
    CheckWindow(Project& project, QWidget* parent);
    ~CheckWindow() override;

    // Captions in this language; the window follows the project's.
    void retranslate(TOznacz_Jezyk jezyk);

    // How a file dialog is shown: returns the chosen file name, or an empty text when the
    // user cancels. Tests replace it; the dialog's objectName says which one it is
    // ("openProjectDialog", "saveProjectDialog", "importLoadsDialog", "exportLoadsDialog",
    // "exportResultsDialog", "exportReportDialog").
    FileDialogRunner runFileDialog;
    // How the Choose bars dialog is shown: true when the user takes the selected arrangement.
    // Tests replace it.
    std::function<bool(ChooseBarsDialog&)> runChooseBarsDialog;
    // How the dialogs that work l0 and phi_ef out are shown: true when the user takes the
    // data. Tests replace it; the dialog's objectName says which one it is
    // ("effectiveLengthDialog", "creepRatioDialog").
    std::function<bool(QDialog&)> runColumnDataDialog;
    // How the title block dialog ("titleBlockDialog") is shown: true when the user takes the
    // texts. Tests replace it.
    std::function<bool(QDialog&)> runTitleBlockDialog;

    // The File menu's work, also for tests. Opening a project, and importing a load table over
    // the cases, first offer to save unsaved changes.
    void openProject();
    void saveProject();
    void importLoads();
    void exportLoads();
    void exportResults();
    // The calculation report of the project as the windows hold it now, as a PDF.
    void exportReport();
    // A pasted text: one value (one field of one line) with one editable cell selected goes
    // into that cell, as typed; otherwise the cases of a load table, appended, or none when a
    // line is bad (which raises).
    void pasteCases(const QString& text);
    void addCase();
    // The design search for the cases on the main window's column; "Use" puts the chosen
    // arrangement into the main window, which calculates. With design data the search is theirs
    // (their fck, gamma_C and fyd, each bar's own A0 and a, the detailing checks), and Use
    // writes the bar diameter into them and applies them.
    void chooseBars();
    // The Design data group's Apply: the model's texts the design data give written into the
    // main window's fields (the bar count stays), which calculates, as typing them and pressing
    // Calculate would. Design data that do not read raise a message naming the field, and no
    // field changes.
    void applyDesignData();
    // True when the curves are those of the section typed, or once the user had them
    // calculated on being asked.
    bool curvesCurrentOrCalculated();
    void deleteSelectedCases();
    // The Column group's Work out… buttons: l0 of each plane from its end restraints, and
    // phi_ef from phi(inf,t0) and M0Eqp/M0Ed; the data taken fill the fields.
    void workOutEffectiveLength();
    void workOutCreepRatio();

    // Controls, for tests.
    QTableView* casesTable() const;
    QTableView* keyPointsTable() const { return keyPoints_; }
    QCheckBox* minEccentricityBox() const { return minEccentricity_; }
    QCheckBox* showOnDiagramBox() const { return showOnDiagram_; }
    // Shows the four end moments in place of MEd; a view only, no case changes.
    QCheckBox* endMomentsBox() const { return endMoments_; }
    QLineEdit* titleEdit() const { return title_; }
    QPushButton* titleBlockButton() const { return titleBlock_; }
    QGroupBox* columnGroup() const { return columnGroup_; }
    QLineEdit* l0yEdit() const { return l0y_; }
    QLineEdit* l0zEdit() const { return l0z_; }
    QLineEdit* phiEfEdit() const { return phiEf_; }
    QCheckBox* bracedBox() const { return braced_; }
    QLineEdit* curvatureFactorEdit() const { return c_; }
    // The second-order method: nominal curvature (0) or nominal stiffness (1).
    QComboBox* methodBox() const { return method_; }
    QPushButton* workOutL0Button() const { return workOutL0_; }
    QPushButton* workOutPhiEfButton() const { return workOutPhiEf_; }
    // The design data: the group, the field of each datum (a QComboBox for the class, the
    // annex, the exposure and the structural class, a QLineEdit otherwise), Apply, and the
    // pane of the design data's lines and the detailing checks.
    QGroupBox* designGroup() const { return designGroup_; }
    QWidget* designField(DesignField field) const {
        return designFields_[static_cast<std::size_t>(field)];
    }
    QPushButton* designApplyButton() const { return designApply_; }
    QTextEdit* detailingPane() const { return detailing_; }
    // The fire check: the group, and the field of each text (a QComboBox for the required class
    // and for μfi, which is editable, a QLineEdit otherwise). Its lines follow the design
    // data's in their pane.
    QGroupBox* fireGroup() const { return fireGroup_; }
    QWidget* fireField(FireField field) const {
        return fireFields_[static_cast<std::size_t>(field)];
    }
    // The derivation of the current row's case, under the table.
    QTextEdit* derivationPane() const { return derivation_; }
    // Between the cases (with their buttons and summary) and the panes below them.
    QSplitter* casesSplitter() const { return splitter_; }
    QLabel* statusLabel() const { return status_; }
    QLabel* summaryLabel() const { return summary_; }
    QLabel* warningsLabel() const { return warnings_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* chooseBarsButton() const { return chooseBars_; }
    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* viewMenu() const { return viewMenu_; }

    // Opens beside the main window the first time (see window_placement.h), where the user
    // left it afterwards.
    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void placeBesideMainWindow();
    bool pasteIntoCell(const QString& text);
    void buildMenus();
    void buildContents();
    QLayout* buildTitleRow(QWidget* parent);
    QGroupBox* buildColumnGroup(QWidget* parent);
    // The column data texts from the fields into the model.
    void takeMemberFields();
    ProjectMember memberFromFields() const;
    // Shows a dialog of the column data and takes the data it hands back.
    void runColumnData(ColumnDataDialog& dialog);
    QGroupBox* buildDesignGroup(QWidget* parent);
    // The design data texts as the fields hold them, into the model.
    DesignTexts designFromFields() const;
    void takeDesignFields();
    void retranslateDesign();
    QGroupBox* buildFireGroup(QWidget* parent);
    // The fire check's texts as the fields hold them, into the model.
    FireTexts fireFromFields() const;
    void takeFireFields();
    void retranslateFire();
    void refreshFireFields();
    QString fireLabel(FireField field) const;
    // "Fire: μfi: must be ..." in the window's language.
    QString fireFaultText(const FireDatumError& error) const;
    // Once a field's editing ends: raises the message naming it when it does not read.
    void checkFireField(FireField field);
    // A line of the pane of the design data: its text, red, bold.
    using LineAdder = std::function<void(const std::string&, bool, bool)>;
    void addFireLines(const LineAdder& add);
    void showEndMoments(bool on);
    void guarded(const std::function<void()>& handler);
    void refresh();
    void refreshSummary();
    void refreshWarnings();
    void refreshStatus();
    void refreshViewMenu();
    void refreshTitle();
    void refreshColumnFields();
    void refreshDerivation();
    void refreshDesignFields();
    void refreshDetailing();
    // Shows the dialog set up by the caller; an empty text when cancelled.
    QString chooseFile(QFileDialog& dialog);
    QString caption(int pair) const;

    Project& project_;
    CheckModel& model_;
    TOznacz_Jezyk jezyk_ = TOznacz_Jezyk::pl;

    QMenu* fileMenu_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* importAction_ = nullptr;
    QAction* exportLoadsAction_ = nullptr;
    QAction* exportResultsAction_ = nullptr;
    QAction* exportReportAction_ = nullptr;
    QAction* closeAction_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QAction* autoGridAction_ = nullptr;
    QAction* skipOverlappingLabelsAction_ = nullptr;
    QAction* comparePreviousAction_ = nullptr;
    QAction* deriveAllAction_ = nullptr; // the report derives every case
    QLabel* status_ = nullptr;
    QCheckBox* minEccentricity_ = nullptr;
    QCheckBox* showOnDiagram_ = nullptr;
    QCheckBox* endMoments_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLineEdit* title_ = nullptr;
    QPushButton* titleBlock_ = nullptr;
    QGroupBox* columnGroup_ = nullptr;
    QLabel* l0yLabel_ = nullptr;
    QLabel* l0zLabel_ = nullptr;
    QLabel* phiEfLabel_ = nullptr;
    QLabel* cLabel_ = nullptr;
    QLineEdit* l0y_ = nullptr;
    QLineEdit* l0z_ = nullptr;
    QLineEdit* phiEf_ = nullptr;
    QCheckBox* braced_ = nullptr;
    QLineEdit* c_ = nullptr;
    QLabel* methodLabel_ = nullptr;
    QComboBox* method_ = nullptr;
    QPushButton* workOutL0_ = nullptr;
    QPushButton* workOutPhiEf_ = nullptr;
    QTextEdit* derivation_ = nullptr;
    QGroupBox* designGroup_ = nullptr;
    std::array<QLabel*, kDesignFieldCount> designLabels_{};
    std::array<QWidget*, kDesignFieldCount> designFields_{};
    QPushButton* designApply_ = nullptr;
    QTextEdit* detailing_ = nullptr;
    QGroupBox* fireGroup_ = nullptr;
    std::array<QLabel*, 4> fireLabels_{};
    std::array<QWidget*, 4> fireFields_{};
    std::optional<FireTexts> fireNamed_; // the texts of the last field named (checkFireField)
    QSplitter* splitter_ = nullptr;
    CaseTableModel* caseRows_ = nullptr;
    LoadCasesTable* cases_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* chooseBars_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* warnings_ = nullptr;
    bool placed_ = false;
    std::optional<QPoint> hiddenAt_; // the frame's place when last hidden
    QLabel* keyPointsTitle_ = nullptr;
    KeyPointsModel* keyPointRows_ = nullptr;
    QTableView* keyPoints_ = nullptr;
};

} // namespace varnela
