// No unsaved work lost: the question before closing, opening another project or importing a
// load table over the cases; the titles with the project's file and its modified mark; Ctrl+S
// and Ctrl+O in the main window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "check_model.h"
#include "check_window.h"
#include "project_file.h"
#include "unt_language.h"
#include "window_fixture.h"

namespace varnela::test {
namespace {

// windowTitle() returns the text with its [*] placeholder still in it; Qt draws the mark there
// only while isWindowModified() is true. So the tests check the placeholder and the flag
// separately.
const QString kCaption = QStringLiteral("Krzywa interakcji N-M, przekrój kołowy");
const QString kCheckCaption = QStringLiteral("Sprawdzenie nośności – Varnela N-M");

// The main window and the check window each have their own file dialog hook. Both lead to
// chosen(), so one list holds the dialogs of either window in the order they were asked for.
class SaveQuestionTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        messages.clear(); // the about message
        ui().runFileDialog = [this](QFileDialog& dialog) { return chosen(dialog); };
    }

    // Stands in for the user at a file dialog: it notes which dialog was asked for and answers
    // with nextFile. An empty nextFile is a cancelled dialog. The name stays in force for later
    // dialogs until a test changes it.
    QString chosen(QFileDialog& dialog) {
        dialogs << dialog.objectName();
        return nextFile;
    }
    CheckWindow& openCheck() {
        click(ui().btn_Sprawdzenie_);
        CheckWindow* cw = w->checkWindow();
        EXPECT_NE(cw, nullptr);
        // The hook is set before any action of the check window is triggered, so Import and Open
        // in its menu also end in chosen().
        cw->runFileDialog = [this](QFileDialog& dialog) { return chosen(dialog); };
        settle();
        return *cw;
    }
    // Finds the action by its object name among the check window's children. openCheck() has to
    // come first, because the check window is used here without a test for null.
    void trigger(const char* action) {
        QAction* a = w->checkWindow()->findChild<QAction*>(action);
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
        settle();
    }
    // A key with Ctrl where the user types: in a field of the main window, made active.
    void ctrl(Qt::Key key) {
        w->activateWindow(); // the check window, when it is open, is no longer the active one
        // The window system grants activation asynchronously, and focusWidget() answers for the
        // active window. Without the wait the key could go to the check window or to no widget.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w.get(); }));
        ui().lbe_Sre_->setFocus();
        QWidget* target = QApplication::focusWidget();
        ASSERT_EQ(target, ui().lbe_Sre_);
        QTest::keyClick(target, key, Qt::ControlModifier);
        settle();
    }
    // The two ways of closing the program.
    enum class Closing { koniec, closeBox };
    // windowHandle() is null until the window has a native window, so the close box way needs a
    // window that has been shown.
    void closeWindow(Closing how) {
        if (how == Closing::koniec)
            click(ui().btn_Koniec_);
        else
            w->windowHandle()->close(); // as the window system's close box does
        settle();
    }
    // Ctrl+S into a file: the project saved there, nothing asked.
    void saveAs(const QString& file) {
        // The last round of the Ctrl+O test starts with other.varnela open and still has to end on
        // column.varnela. Ctrl+S is therefore expected to take nextFile even when the project
        // already has a file. Both records are emptied afterwards, so a test sees only its own
        // dialogs, and one it did not prepare for counts as cancelled.
        nextFile = file;
        ctrl(Qt::Key_S);
        ASSERT_EQ(project->fileName(), file);
        dialogs.clear();
        nextFile.clear();
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    // A file that cannot be opened reads as empty, so a match with a non-empty expected text also
    // proves that the file exists.
    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const std::string& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // The expected bytes come from the program's own writer. Comparisons with it show which data
    // was saved and when, not whether the format is right.
    static QByteArray projectText(const ProjectData& p) {
        return QByteArray::fromStdString(writeProject(p));
    }

    QTemporaryDir dir;
    QString nextFile;
    QStringList dialogs;
};

TEST_F(SaveQuestionTest, NothingAsksWhenNothingChangedNorForAnUntitledWindowsOwnFields) {
    // Each edit leaves no unsaved project: the window closes at once, as it always has.
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"nothing", [] {}},
        {"fields, steps, language and a calculation",
         [this] {
             type(ui().lbe_Sre_, "0,6");
             type(ui().lbe_SkN_, "2000");
             type(ui().lbe_Sil_, "100");
             ui().upd_licz_pret_->stepUp();
             click(ui().img_English_);
             click(ui().btn_Oblicz_);
         }},
        {"an option switched on and off again",
         [this] {
             // Two real changes that end at the starting value: unsaved changes are judged by what
             // the project holds now, not by whether it was ever touched. The added and deleted
             // case below checks the same for the list of cases.
             project->check().setMinEccentricity(false);
             project->check().setMinEccentricity(true);
         }},
        {"a case added and deleted",
         [this] {
             project->check().insertCase(0);
             project->check().removeCases({0});
         }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        // Closing only hides the window, so each row shows it again. The project also carries
        // over: from the second row on its language is English, which is why the expected title is
        // looked up by the project's language.
        w->show();
        settle();
        e.edit();
        EXPECT_FALSE(project->hasUnsavedChanges());
        click(ui().btn_Koniec_);
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(saveQuestions.empty());
        EXPECT_EQ(w->windowTitle(),
                  napis(kWindowCaption, project->language())); // the original's, exactly
    }
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SaveQuestionTest, ClosingAsksAboutAnEditedProjectAndEachAnswerDoesItsPart) {
    for (Closing how : {Closing::koniec, Closing::closeBox}) {
        for (SaveAnswer a : {SaveAnswer::cancel, SaveAnswer::discard, SaveAnswer::save}) {
            SCOPED_TRACE(testing::Message() << "closing " << static_cast<int>(how) << ", answer "
                                            << static_cast<int>(a));
            w->show();
            settle();
            // After a round answered with Discard the project still holds 0,6 unsaved. Typing 0,5
            // and saving gives every round the same start: 0,5 in the file, then 0,6 in the field.
            // Closing leaves 0,6 in the file after Save and 0,5 after Cancel or Discard.
            type(ui().lbe_Sre_, "0,5");
            saveAs(path("column.varnela"));
            const QByteArray before = contents(path("column.varnela"));
            type(ui().lbe_Sre_, "0,6");
            const ProjectData edited = project->data();
            saveQuestions.clear();
            saveAnswer = a;
            closeWindow(how);
            ASSERT_EQ(saveQuestions.size(), 1u);
            const SaveQuestion& q = saveQuestions[0];
            EXPECT_EQ(q.caption, "Varnela N-M");
            EXPECT_EQ(q.text, QStringLiteral("Zapisać zmiany w column.varnela?"));
            EXPECT_EQ(q.save, "Zapisz");
            EXPECT_EQ(q.discard, "Nie zapisuj");
            EXPECT_EQ(q.cancel, "Anuluj");
            EXPECT_EQ(w->isVisible(), a == SaveAnswer::cancel);
            EXPECT_EQ(project->data(), edited); // nothing undone
            EXPECT_EQ(contents(path("column.varnela")),
                      a == SaveAnswer::save ? projectText(edited) : before);
            // Discard closes the window but neither reverts the project nor marks it as saved, so
            // only Save clears the unsaved state.
            EXPECT_EQ(project->hasUnsavedChanges(), a != SaveAnswer::save);
            EXPECT_TRUE(dialogs.empty()); // the file is known: no dialog
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(SaveQuestionTest, AnUntitledProjectWithCasesIsSavedThroughTheDialogBeforeClosing) {
    // Unlike the fields of an untitled project, a load case is enough to make closing ask.
    // nextFile is still empty, so the first attempt ends in a cancelled dialog.
    project->check().setCases({{"LC1", "1000", "100"}});
    saveAnswer = SaveAnswer::save;
    // The dialog cancelled: the window stays.
    click(ui().btn_Koniec_);
    ASSERT_EQ(saveQuestions.size(), 1u);
    EXPECT_EQ(saveQuestions[0].text, QStringLiteral("Zapisać zmiany w projekcie?"));
    EXPECT_EQ(dialogs, QStringList{"saveProjectDialog"});
    EXPECT_TRUE(w->isVisible());
    // A save that fails is reported, and the window stays.
    nextFile = path("no such folder/column.varnela");
    click(ui().btn_Koniec_);
    settle();
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(messages.size(), 1u);
    // Only the start of the message is compared, as the rest tells of the particular failure. The
    // check after it makes sure that a failed save does not leave its file name on the project.
    EXPECT_TRUE(messages[0].text.startsWith(errorText(""))) << messages[0].text.toStdString();
    EXPECT_TRUE(project->fileName().isEmpty());
    // Saved: written whole, and the window closes.
    click(ui().img_English_);
    nextFile = path("column.varnela");
    // Taken after the switch to English, because the language is part of the project and so of the
    // saved bytes.
    const ProjectData data = project->data();
    click(ui().btn_Koniec_);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(saveQuestions.back().text, "Save changes to the project?");
    EXPECT_EQ(saveQuestions.back().discard, "Discard");
    EXPECT_EQ(contents(nextFile), projectText(data));
    EXPECT_EQ(readProject(contents(nextFile).toStdString()).loads.size(), 1u);
}

TEST_F(SaveQuestionTest, ClosingTheCheckWindowAloneAsksNothing) {
    CheckWindow& cw = openCheck();
    // An untitled project with a case would make the main window ask, so the silence below comes
    // from closing the check window alone.
    project->check().setCases({{"LC1", "1000", "100"}});
    cw.close();
    EXPECT_FALSE(cw.isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(saveQuestions.empty());
}

TEST_F(SaveQuestionTest, CtrlOAsksBeforeTheOpenDialogAndEachAnswerDoesItsPart) {
    ProjectData other;
    // Three diameters tell the states apart: 0,5 is saved in column.varnela, 0,6 is the unsaved
    // edit and 0,9 belongs to the other project.
    other.section[Input::diameter] = "0,9";
    write(path("other.varnela"), writeProject(other));
    for (SaveAnswer a : {SaveAnswer::cancel, SaveAnswer::discard, SaveAnswer::save}) {
        SCOPED_TRACE(static_cast<int>(a));
        type(ui().lbe_Sre_, "0,5");
        saveAs(path("column.varnela"));
        const QByteArray before = contents(path("column.varnela"));
        type(ui().lbe_Sre_, "0,6");
        const ProjectData edited = project->data();
        saveQuestions.clear();
        saveAnswer = a;
        nextFile = path("other.varnela");
        ctrl(Qt::Key_O);
        ASSERT_EQ(saveQuestions.size(), 1u);
        EXPECT_EQ(saveQuestions[0].text, QStringLiteral("Zapisać zmiany w column.varnela?"));
        if (a == SaveAnswer::cancel) {
            EXPECT_TRUE(dialogs.empty()); // asked before the dialog
            EXPECT_EQ(project->data(), edited);
            EXPECT_EQ(project->fileName(), path("column.varnela"));
        } else {
            EXPECT_EQ(dialogs, QStringList{"openProjectDialog"});
            EXPECT_EQ(ui().lbe_Sre_->text(), "0,9");
            EXPECT_EQ(project->fileName(), path("other.varnela"));
            EXPECT_FALSE(project->hasUnsavedChanges());
        }
        // By now the other project may be open, but the answer Save must have written the edit to
        // column.varnela, the file that was open when the question was asked.
        EXPECT_EQ(contents(path("column.varnela")),
                  a == SaveAnswer::save ? projectText(edited) : before);
        dialogs.clear();
    }
    // Without changes, nothing asks.
    saveQuestions.clear();
    nextFile = path("column.varnela");
    ctrl(Qt::Key_O);
    EXPECT_TRUE(saveQuestions.empty());
    EXPECT_EQ(dialogs, QStringList{"openProjectDialog"});
    EXPECT_TRUE(messages.empty());
}

TEST_F(SaveQuestionTest, ImportingOverEditedCasesAsksOnceTheTableIsReadAndEachAnswerDoesItsPart) {
    openCheck();
    QFile bad(path("bad.txt")), good(path("loads.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly) && good.open(QIODevice::WriteOnly));
    bad.write("LC1;abc;10\n");
    good.write("LC7;700;70\n");
    // Closing flushes the buffered writes; before that the import could find the files empty.
    bad.close();
    good.close();
    const std::vector<ProjectLoad> imported{{"LC7", "700", "70"}};
    for (SaveAnswer a : {SaveAnswer::cancel, SaveAnswer::discard, SaveAnswer::save}) {
        SCOPED_TRACE(static_cast<int>(a));
        // The round before left either edited or imported cases, so the list is set anew and saved
        // before the edit that makes the import ask.
        project->check().setCases({{"LC1", "1000", "100"}});
        saveAs(path("column.varnela"));
        const QByteArray before = contents(path("column.varnela"));
        project->check().setCase(0, {"LC1", "1200", "100"});
        const std::vector<ProjectLoad> edited = project->check().cases();
        saveQuestions.clear();
        // A table that cannot be read is refused before any question.
        nextFile = path("bad.txt");
        trigger("importLoadsAction");
        EXPECT_TRUE(saveQuestions.empty());
        ASSERT_EQ(messages.size(), 1u);
        messages.clear();
        saveAnswer = a;
        nextFile = path("loads.txt");
        trigger("importLoadsAction");
        ASSERT_EQ(saveQuestions.size(), 1u);
        EXPECT_EQ(project->check().cases(), a == SaveAnswer::cancel ? edited : imported);
        // Save writes the project before the import replaces its cases. project->data() already
        // holds LC7 at this point, so the edited LC1 with 1200 is put back to get the text
        // expected in the file.
        ProjectData saved = project->data();
        saved.loads = edited;
        EXPECT_EQ(contents(path("column.varnela")),
                  a == SaveAnswer::save ? projectText(saved) : before);
    }
    // Cases as saved: the import replaces them without a question.
    project->check().setCases({{"LC1", "1000", "100"}});
    saveAs(path("column.varnela"));
    saveQuestions.clear();
    nextFile = path("loads.txt");
    trigger("importLoadsAction");
    EXPECT_TRUE(saveQuestions.empty());
    EXPECT_EQ(project->check().cases(), imported);
    // The File menu's Open asks as Ctrl+O does, before its dialog.
    dialogs.clear();
    saveAnswer = SaveAnswer::cancel;
    trigger("openProjectAction");
    // The import just made replaced the saved LC1 by LC7, so the project has unsaved changes again
    // and Open has to ask.
    EXPECT_EQ(saveQuestions.size(), 1u);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(project->check().cases(), imported);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SaveQuestionTest, TitlesShowTheProjectsFileAndItsModifiedMark) {
    click(ui().btn_Oblicz_); // the automatic grid has curves to fit
    CheckWindow& cw = openCheck();
    EXPECT_EQ(w->windowTitle(), kCaption);
    EXPECT_EQ(cw.windowTitle(), kCheckCaption);
    project->check().setCases({{"LC1", "1000", "100"}});
    EXPECT_EQ(w->windowTitle(), kCaption); // unsaved, but no file yet
    EXPECT_FALSE(w->isWindowModified());

    // Ctrl+S in the main window: the check window's Save project, with its dialog.
    saveAs(path("column.varnela"));
    EXPECT_EQ(contents(path("column.varnela")), projectText(project->data()));
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral(" – column.varnela[*]"));
    EXPECT_EQ(cw.windowTitle(), kCheckCaption + QStringLiteral(" – column.varnela[*]"));
    // Each kind of edit marks both windows, and undoing it takes the mark off.
    const struct {
        const char* name;
        std::function<void()> edit, undo;
    } edits[] = {
        {"field", [this] { type(ui().lbe_Fck_, "30"); }, [this] { type(ui().lbe_Fck_, "35"); }},
        {"grid step", [this] { type(ui().lbe_SkM_, "50"); },
         [this] { type(ui().lbe_SkM_, QString::fromStdString(std::string(kGridStepMStart))); }},
        {"case",
         [this] {
             project->check().setCase(0, {"LC1", "1000", "101"});
         },
         [this] {
             project->check().setCase(0, {"LC1", "1000", "100"});
         }},
        {"option", [&cw] { QTest::mouseClick(cw.minEccentricityBox(), Qt::LeftButton); },
         [&cw] { QTest::mouseClick(cw.minEccentricityBox(), Qt::LeftButton); }},
        {"view", [this] { trigger("autoGridAction"); },
         [this] {
             // Switching the automatic grid off does not count on the old steps coming back; both
             // are typed again, so that the project equals the saved one.
             trigger("autoGridAction");
             type(ui().lbe_SkN_, QString::fromStdString(std::string(kGridStepNStart)));
             type(ui().lbe_SkM_, QString::fromStdString(std::string(kGridStepMStart)));
         }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        // The check at the top of a round also proves that the undo of the round before took the
        // mark off. The check after the loop does it for the last one.
        EXPECT_FALSE(w->isWindowModified());
        EXPECT_FALSE(cw.isWindowModified());
        e.edit();
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_TRUE(cw.isWindowModified());
        e.undo();
    }
    EXPECT_FALSE(w->isWindowModified());
    // The language is the project's too; the titles follow it.
    click(ui().img_English_);
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(w->windowTitle(), "N-M interaction curve, circle section – column.varnela[*]");
    EXPECT_EQ(cw.windowTitle(), "Design check – Varnela N-M – column.varnela[*]");

    // Opened by Ctrl+O: the other file's name, unmodified.
    write(path("other [*].varnela"), writeProject(ProjectData{}));
    saveAnswer = SaveAnswer::discard;
    nextFile = path("other [*].varnela");
    ctrl(Qt::Key_O);
    EXPECT_EQ(saveQuestions.size(), 1u);
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral(" – other [*][*].varnela[*]"));
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_TRUE(messages.empty());
}

// The real box: the question's texts on its three buttons, Save taken by Enter, Cancel by
// Escape.
TEST(SaveQuestionBox, EnterSavesEscapeCancelsAndDiscardDiscards) {
    const RealDialogsExpected realBox;
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> press;
        SaveAnswer answer;
    } presses[] = {
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
         SaveAnswer::save},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
         SaveAnswer::cancel},
        {"Discard", [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); },
         SaveAnswer::discard},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.name);
        QString text;
        QStringList buttons;
        // askSaveQuestion() returns only once the box is closed, so the checks and the key press
        // are queued beforehand and run in the box's own event loop. The texts are copied out
        // there and compared after the call.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->windowTitle() + ": " + box->text();
            for (QMessageBox::StandardButton b :
                 {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                buttons << box->button(b)->text();
            // Enter is sent to the box itself, not to a button, and a dialog passes it to its
            // default button.
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Save));
            p.press(*box);
        });
        EXPECT_EQ(askSaveQuestion("Save changes to column.varnela?", "Save", "Discard", "Cancel"),
                  p.answer);
        EXPECT_EQ(text, "Varnela N-M: Save changes to column.varnela?");
        EXPECT_EQ(buttons, (QStringList{"Save", "Discard", "Cancel"}));
    }
}

} // namespace
} // namespace varnela::test
