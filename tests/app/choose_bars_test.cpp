// Choose bars: the design search for the check window's cases, its dialog, and "Use" putting
// the chosen arrangement into the main window.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "check_model.h"
#include "check_window.h"
#include "choose_bars_dialog.h"
#include "design_search.h"
#include "json.h"
#include "number_format.h"
#include "tools/tool_process.h"
#include "window_fixture.h"

namespace varnela::test {
namespace {

class ChooseBarsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        messages.clear(); // the about message
        click(ui().btn_Sprawdzenie_);
        cw = w->checkWindow();
        ASSERT_NE(cw, nullptr);
        cw->runChooseBarsDialog = [this](ChooseBarsDialog& dialog) {
            QTableView* t = dialog.candidatesTable();
            shown.clear();
            for (int r = 0; r < t->model()->rowCount(); ++r) {
                QStringList row;
                for (int c = 0; c < t->model()->columnCount(); ++c)
                    row << t->model()->index(r, c).data().toString();
                shown << row.join('|');
            }
            summary = dialog.summaryLabel()->text();
            passedOver.clear();
            if (QListWidget* list = dialog.passedOverList())
                for (int r = 0; r < list->count(); ++r)
                    passedOver << list->item(r)->text();
            useEnabled = dialog.useButton()->isEnabled();
            if (selectRow >= 0) t->selectRow(selectRow);
            return answer;
        };
    }
    void chooseBars() {
        click(cw->chooseBarsButton());
        settle();
    }

    CheckWindow* cw = nullptr;
    QStringList shown;
    QStringList passedOver;
    QString summary;
    bool useEnabled = false;
    bool answer = true;
    int selectRow = -1;
};

// The dialog lists what `varnela-nm design` chooses on the window's column, the choice first;
// Use puts its bar count and A0 into the main window, which calculates.
TEST_F(ChooseBarsTest, TheChoiceIsListedFirstAndUsePutsItIntoTheMainWindow) {
    Project& p = *project;
    p.check().setCases({{"A", "3000", "150"}, {"B", "800", "250"}});
    const std::vector<LoadCase> loads = {{"A", 3000, 150}, {"B", 800, 250}};
    const DesignResult expected = searchBars(p.data().section, loads, {});
    ASSERT_FALSE(expected.passing.empty());
    const Arrangement& choice = expected.passing.front().arrangement;

    answer = false;
    chooseBars();
    ASSERT_EQ(shown.size(), static_cast<int>(expected.passing.size()));
    EXPECT_TRUE(shown[0].startsWith(QString::number(choice.bars) + "|" +
                                    QString::number(choice.barDiameter) + "|"))
        << shown[0].toStdString();
    EXPECT_TRUE(summary.contains(QString::fromStdString(arrangementText(choice))))
        << summary.toStdString();
    EXPECT_TRUE(useEnabled);
    EXPECT_EQ(ui().lbe_Pol_->text(), "2,02"); // cancelled: nothing changed

    answer = true;
    selectRow = 1; // the next candidate
    chooseBars();
    const Arrangement& next = expected.passing[1].arrangement;
    EXPECT_EQ(ui().lbe_Lic_->text(), QString::number(next.bars));
    EXPECT_EQ(ui().lbe_Pol_->text(), QString::fromStdString(formatShortest(next.a0)));
    EXPECT_EQ(p.check().calculatedTexts()[Input::a0], formatShortest(next.a0));
    EXPECT_EQ(p.check().cases().size(), 2u); // the cases stay
    EXPECT_TRUE(messages.empty());
}

// The column data and end moments count as in `varnela-nm design --project`: a slender
// column needs more steel than the same section rated without them.
TEST_F(ChooseBarsTest, TheSearchRatesWithTheColumnData) {
    Project& p = *project;
    p.check().setCases(
        {{"A", "2500", "80"}, {"E", "1500", "", ProjectEndMoments{"60", "30", "20", "0"}}});
    answer = false;
    chooseBars();
    const QStringList plain = shown;
    p.check().setMember(ProjectMember{"9", "6", "2", true, "10"});
    chooseBars();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_NE(shown[0], plain.value(0));
    const std::vector<LoadCase> loads = {{"A", 2500, 80},
                                         {"E", 1500, 0, EndMoments{60, 30, 20, 0}}};
    CheckOptions options;
    options.member = {9, 6, 2, true, 10};
    options.memberMoments = true;
    const DesignResult expected = searchBars(p.data().section, loads, options);
    ASSERT_FALSE(expected.passing.empty());
    EXPECT_TRUE(summary.contains(
        QString::fromStdString(arrangementText(expected.passing.front().arrangement))))
        << summary.toStdString();

    // Column data that do not read refuse the search, naming the datum.
    p.check().setMember(ProjectMember{"9", "6", "x", true, "10"});
    shown = QStringList{"not shown"};
    messages.clear();
    chooseBars();
    EXPECT_EQ(shown, QStringList{"not shown"});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("φef")) << messages[0].text.toStdString();
}

