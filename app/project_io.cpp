// The project file in the main window: what it holds read from the window, and a project
// read back into it. A project that cannot be read changes nothing.
#include <QScopedValueRollback>
#include <QTimer>

#include "bar_count.h"
#include "check_model.h"
#include "field_text.h"
#include "qt_files.h"
#include "unt_language.h"
#include "unt_varnela.h"

namespace varnela {

ProjectData Tfrm_varnela::projectData() const {
    ProjectData p;
    p.section = sectionTexts();
    p.stepN = lbe_SkN_->text().toStdString();
    p.stepM = lbe_SkM_->text().toStdString();
    p.language = wybrany_jezyk == TOznacz_Jezyk::en ? "en" : "pl";
    p.minEccentricity = check_->minEccentricity();
    p.showOnDiagram = check_->showOnDiagram();
    p.view = check_->diagramView();
    p.loads = check_->cases();
    return p;
}

void Tfrm_varnela::saveProject(const QString& fileName) {
    writeFile(fileName, writeProject(projectData()));
}

void Tfrm_varnela::openProject(const QString& fileName) {
    const TOznacz_Jezyk j = wybrany_jezyk;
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
    applyProject(project);
}

void Tfrm_varnela::applyProject(const ProjectData& p) {
    // The bar count through the spinner, which writes its field; the others as they are.
    for (const auto& [edit, input] : fields())
        if (input != Input::bars) edit->setText(fromUtf8(p.section[input]));
    upd_licz_pret_->setPosition(spinnerBarCount(p.section[Input::bars]).value_or(kFewestBars));
    lbe_SkN_->setText(fromUtf8(p.stepN));
    lbe_SkM_->setText(fromUtf8(p.stepM));
    {
        const QScopedValueRollback hold(holdCheckRepaint_, true); // the calculation repaints
        check_->setCases(p.loads);
        check_->setMinEccentricity(p.minEccentricity);
        check_->setShowOnDiagram(p.showOnDiagram);
        check_->setDiagramView(p.view);
    }
    setLanguage(p.language == "en" ? TOznacz_Jezyk::en : TOznacz_Jezyk::pl);
    btn_Oblicz_Click();
}

void Tfrm_varnela::setLanguage(TOznacz_Jezyk jezyk) {
    wybrany_jezyk = jezyk;
    Ustawienie_Jezyka();
}

void Tfrm_varnela::openProjectLater(const QString& fileName) {
    QTimer::singleShot(0, this,
                       [this, fileName] { guarded(this, [&] { openProject(fileName); }); });
}

} // namespace varnela
