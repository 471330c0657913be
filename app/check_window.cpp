// The check window's controls and how they show the check (see check_window.h).
#include "check_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

#include "check_markers.h"
#include "check_model.h"
#include "check_texts.h"
#include "qt_files.h"
#include "unt_language.h"
#include "unt_varnela.h"
#include "varnela_application.h"

namespace varnela {

// The cases table: Ctrl+V on the table (not inside a cell being edited) pastes rows.
class LoadCasesTable : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;
    std::function<void()> onPaste;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Paste) && onPaste) {
            onPaste();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }
};

namespace {

// A read-only cell of the table.
QTableWidgetItem* resultItem() {
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QTableWidgetItem* itemAt(QTableWidget* table, int row, int column, bool editable) {
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = editable ? new QTableWidgetItem : resultItem();
        table->setItem(row, column, item);
    }
    return item;
}

// Sets a result cell: its text, and its value (for reading back) when it has one.
void setResult(QTableWidgetItem* item, const QString& text, std::optional<double> value = {}) {
    item->setText(text);
    item->setData(Qt::UserRole, value ? QVariant(*value) : QVariant());
}

constexpr int kMomentDecimals = 2; // kNm
constexpr int kForceDecimals = 1;  // kN

} // namespace

CheckWindow::CheckWindow(Tfrm_varnela& main, CheckModel& model)
    : QMainWindow(&main, Qt::Window), main_(main), model_(model) {
    setObjectName("frm_Sprawdzenie");
    buildMenus();
    buildContents();
    resize(1040, 600);
    connect(&model_, &CheckModel::changed, this, [this] { refresh(); });
    connect(&model_, &CheckModel::outOfDateChanged, this, [this] { refreshStatus(); });
    retranslate(main_.language());
}

QTableWidget* CheckWindow::casesTable() const {
    return cases_;
}

void CheckWindow::guarded(const std::function<void()>& handler) {
    runGuarded(this, handler);
}

QString CheckWindow::caption(int pair) const {
    return napis(static_cast<CaptionPair>(pair), jezyk_);
}

void CheckWindow::buildMenus() {
    // File first, View after it.
    fileMenu_ = menuBar()->addMenu(QString());
    fileMenu_->setObjectName("fileMenu");
    auto action = [this](const char* name, QKeySequence keys, void (CheckWindow::*work)()) {
        QAction* a = fileMenu_->addAction(QString());
        a->setObjectName(name);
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
    fileMenu_->addSeparator();
    closeAction_ = fileMenu_->addAction(QString());
    closeAction_->setObjectName("closeAction");
    closeAction_->setShortcut(QKeySequence::Close);
    connect(closeAction_, &QAction::triggered, this, &QWidget::close);

    // Each option switches one flag of the model's view; the checks follow the model.
    viewMenu_ = menuBar()->addMenu(QString());
    viewMenu_->setObjectName("viewMenu");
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
    refreshViewMenu();
}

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
    options->addStretch();
    layout->addLayout(options);
    connect(minEccentricity_, &QCheckBox::toggled, this,
            [this](bool on) { guarded([&] { model_.setMinEccentricity(on); }); });
    connect(showOnDiagram_, &QCheckBox::toggled, this,
            [this](bool on) { guarded([&] { model_.setShowOnDiagram(on); }); });

    cases_ = new LoadCasesTable(0, kColumnCount, central);
    cases_->setObjectName("casesTable");
    cases_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    cases_->setSelectionBehavior(QAbstractItemView::SelectItems);
    cases_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    cases_->onPaste = [this] {
        guarded([this] { pasteCases(QGuiApplication::clipboard()->text()); });
    };
    connect(cases_, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (!refreshing_) guarded([&] { takeEdit(row, column); });
    });
    layout->addWidget(cases_, 3);

    auto* buttons = new QHBoxLayout;
    add_ = new QPushButton(central);
    add_->setObjectName("addCaseButton");
    delete_ = new QPushButton(central);
    delete_->setObjectName("deleteCasesButton");
    connect(add_, &QPushButton::clicked, this, [this] { guarded([this] { addCase(); }); });
    connect(delete_, &QPushButton::clicked, this,
            [this] { guarded([this] { deleteSelectedCases(); }); });
    buttons->addWidget(add_);
    buttons->addWidget(delete_);
    buttons->addStretch();
    layout->addLayout(buttons);

    summary_ = new QLabel(central);
    summary_->setObjectName("summaryLabel");
    layout->addWidget(summary_);

    keyPointsTitle_ = new QLabel(central);
    layout->addWidget(keyPointsTitle_);
    keyPoints_ = new QTableWidget(static_cast<int>(kKeyPointCodes.size()), 5, central);
    keyPoints_->setObjectName("keyPointsTable");
    keyPoints_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    keyPoints_->verticalHeader()->hide();
    keyPoints_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int r = 0; r < keyPoints_->rowCount(); ++r)
        for (int c = 0; c < keyPoints_->columnCount(); ++c)
            keyPoints_->setItem(r, c, resultItem());
    // Tall enough for its five rows, whatever room the cases take.
    keyPoints_->setMinimumHeight(keyPoints_->horizontalHeader()->sizeHint().height() +
                                 keyPoints_->rowCount() *
                                     keyPoints_->verticalHeader()->defaultSectionSize() +
                                 2 * keyPoints_->frameWidth());
    keyPoints_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(keyPoints_, 1);

    setCentralWidget(central);
    QWidget::setTabOrder(minEccentricity_, showOnDiagram_);
    QWidget::setTabOrder(showOnDiagram_, cases_);
}