TEST_F(ChooseBarsTest, NothingToUseWhenNoArrangementPasses) {
    (*project).check().setCases({{"huge", "90000", "10"}});
    answer = true;
    chooseBars();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(useEnabled);
    EXPECT_TRUE(summary.startsWith("Żaden układ")) << summary.toStdString();
    EXPECT_EQ(ui().lbe_Pol_->text(), "2,02");
}

// A case that does not read is not left out of the search: the search is refused.
TEST_F(ChooseBarsTest, ACaseThatDoesNotReadIsRefusedNamingItsLine) {
    (*project).check().setCases({{"A", "1000", "50"}, {"", "", ""}, {"C", "12x", "5"}});
    shown << "not shown";
    chooseBars();
    EXPECT_EQ(shown, QStringList{"not shown"});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("wierszu 3")) << messages[0].text.toStdString();
}

} // namespace
} // namespace varnela::test

namespace varnela::test {
namespace {

class ChooseBarsWithDesignDataTest : public ChooseBarsTest {
  protected:
    void setText(DesignField field, const QString& text) {
        QWidget* widget = cw->designField(field);
        auto* edit = qobject_cast<QLineEdit*>(widget);
        type(edit ? edit : static_cast<QComboBox*>(widget)->lineEdit(), text);
        settle();
    }
    // C30/37, Ø6 links at cnom = 35 mm: bars of 25 mm and more need links of 6,25 mm or more
    // (9.5.3(1)).
    void typeDesign() {
        setText(DesignField::concreteClass, "C30/37");
        setText(DesignField::bar, "12");
        setText(DesignField::link, "6");
        setText(DesignField::cnom, "35");
    }
};

// With design data the search is theirs: no candidate fails a detailing check, the lighter
// ones that do are listed with the check, and Use writes the bar into the design data and
// applies them with the bar count.
TEST_F(ChooseBarsWithDesignDataTest, NoCandidateFailsADetailingCheckAndUseAppliesTheData) {
    Project& p = *project;
    p.check().setCases({{"A", "3000", "250"}});
    typeDesign();
    const std::optional<DesignInput> design = p.check().designInput();
    ASSERT_TRUE(design);
    const std::vector<LoadCase> loads = {{"A", 3000, 250}};
    const DesignResult expected = searchBars(p.data().section, loads, {}, &*design);
    ASSERT_GE(expected.passing.size(), 2u);
    ASSERT_FALSE(expected.passedOver.empty());

    answer = false;
    chooseBars();
    ASSERT_EQ(shown.size(), static_cast<int>(expected.passing.size()));
    for (const RatedArrangement& r : expected.passing) {
        EXPECT_LT(r.arrangement.barDiameter, 25) << arrangementText(r.arrangement);
        for (const DetailingCheck& c : r.arrangement.detailing)
            EXPECT_TRUE(c.pass || c.rule == DetailingRule::minimumSteel ||
                        c.rule == DetailingRule::maximumSteel)
                << arrangementText(r.arrangement) << " " << detailingClause(c.rule);
    }
    // Bars, Ø, its cover a and scl,tmax = min(20 Ø; D; 400 mm) lead each row.
    const Arrangement& first = expected.passing[0].arrangement;
    const double bar = first.barDiameter;
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("%1|%2|%3|%4|")
                                        .arg(first.bars)
                                        .arg(bar)
                                        .arg(QString::number(35 + 6 + bar / 2).replace('.', ','))
                                        .arg(std::min(20 * bar, 400.0))))
        << shown[0].toStdString();
    ASSERT_EQ(passedOver.size(), static_cast<int>(expected.passedOver.size()));
    EXPECT_TRUE(passedOver[0].startsWith(QStringLiteral("4 × ø25 mm, As = 19,63 cm²: 9.5.3(1)")))
        << passedOver[0].toStdString();
    EXPECT_TRUE(passedOver[0].endsWith(QStringLiteral("niespełnione")));

