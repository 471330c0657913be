// The project's file commands (see project_commands.h).
#include "project_commands.h"

#include <QFileDialog>
#include <QFileInfo>

#include "message_box.h"
#include "project.h"
#include "unt_language.h"

namespace varnela {

namespace {

// A project dialog over the host, titled by its menu item without the accelerator's '&'.
QString chooseProjectFile(Project& project, const DialogHost& host, CaptionPair title,
                          const char* name, bool save) {
    const TOznacz_Jezyk j = project.language();
    QFileDialog dialog(host.parent, napis(title, j).remove('&'));
    setUpFileDialog(dialog, name, save, napis(kProjectFilters, j), QStringLiteral("varnela"));
    return chooseFile(dialog, host.runner);
}

} // namespace

// The true is reached only after save() has returned, since a failed write leaves by exception.
// offerToSaveChanges also comes through here when the project has no file yet.
bool saveProjectAs(Project& project, const DialogHost& host) {
    const QString fileName =
        chooseProjectFile(project, host, kSaveProjectAction, "saveProjectDialog", true);
    // An empty name means the dialog was cancelled; the false passes up through offerToSaveChanges
    // and keeps openProject from opening anything.
    if (fileName.isEmpty()) return false;
    project.save(fileName);
    return true;
}

bool offerToSaveChanges(Project& project, const DialogHost& host) {
    if (!project.hasUnsavedChanges()) return true;
    const TOznacz_Jezyk j = project.language();
    const QString text =
        project.fileName().isEmpty()
            ? napis(kSaveChangesUntitledQuestion, j)
            : napis(kSaveChangesQuestion, j).arg(QFileInfo(project.fileName()).fileName());
    switch (askSaveQuestion(text, napis(kSaveChangesButton, j), napis(kDiscardChangesButton, j),
                            napis(kCancelButton, j))) {
    case SaveAnswer::discard:
        // Nothing is cleared here: the edits and the unsaved state stay, so cancelling
        // openProject's file dialog after this answer loses nothing.
        return true;
    case SaveAnswer::cancel:
        return false;
    case SaveAnswer::save:
        break;
    }
    // The file the question names, or one asked for when there is none yet.
    if (project.fileName().isEmpty()) return saveProjectAs(project, host);
    project.save(project.fileName());
    return true;
}

void openProject(Project& project, const DialogHost& host) {
    // Asked before the file dialog, so a cancel or a failed save ends the command with the present
    // project still in place.
    if (!offerToSaveChanges(project, host)) return;
    const QString fileName =
        chooseProjectFile(project, host, kOpenProjectAction, "openProjectDialog", false);
    if (!fileName.isEmpty()) project.open(fileName);
}

} // namespace varnela
