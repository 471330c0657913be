// The check window with a slender column: the column data and the end moments typed, toggled
// and pasted, rated exactly as `varnela-nm check --project` rates the project the window
// holds, the derivation pane, projects of both versions, and column data that do not read.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "check_model.h"
#include "check_window.h"
#include "column_data_dialogs.h"
#include "derivation_text.h"
#include "number_format.h"
#include "project_check.h"
#include "project_file.h"
#include "section_state.h"
#include "title_block_dialog.h"
#include "unt_language.h"
#include "window_fixture.h"

namespace varnela::test {
namespace {

using Col = CheckWindow::Column;

// What `check --project` makes of a project: the cases, their ratings and the derivation of
// each, through the one project check.
struct ToolRun {
    SectionInput input;
    std::vector<LoadRating> ratings;
    std::vector<std::vector<DerivationLine>> derivations;
};

ToolRun rateAsTheTool(const ProjectData& project) {
    const ProjectCheck checked = checkProject(project, "window");
    ToolRun run{projectInput(project, "window"), {}, {}};
    for (std::size_t k = 0; k < checked.rated.cases.size(); ++k) {
        run.ratings.push_back(*checked.rated.ratings[k]);
        run.derivations.push_back(derivationOf(*checked.rated.cases[k].load, run.ratings.back(),
                                               checked.member, checked.rated.run.options.member,
                                               checked.rated.run.options.minEccentricity,
                                               TOznacz_Jezyk::pl));
    }
    return run;
}

QString paneText(const std::vector<DerivationLine>& lines) {
    QStringList shown;
    for (const DerivationLine& line : lines)
        shown << QString::fromStdString(line.clause) + '\t' + QString::fromStdString(line.text);
    return shown.join('\n');
}

class ColumnWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        messages.clear(); // the about message
    }

