// The check window's fire check: its lines those the tool writes for the same project, the
// verdict in red when not met or when method A does not apply, a field that does not read
// named with nothing lost, and the texts kept with the project.
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>

#include "check_model.h"
#include "check_window.h"
#include "project_file.h"
#include "tools/tool_process.h"
#include "window_fixture.h"

namespace varnela::test {
namespace {

class FireCheckTest : public OpenCheckWindowTest {
  protected:
    void SetUp() override {
        OpenCheckWindowTest::SetUp();
        // D 0,4 m, a 0,05 m, 8 bars of 2,02 cm2, fck 35, gamma_C 1,4, fyd 435.
        SectionTexts s = project->data().section;
        s[Input::diameter] = "0,4";
        s[Input::cover] = "0,05";
        s[Input::bars] = "8";
        s[Input::a0] = "2,02";
        s[Input::fck] = "35";
        s[Input::gammaC] = "1,4";
        s[Input::fyd] = "435";
        project->useSection(s);
        project->check().setCases({{"A", "2000", "60"}});
        settle();
    }

    // Chooses a class, or types into a field, as a user does; Enter ends the editing.
    void set(FireField field, const QString& text) {
        QWidget* widget = cw->fireField(field);
        if (field == FireField::required) {
            auto* box = static_cast<QComboBox*>(widget);
            const int k = box->findData(text);
            ASSERT_GE(k, 0) << text.toStdString();
            box->setCurrentIndex(k);
            emit box->activated(k);
        } else {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            if (!edit) edit = static_cast<QComboBox*>(widget)->lineEdit();
            type(edit, text);
            pressEnter(edit);
        }
        settle();
    }
    bool lastLineRed() const {
        const QTextBlock last = cw->detailingPane()->document()->lastBlock();
        return last.begin().fragment().charFormat().foreground().color() == QColor(192, 0, 0);
    }
};

TEST_F(FireCheckTest, ThePaneShowsTheToolsFireCheck) {
    set(FireField::required, "R90");
    set(FireField::l0fi, "3");
    EXPECT_TRUE(messages.empty());
    // By hand: R = 112,9 min at l0,fi = 3 m and μfi = 0,7.
    QStringList lines = paneLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "Pożar (EN 1992-1-2, 5.3.2, metoda A)");
    EXPECT_EQ(
        lines.last(),
        "R = 120 ((Rηfi + Ra + Rl + Rb + Rn)/120)^1,8 = 112,9 min, wymagane 90 min: spełnione");
    EXPECT_FALSE(lastLineRed());

