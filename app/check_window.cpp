// The check window's controls and how they show the check (see check_window.h).
#include "check_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "check_markers.h"
#include "check_model.h"
#include "check_texts.h"
#include "check_words.h"
#include "choose_bars_dialog.h"
#include "column_data_dialogs.h"
#include "design_text.h"
#include "design_texts.h"
#include "key_points_model.h"
#include "model_warning_texts.h"
#include "project.h"
#include "project_check.h"
#include "qt_files.h"
#include "title_block_dialog.h"
#include "unrated_cases_text.h"
#include "unt_language.h"
#include "varnela_application.h"
#include "window_placement.h"

namespace varnela {

// The cases table: Ctrl+V on the table (not inside a cell being edited) pastes rows.
class LoadCasesTable : public QTableView {
  public:
    using QTableView::QTableView;
    // Empty until buildContents assigns it. While it is empty the paste keys go on to QTableView
    // like other keys.
    std::function<void()> onPaste;

  protected:
    // Returns without calling the base class when the paste is taken, so the view's own key
    // handling, which has AnyKeyPressed among its edit triggers here, does not see those keys.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Paste) && onPaste) {
            onPaste();
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

// The controls are built without captions and connected to the project and the model only
// afterwards, because the slots write to those controls. A change of the model refreshes the whole
// window, while results going out of date touch only the status line.
CheckWindow::CheckWindow(Project& project, QWidget* parent)
    : QMainWindow(parent, Qt::Window), project_(project), model_(project.check()) {
    setObjectName("frm_Sprawdzenie");
    buildMenus();
    buildContents();
    resize(1040, 800); // the cases, and under them the column data, the design data and fire
    connect(&model_, &CheckModel::changed, this, [this] { refresh(); });
    connect(&model_, &CheckModel::outOfDateChanged, this, [this] { refreshStatus(); });
    connect(&project_, &Project::languageChanged, this,
            [this](TOznacz_Jezyk jezyk) { retranslate(jezyk); });
    connect(&project_, &Project::fileStateChanged, this, [this] { refreshTitle(); });
    // Gives the controls their first captions. It ends in refresh(), which stops after the view
    // menu here because the window is not visible yet; showEvent does the rest.
    retranslate(project_.language());
}

QTableView* CheckWindow::casesTable() const {
    return cases_;
}

// Handlers in this window refuse an input by throwing, and Qt does not support an exception
// leaving a slot. A new slot that edits the model or opens a dialog should therefore go through
// here, as the present ones do.
void CheckWindow::guarded(const std::function<void()>& handler) {
    runGuarded(this, handler);
}

// Takes a plain int so that the caption constants can be passed and stored without the enum type;
// the cast checks no range. The text follows jezyk_, so that has to be set before captions are
// asked for.
QString CheckWindow::caption(int pair) const {
    return napis(static_cast<CaptionPair>(pair), jezyk_);
}

// The actions get object names and handlers here but no texts: retranslate writes those, so an
// action added here needs its line there too.
void CheckWindow::buildMenus() {
    // File first, View after it.
    fileMenu_ = menuBar()->addMenu(QString());
    fileMenu_->setObjectName("fileMenu");
    // The work is a pointer to a member function, copied into the slot, so one lambda serves all
    // the File actions that run a method of this window.
    auto action = [this](const char* name, QKeySequence keys, void (CheckWindow::*work)()) {
        QAction* a = fileMenu_->addAction(QString());
        a->setObjectName(name);
        // An action given {} for its keys arrives with an empty sequence and gets no shortcut.
        if (!keys.isEmpty()) a->setShortcut(keys);
        connect(a, &QAction::triggered, this,
                [this, work] { guarded([this, work] { (this->*work)(); }); });
        return a;
    };
    openAction_ = action("openProjectAction", QKeySequence::Open, &CheckWindow::openProject);
    saveAction_ = action("saveProjectAction", QKeySequence::Save, &CheckWindow::saveProject);
    fileMenu_->addSeparator();
    importAction_ = action("importLoadsAction", {}, &CheckWindow::importLoads);
    exportLoadsAction_ = action("exportLoadsAction", {}, &CheckWindow::exportLoads);
    exportResultsAction_ = action("exportResultsAction", {}, &CheckWindow::exportResults);
    exportReportAction_ = action("exportReportAction", {}, &CheckWindow::exportReport);
    fileMenu_->addSeparator();
    closeAction_ = fileMenu_->addAction(QString());
    closeAction_->setObjectName("closeAction");
    closeAction_->setShortcut(QKeySequence::Close);
    connect(closeAction_, &QAction::triggered, this, &QWidget::close);

    // Each option switches one flag of the model's view; the checks follow the model.
    viewMenu_ = menuBar()->addMenu(QString());
    viewMenu_->setObjectName("viewMenu");
    // The flag is a pointer to a member of DiagramView. The slot copies the model's whole view,
    // changes that one flag and hands the view back, so the other flags, the end moments among
    // them, keep their values.
    auto option = [this](const char* name, bool DiagramView::*flag) {
        QAction* a = viewMenu_->addAction(QString());
        a->setObjectName(name);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, flag](bool on) {
            guarded([&] {
                DiagramView view = model_.diagramView();
                view.*flag = on;
                model_.setDiagramView(view);
            });
        });
        return a;
    };
    autoGridAction_ = option("autoGridAction", &DiagramView::autoGrid);
    skipOverlappingLabelsAction_ =
        option("skipOverlappingLabelsAction", &DiagramView::skipOverlappingLabels);
    comparePreviousAction_ = option("comparePreviousAction", &DiagramView::comparePrevious);
    viewMenu_->addSeparator();
    deriveAllAction_ = option("deriveAllAction", &DiagramView::deriveAll);
    refreshViewMenu();
}

