// The design check window driven as a user would: cases typed and pasted, ratings against the
// engine's, the markers' pixels, projects saved and opened, broken files refused.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "check_model.h"
#include "check_window.h"
#include "design_check.h"
#include "key_points.h"
#include "model_warning_texts.h"
#include "model_warnings.h"
#include "project_file.h"
#include "report/report_fixture.h"
#include "tools/tool_process.h"
#include "unt_language.h"
#include "window_fixture.h"
#include "window_placement.h"

namespace varnela::test {
namespace {

using Col = CheckWindow::Column;

// A cell of a table as its view shows it, read through the table's model.
QVariant at(const QTableView& table, int row, int column, int role = Qt::DisplayRole) {
    const QAbstractItemModel& model = *table.model();
    return model.data(model.index(row, column), role);
}

class CheckWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        messages.clear(); // the about message
    }

    CheckWindow& openCheck() {
        click(ui().btn_Sprawdzenie_);
        CheckWindow* cw = w->checkWindow();
        EXPECT_NE(cw, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(cw));
        cw->runFileDialog = [this](QFileDialog& dialog) {
            dialogs << dialog.objectName();
            proposed << dialog.selectedFiles().value(0);
            return nextFile;
        };
        settle();
        return *cw;
    }
    QTableView& table() { return *w->checkWindow()->casesTable(); }
    int rows() { return table().model()->rowCount(); }
    // Chooses a File menu item.
    void trigger(const char* action) {
        QAction* a = w->checkWindow()->findChild<QAction*>(action);
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
        settle();
    }

    // Types into a cell as a user does: F2 opens the editor, Enter closes it.
    void typeCell(int row, int column, const QString& text) {
        QTableView& t = table();
        t.setFocus();
        t.setCurrentIndex(t.model()->index(row, column));
        QTest::keyClick(&t, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }
    void addCase(const QString& name, const QString& ned, const QString& med) {
        click(w->checkWindow()->addButton());
        const int row = rows() - 1;
        typeCell(row, Col::kName, name);
        typeCell(row, Col::kNEd, ned);
        typeCell(row, Col::kMEd, med);
    }
    QString cell(int row, int column) { return at(table(), row, column).toString(); }
    QVariant value(int row, int column) { return at(table(), row, column, Qt::UserRole); }
    QColor colour(int row, int column) {
        return at(table(), row, column, Qt::ForegroundRole).value<QBrush>().color();
    }
    bool bold(int row, int column) {
        return at(table(), row, column, Qt::FontRole).value<QFont>().bold();
    }
    QString header(int column) {
        return table().model()->headerData(column, Qt::Horizontal).toString();
    }

    // The cell alone selected and current, whatever keys the last paste left held.
    void selectOnly(int row, int column) {
        table().selectionModel()->setCurrentIndex(table().model()->index(row, column),
                                                  QItemSelectionModel::ClearAndSelect);
    }
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        table().setFocus();
        QTest::keyClick(&table(), Qt::Key_V, Qt::ControlModifier);
        settle();
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    QString nextFile;
    QStringList dialogs;
    QStringList proposed; // the file each dialog proposed
};

TEST_F(CheckWindowTest, TheButtonSitsInFreeSpaceLastInTheTabOrder) {
    QPushButton* b = ui().btn_Sprawdzenie_;
    EXPECT_EQ(b->text(), QStringLiteral("Sprawdzenie…"));
    EXPECT_EQ(b->geometry(), QRect(122, 468, 82, 25));
    for (QWidget* other :
         {static_cast<QWidget*>(ui().pnl_English_), static_cast<QWidget*>(ui().pnl_LogoOrvik_),
          static_cast<QWidget*>(ui().lbl_Wersja_), static_cast<QWidget*>(ui().pnl_Przekroj_)})
        EXPECT_FALSE(b->geometry().intersects(other->geometry()))
            << other->objectName().toStdString();
    const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + margin, b->width());
    QWidget* next = ui().lbe_gammaC_->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, b);
    // Anchored to the bottom like the flags.
    w->resize(892, 573);
    settle();
    EXPECT_EQ(b->pos(), QPoint(122, 518));
    click(ui().img_English_);
    EXPECT_EQ(b->text(), QStringLiteral("Check…"));
}

TEST_F(CheckWindowTest, BeforeAnyCalculationThereIsNothingToCheck) {
    CheckWindow& cw = openCheck();
    EXPECT_FALSE(cw.isModal());
    EXPECT_EQ(cw.statusLabel()->text(), napis(kNothingToCheck, TOznacz_Jezyk::pl));
    addCase("LC1", "1000", "100");
    EXPECT_EQ(cell(0, Col::kEtaRay1), "");
    EXPECT_EQ(cell(0, Col::kVerdict), "");
    EXPECT_TRUE(cw.minEccentricityBox()->isChecked());
    EXPECT_FALSE(cw.showOnDiagramBox()->isChecked());
    // One window: the button shows the same one again, at its size and place.
    cw.resize(700, 700);
    cw.move(40, 30);
    cw.close();
    click(ui().btn_Sprawdzenie_);
    EXPECT_EQ(w->checkWindow(), &cw);
    EXPECT_EQ(cw.size(), QSize(700, 700));
    EXPECT_EQ(rows(), 1);
}