void CheckWindow::retranslate(TOznacz_Jezyk jezyk) {
    jezyk_ = jezyk;
    setWindowTitle(caption(kCheckWindowTitle));
    fileMenu_->setTitle(caption(kFileMenu));
    openAction_->setText(caption(kOpenProjectAction));
    saveAction_->setText(caption(kSaveProjectAction));
    importAction_->setText(caption(kImportLoadsAction));
    exportLoadsAction_->setText(caption(kExportLoadsAction));
    exportResultsAction_->setText(caption(kExportResultsAction));
    closeAction_->setText(caption(kCloseAction));
    viewMenu_->setTitle(caption(kViewMenu));
    autoGridAction_->setText(caption(kAutoGridOption));
    skipOverlappingLabelsAction_->setText(caption(kSkipOverlappingLabelsOption));
    comparePreviousAction_->setText(caption(kComparePreviousOption));
    minEccentricity_->setText(caption(kMinEccentricityOption));
    showOnDiagram_->setText(caption(kShowOnDiagramOption));
    add_->setText(caption(kAddCaseButton));
    delete_->setText(caption(kDeleteCasesButton));
    QStringList headers;
    for (int pair = kCaseNameColumn; pair <= kVerdictColumn; ++pair)
        headers << caption(pair);
    cases_->setHorizontalHeaderLabels(headers);
    keyPointsTitle_->setText(caption(kKeyPointsTitle));
    keyPoints_->setHorizontalHeaderLabels({caption(kKeyPointColumn), caption(kKeyPointM1Column),
                                           caption(kKeyPointN1Column), caption(kKeyPointM2Column),
                                           caption(kKeyPointN2Column)});
    for (int r = 0; r < keyPoints_->rowCount(); ++r)
        keyPoints_->item(r, 0)->setText(caption(kKeySquash + r));
    refresh();
}

void CheckWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    refresh();
}

// --- Showing the check -----------------------------------------------------------------------

void CheckWindow::refresh() {
    refreshViewMenu();        // cheap, and kept current while the window is hidden
    if (!isVisible()) return; // brought up to date when shown
    const QScopedValueRollback quiet(refreshing_, true); // cellChanged is not an edit here
    {
        const QSignalBlocker block(minEccentricity_);
        minEccentricity_->setChecked(model_.minEccentricity());
    }
    {
        const QSignalBlocker block(showOnDiagram_);
        showOnDiagram_->setChecked(model_.showOnDiagram());
    }
    refreshCases();
    refreshResults();
    refreshKeyPoints();
    refreshStatus();
}

void CheckWindow::refreshCases() {
    const std::vector<ProjectLoad>& cases = model_.cases();
    cases_->setRowCount(static_cast<int>(cases.size()));
    for (int row = 0; row < cases_->rowCount(); ++row) {
        const ProjectLoad& c = cases[static_cast<std::size_t>(row)];
        const std::pair<int, const std::string*> texts[] = {
            {kName, &c.name}, {kNEd, &c.NEd}, {kMEd, &c.MEd}};
        for (const auto& [column, text] : texts) {
            QTableWidgetItem* item = itemAt(cases_, row, column, true);
            const QString shown = fromUtf8(*text);
            if (item->text() != shown) item->setText(shown);
        }
    }
}