// Builds from top to bottom: status, options with the title, warnings, then a splitter with the
// cases above and the data below. The order matters in places: the column group reads the title
// field, the selection model exists only after setModel, and the tab order at the end needs the
// controls of all the groups.
void CheckWindow::buildContents() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    status_ = new QLabel(central);
    status_->setObjectName("statusLabel");
    status_->setWordWrap(true);
    layout->addWidget(status_);

    auto* options = new QHBoxLayout;
    minEccentricity_ = new QCheckBox(central);
    minEccentricity_->setObjectName("minEccentricityBox");
    showOnDiagram_ = new QCheckBox(central);
    showOnDiagram_->setObjectName("showOnDiagramBox");
    options->addWidget(minEccentricity_);
    options->addWidget(showOnDiagram_);
    options->addSpacing(options->spacing() * 4);
    options->addLayout(buildTitleRow(central), 1);
    layout->addLayout(options);
    // toggled is emitted for setChecked as well as for a click, so refresh() has to block these
    // boxes' signals when it shows the model's values.
    connect(minEccentricity_, &QCheckBox::toggled, this,
            [this](bool on) { guarded([&] { model_.setMinEccentricity(on); }); });
    connect(showOnDiagram_, &QCheckBox::toggled, this,
            [this](bool on) { guarded([&] { model_.setShowOnDiagram(on); }); });

    // The model's warnings, in a line above the cases; hidden when there is none.
    warnings_ = new QLabel(central);
    warnings_->setObjectName("warningsLabel");
    warnings_->setWordWrap(true);
    QPalette warningColours = warnings_->palette();
    warningColours.setColor(QPalette::WindowText, QColor(160, 80, 0));
    warnings_->setPalette(warningColours);
    warnings_->hide();
    layout->addWidget(warnings_);

    caseRows_ = new CaseTableModel(model_, this);
    cases_ = new LoadCasesTable(central);
    cases_->setObjectName("casesTable");
    cases_->setModel(caseRows_);
    cases_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    cases_->setSelectionBehavior(QAbstractItemView::SelectItems);
    cases_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The clipboard is read when the keys are pressed, not when this is set up.
    cases_->onPaste = [this] {
        guarded([this] { pasteCases(QGuiApplication::clipboard()->text()); });
    };
    // The cases with their buttons and summary over the rest, sharing the height by a
    // splitter the user moves; the window keeps its position while the program runs.
    auto* casesPart = new QWidget(central);
    auto* casesLayout = new QVBoxLayout(casesPart);
    casesLayout->setContentsMargins(0, 0, 0, 0);
    casesLayout->addWidget(cases_, 1);
    // Must agree with the unchecked state in which the endMoments_ box is created below: refresh()
    // touches these columns only when the box and the model's view differ, so a mismatch at the
    // start would stay.
    showEndMoments(false);
    // setModel gives the table a new selection model, so this connection has to come after it.
    // Moving to another cell then rewrites the derivation.
    connect(cases_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { guarded([this] { refreshDerivation(); }); });

    auto* buttons = new QHBoxLayout;
    add_ = new QPushButton(central);
    add_->setObjectName("addCaseButton");
    delete_ = new QPushButton(central);
    delete_->setObjectName("deleteCasesButton");
    connect(add_, &QPushButton::clicked, this, [this] { guarded([this] { addCase(); }); });
    connect(delete_, &QPushButton::clicked, this,
            [this] { guarded([this] { deleteSelectedCases(); }); });
    chooseBars_ = new QPushButton(central);
    chooseBars_->setObjectName("chooseBarsButton");
    connect(chooseBars_, &QPushButton::clicked, this,
            [this] { guarded([this] { chooseBars(); }); });
    // The view of the end moments beside the buttons that edit the cases.
    endMoments_ = new QCheckBox(central);
    endMoments_->setObjectName("endMomentsBox");
    buttons->addWidget(add_);
    buttons->addWidget(delete_);
    buttons->addWidget(endMoments_);
    buttons->addStretch();
    buttons->addWidget(chooseBars_);
    casesLayout->addLayout(buttons);
    // The view is the project's, kept with it and restored on opening (refresh).
    connect(endMoments_, &QCheckBox::toggled, this, [this](bool on) {
        guarded([&] {
            // Copied, changed and handed back whole, so that the flags of the View menu are kept.
            DiagramView view = model_.diagramView();
            view.endMoments = on;
            model_.setDiagramView(view);
            // Needed here because refresh() cannot do it: after a click the box and the model's
            // view already agree, and refresh() leaves the columns alone in that case.
            showEndMoments(on);
        });
    });

    summary_ = new QLabel(central);
    summary_->setObjectName("summaryLabel");
    summary_->setWordWrap(true); // a list of cases not rated never widens the window
    casesLayout->addWidget(summary_);

    // The derivation of the current case; its title is the placeholder of the empty pane.
    derivation_ = new QTextEdit(central);
    derivation_->setObjectName("derivationPane");
    derivation_->setReadOnly(true);
    derivation_->setLineWrapMode(QTextEdit::WidgetWidth);
    // Wide enough for a long clause number and a gap. refreshDerivation reads this width back as
    // the indent of wrapped lines, so changing it here moves both together.
    derivation_->setTabStopDistance(derivation_->fontMetrics().horizontalAdvance("5.8.8.2(4)  "));

    keyPointsTitle_ = new QLabel(central);
    keyPointRows_ = new KeyPointsModel(model_, this);
    keyPoints_ = new QTableView(central);
    keyPoints_->setObjectName("keyPointsTable");
    keyPoints_->setModel(keyPointRows_);
    keyPoints_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    keyPoints_->verticalHeader()->hide();
    keyPoints_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Tall enough for its five rows, whatever room the cases take.
    keyPoints_->setMinimumHeight(keyPoints_->horizontalHeader()->sizeHint().height() +
                                 keyPointRows_->rowCount() *
                                     keyPoints_->verticalHeader()->defaultSectionSize() +
                                 2 * keyPoints_->frameWidth());
    keyPoints_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keyPoints_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents); // all its columns

    // Under the cases, side by side: the column data, the key points and the derivation.
    auto* below = new QHBoxLayout;
    auto* keyPointsColumn = new QVBoxLayout;
    keyPointsColumn->addWidget(keyPointsTitle_);
    keyPointsColumn->addWidget(keyPoints_, 1);
    below->addWidget(buildColumnGroup(central), 0, Qt::AlignTop);
    below->addLayout(keyPointsColumn);
    below->addWidget(derivation_, 1);
    // Under them the design data, and beside them their lines and the detailing checks.
    detailing_ = new QTextEdit(central);
    detailing_->setObjectName("detailingPane");
    detailing_->setReadOnly(true);
    detailing_->setLineWrapMode(QTextEdit::WidgetWidth);
    // The fire check under the design data: their lines share the pane.
    auto* groups = new QVBoxLayout;
    groups->addWidget(buildDesignGroup(central));
    groups->addWidget(buildFireGroup(central));
    groups->addStretch(1);
    auto* design = new QHBoxLayout;
    design->addLayout(groups);
    design->addWidget(detailing_, 1);
    auto* belowPart = new QWidget(central);
    auto* belowRows = new QVBoxLayout(belowPart);
    belowRows->setContentsMargins(0, 0, 0, 0);
    belowRows->addLayout(below, 1);
    belowRows->addLayout(design);

    splitter_ = new QSplitter(Qt::Vertical, central);
    splitter_->setObjectName("casesSplitter");
    splitter_->addWidget(casesPart);
    splitter_->addWidget(belowPart);
    // Neither part can be dragged down to nothing; each keeps at least its minimum height.
    splitter_->setChildrenCollapsible(false);
    // Height gained is shared 3 to 2: of 100 more pixels, about 60 go to the cases and 40 to the
    // data below.
    splitter_->setStretchFactor(0, 3);
    splitter_->setStretchFactor(1, 2);
    layout->addWidget(splitter_, 1);

    setCentralWidget(central);
    // Each call puts its second control right after its first, so the calls form one chain and
    // have to run in this order. A control inserted into the chain needs both its neighbours'
    // calls changed.
    QWidget::setTabOrder(minEccentricity_, showOnDiagram_);
    QWidget::setTabOrder(showOnDiagram_, title_);
    QWidget::setTabOrder(title_, titleBlock_);
    QWidget::setTabOrder(titleBlock_, l0y_);
    QWidget::setTabOrder(l0y_, l0z_);
    QWidget::setTabOrder(l0z_, workOutL0_);
    QWidget::setTabOrder(workOutL0_, phiEf_);
    QWidget::setTabOrder(phiEf_, workOutPhiEf_);
    QWidget::setTabOrder(workOutPhiEf_, braced_);
    QWidget::setTabOrder(braced_, c_);
    QWidget::setTabOrder(c_, method_);
    // The design data follow the column data: the inputs first, then the cases.
    QWidget* previous = method_;
    for (QWidget* field : designFields_) {
        QWidget::setTabOrder(previous, field);
        previous = field;
    }
    QWidget::setTabOrder(previous, designApply_);
    previous = designApply_;
    for (QWidget* field : fireFields_) {
        QWidget::setTabOrder(previous, field);
        previous = field;
    }
    QWidget::setTabOrder(previous, cases_);
    QWidget::setTabOrder(cases_, add_);
    QWidget::setTabOrder(add_, delete_);
    QWidget::setTabOrder(delete_, endMoments_);
}