TEST_F(CheckWindowTest, TypedCasesAreRatedAsTheEngineRatesThem) {
    click(ui().btn_Oblicz_);
    CheckWindow& cw = openCheck();
    EXPECT_TRUE(cw.statusLabel()->text().contains("0,5 m"));
    addCase("LC1", "1000", "100");
    addCase("big", "-200", "250,5");
    addCase("LC3", "1500", "0");
    const SectionCheck check(ui().stan);
    struct Expected {
        double NEd, MEd;
    };
    const Expected loads[] = {{1000, 100}, {-200, 250.5}, {1500, 0}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const LoadRating r = check.rate(loads[row].NEd, loads[row].MEd, CheckOptions{true});
        EXPECT_EQ(value(row, Col::kMEdUsed).toDouble(), r.MEdUsed);
        EXPECT_EQ(value(row, Col::kEtaRay1).toDouble(), r.layout[0].etaRay);
        EXPECT_EQ(value(row, Col::kEtaRay2).toDouble(), r.layout[1].etaRay);
        EXPECT_EQ(value(row, Col::kMRd1).toDouble(), r.layout[0].MRd.value_or(-1));
        EXPECT_EQ(value(row, Col::kEtaN2).toDouble(), r.layout[1].etaN.value_or(-1));
        EXPECT_EQ(colour(row, Col::kName) == QColor(255, 0, 0), !r.pass);
    }
    // The second case fails (250,5 kNm under tension), red and governing.
    EXPECT_EQ(cell(1, Col::kVerdict), QStringLiteral("nie spełnia – decyduje"));
    EXPECT_EQ(colour(1, Col::kVerdict), QColor(255, 0, 0));
    EXPECT_TRUE(bold(1, Col::kNEd));
    EXPECT_EQ(cell(0, Col::kVerdict), QStringLiteral("spełnia"));
    EXPECT_TRUE(cw.summaryLabel()->text().startsWith(QStringLiteral("Decyduje big")));
    // The minimum eccentricity: LC3 is rated at NEd · e0 with it, at 0 without.
    EXPECT_EQ(value(2, Col::kMEdUsed).toDouble(), 1500 * check.minimumEccentricity());
    click(cw.minEccentricityBox());
    EXPECT_EQ(value(2, Col::kMEdUsed).toDouble(), 0.0);
    // A text that is not a number is said so, naming its field, in red; so is an empty cell.
    typeCell(0, Col::kMEd, "abc");
    EXPECT_EQ(cell(0, Col::kVerdict), QStringLiteral("MEd: to nie liczba"));
    typeCell(0, Col::kMEd, " ");
    EXPECT_EQ(cell(0, Col::kVerdict), QStringLiteral("MEd: puste"));
    EXPECT_EQ(cell(0, Col::kEtaRay1), "");
    // The key points, both layouts, from the engine.
    const KeyPoints keys = computeKeyPoints(ui().stan, 4);
    EXPECT_EQ(at(*cw.keyPointsTable(), 1, 1, Qt::UserRole).toDouble(), keys.layout[0].maxMoment.M);
    EXPECT_EQ(at(*cw.keyPointsTable(), 0, 4, Qt::UserRole).toDouble(), keys.layout[1].squash.N);
    EXPECT_TRUE(messages.empty());
}

// Only the typed texts take edits; a key on a result opens no editor and changes nothing.
TEST_F(CheckWindowTest, OnlyTheTypedColumnsAreEditable) {
    click(ui().btn_Oblicz_);
    CheckWindow& cw = openCheck();
    addCase("LC1", "1000", "100");
    const QAbstractItemModel& cases = *table().model();
    for (int column = 0; column < Col::kColumnCount; ++column)
        EXPECT_EQ(cases.flags(cases.index(0, column)).testFlag(Qt::ItemIsEditable),
                  column <= Col::kMEd)
            << column;
    const QString verdict = cell(0, Col::kVerdict);
    table().setFocus();
    table().setCurrentIndex(cases.index(0, Col::kVerdict));
    QTest::keyClick(&table(), Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), &table());
    QTest::keyClicks(&table(), "x");
    settle();
    EXPECT_EQ(cell(0, Col::kVerdict), verdict);
    const QAbstractItemModel& keys = *cw.keyPointsTable()->model();
    EXPECT_FALSE(keys.flags(keys.index(1, 1)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(messages.empty());
}

TEST_F(CheckWindowTest, ResultsOfAnEditedSectionAreSaidToBelongToTheLastCalculation) {
    click(ui().btn_Oblicz_);
    CheckWindow& cw = openCheck();
    addCase("LC1", "1000", "100");
    const double eta = value(0, Col::kEtaRay1).toDouble();
    const QString current = cw.statusLabel()->text();
    type(ui().lbe_Sre_, "0,6");
    EXPECT_EQ(cw.statusLabel()->text(), napis(kResultsOutOfDate, TOznacz_Jezyk::pl));
    type(ui().lbe_Sre_, "0,5"); // back to the calculated texts
    EXPECT_EQ(cw.statusLabel()->text(), current);
    type(ui().lbe_Sre_, "0,6");
    // A failed calculation leaves the last curves, still said to be out of date.
    type(ui().lbe_Fck_, "x");
    click(ui().btn_Oblicz_);
    settle();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(cw.statusLabel()->text(), napis(kResultsOutOfDate, TOznacz_Jezyk::pl));
    EXPECT_EQ(value(0, Col::kEtaRay1).toDouble(), eta);
    type(ui().lbe_Fck_, "35");
    click(ui().btn_Oblicz_);
    EXPECT_TRUE(cw.statusLabel()->text().contains("0,6 m"));
    EXPECT_LT(value(0, Col::kEtaRay1).toDouble(), eta); // recomputed at once for 0,6 m
}

TEST_F(CheckWindowTest, PastedSpreadsheetRowsAreAppendedOrRefusedWhole) {
    click(ui().btn_Oblicz_);
    openCheck();
    addCase("first", "10", "1");
    paste("Nazwa\tNEd [kN]\tMEd [kNm]\nLC2\t1250,5\t-80\n\t300\t20,25\n");
    ASSERT_EQ(rows(), 3);
    EXPECT_EQ(cell(1, Col::kName), "LC2");
    EXPECT_EQ(cell(1, Col::kNEd), "1250,5");
    EXPECT_EQ(cell(1, Col::kMEd), "-80");
    EXPECT_EQ(cell(2, Col::kName), "LC2"); // an empty name is named by its place in the paste
    EXPECT_EQ(cell(2, Col::kMEd), "20,25");
    EXPECT_FALSE(cell(2, Col::kVerdict).isEmpty());

    paste("LC4\t100\t10\nLC5\tabc\t10\n");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(errorText("Wklejone wiersze, wiersz 2: 'abc'")))
        << messages[0].text.toStdString();
    EXPECT_EQ(rows(), 3);
}

