// Saving the two curves as a text table: the save dialog, then the 130 lines written whole or
// not at all.
#include <QFileDialog>
#include <QFileInfo>

#include "check_model.h"
#include "message_box.h"
#include "number_format.h"
#include "qt_files.h"
#include "results_format.h"
#include "unt_language.h"
#include "unt_varnela.h"

namespace varnela {

namespace {

QString showSaveDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

// A name typed without an extension gets the dialog's default one while the text-file filter
// is selected (Qt's own dialog does this only in its accept path; native ones may not). Under
// "Wszystkie pliki" the user may want a name without extension, so it is taken as typed. As
// in Qt's dialog, any dot in the name counts as an extension ("wyniki." stays as it is).
QString withDefaultSuffix(const QString& fileName, const QFileDialog& dialog) {
    const bool textFilter = dialog.selectedNameFilter() == dialog.nameFilters().value(0);
    if (!textFilter || dialog.defaultSuffix().isEmpty() ||
        QFileInfo(fileName).fileName().contains('.'))
        return fileName;
    return fileName + '.' + dialog.defaultSuffix();
}

} // namespace

QFileDialog& Tfrm_varnela::saveDialog() {
    // Made at the first save, not at start-up: building a file dialog takes a while.
    if (sfd_ZapiszMN_) return *sfd_ZapiszMN_;
    // Its texts stay Polish in both languages.
    const auto pl = TOznacz_Jezyk::pl;
    sfd_ZapiszMN_ = new QFileDialog(this, napis(kSaveDialogTitle, pl));
    sfd_ZapiszMN_->setObjectName("sfd_ZapiszMN_");
    sfd_ZapiszMN_->setAcceptMode(QFileDialog::AcceptSave);
    sfd_ZapiszMN_->setFileMode(QFileDialog::AnyFile);
    sfd_ZapiszMN_->setDefaultSuffix(QStringLiteral("txt"));
    sfd_ZapiszMN_->setNameFilters(napis(kSaveDialogFilters, pl).split(QStringLiteral(";;")));
    sfd_ZapiszMN_->selectFile(QStringLiteral("wyniki_M-N"));
    sfd_ZapiszMN_->setSizeGripEnabled(true);
    return *sfd_ZapiszMN_;
}

void Tfrm_varnela::btn_ZapiszMN_Click() {
    const TOznacz_Jezyk j = language();
    // Curves of zeros are no results; curves of another section are saved only when the
    // user says so, knowing which section they belong to.
    if (!checkModel().hasCalculation()) {
        showMessageBox(napis(kNothingToSaveYet, j));
        return;
    }
    if (checkModel().outOfDate()) {
        const SectionTexts& then = checkModel().calculatedTexts();
        const QString question = napis(kSaveOldCurvesQuestion, j)
                                     .arg(QString::fromStdString(then[Input::diameter]),
                                          QString::fromStdString(then[Input::bars]),
                                          QString::fromStdString(then[Input::a0]));
        if (!askQuestion(question, napis(kSaveOldCurvesButton, j), napis(kCancelButton, j))) return;
    }
    QFileDialog& dialog = saveDialog();
    const QString chosen = runSaveDialog ? runSaveDialog(dialog) : showSaveDialog(dialog);
    if (chosen.isEmpty()) return;
    const QString fileName = withDefaultSuffix(chosen, dialog);
    // Offered the next time, in its folder, whether or not this write succeeds.
    dialog.selectFile(fileName);
    writeFile(fileName, formatResults(stan.moment1, stan.sila1, stan.moment2, stan.sila2));
}

} // namespace varnela