// Returns a layout without a parent; buildContents adds it to the options row. The title goes to
// the model at each edit, the title block only when its dialog is accepted.
QLayout* CheckWindow::buildTitleRow(QWidget* parent) {
    auto* row = new QHBoxLayout;
    titleLabel_ = new QLabel(parent);
    title_ = new QLineEdit(parent);
    title_->setObjectName("titleEdit");
    titleLabel_->setBuddy(title_);
    titleBlock_ = new QPushButton(parent);
    titleBlock_->setObjectName("titleBlockButton");
    row->addWidget(titleLabel_);
    row->addWidget(title_, 1);
    row->addWidget(titleBlock_);
    // A text a project could not be opened with is refused where it is typed.
    connect(title_, &QLineEdit::textEdited, this, [this](const QString& text) {
        guarded([&] {
            const std::string title = text.toStdString();
            // The label's text names the field in the message; the & that marks its shortcut
            // letter is taken out first.
            if (const std::optional<std::string> fault =
                    shownTextFault(title, titleLabel_->text().remove('&').toStdString(), jezyk_)) {
                // The field goes back to the model's title before the throw, so after a refusal
                // the two still agree.
                title_->setText(fromUtf8(model_.title()));
                throw std::runtime_error(*fault);
            }
            model_.setTitle(title);
        });
    });
    connect(titleBlock_, &QPushButton::clicked, this, [this] {
        guarded([&] {
            TitleBlockDialog dialog(model_.titleBlock(), jezyk_, this);
            // A function set in runTitleBlockDialog stands in for exec(), and its answer decides
            // whether the block is taken.
            const bool take = runTitleBlockDialog ? runTitleBlockDialog(dialog)
                                                  : dialog.exec() == QDialog::Accepted;
            if (!take) return;
            const TitleBlock block = dialog.block();
            // The fault is asked for before the model is touched, so a refused block leaves the
            // old one in place.
            if (const std::optional<std::string> fault = dialog.fault())
                throw std::runtime_error(*fault);
            model_.setTitleBlock(block);
        });
    });
    return row;
}