    // The worked example's section, calculated, and the check window open.
    CheckWindow& openWorkedExample() {
        type(ui().lbe_Sre_, "0,5");
        type(ui().lbe_Otu_, "0,05");
        type(ui().lbe_Fck_, "30");
        type(ui().lbe_gammaC_, "1,764705882352941");
        type(ui().lbe_Fyd_, "434,7826");
        type(ui().lbe_Est_, "200");
        type(ui().lbe_Pol_, "3,1416");
        ui().upd_licz_pret_->setPosition(8);
        click(ui().btn_Oblicz_);
        click(ui().btn_Sprawdzenie_);
        CheckWindow* cw = w->checkWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(cw));
        cw->runFileDialog = [this](QFileDialog&) { return nextFile; };
        settle();
        return *cw;
    }
    // Types any text, letters beyond ASCII too, as a keyboard sends them.
    static void typeText(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    CheckWindow& cw() { return *w->checkWindow(); }
    QTableView& table() { return *cw().casesTable(); }
    int rows() { return table().model()->rowCount(); }
    QString cell(int row, int column) {
        return table().model()->index(row, column).data().toString();
    }
    QVariant value(int row, int column) {
        return table().model()->index(row, column).data(Qt::UserRole);
    }
    // Types into a cell as a user does: F2 opens the editor, Enter closes it.
    void typeCell(int row, int column, const QString& text) {
        table().setFocus();
        table().setCurrentIndex(table().model()->index(row, column));
        QTest::keyClick(&table(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << row << ' ' << column;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }
    void addCase(const QStringList& cells, const std::vector<int>& columns) {
        click(cw().addButton());
        for (std::size_t k = 0; k < columns.size(); ++k)
            typeCell(rows() - 1, columns[k], cells[static_cast<int>(k)]);
    }
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        table().setFocus();
        QTest::keyClick(&table(), Qt::Key_V, Qt::ControlModifier);
        settle();
    }
    void select(int row) {
        table().setCurrentIndex(table().model()->index(row, Col::kName));
        settle();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString nextFile;
};

const std::vector<int> kSixFields = {Col::kName,     Col::kNEd,   Col::kMyTop,
                                     Col::kMyBottom, Col::kMzTop, Col::kMzBottom};
const std::vector<int> kThreeFields = {Col::kName, Col::kNEd, Col::kMEd};

// The worked example of a slender column: l0,y 6 m, phi_ef 1, braced, c 10; EX with My 60
// and 30 kNm at its ends. A three-field case among them is rated as a member too, as the tool
// rates it.
TEST_F(ColumnWindowTest, TheWorkedExampleIsRatedAsTheToolRatesIt) {
    CheckWindow& check = openWorkedExample();
    type(check.l0yEdit(), "6");
    type(check.phiEfEdit(), "1");
    EXPECT_TRUE(check.bracedBox()->isChecked());
    EXPECT_EQ(check.curvatureFactorEdit()->text(), "10");
    addCase({"A", "1000", "100"}, kThreeFields);
    EXPECT_TRUE(table().isColumnHidden(Col::kMyTop));
    click(check.endMomentsBox());
    EXPECT_TRUE(table().isColumnHidden(Col::kMEd));
    EXPECT_FALSE(table().isColumnHidden(Col::kMzBottom));
    // The three-field case keeps MEd, shown constant in plane y.
    EXPECT_EQ(cell(0, Col::kMyTop), "100");
    EXPECT_EQ(cell(0, Col::kMyBottom), "100");
    EXPECT_EQ(cell(0, Col::kMzTop), "0");
    EXPECT_FALSE(project->data().loads[0].ends);
    addCase({"EX", "1500", "60", "30", "0", "0"}, kSixFields);

    EXPECT_EQ(cell(1, Col::kMEdUsed), "144,96");
    EXPECT_EQ(cell(1, Col::kLambdaY), "1,411*"); // rm with the imperfection (EN 1992-1-1 5.8.1)
    const ToolRun tool = rateAsTheTool(project->data());
    ASSERT_EQ(tool.ratings.size(), 2u);
    ASSERT_TRUE(tool.input.loads[1].ends);
    EXPECT_EQ(tool.input.options.member.l0y, 6.0);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const LoadRating& r = tool.ratings[static_cast<std::size_t>(row)];
        ASSERT_TRUE(r.member);
        EXPECT_EQ(value(row, Col::kMEdUsed).toDouble(), r.MEdUsed);
        EXPECT_EQ(value(row, Col::kEtaRay1).toDouble(), r.layout[0].etaRay);
        EXPECT_EQ(value(row, Col::kEtaRay2).toDouble(), r.layout[1].etaRay);
        EXPECT_EQ(value(row, Col::kM2y).toDouble(), r.member->y.M2);
        EXPECT_EQ(value(row, Col::kM2z).toDouble(), r.member->z.M2);
        EXPECT_EQ(value(row, Col::kLambdaY).toDouble(),
                  r.member->y.lambda / *r.member->y.lambdaLim);
        // The markers stand at MEd used.
        const CaseMarker marker = project->check().markers()[static_cast<std::size_t>(row)];
        EXPECT_EQ(marker.MEdUsed, r.MEdUsed);
        // Selecting the case shows its derivation, the report's lines.
        select(row);
        EXPECT_EQ(check.derivationPane()->toPlainText(),
                  paneText(tool.derivations[static_cast<std::size_t>(row)]));
    }
    EXPECT_TRUE(check.derivationPane()->toPlainText().contains("5.8.8"));

    // Case A's constant MEd in its slender plane: the warning of c = 10 above the cases.
    EXPECT_TRUE(check.warningsLabel()->text().contains("5.8.8.2(4)"))
        << check.warningsLabel()->text().toStdString();

    // The results export takes the tool's member columns, the texts as typed, after the
    // warning of c = 10 that the slender case A under its constant MEd brings (5.8.8.2(4)).
    nextFile = path("results.csv");
    check.exportResults();
    const QList<QByteArray> lines = contents(nextFile).split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("# warning: c = 10 while a slender plane has a constant"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("name;NEd;MEd;My_top;My_bottom;Mz_top;Mz_bottom;lambda_y;"))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[3].startsWith("EX;1500;;60;30;0;0;48;34,0172861458885;1;0;"))
        << lines[3].toStdString();

    // Switching the view back changes no case; editing an end moment of a three-field case
    // makes it a six-field one, with the others as they showed.
    const ProjectData before = project->data();
    click(check.endMomentsBox());
    click(check.endMomentsBox());
    EXPECT_EQ(project->data(), before);
    typeCell(0, Col::kMzTop, "5");
    const ProjectLoad edited = project->data().loads[0];
    EXPECT_EQ(edited, (ProjectLoad{"A", "1000", "", ProjectEndMoments{"100", "100", "5", "0"}}));
    EXPECT_TRUE(messages.empty());
}