// One value with one editable cell selected is typed into it; whole lines are rows.
TEST_F(CheckWindowTest, OneValuePastesIntoTheSelectedCellAndLinesAddRows) {
    click(ui().btn_Oblicz_);
    openCheck();
    addCase("LC1", "1000", "100");
    const double eta = value(0, Col::kEtaRay1).toDouble();
    selectOnly(0, Col::kNEd);
    paste("2500\r\n"); // a spreadsheet's single cell
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(0, Col::kNEd), "2500");
    EXPECT_NE(value(0, Col::kEtaRay1).toDouble(), eta); // rated again, as typing would
    selectOnly(0, Col::kName);
    paste("G+Q 1");
    EXPECT_EQ(cell(0, Col::kName), "G+Q 1");
    // A whole line, though a cell is selected, is a row.
    paste("LC2;10;1\n");
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(cell(1, Col::kNEd), "10");
    EXPECT_TRUE(messages.empty());
    // A result's cell, or two cells, take no value: it is read as a table, and refused.
    selectOnly(0, Col::kVerdict);
    paste("5");
    selectOnly(0, Col::kNEd);
    table().selectionModel()->select(table().model()->index(0, Col::kMEd),
                                     QItemSelectionModel::Select);
    paste("5");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].text.startsWith(errorText("Wklejone wiersze, wiersz 1: expected 3")))
        << messages[1].text.toStdString();
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(cell(0, Col::kNEd), "2500");
    EXPECT_EQ(cell(0, Col::kMEd), "100");
}

TEST_F(CheckWindowTest, OpensBesideTheMainWindowThenWhereItWasLeft) {
    const QRect mainFrame = w->frameGeometry();
    const QMargins frame(
        w->geometry().left() - mainFrame.left(), w->geometry().top() - mainFrame.top(),
        mainFrame.right() - w->geometry().right(), mainFrame.bottom() - w->geometry().bottom());
    const QRect screen = w->screen()->availableGeometry();
    CheckWindow& cw = openCheck();
    const SideBySide placed = placeBeside(mainFrame, QSize(1040, 800).grownBy(frame),
                                          cw.minimumSizeHint().grownBy(frame), screen);
    EXPECT_EQ(cw.frameGeometry(), placed.check);
    EXPECT_EQ(w->frameGeometry(), placed.main);
    EXPECT_TRUE(screen.contains(cw.frameGeometry()));
    // Where the user leaves it, it opens again, wherever the main window has gone since.
    cw.move(40, 30);
    cw.close();
    w->move(w->pos() + QPoint(20, 20));
    click(ui().btn_Sprawdzenie_);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&cw));
    EXPECT_EQ(cw.pos(), QPoint(40, 30));
}