// The grid has four columns, a label and a field twice over. The l0 fields stand on the left,
// phi_ef and the curvature factor on the right, each button under the pair it serves, then the
// method and the braced box across the width.
QGroupBox* CheckWindow::buildColumnGroup(QWidget* parent) {
    // The column data as typed: the model reads them (EN 1992-1-1 5.8) and says when they
    // do not read.
    columnGroup_ = new QGroupBox(parent);
    columnGroup_->setObjectName("columnGroup");
    auto* grid = new QGridLayout(columnGroup_);
    // A number typed into a datum worked out from its inputs replaces it: forget drops them.
    using Forget = void (*)(ProjectMember&);
    auto field = [&](QLabel*& label, QLineEdit*& edit, const char* name, int row, int column,
                     Forget forget) {
        label = new QLabel(columnGroup_);
        edit = new QLineEdit(columnGroup_);
        edit->setObjectName(name);
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance("00000000"));
        label->setBuddy(edit);
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
        connect(edit, &QLineEdit::textEdited, this, [this, forget] {
            guarded([this, forget] {
                // The typed text is already in m when forget runs, so only the inputs of the
                // edited datum go. Typing 1,9 over a phi_ef worked out leaves phiEf as "1,9"
                // without phiEfFrom, while l0yFrom and l0zFrom stay.
                ProjectMember m = memberFromFields();
                forget(m);
                model_.setMember(std::move(m));
            });
        });
    };
    field(l0yLabel_, l0y_, "l0yEdit", 0, 0, [](ProjectMember& m) { m.l0yFrom.reset(); });
    field(l0zLabel_, l0z_, "l0zEdit", 1, 0, [](ProjectMember& m) { m.l0zFrom.reset(); });
    field(phiEfLabel_, phiEf_, "phiEfEdit", 0, 2, [](ProjectMember& m) { m.phiEfFrom.reset(); });
    // The curvature factor is not worked out from inputs here, so there is nothing to forget.
    field(cLabel_, c_, "curvatureFactorEdit", 1, 2, [](ProjectMember&) {});
    auto button = [&](QPushButton*& b, const char* name, int column, void (CheckWindow::*work)()) {
        b = new QPushButton(columnGroup_);
        b->setObjectName(name);
        grid->addWidget(b, 2, column, 1, 2);
        connect(b, &QPushButton::clicked, this,
                [this, work] { guarded([this, work] { (this->*work)(); }); });
    };
    button(workOutL0_, "workOutL0Button", 0, &CheckWindow::workOutEffectiveLength);
    button(workOutPhiEf_, "workOutPhiEfButton", 2, &CheckWindow::workOutCreepRatio);
    methodLabel_ = new QLabel(columnGroup_);
    method_ = new QComboBox(columnGroup_);
    method_->setObjectName("methodBox");
    // Two empty items fix the positions that the code relies on: 0 is curvature and 1 is
    // stiffness. retranslate only renames them; memberFromFields and refreshColumnFields read and
    // set the index.
    method_->addItems({QString(), QString()});
    methodLabel_->setBuddy(method_);
    grid->addWidget(methodLabel_, 3, 0);
    grid->addWidget(method_, 3, 1, 1, 3);
    // activated is emitted for the user's choice only, so setCurrentIndex in refreshColumnFields
    // does not write back to the model.
    connect(method_, &QComboBox::activated, this,
            [this] { guarded([this] { takeMemberFields(); }); });
    braced_ = new QCheckBox(columnGroup_);
    braced_->setObjectName("bracedBox");
    grid->addWidget(braced_, 4, 0, 1, 4, Qt::AlignLeft);
    connect(braced_, &QCheckBox::toggled, this,
            [this] { guarded([this] { takeMemberFields(); }); });
    // Writes to the title field as well as to those of this group, so buildTitleRow must have run
    // before this method.
    refreshColumnFields();
    return columnGroup_;
}