// Without member effects the window rates as it always has: the member's columns stay empty.
TEST_F(ColumnWindowTest, WithoutColumnDataTheRatingsAreTodays) {
    openWorkedExample();
    addCase({"A", "2000", "100"}, kThreeFields);
    const CaseResult& r = project->check().results()[0];
    ASSERT_TRUE(r.rating);
    EXPECT_FALSE(r.rating->member);
    EXPECT_EQ(cell(0, Col::kLambdaY), "");
    EXPECT_EQ(cell(0, Col::kM2y), "");
    EXPECT_EQ(cell(0, Col::kM2z), "");
    const ToolRun tool = rateAsTheTool(project->data());
    EXPECT_EQ(value(0, Col::kMEdUsed).toDouble(), tool.ratings[0].MEdUsed);
    EXPECT_EQ(value(0, Col::kEtaRay1).toDouble(), tool.ratings[0].layout[0].etaRay);
    select(0);
    EXPECT_EQ(cw().derivationPane()->toPlainText(), paneText(tool.derivations[0]));
}

// Column data that do not read withhold every rating and say why; mended, the cases are rated.
TEST_F(ColumnWindowTest, ColumnDataThatDoNotReadShowTheirMessageAndNoRatings) {
    CheckWindow& check = openWorkedExample();
    addCase({"A", "1000", "100"}, kThreeFields);
    type(check.l0yEdit(), "6");
    // Named by the field, in the window's language.
    for (const auto& [edit, text, said] :
         {std::tuple{check.phiEfEdit(), "-1", "φef: musi wynosić 0 lub więcej, nie '-1'"},
          std::tuple{check.curvatureFactorEdit(), "12", "c: musi być liczbą od 8 do 10, nie '12'"},
          std::tuple{check.l0zEdit(), "x", "l0,z: musi być długością 0 lub więcej [m], nie 'x'"}}) {
        SCOPED_TRACE(said);
        const QString good = edit->text();
        type(edit, text);
        EXPECT_EQ(check.statusLabel()->text(), "Dane słupa: " + QString(said));
        EXPECT_EQ(cell(0, Col::kMEdUsed), "");
        EXPECT_EQ(cell(0, Col::kEtaRay1), "");
        EXPECT_TRUE(project->check().markers().empty());
        EXPECT_FALSE(project->check().governing());
        type(edit, good);
        EXPECT_EQ(cell(0, Col::kLambdaY).isEmpty(), false);
        EXPECT_FALSE(check.statusLabel()->text().startsWith("Dane słupa"));
    }
    EXPECT_TRUE(messages.empty());
}