void CheckWindow::refreshResults() {
    const bool calculated = model_.hasCalculation();
    const std::vector<CaseResult> results =
        calculated ? model_.results() : std::vector<CaseResult>(model_.cases().size());
    std::optional<CheckModel::Governing> governing;
    if (calculated) governing = model_.governing();
    const std::size_t governingRow = governing ? governing->row : results.size();
    const QColor normal = palette().color(QPalette::Text);
    const QColor failing(255, 0, 0);
    for (int row = 0; row < cases_->rowCount(); ++row) {
        const CaseResult& r = results[static_cast<std::size_t>(row)];
        QTableWidgetItem* cells[kColumnCount];
        for (int column = 0; column < kColumnCount; ++column)
            cells[column] = itemAt(cases_, row, column, column <= kMEd);
        for (int column = kMEdUsed; column < kColumnCount; ++column)
            setResult(cells[column], QString());
        if (r.notANumber) setResult(cells[kVerdict], caption(kNotANumberVerdict));
        if (!r.error.empty()) setResult(cells[kVerdict], fromUtf8(r.error));
        if (const std::optional<LoadRating>& rating = r.rating) {
            setResult(cells[kMEdUsed], fixedText(rating->MEdUsed, kMomentDecimals),
                      rating->MEdUsed);
            const int first[2] = {kEtaRay1, kEtaRay2};
            for (int layout = 0; layout < 2; ++layout) {
                const LayoutRating& l = rating->layout[layout];
                const int c = first[layout];
                setResult(cells[c], ratioText(l.etaRay), l.etaRay);
                setResult(cells[c + 1], l.etaN ? ratioText(*l.etaN) : "—", l.etaN);
                setResult(cells[c + 2], l.MRd ? fixedText(*l.MRd, kMomentDecimals) : "—", l.MRd);
            }
            QString verdict = caption(rating->pass ? kPassVerdict : kFailVerdict);
            if (governingRow == static_cast<std::size_t>(row)) verdict += caption(kGoverningMark);
            setResult(cells[kVerdict], verdict);
        }
        const bool fails = r.notANumber || !r.error.empty() || (r.rating && !r.rating->pass);
        const bool governs = governingRow == static_cast<std::size_t>(row);
        for (QTableWidgetItem* cell : cells) {
            cell->setForeground(fails ? failing : normal);
            QFont font = cell->font();
            font.setBold(governs);
            cell->setFont(font);
        }
    }
    if (!governing) {
        summary_->clear();
    } else {
        const std::string& name = model_.cases()[governingRow].name;
        summary_->setText(
            caption(kSummaryText)
                .arg(name.empty() ? QString::number(governingRow + 1) : fromUtf8(name),
                     ratioText(governing->eta), QString::number(governing->layout),
                     caption(governing->allPass ? kSummaryAllPass : kSummarySomeFail)));
    }
}

void CheckWindow::refreshKeyPoints() {
    const KeyPoints* points = model_.hasCalculation() ? model_.keyPoints() : nullptr;
    for (int r = 0; r < keyPoints_->rowCount(); ++r)
        for (int layout = 0; layout < 2; ++layout) {
            QTableWidgetItem* m = keyPoints_->item(r, 1 + 2 * layout);
            QTableWidgetItem* n = keyPoints_->item(r, 2 + 2 * layout);
            if (!points) {
                setResult(m, QString());
                setResult(n, QString());
                continue;
            }
            const PointNM& p = keyPointAt(points->layout[layout], r);
            setResult(m, fixedText(p.M, kMomentDecimals), p.M);
            setResult(n, fixedText(p.N, kForceDecimals), p.N);
        }
}

void CheckWindow::refreshViewMenu() {
    // setChecked does not emit triggered, so this cannot switch the model back.
    const DiagramView& view = model_.diagramView();
    autoGridAction_->setChecked(view.autoGrid);
    skipOverlappingLabelsAction_->setChecked(view.skipOverlappingLabels);
    comparePreviousAction_->setChecked(view.comparePrevious);
}

void CheckWindow::refreshStatus() {
    QString text;
    bool warning = true;
    if (!model_.hasCalculation()) {
        text = caption(kNothingToCheck);
    } else if (!model_.checkError().isEmpty()) {
        text = caption(kCannotCheck).arg(model_.checkError());
    } else if (model_.outOfDate()) {
        text = caption(kResultsOutOfDate);
    } else {
        const SectionTexts& t = model_.calculatedTexts();
        text = caption(kResultsCurrent)
                   .arg(fromUtf8(t[Input::diameter]), fromUtf8(t[Input::bars]),
                        fromUtf8(t[Input::a0]));
        warning = false;
    }
    status_->setText(text);
    QPalette p = status_->palette();
    p.setColor(QPalette::WindowText,
               warning ? QColor(192, 0, 0) : palette().color(QPalette::WindowText));
    status_->setPalette(p);
}

// --- Editing the cases -----------------------------------------------------------------------

void CheckWindow::takeEdit(int row, int column) {
    if (column > kMEd || row < 0) return;
    auto text = [this, row](int c) {
        const QTableWidgetItem* item = cases_->item(row, c);
        return item ? item->text().toStdString() : std::string();
    };
    model_.setCase(static_cast<std::size_t>(row), ProjectLoad{text(kName), text(kNEd), text(kMEd)});
}

void CheckWindow::addCase() {
    const int row = static_cast<int>(model_.cases().size());
    model_.insertCase(model_.cases().size());
    cases_->setCurrentCell(row, kName);
    cases_->setFocus();
}

void CheckWindow::deleteSelectedCases() {
    std::vector<std::size_t> rows;
    for (const QTableWidgetItem* item : cases_->selectedItems())
        rows.push_back(static_cast<std::size_t>(item->row()));
    if (rows.empty() && cases_->currentRow() >= 0)
        rows.push_back(static_cast<std::size_t>(cases_->currentRow()));
    model_.removeCases(std::move(rows));
}

} // namespace varnela