    answer = true;
    selectRow = 1;
    chooseBars();
    const Arrangement& used = expected.passing[1].arrangement;
    EXPECT_EQ(p.check().design()[DesignField::bar], formatShortest(used.barDiameter));
    EXPECT_EQ(static_cast<QLineEdit*>(cw->designField(DesignField::bar))->text(),
              QString::fromStdString(formatShortest(used.barDiameter)));
    EXPECT_EQ(ui().lbe_Lic_->text(), QString::number(used.bars));
    EXPECT_EQ(ui().lbe_Pol_->text(), QString::fromStdString(used.a0Text));
    EXPECT_EQ(ui().lbe_Otu_->text(), QString::fromStdString(used.coverText));
    EXPECT_EQ(ui().lbe_Fck_->text(), "30");
    EXPECT_EQ(ui().lbe_gammaC_->text(), "1,5");
    EXPECT_EQ(ui().lbe_Fyd_->text(), "434,783");
    EXPECT_EQ(p.check().calculatedTexts(), w->sectionTexts());
    EXPECT_TRUE(messages.empty());
}

// A project whose design data say other numbers than its section's texts (C20/25 and γs 1,5
// against fck 30 and fyd 434,783): the window, `design --project` and `design` with the same
// data as options all rate the design data's numbers and choose alike.
TEST_F(ChooseBarsWithDesignDataTest, TheProjectTheToolAndTheWindowChooseAlike) {
    TempDir dir;
    const std::string file = dir.file("p.varnela");
    writeFile(file, R"({"format": "varnela-project", "version": 4,
 "section": {"diameter": "0,5", "cover": "0,053", "gamma_C": "1,4", "fck": "30",
             "fyd": "434,783", "Es": "200", "A0": "3,14159", "bars": "8"},
 "diagram": {"step_N": "1000", "step_M": "100", "NEd": "0", "MEd": "0"},
 "language": "en", "check": {"min_eccentricity": true, "show_on_diagram": false},
 "design": {"class": "C20/25", "gamma_s": "1,5", "bar": "20", "link": "8", "cnom": "35"},
 "loads": [{"name": "A", "NEd": "2500", "MEd": "250"}]})");
    auto choice = [](const std::vector<std::string>& args) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const JsonValue json = parseJson(run.out);
        const JsonValue& c = *json.find("choice");
        return QStringLiteral("%1|%2|")
            .arg(c.find("bars")->asNumber())
            .arg(c.find("bar_mm")->asNumber());
    };
    const QString fromProject = choice({"design", "--project", file, "--format", "json"});
    const QString fromOptions =
        choice({"design", "--class", "C20/25", "--gamma-s", "1,5", "--link-mm", "8", "--cnom", "35",
                "--diameter", "0,5", "--load", "A;2500;250", "--format", "json"});
    EXPECT_EQ(fromProject, "12|25|"); // the section's texts alone give 12 x 14 mm
    EXPECT_EQ(fromOptions, fromProject);

    project->open(QString::fromStdString(file));
    answer = false;
    chooseBars();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown[0].startsWith(fromProject)) << shown[0].toStdString();
}

// Fields touched without a class, bar, link or cover are no design data: the search is the
// plain one. Design data given that do not read refuse the search, naming the field.
TEST_F(ChooseBarsWithDesignDataTest, OnlyDesignDataGivenAndReadChangeTheSearch) {
    Project& p = *project;
    p.check().setCases({{"A", "3000", "150"}, {"B", "800", "250"}});
    setText(DesignField::fyk, "600");
    answer = false;
    chooseBars();
    const std::vector<LoadCase> loads = {{"A", 3000, 150}, {"B", 800, 250}};
    const DesignResult plain = searchBars(p.data().section, loads, {});
    ASSERT_EQ(shown.size(), static_cast<int>(plain.passing.size()));
    for (std::size_t k = 0; k < plain.passing.size(); ++k) {
        const Arrangement& a = plain.passing[k].arrangement;
        const QStringList cells = shown[static_cast<int>(k)].split('|');
        EXPECT_EQ(cells.size(), 6); // no cover nor link spacing
        EXPECT_EQ(cells.mid(0, 2),
                  QStringList({QString::number(a.bars), QString::number(a.barDiameter)}));
    }
    EXPECT_TRUE(passedOver.isEmpty());
    EXPECT_FALSE(summary.contains(QStringLiteral("danymi projektowymi")));

    setText(DesignField::concreteClass, "C30/37");
    shown = QStringList{"not shown"};
    chooseBars();
    EXPECT_EQ(shown, QStringList{"not shown"});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("Dane projektowe: Ø [mm]: należy podać"))
        << messages[0].text.toStdString();
}

} // namespace
} // namespace varnela::test
