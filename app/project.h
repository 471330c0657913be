// The open project, shared by the main window and the check window and owned by neither: the
// design check, the language of the captions and the file last opened or saved. It reads and
// writes project files; the main window's fields come in through ProjectFields.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "project_file.h"
#include "section_types.h"

namespace varnela {

class CheckModel;

// What holds the section's fields (the main window): writes them into a project, and applies
// a project read back, fields, check and language, calculating anew.
class ProjectFields {
  public:
    virtual void writeFields(ProjectData& project) const = 0;
    virtual void applyProject(const ProjectData& project) = 0;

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

    // The fields' holder; nullptr while there is none.
    void setFields(ProjectFields* fields) { fields_ = fields; }

    // Everything a project file holds, as the windows show it now.
    ProjectData data() const;
    // Reads and applies a project file: on any error it raises, and nothing has changed.
    void open(const QString& fileName);
    // Writes data() whole or not at all.
    void save(const QString& fileName);
    // Opens a project once the event loop runs, reporting an error through the error handler.
    void openLater(const QString& fileName);

  signals:
    void languageChanged(TOznacz_Jezyk jezyk);

  private:
    std::unique_ptr<CheckModel> check_;
    TOznacz_Jezyk language_ = TOznacz_Jezyk::pl;
    QString fileName_;
    ProjectFields* fields_ = nullptr;
};

} // namespace varnela