// Starts from the model's member and overwrites what the controls show. The texts are passed on as
// typed, readable or not; refreshStatus later reports those that do not read.
ProjectMember CheckWindow::memberFromFields() const {
    // What the fields do not show (the inputs of data worked out) is kept as it is.
    ProjectMember m = model_.member();
    m.l0y = l0y_->text().toStdString();
    m.l0z = l0z_->text().toStdString();
    m.phiEf = phiEf_->text().toStdString();
    m.braced = braced_->isChecked();
    m.c = c_->text().toStdString();
    // Index 1 writes the stiffness name. Index 0 keeps a method that already names curvature and
    // clears other texts: a project with an empty method keeps it empty, and one switched back
    // from stiffness becomes empty too.
    if (method_->currentIndex() == 1)
        m.method = std::string(methodName(SecondOrderMethod::stiffness));
    else if (m.method != methodName(SecondOrderMethod::curvature))
        m.method.clear(); // curvature, the default, as before the choice
    return m;
}

// For the method and the braced box. Unlike the slots of the number fields it forgets no inputs,
// so data worked out stay worked out.
void CheckWindow::takeMemberFields() {
    model_.setMember(memberFromFields());
}

// Shared by both column data dialogs. The model is written only if the dialog is accepted, or if
// the function set in runColumnDataDialog answers true in its place; otherwise the member stays as
// it was.
void CheckWindow::runColumnData(ColumnDataDialog& dialog) {
    const bool take =
        runColumnDataDialog ? runColumnDataDialog(dialog) : dialog.exec() == QDialog::Accepted;
    if (take) model_.setMember(dialog.member());
}

// The dialog starts from the fields as they stand, and its member replaces the model's whole
// member, so it has to carry the data it does not edit as well.
void CheckWindow::workOutEffectiveLength() {
    EffectiveLengthDialog dialog(memberFromFields(), jezyk_, this);
    runColumnData(dialog);
}

void CheckWindow::workOutCreepRatio() {
    CreepRatioDialog dialog(memberFromFields(), model_.memberSection(), jezyk_, this);
    runColumnData(dialog);
}

// Shows either the end moment columns or the single kMEd column, never both. The loop needs the
// columns from kMyTop to kMzBottom to be consecutive in the enum, with no other column between
// them.
void CheckWindow::showEndMoments(bool on) {
    // Only which columns show: every case keeps its texts and its meaning.
    for (int column = Column::kMyTop; column <= Column::kMzBottom; ++column)
        cases_->setColumnHidden(column, !on);
    cases_->setColumnHidden(Column::kMEd, on);
}

// jezyk_ is set first because caption() reads it. The closing refresh() rebuilds the texts put
// together from captions and values, such as the status, the summary and the hints; in a hidden
// window they wait for showEvent.
void CheckWindow::retranslate(TOznacz_Jezyk jezyk) {
    jezyk_ = jezyk;
    refreshTitle();
    fileMenu_->setTitle(caption(kFileMenu));
    openAction_->setText(caption(kOpenProjectAction));
    saveAction_->setText(caption(kSaveProjectAction));
    importAction_->setText(caption(kImportLoadsAction));
    exportLoadsAction_->setText(caption(kExportLoadsAction));
    exportResultsAction_->setText(caption(kExportResultsAction));
    exportReportAction_->setText(caption(kExportReportAction));
    closeAction_->setText(caption(kCloseAction));
    viewMenu_->setTitle(caption(kViewMenu));
    autoGridAction_->setText(caption(kAutoGridOption));
    skipOverlappingLabelsAction_->setText(caption(kSkipOverlappingLabelsOption));
    comparePreviousAction_->setText(caption(kComparePreviousOption));
    deriveAllAction_->setText(caption(kDeriveAllOption));
    minEccentricity_->setText(caption(kMinEccentricityOption));
    showOnDiagram_->setText(caption(kShowOnDiagramOption));
    endMoments_->setText(caption(kEndMomentsToggle));
    titleLabel_->setText(caption(kTitleLabel));
    titleBlock_->setText(caption(kTitleBlockButton));
    columnGroup_->setTitle(caption(kColumnGroup));
    l0yLabel_->setText(caption(kL0yLabel));
    l0zLabel_->setText(caption(kL0zLabel));
    phiEfLabel_->setText(caption(kPhiEfLabel));
    braced_->setText(caption(kBracedOption));
    cLabel_->setText(caption(kCurvatureFactorLabel));
    methodLabel_->setText(caption(kMethodLabel));
    // Renamed in place rather than cleared and added again, which would lose the current index.
    method_->setItemText(0, caption(kMethodCurvature));
    method_->setItemText(1, caption(kMethodStiffness));
    for (QWidget* widget : {static_cast<QWidget*>(methodLabel_), static_cast<QWidget*>(method_)})
        widget->setToolTip(caption(kMethodHint));
    workOutL0_->setText(caption(kWorkOutL0Button));
    workOutPhiEf_->setText(caption(kWorkOutPhiEfButton));
    // The hints of l0 and phi_ef follow whether they are worked out: refreshColumnFields.
    for (const auto& [widgets, hint] :
         {std::pair{std::array<QWidget*, 2>{braced_, braced_}, kBracedHint},
          std::pair{std::array<QWidget*, 2>{cLabel_, c_}, kCurvatureFactorHint}})
        for (QWidget* widget : widgets)
            widget->setToolTip(caption(hint));
    derivation_->setPlaceholderText(caption(kDerivationTitle));
    add_->setText(caption(kAddCaseButton));
    delete_->setText(caption(kDeleteCasesButton));
    chooseBars_->setText(caption(kChooseBarsButton));
    caseRows_->setLanguage(jezyk);
    keyPointsTitle_->setText(caption(kKeyPointsTitle));
    keyPointRows_->setLanguage(jezyk);
    retranslateDesign();
    retranslateFire();
    refresh();
}

