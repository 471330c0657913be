// The windows' file dialogs (see file_dialogs.h).
#include "file_dialogs.h"

#include <QFileDialog>

namespace varnela {

void setUpFileDialog(QFileDialog& dialog, const char* name, bool save, const QString& filters,
                     const QString& suffix) {
    dialog.setObjectName(name);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening takes one existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(suffix);
}

QString chooseFile(QFileDialog& dialog, const FileDialogRunner& runner) {
    if (runner) return runner(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    // value(0) gives an empty text for an empty selection, so callers see the same result as after
    // a cancel.
    return dialog.selectedFiles().value(0);
}

} // namespace varnela
