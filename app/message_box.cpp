/*
 * Shows the program's modal boxes: a message, a yes/no question and a save question with three
 * answers. Each kind keeps one replaceable function for the whole process; while it is empty the
 * real QMessageBox is shown, otherwise the function gets the same texts and its answer is
 * returned. The caption is read from the application name at each call, so that name must be set
 * before the first box.
 */
#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace varnela {
namespace {

MessageBoxFunction& installedFunction() {
    // Built on first use, so a replacement can be installed at any time, even during static
    // initialisation.
    static MessageBoxFunction function;
    return function;
}

void showRealBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.exec(); // application modal, centred by the toolkit
}

} // namespace

void showMessageBox(const QString& text) {
    const QString caption = QApplication::applicationName();
    if (installedFunction())
        installedFunction()(caption, text);
    else
        showRealBox(caption, text);
}

void setMessageBoxFunction(MessageBoxFunction function) {
    installedFunction() = std::move(function);
}

namespace {

QuestionFunction& installedQuestion() {
    static QuestionFunction function;
    return function;
}

bool askRealQuestion(const Question& q) {
    QMessageBox box(QMessageBox::Question, q.caption, q.text);
    QPushButton* yes = box.addButton(q.yes, QMessageBox::AcceptRole);
    // As the only button with the reject role, this one is also what Escape and closing the box
    // choose, so both count as no.
    box.addButton(q.no, QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.exec();
    // The clicked button is compared because exec() returns no standard button value for buttons
    // added with their own text.
    return box.clickedButton() == yes;
}

} // namespace

bool askQuestion(const QString& text, const QString& yes, const QString& no) {
    const Question q{QApplication::applicationName(), text, yes, no};
    return installedQuestion() ? installedQuestion()(q) : askRealQuestion(q);
}

void setQuestionFunction(QuestionFunction function) {
    installedQuestion() = std::move(function);
}

namespace {

SaveQuestionFunction& installedSaveQuestion() {
    static SaveQuestionFunction function;
    return function;
}

SaveAnswer askRealSaveQuestion(const SaveQuestion& q) {
    QMessageBox box(QMessageBox::Question, q.caption, q.text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Only the captions change; the buttons stay standard ones, so exec() still returns the values
    // the switch tests.
    box.button(QMessageBox::Save)->setText(q.save);
    box.button(QMessageBox::Discard)->setText(q.discard);
    box.button(QMessageBox::Cancel)->setText(q.cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::save;
    case QMessageBox::Discard:
        return SaveAnswer::discard;
    // Anything but Save or Discard keeps the user's changes by counting as cancel.
    default:
        return SaveAnswer::cancel;
    }
}

} // namespace

SaveAnswer askSaveQuestion(const QString& text, const QString& save, const QString& discard,
                           const QString& cancel) {
    const SaveQuestion q{QApplication::applicationName(), text, save, discard, cancel};
    return installedSaveQuestion() ? installedSaveQuestion()(q) : askRealSaveQuestion(q);
}

void setSaveQuestionFunction(SaveQuestionFunction function) {
    installedSaveQuestion() = std::move(function);
}

} // namespace varnela
