// A shown main window whose message boxes are recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "check_window.h"
#include "enum_printers.h"
#include "message_box.h"
#include "modal_watchdog.h"
#include "project.h"
#include "unt_varnela.h"

namespace varnela::test {

struct ShownMessage {
    QString caption, text;
};

class WindowTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces a field's text as a user would: select all, type.
    void type(QLineEdit* edit, const QString& text);
    void pressEnter(QWidget* widget);
    void click(QWidget* widget);
    // Lets queued events (reports, repaints) run.
    void settle();
    // One tick of the sketch's timer, through its timeout signal as the event loop sends it.
    void tick();

    // The window's controls, state and seams.
    MainWindowInternals& ui() const { return w->testAccess(); }
    QImage diagram() const { return ui().img_Wykres_->image(); }
    QImage sketch() const { return ui().img_Przekroj_->image(); }
    // The error box text for a message.
    static QString errorText(const QString& message);

    // The project the window shows, made before it and gone after it.
    std::unique_ptr<Project> project;
    std::unique_ptr<Tfrm_varnela> w;
    std::vector<ShownMessage> messages;
    // Questions asked, answered with `answer`.
    std::vector<Question> questions;
    bool answer = true;
    // Questions before unsaved changes would be lost, answered with `saveAnswer`.
    std::vector<SaveQuestion> saveQuestions;
    SaveAnswer saveAnswer = SaveAnswer::discard;
};

// The window with its check window open, the about message gone, and the check window's file
// dialogs answered with nextFile (a path in dir, as a test sets it).
class OpenCheckWindowTest : public WindowTest {
  protected:
    void SetUp() override;

    // The lines of the pane of the design data (and the fire check).
    QStringList paneLines() const;
    // The bytes of a file, none when it cannot be read.
    static std::string contents(const QString& file);

    CheckWindow* cw = nullptr;
    QTemporaryDir dir;
    QString nextFile;
};

} // namespace varnela::test
