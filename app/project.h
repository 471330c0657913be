// The open project, shared by the main window and the check window and owned by neither: the
// design check, the language of the captions and the file last opened or saved. It reads and
// writes project files, and knows whether it has changed since; the main window's fields come
// in through ProjectFields.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "language.h"
#include "project_file.h"

namespace varnela {

class CheckModel;

// What holds the section's fields (the main window): writes them into a project, and applies
// a project read back, fields, check and language, calculating anew.
class ProjectFields {
  public:
    virtual void writeFields(ProjectData& project) const = 0;
    virtual void applyProject(const ProjectData& project) = 0;
    // Calculates the section as typed, as the Calculate button does.
    virtual void calculate() = 0;

  protected:
    ~ProjectFields() = default;
};

class Project : public QObject {
    Q_OBJECT
  public:
    Project();
    ~Project() override;

    CheckModel& check() { return *check_; }

    TOznacz_Jezyk language() const { return language_; }
    // Sets the language and tells the windows, also when it is the one they show.
    void setLanguage(TOznacz_Jezyk jezyk);

    // The file last opened or saved; empty before either.
    const QString& fileName() const { return fileName_; }
    // A window's title: its caption alone before a project was opened or saved, else the
    // caption and the file's name with Qt's modified mark ("caption – column.varnela[*]").
    QString windowTitle(const QString& caption) const;

    // Whether closing would lose work: data() differs from what was last opened or saved. Before
    // either, only the check's part counts (title, column data, design data, cases, options,
    // view): the section's fields and the language alone are the window's as it always was,
    // which closes without a question.
    bool hasUnsavedChanges() const;
    // Looks again after an edit of the fields (the check's and the language's are followed
    // here); emits fileStateChanged when the answer changed.
    void refreshUnsavedChanges();

    // The fields' holder; nullptr while there is none.
    void setFields(ProjectFields* fields) { fields_ = fields; }

    // Everything a project file holds, as the windows show it now.
    ProjectData data() const;
    // Calculates the section as typed (the main window's Calculate).
    void calculate();
    // Puts a bar count and A0 (its text, cm²) into the section's fields and calculates.
    void useBars(int bars, const std::string& a0);
    // Puts the section's texts into its fields and calculates, as typing them and pressing
    // Calculate would.
    void useSection(const SectionTexts& section);
    // Reads and applies a project file: on any error it raises, and nothing has changed.
    void open(const QString& fileName);
    // Writes data() whole or not at all; on success it is the project's file, with no unsaved
    // changes.
    void save(const QString& fileName);
    // Opens a project once the event loop runs, reporting an error through the error handler.
    void openLater(const QString& fileName);

  signals:
    void languageChanged(TOznacz_Jezyk jezyk);
    // The file name or hasUnsavedChanges() changed: the titles follow.
    void fileStateChanged();

  private:
    // What was last opened or saved is now this.
    void markSaved(ProjectData saved);

    std::unique_ptr<CheckModel> check_;
    TOznacz_Jezyk language_ = TOznacz_Jezyk::pl;
    QString fileName_;
    ProjectFields* fields_ = nullptr;
    ProjectData saved_;           // data() when last opened or saved (or made)
    bool unsavedChanges_ = false; // hasUnsavedChanges() when last looked at
};

} // namespace varnela
