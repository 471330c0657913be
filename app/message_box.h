// The program's modal message box: caption the application title, one OK button, no icon.
// Tests replace how it is shown, to read what would be shown.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace varnela {

// What the box would show: its caption and its text.
using MessageBoxFunction = std::function<void(const QString& caption, const QString& text)>;

// Shows text in the program's message box and returns when the user has closed it.
void showMessageBox(const QString& text);

// Replaces the way the box is shown (nullptr puts back the real box).
void setMessageBoxFunction(MessageBoxFunction function);

// A question in the program's box: its text, the caption of the button that says yes (the
// default one, taken by Enter) and of the one that says no. True for yes.
struct Question {
    QString caption, text, yes, no;
};
using QuestionFunction = std::function<bool(const Question& question)>;
bool askQuestion(const QString& text, const QString& yes, const QString& no);
// Replaces the way the question is asked (nullptr puts back the real box).
void setQuestionFunction(QuestionFunction function);

// The question before unsaved changes would be lost, with three answers: Save (the default,
// taken by Enter), Discard, and Cancel (taken by Escape and by the box's close button).
enum class SaveAnswer { save, discard, cancel };
struct SaveQuestion {
    QString caption, text, save, discard, cancel;
};
using SaveQuestionFunction = std::function<SaveAnswer(const SaveQuestion& question)>;
SaveAnswer askSaveQuestion(const QString& text, const QString& save, const QString& discard,
                           const QString& cancel);
// Replaces the way the save question is asked (nullptr puts back the real box).
void setSaveQuestionFunction(SaveQuestionFunction function);

} // namespace varnela
