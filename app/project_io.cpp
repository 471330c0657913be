// The main window's part of the project file: its fields written into a project, and a
// project read back into the window.
#include <QScopedValueRollback>

#include "bar_count.h"
#include "check_model.h"
#include "field_text.h"
#include "qt_files.h"
#include "unt_varnela.h"

namespace varnela {

void Tfrm_varnela::writeFields(ProjectData& p) const {
    p.section = sectionTexts();
    p.stepN = lbe_SkN_->text().toStdString();
    p.stepM = lbe_SkM_->text().toStdString();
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
        check_->setTitle(p.title);
        check_->setTitleBlock(p.titleBlock);
        check_->setMember(p.member.value_or(ProjectMember{}));
        check_->setDesign(p.design.value_or(DesignTexts::start()));
        check_->setFire(p.fire.value_or(FireTexts{}));
        check_->setCases(p.loads);
        check_->setMinEccentricity(p.minEccentricity);
        check_->setShowOnDiagram(p.showOnDiagram);
        check_->setDiagramView(p.view);
    }
    project_.setLanguage(p.language == "en" ? TOznacz_Jezyk::en : TOznacz_Jezyk::pl);
    btn_Oblicz_Click();
}

} // namespace varnela