// A title or title-block text that a project could not be opened with (a bidirectional
// control, more than 1000 characters) is refused where it is typed, with its field named.
TEST_F(ColumnWindowTest, TextsAProjectCouldNotOpenWithAreRefusedWhereTyped) {
    CheckWindow& check = openWorkedExample();
    typeText(check.titleEdit(), QStringLiteral("S1"));
    typeText(check.titleEdit(), QStringLiteral("S1\u202e"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral(": niedozwolony znak")))
        << messages[0].text.toStdString();
    EXPECT_EQ(check.titleEdit()->text(), QStringLiteral("S1"));
    EXPECT_EQ(project->data().title, "S1");

    check.runTitleBlockDialog = [](QDialog& d) {
        auto& dialog = static_cast<TitleBlockDialog&>(d);
        typeText(dialog.field(0), QStringLiteral("2026/117"));
        typeText(dialog.field(1), QString(1001, QChar('x')));
        return true;
    };
    click(check.titleBlockButton());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].text.contains(QStringLiteral("Element: ponad 1000 znaków")))
        << messages[1].text.toStdString();
    EXPECT_EQ(project->data().titleBlock, TitleBlock{});
}

TEST_F(ColumnWindowTest, AProjectKeepsTitleColumnDataAndEndMoments) {
    CheckWindow& check = openWorkedExample();
    typeText(check.titleEdit(), QStringLiteral("Słup S1, oś A"));
    type(check.l0yEdit(), "6");
    type(check.l0zEdit(), "4,5");
    type(check.phiEfEdit(), "1,2");
    click(check.bracedBox());
    type(check.curvatureFactorEdit(), "8");
    paste("EX;1500;60;30;0;-10\nB;800;40\n"); // six- and three-field lines, as --loads reads
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(cell(0, Col::kMEd), QStringLiteral("—"));
    click(check.endMomentsBox()); // the view of the cases is the project's too
    // The title block by its dialog; one cancelled changes nothing.
    check.runTitleBlockDialog = [](QDialog& d) {
        auto& dialog = static_cast<TitleBlockDialog&>(d);
        typeText(dialog.field(0), QStringLiteral("2026/117"));
        typeText(dialog.field(3), QStringLiteral("J. Kowalska"));
        return true;
    };
    click(check.titleBlockButton());
    check.runTitleBlockDialog = [](QDialog& d) {
        auto& dialog = static_cast<TitleBlockDialog&>(d);
        EXPECT_EQ(dialog.field(3)->text(), QStringLiteral("J. Kowalska"));
        typeText(dialog.field(0), QStringLiteral("x"));
        return false;
    };
    click(check.titleBlockButton());
    const ProjectData saved = project->data();
    EXPECT_EQ(saved.titleBlock, (TitleBlock{"2026/117", "", "", "J. Kowalska", "", ""}));
    EXPECT_TRUE(saved.view.endMoments);
    EXPECT_EQ(saved.title, "Słup S1, oś A");
    EXPECT_EQ(saved.member, (ProjectMember{"6", "4,5", "1,2", false, "8"}));
    EXPECT_EQ(saved.loads[0],
              (ProjectLoad{"EX", "1500", "", ProjectEndMoments{"60", "30", "0", "-10"}}));
    EXPECT_EQ(saved.loads[1], (ProjectLoad{"B", "800", "40"}));
    const QString verdict = cell(0, Col::kVerdict);

    nextFile = path("column.varnela");
    check.saveProject();
    EXPECT_EQ(readProject(contents(nextFile).toStdString()), saved);
    EXPECT_TRUE(contents(nextFile).contains("\"version\": 2"));
    // Export loads writes the end moments.
    nextFile = path("loads.txt");
    check.exportLoads();
    EXPECT_TRUE(contents(nextFile).contains("EX;1500;60;30;0;-10\r\n"))
        << contents(nextFile).toStdString();

    type(check.titleEdit(), "other");
    check.runTitleBlockDialog = [](QDialog& d) {
        typeText(static_cast<TitleBlockDialog&>(d).field(3), QString());
        return true;
    };
    click(check.titleBlockButton());
    type(check.l0yEdit(), "");
    click(check.bracedBox());
    click(check.endMomentsBox());
    EXPECT_TRUE(table().isColumnHidden(Col::kMyTop));
    table().selectAll();
    click(check.deleteButton());
    ASSERT_NE(project->data(), saved);
    nextFile = path("column.varnela");
    check.openProject();
    settle();
    EXPECT_EQ(project->data(), saved);
    EXPECT_EQ(check.titleEdit()->text(), QStringLiteral("Słup S1, oś A"));
    EXPECT_EQ(check.l0yEdit()->text(), "6");
    EXPECT_EQ(check.l0zEdit()->text(), "4,5");
    EXPECT_FALSE(check.bracedBox()->isChecked());
    EXPECT_EQ(check.curvatureFactorEdit()->text(), "8");
    EXPECT_TRUE(check.endMomentsBox()->isChecked());
    EXPECT_FALSE(table().isColumnHidden(Col::kMyTop));
    EXPECT_TRUE(table().isColumnHidden(Col::kMEd));
    EXPECT_EQ(cell(0, Col::kVerdict), verdict);
    EXPECT_TRUE(messages.empty());
}

