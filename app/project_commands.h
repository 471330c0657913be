// The project's file commands, shared by both windows: the check window's File menu, the main
// window's Ctrl+S and Ctrl+O, and the question asked before unsaved changes would be lost
// (closing the program, opening another project, importing a load table over the cases).
#pragma once

#include "file_dialogs.h"

class QWidget;

namespace varnela {

class Project;

// Where a command shows its file dialogs: over this window, through its runner.
struct DialogHost {
    QWidget* parent;
    const FileDialogRunner& runner;
};

// Asks for a file ("saveProjectDialog") and saves the project there; false when the user
// cancels. Raises when the file cannot be written, leaving the project as it was.
bool saveProjectAs(Project& project, const DialogHost& host);

// Before the project's unsaved changes would be lost: asks whether to save them. True when the
// caller may go on (nothing to ask, saved or discarded); false when the user cancels, in the
// question or in the save dialog. A save that fails raises.
bool offerToSaveChanges(Project& project, const DialogHost& host);

// Offers to save the changes, then asks for a project file ("openProjectDialog") and opens it.
void openProject(Project& project, const DialogHost& host);

} // namespace varnela