// The cases and the panes below share the window's height: both grow with it, and the user's
// split stays while the window is hidden and shown again.
TEST_F(CheckWindowTest, TheDerivationPaneGrowsWithTheWindowAndTheSplitStays) {
    click(ui().btn_Oblicz_);
    CheckWindow& cw = openCheck();
    addCase("LC1", "1000", "100");
    QTextEdit& pane = *cw.derivationPane();
    const int paneBefore = pane.height(), tableBefore = table().height();
    cw.resize(cw.width(), cw.height() + 300);
    settle();
    EXPECT_GT(pane.height(), paneBefore + 50);
    EXPECT_GT(table().height(), tableBefore + 50);

    QSplitter& split = *cw.casesSplitter();
    const QList<int> sizes = split.sizes();
    split.setSizes({sizes[0] - 120, sizes[1] + 120}); // as a drag of its handle does
    settle();
    const QList<int> moved = split.sizes();
    cw.hide();
    cw.show();
    settle();
    EXPECT_EQ(split.sizes(), moved);

    // A wrapped line hangs under its text, past the clause.
    selectOnly(0, 0);
    ASSERT_FALSE(pane.toPlainText().isEmpty());
    split.setSizes({100, 400});
    cw.resize(700, cw.height());
    settle();
    bool wrapped = false;
    for (QTextBlock b = pane.document()->firstBlock(); b.isValid(); b = b.next()) {
        const QTextLayout& lines = *b.layout();
        EXPECT_EQ(b.blockFormat().textIndent(), -pane.tabStopDistance());
        if (lines.lineCount() < 2) continue;
        wrapped = true;
        EXPECT_GE(lines.lineAt(1).x(), lines.lineAt(0).x() + pane.tabStopDistance() - 1)
            << b.text().toStdString();
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(CheckWindowTest, TheModelsWarningsShowAboveTheCasesInTheUsersLanguage) {
    type(ui().lbe_Fck_, "60");
    click(ui().btn_Oblicz_);
    CheckWindow& cw = openCheck();
    QLabel& line = *cw.warningsLabel();
    EXPECT_TRUE(line.isVisible());
    EXPECT_LT(line.mapTo(&cw, line.rect().bottomLeft()).y(), table().mapTo(&cw, QPoint()).y());
    EXPECT_TRUE(line.text().startsWith(QStringLiteral("Uwaga: fck = 60 MPa przekracza 50 MPa")))
        << line.text().toStdString();
    // 0,10 · 4000 kN / 435 MPa = 9,20 cm² > 4 x 2,02 cm²: the case's NEd brings the second.
    addCase("LC1", "4000", "100");
    EXPECT_TRUE(line.text().contains(QStringLiteral(
        "As = 8,08 cm2 jest mniejsze od minimum max(0,10 NEd,max/fyd; 0,002 Ac) = 9,20 cm2")))
        << line.text().toStdString();
    // The tool's sentences, word for word, in English; the verdict is the engine's.
    click(ui().img_English_);
    const std::vector<std::string> tool = modelWarnings(modelWarningInput(ui().stan, 4, 4000));
    ASSERT_EQ(tool.size(), 2u);
    EXPECT_EQ(line.text().toStdString(), "Warning: " + tool[0] + ". " + tool[1] + ".");
    const LoadRating rating = SectionCheck(ui().stan).rate(4000, 100, CheckOptions{true});
    EXPECT_TRUE(cell(0, Col::kVerdict).startsWith(rating.pass ? "passes" : "fails"));
    // None left: the line goes.
    type(ui().lbe_Fck_, "35");
    click(ui().btn_Oblicz_);
    typeCell(0, Col::kNEd, "1000");
    EXPECT_FALSE(line.isVisible());
    EXPECT_EQ(line.text(), "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(CheckWindowTest, TheSummaryNamesTheCasesItCouldNotRate) {
    click(ui().btn_Oblicz_);
    CheckWindow& cw = openCheck();
    addCase("LC1", "1000", "100");
    addCase("LC7", "abc", "5");
    const QString summary = cw.summaryLabel()->text();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Decyduje LC1: η = "))) << summary.toStdString();
    // The rated case passes; the one not rated is not said to.
    EXPECT_TRUE(summary.endsWith(QStringLiteral("Ocenione przypadki spełniają warunek. 1 "
                                                "przypadek bez oceny: LC7 (wiersz 2: NEd: to "
                                                "nie liczba)")))
        << summary.toStdString();
    addCase("B", "1", "x");
    addCase("", "y", "1");
    addCase("D", "z", "1");
    EXPECT_TRUE(cw.summaryLabel()->text().endsWith(QStringLiteral(
        " 4 przypadki bez oceny: LC7 (wiersz 2: NEd: to nie liczba), B (wiersz 3: MEd: to nie "
        "liczba), wiersz 4: NEd: to nie liczba, …")))
        << cw.summaryLabel()->text().toStdString();
    click(ui().img_English_);
    EXPECT_TRUE(cw.summaryLabel()->text().startsWith(QStringLiteral("Governing LC1")));
    EXPECT_TRUE(cw.summaryLabel()->text().contains(QStringLiteral(
        "The rated cases pass. 4 cases not rated: LC7 (line 2: NEd: not a number), B (line 3")));
    // With no case rated the list stands alone.
    table().setCurrentIndex(table().model()->index(0, Col::kName));
    cw.deleteSelectedCases();
    EXPECT_TRUE(
        cw.summaryLabel()->text().startsWith(QStringLiteral("4 cases not rated: LC7 (line 1")))
        << cw.summaryLabel()->text().toStdString();
}

TEST_F(CheckWindowTest, MarkersShowOnTheDiagramOnlyWhenSwitchedOn) {
    click(ui().btn_Oblicz_);
    const QImage plain = diagram();
    CheckWindow& cw = openCheck();
    addCase("ok", "1000", "100");
    addCase("bad", "2000", "280"); // beyond the largest moment, about 270 kNm
    EXPECT_EQ(diagram(), plain);   // off by default: every pixel as before
    click(cw.showOnDiagramBox());
    // In the diagram's own mapping, the design point's.
    const DiagramScale scale =
        computeDiagramScale(curvesOf(ui().stan), ui().lbe_SkN_->text(), ui().lbe_SkM_->text(),
                            plain.width(), plain.height());
    auto at = [&](double M, double N) { return QPoint(mapM(scale, M), mapN(scale, N)); };
    EXPECT_EQ(at(100, 1000), QPoint(182, 344)); // as the design point test finds it
    EXPECT_EQ(diagram().pixelColor(at(100, 1000)), QColor(0, 128, 0));
    EXPECT_EQ(diagram().pixelColor(at(280, 2000)), QColor(255, 0, 0));
    // Editing a case moves its marker at once.
    typeCell(0, Col::kMEd, "200");
    EXPECT_NE(diagram().pixelColor(at(100, 1000)), QColor(0, 128, 0));
    EXPECT_EQ(diagram().pixelColor(at(200, 1000)), QColor(0, 128, 0));
    // The key points are marked too: layout 2's largest moment, a blue cross.
    const KeyPoints keys = computeKeyPoints(ui().stan, 4);
    const QPoint largest = at(keys.layout[1].maxMoment.M, keys.layout[1].maxMoment.N);
    EXPECT_EQ(diagram().pixelColor(largest + QPoint(4, 4)), QColor(0, 0, 255));
    EXPECT_EQ(diagram().pixelColor(largest + QPoint(-4, 4)), QColor(0, 0, 255));
    click(cw.showOnDiagramBox());
    EXPECT_EQ(diagram(), plain);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CheckWindowTest, AProjectSavedAndOpenedGivesTheSameWindowBack) {
    click(ui().img_English_);
    type(ui().lbe_Sre_, "0,6");
    type(ui().lbe_Fck_, "30");
    ui().upd_licz_pret_->stepUp();
    type(ui().lbe_SkN_, "2000");
    type(ui().lbe_Sil_, "1500");
    type(ui().lbe_Mom_, "120,5");
    click(ui().btn_Oblicz_);
    CheckWindow& cw = openCheck();
    addCase("LC \"1\"", "1000", "100");
    paste(QStringLiteral("Słup 2\t-50\t80,25\n"));
    click(cw.minEccentricityBox());
    click(cw.showOnDiagramBox());
    const ProjectData saved = project->data();
    const QImage savedDiagram = diagram();
    const QString savedVerdict = cell(1, Col::kVerdict);

    nextFile = path("column.varnela");
    QTest::keyClick(&cw, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs, QStringList{"saveProjectDialog"});
    EXPECT_EQ(contents(nextFile), QByteArray::fromStdString(writeProject(saved)));
    EXPECT_EQ(project->fileName(), nextFile);
    EXPECT_EQ(saved.section[Input::bars], "6");
    EXPECT_EQ(saved.language, "en");
    EXPECT_EQ(saved.loads.size(), 2u);

    // Change everything.
    click(ui().img_Polski_);
    type(ui().lbe_Sre_, "0,4");
    type(ui().lbe_SkN_, "1000");
    type(ui().lbe_Mom_, "0");
    ui().upd_licz_pret_->stepUp();
    click(cw.minEccentricityBox());
    click(cw.showOnDiagramBox());
    table().selectAll();
    click(cw.deleteButton());
    click(ui().btn_Oblicz_);
    ASSERT_NE(project->data(), saved);

    QTest::keyClick(&cw, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs, (QStringList{"saveProjectDialog", "openProjectDialog"}));
    EXPECT_EQ(project->data(), saved);
    EXPECT_EQ(ui().lbe_Lic_->text(), "6");
    EXPECT_EQ(ui().btn_Oblicz_->text(), "Calculate");
    EXPECT_EQ(cw.windowTitle(), QStringLiteral("Design check – Varnela N-M – column.varnela[*]"));
    EXPECT_EQ(diagram(), savedDiagram); // calculated, with the markers
    EXPECT_EQ(cell(1, Col::kVerdict), savedVerdict);
    EXPECT_TRUE(cw.statusLabel()->text().contains("0,6 m"));
    EXPECT_TRUE(messages.empty());
    // The spinner took the bar count: its next step goes on from there.
    ui().upd_licz_pret_->stepUp();
    EXPECT_EQ(ui().lbe_Lic_->text(), "8");
}

TEST_F(CheckWindowTest, ABrokenProjectChangesNothing) {
    click(ui().btn_Oblicz_);
    openCheck();
    addCase("LC1", "1000", "100");
    const ProjectData before = project->data();
    const QImage diagramBefore = diagram();
    ProjectData p;
    p.section[Input::bars] = "5";
    const std::string good = writeProject(ProjectData{});
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"not JSON", "   0,000;    0,000\r\n", "not a JSON file: line 1, column 5"},
        {"not a project", R"({"format": "other"})", "not a Varnela project"},
        {"newer", QByteArray::fromStdString(good).replace("\"version\": 2", "\"version\": 5"),
         "made by a newer version of the program"},
        {"missing key", QByteArray::fromStdString(good).replace("\"fyd\"", "\"fy\""),
         "section.fyd missing"},
        {"bar count", QByteArray::fromStdString(writeProject(p)),
         "liczba prętów musi wynosić 4, 6, 8, 10 lub 12, nie \"5\""},
        {"no such file", QByteArray(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        nextFile = path(c.name);
        if (!c.bytes.isEmpty()) write(nextFile, c.bytes);
        trigger("openProjectAction");
        settle();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith(errorText(nextFile + ": ")))
            << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(c.message)) << messages[0].text.toStdString();
        EXPECT_EQ(project->data(), before);
        EXPECT_EQ(diagram(), diagramBefore);
    }
    EXPECT_TRUE(project->fileName().isEmpty()); // none was opened
    // Cancelled: nothing at all.
    messages.clear();
    nextFile.clear();
    trigger("openProjectAction");
    EXPECT_TRUE(messages.empty());
}

TEST_F(CheckWindowTest, AProjectsBarCountIsReadAsTheToolReadsIt) {
    openCheck();
    for (const char* four : {"04", " 4", "+4"}) {
        SCOPED_TRACE(four);
        ui().upd_licz_pret_->setPosition(6);
        ProjectData p;
        p.section[Input::bars] = four;
        nextFile = path("four.varnela");
        write(nextFile, QByteArray::fromStdString(writeProject(p)));
        trigger("openProjectAction");
        settle();
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(ui().lbe_Lic_->text(), "4");
    }
}

// The calculation report of the project as the window holds it, through the save dialog; a
// project that cannot be rated asks for no file.
TEST_F(CheckWindowTest, ExportReportWritesThePdf) {
    click(ui().btn_Oblicz_);
    openCheck();
    addCase("A", "1000", "100");
    nextFile = path("report.pdf");
    trigger("exportReportAction");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(dialogs, QStringList{"exportReportDialog"});
    EXPECT_TRUE(contents(nextFile).startsWith("%PDF-"));
    EXPECT_TRUE(contents(nextFile).contains("/FontFile2"));

    addCase("B", "x", "1");
    nextFile = path("other.pdf");
    trigger("exportReportAction");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(dialogs.size(), 1);
    EXPECT_FALSE(QFile::exists(nextFile));
}

// Export report rates what the window shows: while the curves are out of date it asks to
// calculate first, and cancelled writes nothing.
TEST_F(CheckWindowTest, ExportReportAsksToCalculateWhileTheCurvesAreOutOfDate) {
    click(ui().btn_Oblicz_);
    openCheck();
    addCase("A", "1000", "100");
    type(ui().lbe_Sre_, "0,7"); // edited, not calculated
    ASSERT_TRUE(project->check().outOfDate());
    answer = false;
    nextFile = path("report.pdf");
    trigger("exportReportAction");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, napis(kCalculateFirstQuestion, TOznacz_Jezyk::pl));
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_FALSE(QFile::exists(nextFile));
    // Yes calculates the section typed, and the report is of its curves.
    answer = true;
    trigger("exportReportAction");
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_FALSE(project->check().outOfDate());
    EXPECT_EQ(project->check().calculatedTexts()[Input::diameter], "0,7");
    EXPECT_TRUE(contents(nextFile).startsWith("%PDF-"));
    // Current curves: nothing asked.
    trigger("exportReportAction");
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_TRUE(messages.empty());
}

