// The windows' file dialogs: set up alike (open or save, filters, default extension) and
// shown through a seam that tests replace.
#pragma once

#include <QString>

#include <functional>

class QFileDialog;

namespace varnela {

// How a window shows its file dialogs: returns the chosen file name, or an empty text when the
// user cancels. Empty: the real dialog. Tests tell the dialogs apart by their objectName.
using FileDialogRunner = std::function<QString(QFileDialog&)>;

// Names the dialog and sets it up to open an existing file or to save one.
void setUpFileDialog(QFileDialog& dialog, const char* name, bool save, const QString& filters,
                     const QString& suffix);

// Shows the dialog through the runner (the real dialog when it is empty): the chosen file, or
// an empty text when cancelled.
QString chooseFile(QFileDialog& dialog, const FileDialogRunner& runner);

} // namespace varnela