    // In English the lines are the tool's for the project saved, one by one, and the window's
    // results export is the tool's CSV with them.
    click(ui().img_English_);
    settle();
    EXPECT_EQ(cw->fireGroup()->title(), "Fire (EN 1992-1-2, 5.3.2, method A)");
    const QString projectFile = dir.filePath("fire.varnela");
    project->save(projectFile);
    const ToolRun csv =
        runTool({"check", "--project", projectFile.toStdString(), "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    QStringList toolLines;
    for (const QString& line : QString::fromStdString(csv.out).split("\r\n"))
        if (line.startsWith("# fire: ")) toolLines << line.mid(8);
    ASSERT_EQ(toolLines.size(), 8); // the demand, ω, the five terms, the verdict
    lines = paneLines();
    EXPECT_EQ(lines.mid(lines.size() - toolLines.size()), toolLines);
    EXPECT_EQ(lines.value(lines.size() - toolLines.size() - 1),
              "Fire (EN 1992-1-2, 5.3.2, method A)");
    nextFile = dir.filePath("results.csv");
    cw->exportResults();
    EXPECT_EQ(contents(nextFile), csv.out);

    // Not met, or method A not applying: the verdict in red.
    const struct {
        const char* required;
        const char* l0fi;
        const char* verdict;
    } cases[] = {
        {"R120", "3",
         "R = 120 ((R_eta,fi + R_a + R_l + R_b + R_n)/120)^1,8 = 112,9 min, 120 min "
         "required: not met"},
        {"R90", "3,5", "method A does not apply: l0,fi = 3,5 m exceeds 3 m (5.3.2(2))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        set(FireField::required, c.required);
        set(FireField::l0fi, c.l0fi);
        EXPECT_EQ(paneLines().last(), c.verdict);
        EXPECT_TRUE(lastLineRed());
    }
    EXPECT_TRUE(messages.empty());
}

// A field that does not read is named when its editing ends, and nothing typed is lost: the
// fire texts, the section, the cases' ratings. The pane says why in place of the lines.
TEST_F(FireCheckTest, AFieldThatDoesNotReadIsNamedAndNothingIsLost) {
    set(FireField::required, "R90");
    set(FireField::l0fi, "3");
    const struct {
        FireField field;
        const char* muFi; // typed before the field, when not null
        const char* text;
        const char* message;
    } cases[] = {
        {FireField::muFi, nullptr, "1,5",
         "Pożar: μfi: musi być większe od 0 i nie większe niż 1, nie '1,5'"},
        {FireField::l0fi, nullptr, "0", "Pożar: l0,fi [m]: musi być liczbą większą od 0, nie '0'"},
        {FireField::etaFi, "auto", "0", "Pożar: ηfi: musi być większe od 0 i nie większe niż 1"},
    };
    const SectionTexts section = w->sectionTexts();
    const FireTexts good = project->check().fire();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.muFi) set(FireField::muFi, c.muFi);
        messages.clear();
        set(c.field, c.text);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith(errorText(c.message)))
            << messages[0].text.toStdString();
        EXPECT_TRUE(paneLines().last().startsWith(c.message)) << paneLines().last().toStdString();
        EXPECT_TRUE(lastLineRed());
        QWidget* focus = cw->focusWidget(); // to be put right
        EXPECT_TRUE(focus == cw->fireField(c.field) || cw->fireField(c.field)->isAncestorOf(focus));
        const FireTexts typed = project->check().fire();
        EXPECT_EQ(typed.required, "R90");
        EXPECT_EQ(w->sectionTexts(), section);
        EXPECT_TRUE(project->check().results()[0].rating.has_value());
        project->check().setFire(good);
        settle();
    }
    // Typed as the field held it, kept in the model and the field until put right.
    set(FireField::muFi, "1,5");
    EXPECT_EQ(project->check().fire().muFi, "1,5");
    EXPECT_EQ(static_cast<QComboBox*>(cw->fireField(FireField::muFi))->currentText(), "1,5");
    // ηfi left when μfi is no longer "auto": named in the pane, its field still open to be
    // cleared, and no box for the μfi chosen, which reads.
    project->check().setFire(good);
    set(FireField::muFi, "auto");
    set(FireField::etaFi, "0,6");
    messages.clear();
    set(FireField::muFi, "");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(paneLines().last(), "Pożar: ηfi: ηfi podaje się tylko z μfi auto");
    EXPECT_TRUE(cw->fireField(FireField::etaFi)->isEnabled());
    EXPECT_EQ(project->check().fire().etaFi, "0,6");
    // Without l0,fi nor any l0 of the column data the pane says to give it, and no box comes
    // up while the class is chosen.
    project->check().setFire(good);
    set(FireField::l0fi, "");
    messages.clear();
    set(FireField::required, "R60");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(paneLines().last().startsWith("Pożar: l0,fi [m]: podaj l0,fi"))
        << paneLines().last().toStdString();
}

TEST_F(FireCheckTest, TheTextsAreKeptWithTheProject) {
    // Without a fire check nothing changes: the project written, the pane, and texts typed
    // without a class ask for none.
    nextFile = dir.filePath("plain.varnela");
    cw->saveProject();
    const std::string plain = contents(nextFile);
    EXPECT_EQ(plain.find("\"fire\""), std::string::npos);
    EXPECT_LT(projectVersionOf(readProject(plain)), 4);
    const QString before = cw->detailingPane()->toPlainText();
    set(FireField::l0fi, "2,5");
    EXPECT_FALSE(project->hasUnsavedChanges());
    EXPECT_EQ(cw->detailingPane()->toPlainText(), before);

    // Choosing a class is a change; saved and opened again, every text is back.
    set(FireField::required, "R60");
    set(FireField::muFi, "auto");
    EXPECT_TRUE(cw->fireField(FireField::etaFi)->isEnabled());
    set(FireField::etaFi, "0,6");
    EXPECT_TRUE(project->hasUnsavedChanges());
    EXPECT_TRUE(cw->isWindowModified());
    nextFile = dir.filePath("fire.varnela");
    cw->saveProject();
    settle();
    const FireTexts saved{"R60", "2,5", "auto", "0,6"};
    EXPECT_EQ(readProject(contents(nextFile)).fire, saved);
    EXPECT_FALSE(project->hasUnsavedChanges());
    set(FireField::required, "R240");
    set(FireField::muFi, "");
    EXPECT_TRUE(project->hasUnsavedChanges());
    project->open(nextFile);
    settle();
    EXPECT_EQ(project->check().fire(), saved);
    EXPECT_EQ(static_cast<QComboBox*>(cw->fireField(FireField::required))->currentText(), "R60");
    EXPECT_EQ(static_cast<QComboBox*>(cw->fireField(FireField::muFi))->currentText(), "auto");
    EXPECT_EQ(static_cast<QLineEdit*>(cw->fireField(FireField::etaFi))->text(), "0,6");
    EXPECT_FALSE(project->hasUnsavedChanges());
    EXPECT_TRUE(paneLines().contains(QStringLiteral("Pożar (EN 1992-1-2, 5.3.2, metoda A)")));

    // Back to no class: the pane is as it was.
    set(FireField::required, "");
    EXPECT_EQ(cw->detailingPane()->toPlainText(), before);
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace varnela::test