// The window's results export is the tool's CSV of the saved project, byte for byte, and its
// report the tool's report apart from the file's name.
TEST_F(CheckWindowTest, ExportsEqualTheToolsOfTheSavedProject) {
    type(ui().lbe_Sre_, "0,5");
    ui().upd_licz_pret_->setPosition(8);
    type(ui().lbe_Pol_, "3,14");
    click(ui().btn_Oblicz_);
    openCheck();
    addCase("A", "1500.5", "100");
    addCase("", "9 000", "50");
    addCase("C;D", "-200", "20");
    const QString projectFile = path("column.varnela");
    project->save(projectFile);

    nextFile = path("results.csv");
    trigger("exportResultsAction");
    // Both exports propose the project's folder and a name made from the project's.
    EXPECT_EQ(proposed.value(0), path("column.csv"));
    const ToolRun csv =
        runTool({"check", "--project", projectFile.toStdString(), "--format", "csv"});
    EXPECT_EQ(csv.exitCode, 3) << csv.err;
    EXPECT_EQ(contents(nextFile).toStdString(), csv.out);

    nextFile = path("window.pdf");
    trigger("exportReportAction");
    EXPECT_EQ(proposed.value(1), path("column.pdf"));
    // The tool given the file's name alone, from its folder, as the window names it.
    const std::string toolPdf = path("tool.pdf").toStdString();
    const QString here = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const ReportRun report = runReportTool({"column.varnela", "-o", toolPdf});
    QDir::setCurrent(here);
    ASSERT_EQ(report.exitCode, 0) << report.err;
    const std::optional<std::string> window =
        poppler("pdftotext", {"-enc", "UTF-8", nextFile.toStdString(), "-"});
    if (!window) GTEST_SKIP() << "pdftotext is not installed";
    const std::string tool = *poppler("pdftotext", {"-enc", "UTF-8", toolPdf, "-"});
    EXPECT_FALSE(window->empty());
    EXPECT_EQ(*window, tool);
    EXPECT_TRUE(messages.empty());
}