// Catches up with the changes made while the window was hidden, when refresh() stops early. Qt
// already counts the widget as visible during this event, so refresh() runs in full.
void CheckWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    refresh();
}

// A spontaneous hide comes from the window system, as when the window is minimized. Only a hide
// from within the program records the position that setVisible restores.
void CheckWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (!event->spontaneous()) hiddenAt_ = pos();
}

// The position is set before the base class shows the window, so it does not appear in one place
// and jump to another. The first showing places it beside the main window and later ones return it
// to hiddenAt_. Showing a window already visible moves nothing, so a position the user chose
// stays.
void CheckWindow::setVisible(bool visible) {
    if (visible && !isVisible()) {
        // placed_ becomes true even if placeBesideMainWindow returns early, so the placing is
        // tried once only.
        if (!std::exchange(placed_, true))
            placeBesideMainWindow();
        else if (hiddenAt_)
            move(*hiddenAt_);
    }
    QMainWindow::setVisible(visible);
}

// Without a visible main window on a screen it returns early, and the window keeps its size and
// the position Qt or the window system gives it.
void CheckWindow::placeBesideMainWindow() {
    QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main || !main->isVisible() || !main->screen()) return;
    const QRect mainFrame = main->frameGeometry(), mainInside = main->geometry();
    // This window's frame is not known before it is first shown: the main window's stands in.
    const QMargins frame(mainInside.left() - mainFrame.left(), mainInside.top() - mainFrame.top(),
                         mainFrame.right() - mainInside.right(),
                         mainFrame.bottom() - mainInside.bottom());
    // placeBeside works on outer sizes, so the frame is added before and taken off after. With
    // margins of 8, 31, 8 and 8, a window of 1040 by 800 goes in as 1056 by 839, and the resize
    // below, which sets the inside, turns that back into 1040 by 800.
    const SideBySide placed =
        placeBeside(mainFrame, size().grownBy(frame), minimumSizeHint().grownBy(frame),
                    main->screen()->availableGeometry());
    // The main window is only moved, never resized, and left alone when its frame is to stay where
    // it is.
    if (placed.main != mainFrame) main->move(placed.main.topLeft());
    resize(placed.check.size().shrunkBy(frame));
    move(placed.check.topLeft()); // a window's position is its frame's
}

// --- Showing the check -----------------------------------------------------------------------

void CheckWindow::refresh() {
    refreshViewMenu();        // cheap, and kept current while the window is hidden
    if (!isVisible()) return; // brought up to date when shown; the tables follow the model
    {
        // Without the blocker, setChecked would emit toggled and the slot would write the value
        // back to the model in the middle of a refresh. The braces end the blocking as soon as the
        // box is set.
        const QSignalBlocker block(minEccentricity_);
        minEccentricity_->setChecked(model_.minEccentricity());
    }
    {
        const QSignalBlocker block(showOnDiagram_);
        showOnDiagram_->setChecked(model_.showOnDiagram());
    }
    // Differs after a project with another view is opened, for example. The columns are switched
    // by hand because the blocked signal does not reach the slot that would do it.
    if (endMoments_->isChecked() != model_.diagramView().endMoments) {
        const QSignalBlocker block(endMoments_);
        endMoments_->setChecked(model_.diagramView().endMoments);
        showEndMoments(endMoments_->isChecked());
    }
    refreshColumnFields();
    refreshDesignFields();
    refreshFireFields();
    refreshDetailing();
    refreshSummary();
    refreshWarnings();
    refreshStatus();
    refreshDerivation();
}

