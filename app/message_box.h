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

} // namespace varnela