// The window reads a file under the tool's cap: an endless one is refused with a message
// instead of filling the memory, and nothing changes.
TEST_F(CheckWindowTest, AnEndlessFileIsRefusedAtTheCap) {
    const ProjectData before = project->data();
    try {
        project->open("/dev/zero");
        ADD_FAILURE() << "an endless file was read";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "/dev/zero: the file is larger than 256 MiB");
    }
    EXPECT_EQ(project->data(), before);
}

TEST_F(CheckWindowTest, LoadFilesImportAndExportWhole) {
    click(ui().btn_Oblicz_);
    openCheck();
    addCase("A", "1000,5", "100");
    addCase("B", "-20", "5");
    nextFile = path("loads.txt");
    trigger("exportLoadsAction");
    EXPECT_EQ(contents(nextFile), "Nazwa;NEd [kN];MEd [kNm]\r\nA;1000,5;100\r\nB;-20;5\r\n");
    nextFile = path("results.csv");
    trigger("exportResultsAction");
    const QList<QByteArray> lines = contents(nextFile).split('\n');
    ASSERT_EQ(lines.size(), 4);
    // The columns of varnela-nm check --format csv.
    EXPECT_EQ(lines[0], "name;NEd;MEd;MEd_used;eta_ray_1;MRd_1;eta_n_1;eta_ray_2;MRd_2;eta_n_2;eta;"
                        "governing_layout;verdict;governing_case\r");
    EXPECT_TRUE(lines[1].startsWith("A;1000,5;100;"));
    EXPECT_EQ(lines[1].count(';'), 13);

    // A bad line: reported with the file and line, and the cases stay as they were.
    write(path("bad.txt"), "X;1;2\nY;1\n");
    nextFile = path("bad.txt");
    trigger("importLoadsAction");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(errorText(path("bad.txt") + ", wiersz 2: ")));
    EXPECT_EQ(rows(), 2);
    // A good file takes the place of the cases.
    nextFile = path("loads.txt");
    typeCell(0, Col::kName, "changed");
    trigger("importLoadsAction");
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(cell(0, Col::kName), "A");
    EXPECT_EQ(cell(0, Col::kNEd), "1000,5");
    EXPECT_EQ(messages.size(), 1u);
}