void CheckWindow::refreshColumnFields() {
    // The model's texts, set only where they differ, so that typing keeps its cursor.
    auto show = [](QLineEdit* edit, const std::string& text) {
        const QString shown = fromUtf8(text);
        if (edit->text() != shown) edit->setText(shown);
    };
    show(title_, model_.title());
    const ProjectMember& m = model_.member();
    // A datum worked out from its inputs shows its value for the section calculated (Annex B
    // reads fck and D), in italics, with a hint that a number typed replaces it.
    std::optional<WorkedMember> worked;
    try {
        worked = workOutProjectMember(m, model_.memberSection()).worked;
    } catch (const EngineError&) {
        // The status line says why the data do not read; the fields keep their texts.
    }
    auto showDatum = [&](QLineEdit* edit, QLabel* label, bool fromInputs, double value,
                         std::string (*text)(double), const std::string& typed, int hint) {
        // A value that is not a number was not worked out, so the typed text is shown instead. The
        // italics and the hint below still follow fromInputs, as typing would replace the inputs
        // all the same.
        const bool shown = fromInputs && worked && !std::isnan(value);
        show(edit, shown ? text(value) : typed);
        QFont font = edit->font();
        font.setItalic(fromInputs);
        edit->setFont(font);
        const QString tip = fromInputs ? caption(kWorkedOutHint).arg(caption(hint)) : caption(hint);
        edit->setToolTip(tip);
        label->setToolTip(tip);
    };
    // The 0 is never shown: without worked, showDatum takes the typed text. It only gives the
    // argument a value.
    showDatum(l0y_, l0yLabel_, m.l0yFrom.has_value(), worked ? worked->data.l0y : 0,
              workedLengthText, m.l0y, kL0yHint);
    showDatum(l0z_, l0zLabel_, m.l0zFrom.has_value(), worked ? worked->data.l0z : 0,
              workedLengthText, m.l0z, kL0zHint);
    showDatum(phiEf_, phiEfLabel_, m.phiEfFrom.has_value(), worked ? worked->data.phiEf : 0,
              workedCreepText, m.phiEf, kPhiEfHint);
    show(c_, m.c);
    const bool stiffness = m.method == methodName(SecondOrderMethod::stiffness);
    method_->setCurrentIndex(stiffness ? 1 : 0);
    c_->setEnabled(!stiffness); // nominal stiffness has c0 = 8 of its own (5.8.7.3(2))
    // setText and setCurrentIndex do not emit the signals connected to the other fields, but
    // setChecked emits toggled, and takeMemberFields would then write the member back.
    const QSignalBlocker block(braced_);
    braced_->setChecked(m.braced);
}

// The row of the current cell is the index of its case in the model. Each line is the clause, a
// tab and the text. With no current cell or no calculation the text is empty and the pane shows
// its placeholder.
void CheckWindow::refreshDerivation() {
    QStringList lines;
    const QModelIndex current = cases_->currentIndex();
    if (current.isValid() && model_.hasCalculation())
        for (const DerivationLine& line :
             model_.derivation(static_cast<std::size_t>(current.row()), jezyk_))
            lines << fromUtf8(line.clause) + '\t' + fromUtf8(line.text);
    const QString text = lines.join('\n');
    // Setting the same text again would lose the scroll position and the selection.
    if (derivation_->toPlainText() == text) return;
    derivation_->setPlainText(text);
    // A wrapped line hangs under its text, past the clause: a negative first-line indent.
    const qreal clause = derivation_->tabStopDistance();
    QTextBlockFormat hanging;
    // The margin moves the whole paragraph and the negative indent takes the first line back. With
    // a width of 80, the clause starts at 0 and wrapped lines start at 80, where the tab has put
    // the text after the clause.
    hanging.setLeftMargin(clause);
    hanging.setTextIndent(-clause);
    QTextCursor all(derivation_->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(hanging);
}

// Joins up to two parts: the governing case with its verdict, and the cases not rated. If no case
// governs, only the second can appear.
void CheckWindow::refreshSummary() {
    if (!model_.hasCalculation()) {
        summary_->clear();
        return;
    }
    QStringList parts;
    if (const std::optional<CheckModel::Governing> governing = model_.governing()) {
        const std::size_t governingRow = governing->row;
        const std::string& name = model_.cases()[governingRow].name;
        // An unnamed case goes by its number counted from 1, so row 2 reads as "3". The four
        // values are passed to one arg() call, which replaces them in a single pass; in separate
        // calls a name containing "%2" would be taken for a place to fill.
        parts << caption(kSummaryText)
                     .arg(name.empty() ? QString::number(governingRow + 1) : fromUtf8(name),
                          ratioText(governing->eta), QString::number(governing->layout),
                          caption(governing->allPass     ? kSummaryAllPass
                                  : governing->ratedPass ? kSummaryRatedPass
                                                         : kSummarySomeFail));
    }
    const QString unrated = unratedCasesText(model_.cases(), model_.results(), jezyk_);
    if (!unrated.isEmpty()) parts << unrated;
    summary_->setText(parts.join(' '));
}

void CheckWindow::refreshWarnings() {
    const QString line = warningsLine(model_.warningTexts(jezyk_), jezyk_);
    warnings_->setText(line);
    warnings_->setVisible(!line.isEmpty());
}

void CheckWindow::refreshViewMenu() {
    // setChecked does not emit triggered, so this cannot switch the model back.
    const DiagramView& view = model_.diagramView();
    autoGridAction_->setChecked(view.autoGrid);
    skipOverlappingLabelsAction_->setChecked(view.skipOverlappingLabels);
    comparePreviousAction_->setChecked(view.comparePrevious);
    deriveAllAction_->setChecked(view.deriveAll);
}

// The title is set first because Qt looks in it for the [*] that shows the modified mark. A
// project without a file name is never marked, whatever hasUnsavedChanges says.
void CheckWindow::refreshTitle() {
    setWindowTitle(project_.windowTitle(caption(kCheckWindowTitle)));
    setWindowModified(!project_.fileName().isEmpty() && project_.hasUnsavedChanges());
}

// The first condition that holds gives the line, so an error hides the news that the results are
// out of date. Only the last branch, with the results current, clears the warning colour.
void CheckWindow::refreshStatus() {
    QString text;
    bool warning = true;
    if (!model_.hasCalculation()) {
        text = caption(kNothingToCheck);
    } else if (!model_.checkError().isEmpty()) {
        text = caption(kCannotCheck).arg(model_.checkError());
    } else if (const std::string error = model_.memberError(jezyk_); !error.empty()) {
        text = caption(kMemberDataError).arg(fromUtf8(error));
    } else if (model_.outOfDate()) {
        text = caption(kResultsOutOfDate);
    } else {
        // The texts of the section that was calculated, so the line names what the results belong
        // to.
        const SectionTexts& t = model_.calculatedTexts();
        text = caption(kResultsCurrent)
                   .arg(fromUtf8(t[Input::diameter]), fromUtf8(t[Input::bars]),
                        fromUtf8(t[Input::a0]));
        warning = false;
    }
    status_->setText(text);
    QPalette p = status_->palette();
    // The normal colour comes from the window's palette, not from p: the label's own palette may
    // still hold the red of an earlier warning.
    p.setColor(QPalette::WindowText,
               warning ? QColor(192, 0, 0) : palette().color(QPalette::WindowText));
    status_->setPalette(p);
}

// --- Editing the cases -----------------------------------------------------------------------

void CheckWindow::addCase() {
    // Taken before the insertion, when the number of cases is the index the new one will get: with
    // three cases the new row is 3. Making its name cell current also refreshes the derivation,
    // through currentChanged.
    const int row = static_cast<int>(model_.cases().size());
    model_.insertCase(model_.cases().size());
    cases_->setCurrentIndex(caseRows_->index(row, Column::kName));
    cases_->setFocus();
}

// Cells are selected, not rows, so a row comes once for each of its selected cells: three cells of
// row 2 give 2, 2, 2. The list goes to removeCases unsorted and with its repeats, which
// removeCases has to allow for.
void CheckWindow::deleteSelectedCases() {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : cases_->selectionModel()->selectedIndexes())
        rows.push_back(static_cast<std::size_t>(index.row()));
    // Without a selection the row of the current cell is meant; without that either, the list
    // stays empty.
    if (rows.empty() && cases_->currentIndex().isValid())
        rows.push_back(static_cast<std::size_t>(cases_->currentIndex().row()));
    model_.removeCases(std::move(rows));
}

