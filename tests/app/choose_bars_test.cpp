// Choose bars: the design search for the check window's cases, its dialog, and "Use" putting
// the chosen arrangement into the main window.
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "check_model.h"
#include "check_window.h"
#include "choose_bars_dialog.h"
#include "design_search.h"
#include "number_format.h"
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
