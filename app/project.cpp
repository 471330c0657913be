// The open project (see project.h).
#include "project.h"

#include <QTimer>

#include "bar_count.h"
#include "check_model.h"
#include "qt_files.h"
#include "unt_language.h"
#include "varnela_application.h"

namespace varnela {

Project::Project() : check_(std::make_unique<CheckModel>()) {}

Project::~Project() = default;

void Project::setLanguage(TOznacz_Jezyk jezyk) {
    language_ = jezyk;
    emit languageChanged(jezyk);
}

ProjectData Project::data() const {
    ProjectData p;
    if (fields_) fields_->writeFields(p);
    p.language = language_ == TOznacz_Jezyk::en ? "en" : "pl";
    p.minEccentricity = check_->minEccentricity();
    p.showOnDiagram = check_->showOnDiagram();
    p.view = check_->diagramView();
    p.loads = check_->cases();
    return p;
}

void Project::save(const QString& fileName) {
    writeFile(fileName, writeProject(data()));
    fileName_ = fileName;
}

void Project::open(const QString& fileName) {
    const TOznacz_Jezyk j = language_;
    ProjectData project;
    try {
        project = readProject(readWholeFile(fileName, napis(kFileError, j)));
        // The bar count comes from the spinner, which shows 4, 6, 8, 10 or 12 only; it reads
        // the text as varnela-nm does ("04" is 4).
        if (!spinnerBarCount(project.section[Input::bars]))
            throw ProjectError(napis(kBarsNotOfSpinner, j)
                                   .arg(fromUtf8(project.section[Input::bars]))
                                   .toStdString());
    } catch (const ProjectError& e) {
        throw ProjectError(napis(kFileError, j)
                               .arg(shownName(fileName), QString::fromUtf8(e.what()))
                               .toStdString());
    }
    fileName_ = fileName;
    if (fields_) fields_->applyProject(project);
}

void Project::openLater(const QString& fileName) {
    QTimer::singleShot(0, this, [this, fileName] { runGuarded(this, [&] { open(fileName); }); });
}

} // namespace varnela