// Gathers the cases, options and design data, runs the search and applies the arrangement picked
// in the dialog. The project and the design data are written only at the end, so a refusal, a
// cancelled dialog or an accepted one with nothing selected leaves them unchanged.
void CheckWindow::chooseBars() {
    if (!curvesCurrentOrCalculated()) return;
    const std::vector<LoadCase> loads = model_.designCases(caption(kChooseBarsUnreadCase));
    CheckOptions options;
    try {
        options = model_.designOptions(loads);
    } catch (const MemberDatumError& e) {
        throw std::runtime_error(
            caption(kMemberDataError)
                .arg(fromUtf8(memberDatumErrorText(e.key(), e.datum(), e.text(), jezyk_)))
                .toStdString());
    }
    // Design data given are the search's; if they do not read, the search is refused, as it
    // would choose bars that their detailing checks might turn down.
    std::optional<DesignInput> design;
    if (model_.design().given()) {
        if (const std::optional<DesignDatumError>& e = model_.designError())
            throw std::runtime_error(
                caption(kDesignDataError).arg(fromUtf8(designFaultText(*e, jezyk_))).toStdString());
        design = model_.designInput();
    }
    // A null pointer tells the search that there are no design data; an empty optional must not be
    // dereferenced, hence the test here and for the dialog.
    const DesignResult result =
        searchBars(project_.data().section, loads, options, design ? &*design : nullptr);
    ChooseBarsDialog dialog(result, loads, jezyk_, this, design ? &*design : nullptr);
    const bool use =
        runChooseBarsDialog ? runChooseBarsDialog(dialog) : dialog.exec() == QDialog::Accepted;
    if (!use) return;
    const std::optional<Arrangement> a = dialog.selected();
    if (!a) return;
    // Without design data only the bar count and A0 change, and the rest of the section stays as
    // entered.
    if (!design) {
        project_.useBars(a->bars, shortestText(a->a0));
        return;
    }
    // The bar diameter goes into the design data, which are applied with the bar count: A0 and
    // a are then the texts of that bar, as the search rated it.
    DesignTexts texts = model_.design();
    // The shortest text reads back to the same double, so the diameter applied is exactly the one
    // the search rated: 12.5 becomes "12,5".
    texts[DesignField::bar] = shortestText(a->barDiameter);
    SectionTexts section = project_.data().section;
    section[Input::bars] = std::to_string(a->bars);
    applyDesign(readDesignTexts(texts), section);
    // texts is moved from here, so this has to come after applyDesign has read it.
    model_.setDesign(std::move(texts));
    project_.useSection(section);
}

} // namespace varnela