// A version 1 file opens as it always has: no column data, the cases rated without them.
TEST_F(ColumnWindowTest, AVersionOneProjectOpensWithoutColumnData) {
    CheckWindow& check = openWorkedExample();
    type(check.l0yEdit(), "6");
    ProjectData v1;
    v1.section[Input::bars] = "8";
    v1.loads = {{"A", "1000", "100"}};
    std::string json = writeProject(v1);
    const std::string v2 = "\"version\": 2";
    json.replace(json.find(v2), v2.size(), "\"version\": 1");
    write(path("old.varnela"), QByteArray::fromStdString(json));
    nextFile = path("old.varnela");
    check.openProject();
    settle();
    EXPECT_EQ(project->data().member, std::nullopt);
    EXPECT_EQ(project->data().loads, v1.loads);
    EXPECT_EQ(check.l0yEdit()->text(), "");
    EXPECT_EQ(check.phiEfEdit()->text(), "2");
    EXPECT_FALSE(project->hasUnsavedChanges());
    const CaseResult& r = project->check().results()[0];
    ASSERT_TRUE(r.rating);
    EXPECT_FALSE(r.rating->member);
    EXPECT_EQ(cell(0, Col::kLambdaY), "");
    EXPECT_TRUE(messages.empty());
}

// l0 and phi_ef worked out in their dialogs, nominal stiffness chosen: the fields show the
// values, the project keeps the inputs, and the cases are rated as the tool rates the project.
TEST_F(ColumnWindowTest, TheColumnDataAreWorkedOutAndRatedAsTheToolRatesThem) {
    CheckWindow& check = openWorkedExample();
    addCase({"EX", "1500", "60", "30", "20", "-10"}, kSixFields);
    QStringList outcomes;
    check.runColumnDataDialog = [&](QDialog& dialog) {
        if (auto* l = dynamic_cast<EffectiveLengthDialog*>(&dialog); l) {
            EXPECT_FALSE(l->okButton()->isEnabled() && l->planeGroup(0)->isChecked());
            l->planeGroup(0)->setChecked(true);
            typeText(l->lengthEdit(0), "7");
            typeText(l->k1Edit(0), "0,5");
            typeText(l->k2Edit(0), "x");
            outcomes << l->outcomeLabel()->text();
            EXPECT_FALSE(l->okButton()->isEnabled());
            typeText(l->k2Edit(0), "0,5");
        } else if (auto* c = dynamic_cast<CreepRatioDialog*>(&dialog); c) {
            EXPECT_TRUE(c->annexBButton()->isChecked());
            typeText(c->humidityEdit(), "50");
            typeText(c->ageEdit(), "28");
            typeText(c->mqpRatioEdit(), "0,8");
        }
        outcomes << static_cast<ColumnDataDialog&>(dialog).outcomeLabel()->text();
        return true;
    };
    click(check.workOutL0Button());
    click(check.workOutPhiEfButton());
    ASSERT_EQ(outcomes.size(), 3);
    EXPECT_EQ(outcomes[0].toStdString(),
              "k2 (l0,y): musi wynosić 0 lub więcej albo pinned (przegub), nie 'x'");
    EXPECT_EQ(outcomes[1], "l0,y = 5,342 m"); // 3,5·(1 + 0,5/0,95), (5.15)
    EXPECT_TRUE(outcomes[2].startsWith(QStringLiteral("φ(∞,t0) = "))) << outcomes[2].toStdString();
    const ProjectMember m = *project->data().member;
    EXPECT_EQ(m.l0yFrom, (ProjectLengthInput{"7", "0,5", "0,5"}));
    EXPECT_EQ(m.phiEfFrom, (ProjectCreepInput{"50", "28", "N", "", "0,8"}));
    EXPECT_EQ(check.l0yEdit()->text(), "5,342");
    EXPECT_TRUE(check.l0yEdit()->font().italic());
    EXPECT_TRUE(check.l0yEdit()->toolTip().contains("Wyznacz"));

    // Nominal stiffness, chosen from the keyboard; c is not used by it.
    check.methodBox()->setFocus();
    QTest::keyClick(check.methodBox(), Qt::Key_Down);
    settle();
    EXPECT_EQ(project->data().member->method, "stiffness");
    EXPECT_FALSE(check.curvatureFactorEdit()->isEnabled());

    const ProjectCheck tool = checkProject(project->data(), "window");
    const MemberData& used = tool.rated.run.options.member;
    EXPECT_EQ(used.method, SecondOrderMethod::stiffness);
    EXPECT_EQ(check.phiEfEdit()->text().toStdString(), formatFixed(used.phiEf, 4));
    const LoadRating& r = *tool.rated.ratings[0];
    ASSERT_TRUE(r.member && r.member->y.slender);
    EXPECT_EQ(value(0, Col::kMEdUsed).toDouble(), r.MEdUsed);
    EXPECT_EQ(value(0, Col::kM2y).toDouble(), r.member->y.M2);
    EXPECT_EQ(value(0, Col::kM2z).toDouble(), r.member->z.M2);
    EXPECT_GT(r.member->y.M2, 0.0);
    select(0);
    EXPECT_TRUE(check.derivationPane()->toPlainText().contains("5.8.7.3")); // by stiffness

    // Saved as a version 3 project and opened again, everything comes back.
    const ProjectData saved = project->data();
    nextFile = path("worked.varnela");
    check.saveProject();
    EXPECT_TRUE(contents(nextFile).contains("\"version\": 3"));
    type(check.l0yEdit(), "6"); // a number typed replaces the worked-out l0
    EXPECT_FALSE(project->data().member->l0yFrom);
    EXPECT_FALSE(check.l0yEdit()->font().italic());
    check.openProject();
    settle();
    EXPECT_EQ(project->data(), saved);
    EXPECT_EQ(check.l0yEdit()->text(), "5,342");
    EXPECT_EQ(check.methodBox()->currentIndex(), 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ColumnWindowTest, TheColumnFieldsHaveHintsNamingTheirClauses) {
    CheckWindow& check = openWorkedExample();
    EXPECT_EQ(check.columnGroup()->title(), QStringLiteral("Słup"));
    const std::pair<QWidget*, const char*> hints[] = {{check.l0yEdit(), "5.8.3.2"},
                                                      {check.l0zEdit(), "5.8.3.2"},
                                                      {check.phiEfEdit(), "5.8.4"},
                                                      {check.bracedBox(), "5.8.3.1(1)"},
                                                      {check.curvatureFactorEdit(), "5.8.8.2(4)"}};
    for (const auto& [widget, clause] : hints)
        EXPECT_TRUE(widget->toolTip().contains(clause)) << widget->objectName().toStdString();
    click(ui().img_English_);
    EXPECT_EQ(check.columnGroup()->title(), "Column");
    EXPECT_TRUE(check.l0yEdit()->toolTip().contains("no member effects"));
    EXPECT_EQ(check.endMomentsBox()->text(), "End moments in two planes");
}

} // namespace
} // namespace varnela::test
