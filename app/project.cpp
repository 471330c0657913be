// The open project (see project.h).
#include "project.h"

#include <QFileInfo>
#include <QTimer>

#include <tuple>

#include "bar_count.h"
#include "check_model.h"
#include "qt_files.h"
#include "unt_language.h"
#include "varnela_application.h"

namespace varnela {

namespace {

// What a project holds beyond the main window's fields and language.
auto checkPart(const ProjectData& p) {
    return std::tie(p.title, p.minEccentricity, p.showOnDiagram, p.view, p.member, p.design, p.fire,
                    p.loads);
}

} // namespace

Project::Project() : check_(std::make_unique<CheckModel>()), saved_(data()) {
    connect(check_.get(), &CheckModel::changed, this, &Project::refreshUnsavedChanges);
}

Project::~Project() = default;

void Project::setLanguage(TOznacz_Jezyk jezyk) {
    language_ = jezyk;
    emit languageChanged(jezyk);
    refreshUnsavedChanges();
}

QString Project::windowTitle(const QString& caption) const {
    if (fileName_.isEmpty()) return caption;
    // A "[*]" of the name itself is shown as it is, not taken for the mark.
    const QString name = QFileInfo(fileName_).fileName().replace("[*]", "[*][*]");
    return caption + QStringLiteral(" – ") + name + QStringLiteral("[*]");
}

bool Project::hasUnsavedChanges() const {
    const ProjectData now = data();
    ProjectData saved = saved_;
    // Under the automatic grid the step fields show the program's choice, which the first
    // paint of a window opened with a project may still change: no change of the user's.
    if (now.view.autoGrid && saved.view.autoGrid) {
        saved.stepN = now.stepN;
        saved.stepM = now.stepM;
    }
    return fileName_.isEmpty() ? checkPart(now) != checkPart(saved) : now != saved;
}

void Project::refreshUnsavedChanges() {
    const bool now = hasUnsavedChanges();
    if (now == unsavedChanges_) return;
    unsavedChanges_ = now;
    emit fileStateChanged();
}

void Project::markSaved(ProjectData saved) {
    saved_ = std::move(saved);
    unsavedChanges_ = false;
    emit fileStateChanged();
}

ProjectData Project::data() const {
    ProjectData p;
    if (fields_) fields_->writeFields(p);
    p.language = language_ == TOznacz_Jezyk::en ? "en" : "pl";
    p.minEccentricity = check_->minEccentricity();
    p.showOnDiagram = check_->showOnDiagram();
    p.view = check_->diagramView();
    p.title = check_->title();
    p.titleBlock = check_->titleBlock();
    // Column data at their defaults give no member effects: written only when there are any,
    // so that a project without them stays as it was.
    if (check_->member() != ProjectMember{}) p.member = check_->member();
    // Design data likewise, once given: a project without them keeps its bytes (version 2 or
    // 3), and fields touched without a class, bar, link or cover are no design data yet.
    if (check_->design().given()) p.design = check_->design();
    // The fire check once a class is required: texts typed without one ask for none.
    if (check_->fire().given()) p.fire = check_->fire();
    p.loads = check_->cases();
    return p;
}

void Project::calculate() {
    if (fields_) fields_->calculate();
}

void Project::useBars(int bars, const std::string& a0) {
    SectionTexts section = data().section;
    section[Input::bars] = std::to_string(bars);
    section[Input::a0] = a0;
    useSection(section);
}

void Project::useSection(const SectionTexts& section) {
    ProjectData p = data();
    p.section = section;
    if (fields_) fields_->applyProject(p);
}

void Project::save(const QString& fileName) {
    ProjectData project = data();
    writeFile(fileName, writeProject(project));
    fileName_ = fileName;
    markSaved(std::move(project));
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
    // The file is the project's from here on, also when its section fails to calculate; what
    // the window made of it (the bar count as the spinner writes it, automatic grid steps)
    // is no change of the user's.
    try {
        if (fields_) fields_->applyProject(project);
    } catch (...) {
        markSaved(data());
        throw;
    }
    markSaved(data());
}

void Project::openLater(const QString& fileName) {
    QTimer::singleShot(0, this, [this, fileName] { runGuarded(this, [&] { open(fileName); }); });
}

} // namespace varnela
