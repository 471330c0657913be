/*
 * Builds a shown, active main window for a test and takes it down again, with the message and
 * question boxes replaced by recorders that answer at once. The recorders go in before the window
 * is made, so a box it opens while starting lands in messages. The input helpers send key and
 * mouse events straight to a widget, and settle then runs what those events queued. The second
 * fixture runs the first one's set-up and then opens the check window by clicking its button.
 */
#include "window_fixture.h"

#include <QFile>
#include <QFileDialog>
#include <QTest>
#include <QTextEdit>

#include "message_box.h"

namespace varnela::test {

void WindowTest::SetUp() {
    setMessageBoxFunction([this](const QString& caption, const QString& text) {
        messages.push_back({caption, text});
    });
    setQuestionFunction([this](const Question& q) {
        questions.push_back(q);
        return answer;
    });
    setSaveQuestionFunction([this](const SaveQuestion& q) {
        saveQuestions.push_back(q);
        return saveAnswer;
    });
    project = std::make_unique<Project>();
    w = std::make_unique<Tfrm_varnela>(*project);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    settle();
}

void WindowTest::TearDown() {
    // The window goes before the project it was made from, and the recorders stay until both are
    // gone.
    w.reset();
    project.reset();
    setMessageBoxFunction(nullptr);
    setQuestionFunction(nullptr);
    setSaveQuestionFunction(nullptr);
}

void WindowTest::type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void WindowTest::pressEnter(QWidget* widget) {
    QTest::keyClick(widget, Qt::Key_Return);
}

void WindowTest::click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

void WindowTest::settle() {
    // Several passes, because an event handled in one pass may post another.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void WindowTest::tick() {
    QMetaObject::invokeMethod(ui().t_Licznik_, "timeout", Qt::DirectConnection);
}

QString WindowTest::errorText(const QString& message) {
    return QStringLiteral("Podczas działania programu wystąpił błąd: \r\n") + message;
}

void OpenCheckWindowTest::SetUp() {
    WindowTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    messages.clear(); // the about message
    click(ui().btn_Sprawdzenie_);
    cw = w->checkWindow();
    ASSERT_NE(cw, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cw));
    cw->runFileDialog = [this](QFileDialog&) { return nextFile; };
    settle();
}

QStringList OpenCheckWindowTest::paneLines() const {
    return cw->detailingPane()->toPlainText().split('\n', Qt::SkipEmptyParts);
}

std::string OpenCheckWindowTest::contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

} // namespace varnela::test