// A case whose rating fails (an overflow) is exported with the engine's message as its
// verdict, as the table shows it; the other cases keep their ratings.
TEST_F(CheckWindowTest, AResultsExportGivesAFailedRatingItsMessage) {
    type(ui().lbe_Sre_, "60"); // m: NEd near the largest double overflows the ratio
    ui().upd_licz_pret_->setPosition(8);
    type(ui().lbe_SkN_, "10000000"); // grid steps to suit the curves of 60 m
    type(ui().lbe_SkM_, "10000000");
    click(ui().btn_Oblicz_);
    openCheck();
    addCase("LC1", "1000", "100");
    addCase("huge", "1,7e308", "0");
    nextFile = path("results.csv");
    trigger("exportResultsAction");
    QList<QByteArray> lines = contents(nextFile).split('\n');
    while (!lines.isEmpty() && lines[0].startsWith("# warning: ")) // the model's warnings
        lines.removeFirst();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1].count(';'), 13);
    EXPECT_FALSE(lines[1].contains(";;"));
    EXPECT_EQ(lines[2], "huge;1,7e308;0;;;;;;;;;;Floating point overflow;0\r");
    EXPECT_EQ(cell(1, Col::kVerdict), "Floating point overflow");
    EXPECT_TRUE(messages.empty());
}

// An imported case with end moments in two planes keeps all four, and is rated with them.
TEST_F(CheckWindowTest, ImportedCasesKeepTheirEndMoments) {
    click(ui().btn_Oblicz_);
    openCheck();
    addCase("A", "1000", "100");
    write(path("ends.txt"), "B;1500;60;30;0;0\nC;10;1\n");
    nextFile = path("ends.txt");
    trigger("importLoadsAction");
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(project->data().loads[0],
              (ProjectLoad{"B", "1500", "", ProjectEndMoments{"60", "30", "0", "0"}}));
    EXPECT_EQ(project->data().loads[1], (ProjectLoad{"C", "10", "1"}));
    const std::optional<LoadRating>& rating = project->check().results()[0].rating;
    ASSERT_TRUE(rating);
    EXPECT_TRUE(rating->member);
}

TEST_F(CheckWindowTest, TheFlagsSwitchTheCheckWindowsCaptions) {
    CheckWindow& cw = openCheck();
    EXPECT_EQ(cw.fileMenu()->title(), "&Plik");
    EXPECT_EQ(header(Col::kVerdict), "Wynik");
    click(ui().img_English_);
    EXPECT_EQ(cw.fileMenu()->title(), "&File");
    EXPECT_EQ(header(Col::kVerdict), "Verdict");
    EXPECT_EQ(cw.statusLabel()->text(), napis(kNothingToCheck, TOznacz_Jezyk::en));
    EXPECT_EQ(cw.showOnDiagramBox()->text(), "Show on diagram");
    QStringList actions;
    for (QAction* a : cw.fileMenu()->actions())
        if (!a->isSeparator()) actions << a->text();
    EXPECT_EQ(actions,
              (QStringList{"&Open project…", "&Save project…", "&Import loads…", "E&xport loads…",
                           "Export &results (CSV)…", "Export report (PDF)…", "&Close"}));
    // The language is the project's: set there, both windows follow.
    project->setLanguage(TOznacz_Jezyk::pl);
    EXPECT_EQ(cw.fileMenu()->title(), "&Plik");
    EXPECT_EQ(ui().btn_Oblicz_->text(), napis(kCalculateButton, TOznacz_Jezyk::pl));
}

struct ViewOption {
    const char* action;
    DiagramView view; // the view with this option alone on
    CaptionPair caption;
};

