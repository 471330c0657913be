// The check window's pieces without a window: where it opens, how it words the model's
// warnings and the cases it could not rate.
#include <gtest/gtest.h>

#include <ostream>

#include "enum_printers.h"
#include "model_warning_texts.h"
#include "unrated_cases_text.h"
#include "window_placement.h"

// Stays in the global namespace, where QRect lives: googletest finds PrintTo by argument-dependent
// lookup, and inside varnela it would not be found for a failed comparison.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

namespace varnela {
namespace {

TEST(CheckWindowPlacement, BesideTheMainWindowAndWhollyOnTheScreen) {
    // The size wanted for the check window and the least it may be narrowed to. At 1920 wide, a
    // main window of 892 moved to the left edge leaves 1028, at least 700, so the check becomes
    // 1028 wide. At 1366 it leaves 474, too little, so the check goes below at full size.
    const QSize check(1040, 600), minimum(700, 400);
    const struct {
        const char* what;
        QRect mainFrame, available, main, check;
    } cases[] = {
        {"a large screen: to the right, tops level", QRect(100, 50, 892, 600),
         QRect(0, 0, 2560, 1400), QRect(100, 50, 892, 600), QRect(992, 50, 1040, 600)},
        {"right just fits", QRect(0, 0, 880, 600), QRect(0, 0, 1920, 1040), QRect(0, 0, 880, 600),
         QRect(880, 0, 1040, 600)},
        {"a pixel short on the right: the main window a pixel left", QRect(1, 0, 880, 400),
         QRect(0, 0, 1920, 1040), QRect(0, 0, 880, 400), QRect(880, 0, 1040, 600)},
        {"1920×1200, the main window centred: moved left, the check narrowed",
         QRect(514, 325, 892, 550), QRect(0, 0, 1920, 1200), QRect(0, 325, 892, 550),
         QRect(892, 325, 1028, 600)},
        {"1920×1080 under a panel, centred", QRect(514, 265, 892, 550), QRect(0, 28, 1920, 1052),
         QRect(0, 265, 892, 550), QRect(892, 265, 1028, 600)},
        {"a small screen: below, lifted onto it", QRect(0, 0, 892, 573), QRect(0, 0, 1366, 728),
         QRect(0, 0, 892, 573), QRect(0, 128, 1040, 600)},
        {"a main window near the right edge of a small screen: below, moved left",
         QRect(800, 0, 892, 300), QRect(0, 0, 1366, 1000), QRect(800, 0, 892, 300),
         QRect(326, 300, 1040, 600)},
        {"a second screen to the left, under its top panel", QRect(-1900, 10, 700, 500),
         QRect(-1920, 30, 1920, 1050), QRect(-1900, 10, 700, 500), QRect(-1200, 30, 1040, 600)},
        {"larger than the screen: the screen", QRect(0, 0, 600, 400), QRect(0, 0, 800, 500),
         QRect(0, 0, 600, 400), QRect(0, 0, 800, 500)},
    };
    for (const auto& c : cases) {
        const SideBySide placed = placeBeside(c.mainFrame, check, minimum, c.available);
        EXPECT_EQ(placed.main, c.main) << c.what;
        EXPECT_EQ(placed.check, c.check) << c.what;
        EXPECT_TRUE(c.available.contains(placed.check)) << c.what;
        // Only a main window that was moved must be clear of the check and wholly on the screen.
        // One left in place may fail both: on the small screen it reaches down to 573 while the
        // check starts at 128, and the one at 800 runs to 1692 on a screen 1366 wide.
        if (placed.main != c.mainFrame) {
            EXPECT_FALSE(placed.main.intersects(placed.check)) << c.what;
            EXPECT_TRUE(c.available.contains(placed.main)) << c.what;
        }
    }
}

TEST(UnratedCases, PolishAndEnglishCountForms) {
    // Polish takes the few form for counts ending in 2 to 4, except those ending in 12 to 14: 22
    // and 104 are few, 12 and 112 many. The one form is for 1 alone, so 21 is many, and so is 0.
    const struct {
        std::size_t count;
        CaptionPair polish;
    } forms[] = {{1, kUnratedOneCase},    {2, kUnratedFewCases},    {4, kUnratedFewCases},
                 {5, kUnratedManyCases},  {11, kUnratedManyCases},  {12, kUnratedManyCases},
                 {14, kUnratedManyCases}, {21, kUnratedManyCases},  {22, kUnratedFewCases},
                 {104, kUnratedFewCases}, {112, kUnratedManyCases}, {0, kUnratedManyCases}};
    for (const auto& f : forms) {
        EXPECT_EQ(unratedCountForm(f.count, TOznacz_Jezyk::pl), f.polish) << f.count;
        EXPECT_EQ(unratedCountForm(f.count, TOznacz_Jezyk::en),
                  f.count == 1 ? kUnratedOneCase : kUnratedManyCases)
            << f.count;
    }
}

TEST(UnratedCases, AReasonIsCutAtAWord) {
    EXPECT_EQ(shortReason("not a number"), "not a number");
    EXPECT_EQ(shortReason("Layout 1: The origin lies outside the interaction region"),
              QStringLiteral("Layout 1: The origin lies outside the…"));
    // No word ends late enough: the characters that fit, never half of one.
    const QString word = QString(38, 'x') + QStringLiteral("😀yyy");
    // The emoji is two UTF-16 units, the 39th and 40th of the text. A cut between them would leave
    // a lone surrogate, so the expected text drops both and is shorter than a plain word's.
    EXPECT_EQ(shortReason(word), QString(38, 'x') + QStringLiteral("…"));
    // The limit counts the ellipsis too: a word with no space to cut at fills it exactly.
    EXPECT_EQ(shortReason(QString(60, 'x')).size(), kUnratedReasonLength);
}

TEST(UnratedCases, ListedByNameAndLineThenCut) {
    CaseResult rated;
    rated.rating = LoadRating{};
    CaseResult notANumber;
    notANumber.notANumber = true;
    CaseResult failed;
    failed.error = "Floating point overflow";
    // Neither a rating nor an error: a row like this is left out of both the count and the list.
    const CaseResult blank;

    const std::vector<ProjectLoad> one = {{"LC1", "1", "2"}, {"LC7", "x", "2"}, {}};
    // The line is the case's place among all the loads, counted from 1, not its place among the
    // unrated ones: LC7 is second, after a rated case.
    EXPECT_EQ(unratedCasesText(one, {rated, notANumber, blank}, TOznacz_Jezyk::en),
              "1 case not rated: LC7 (line 2: not a number)");
    EXPECT_EQ(unratedCasesText(one, {rated, notANumber, blank}, TOznacz_Jezyk::pl),
              "1 przypadek bez oceny: LC7 (wiersz 2: to nie liczba)");
    EXPECT_EQ(unratedCasesText(one, {rated, rated, blank}, TOznacz_Jezyk::en), "");

    // Six loads, named for the five left unrated, since C has a rating. The list stops after three
    // entries, so E and F are only counted and the ellipsis stands for them. The second load has
    // no name and is listed by its line alone, without brackets.
    const std::vector<ProjectLoad> five = {{"A", "x", ""}, {"", "1e308", "1e308"}, {"C", "1", "1"},
                                           {"D", "", "1"}, {"E", "y", "1"},        {"F", "z", "1"}};
    const std::vector<CaseResult> results = {notANumber, failed,     rated,
                                             notANumber, notANumber, notANumber};
    EXPECT_EQ(unratedCasesText(five, results, TOznacz_Jezyk::en),
              QStringLiteral("5 cases not rated: A (line 1: not a number), line 2: Floating point "
                             "overflow, D (line 4: not a number), …"));
    EXPECT_EQ(unratedCasesText(five, results, TOznacz_Jezyk::pl),
              QStringLiteral("5 przypadków bez oceny: A (wiersz 1: to nie liczba), wiersz 2: "
                             "Floating point overflow, D (wiersz 4: to nie liczba), …"));
    // Exactly three unrated cases, the most the list names: all fit, so no ellipsis may follow.
    // The loads stay the same because the results, matched by position, decide what is unrated.
    const std::vector<CaseResult> three = {notANumber, failed, rated, notANumber, rated, rated};
    EXPECT_TRUE(unratedCasesText(five, three, TOznacz_Jezyk::pl)
                    .startsWith(QStringLiteral("3 przypadki bez oceny: A (wiersz 1")));
    EXPECT_FALSE(unratedCasesText(five, three, TOznacz_Jezyk::pl).endsWith(QStringLiteral("…")));
}

// The window's line joins the engine's sentences in the user's language.
TEST(ModelWarningTexts, TheLineJoinsTheEnginesSentences) {
    const std::vector<ModelWarning> warnings = findModelWarnings({90, 435, 0.4, 96.51, 0});
    // Stops the test here on a wrong count, as the loop below reads both elements by index.
    ASSERT_EQ(warnings.size(), 2u);
    for (const TOznacz_Jezyk j : {TOznacz_Jezyk::pl, TOznacz_Jezyk::en})
        EXPECT_EQ(modelWarningsLine(warnings, j),
                  (j == TOznacz_Jezyk::pl ? "Uwaga: " : "Warning: ") +
                      QString::fromStdString(warningText(warnings[0], j) + ". " +
                                             warningText(warnings[1], j)) +
                      ".");
    // Without warnings the prefix and the full stop go too, leaving an empty line.
    EXPECT_EQ(modelWarningsLine({}, TOznacz_Jezyk::pl), "");
}

} // namespace
} // namespace varnela