const ViewOption kViewOptions[] = {
    {"autoGridAction", {true, false, false}, kAutoGridOption},
    {"skipOverlappingLabelsAction", {false, true, false}, kSkipOverlappingLabelsOption},
    {"comparePreviousAction", {false, false, true}, kComparePreviousOption},
    {"deriveAllAction", {false, false, false, false, true}, kDeriveAllOption},
};

TEST_F(CheckWindowTest, TheViewMenuSwitchesEachReadingAidOfTheModel) {
    CheckWindow& cw = openCheck();
    QList<QAction*> menus = cw.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->menu(), cw.fileMenu());
    EXPECT_EQ(menus[1]->menu(), cw.viewMenu());
    EXPECT_EQ(cw.viewMenu()->title(), napis(kViewMenu, TOznacz_Jezyk::pl));
    EXPECT_EQ(w->checkModel().diagramView(), DiagramView{});
    QSignalSpy changed(&w->checkModel(), &CheckModel::changed);
    for (const ViewOption& o : kViewOptions) {
        SCOPED_TRACE(o.action);
        QAction* a = cw.findChild<QAction*>(o.action);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(cw.viewMenu()->actions().contains(a));
        EXPECT_TRUE(a->isCheckable());
        EXPECT_FALSE(a->isChecked()); // off by default
        EXPECT_EQ(a->text(), napis(o.caption, TOznacz_Jezyk::pl));
        changed.clear();
        a->trigger();
        EXPECT_TRUE(a->isChecked());
        EXPECT_EQ(w->checkModel().diagramView(), o.view);
        EXPECT_EQ(changed.size(), 1);
        a->trigger();
        EXPECT_FALSE(a->isChecked());
        EXPECT_EQ(w->checkModel().diagramView(), DiagramView{});
        EXPECT_EQ(changed.size(), 2);
        // Setting the same view again is no change.
        w->checkModel().setDiagramView(DiagramView{});
        EXPECT_EQ(changed.size(), 2);
        // The check follows the model, also when the window is hidden.
        cw.close();
        w->checkModel().setDiagramView(o.view);
        EXPECT_TRUE(a->isChecked());
        w->checkModel().setDiagramView(DiagramView{});
        EXPECT_FALSE(a->isChecked());
        click(ui().btn_Sprawdzenie_);
    }
    click(ui().img_English_);
    EXPECT_EQ(cw.viewMenu()->title(), napis(kViewMenu, TOznacz_Jezyk::en));
    for (const ViewOption& o : kViewOptions)
        EXPECT_EQ(cw.findChild<QAction*>(o.action)->text(), napis(o.caption, TOznacz_Jezyk::en))
            << o.action;
    EXPECT_TRUE(messages.empty());
}

TEST_F(CheckWindowTest, AProjectKeepsTheViewOptionsAndTheMenuShowsThemAgain) {
    click(ui().btn_Oblicz_);
    CheckWindow& cw = openCheck();
    for (const ViewOption& o : kViewOptions)
        trigger(o.action);
    const DiagramView allOn{true, true, true, false, true};
    ASSERT_EQ(w->checkModel().diagramView(), allOn);
    nextFile = path("view.varnela");
    trigger("saveProjectAction");
    EXPECT_EQ(readProject(contents(nextFile).toStdString()).view, allOn);

    // A project without the options switches them off; opened while the window is hidden,
    // the menu shows it when the window comes back.
    write(path("plain.varnela"), QByteArray::fromStdString(writeProject(ProjectData{})));
    cw.close();
    project->open(path("plain.varnela"));
    click(ui().btn_Sprawdzenie_);
    EXPECT_EQ(w->checkModel().diagramView(), DiagramView{});
    for (const ViewOption& o : kViewOptions)
        EXPECT_FALSE(cw.findChild<QAction*>(o.action)->isChecked()) << o.action;

    nextFile = path("view.varnela");
    trigger("openProjectAction");
    EXPECT_EQ(w->checkModel().diagramView(), allOn);
    EXPECT_EQ(project->data().view, allOn);
    for (const ViewOption& o : kViewOptions)
        EXPECT_TRUE(cw.findChild<QAction*>(o.action)->isChecked()) << o.action;
    EXPECT_TRUE(messages.empty());
}

TEST_F(CheckWindowTest, AProjectNamedAtStartOpensOnceTheEventLoopRuns) {
    ProjectData p;
    p.section[Input::diameter] = "0,7";
    p.loads = {{"LC1", "100", "10"}};
    write(path("start.varnela"), QByteArray::fromStdString(writeProject(p)));
    project->openLater(path("start.varnela"));
    EXPECT_EQ(ui().lbe_Sre_->text(), "0,5");
    settle();
    EXPECT_EQ(ui().lbe_Sre_->text(), "0,7");
    EXPECT_EQ(ui().stan.promien, 0.35);
    EXPECT_EQ(w->checkModel().cases().size(), 1u);
    // Under the automatic grid the steps the window shows are its own choice: no change.
    p.view.autoGrid = true;
    p.stepN = p.stepM = "7";
    write(path("auto.varnela"), QByteArray::fromStdString(writeProject(p)));
    project->openLater(path("auto.varnela"));
    settle();
    EXPECT_NE(ui().lbe_SkN_->text(), "7");
    EXPECT_FALSE(project->hasUnsavedChanges());
    EXPECT_FALSE(w->isWindowModified());
    project->openLater(path("missing.varnela"));
    settle();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(errorText(path("missing.varnela"))));
}

} // namespace
} // namespace varnela::test
