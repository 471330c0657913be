// Saving the two curves as a text table: the save dialog, then the 130 lines written through a
// temporary file that replaces the chosen one only when every byte has reached the disk.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

#include "number_format.h"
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

[[noreturn]] void fail(const QString& fileName, const QString& error) {
    throw std::runtime_error(
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName), error).toStdString());
}

// Writes the bytes to a temporary file in the target's folder and renames it over the target.
// On any failure the target stays as it was and the temporary file is removed (by QSaveFile's
// destructor when it was not committed). Unbuffered, so that a short write shows at once and
// the retry of the rest reports the system's reason ("File too large", "No space left on
// device") instead of a flush that fails without one.
void writeFile(const QString& fileName, const std::string& bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(fileName, file.errorString());
    const char* data = bytes.data();
    qint64 left = static_cast<qint64>(bytes.size());
    while (left > 0) {
        const qint64 written = file.write(data, left);
        if (written <= 0) fail(fileName, file.errorString());
        data += written;
        left -= written;
    }
    if (!file.commit()) fail(fileName, file.errorString());
}

} // namespace

QFileDialog& Tfrm_varnela::saveDialog() {
    // Made at the first save, not at start-up: building a file dialog takes a while.
    if (sfd_ZapiszMN_) return *sfd_ZapiszMN_;
    // Its texts stay Polish in both languages.
    sfd_ZapiszMN_ = new QFileDialog(this, QStringLiteral("Zapisywanie danych"));
    sfd_ZapiszMN_->setObjectName("sfd_ZapiszMN_");
    sfd_ZapiszMN_->setAcceptMode(QFileDialog::AcceptSave);
    sfd_ZapiszMN_->setFileMode(QFileDialog::AnyFile);
    sfd_ZapiszMN_->setDefaultSuffix(QStringLiteral("txt"));
    sfd_ZapiszMN_->setNameFilters(
        {QStringLiteral("Pliki tekstowe (*.txt)"), QStringLiteral("Wszystkie pliki (*)")});
    sfd_ZapiszMN_->selectFile(QStringLiteral("wyniki_M-N"));
    sfd_ZapiszMN_->setSizeGripEnabled(true);
    return *sfd_ZapiszMN_;
}

void Tfrm_varnela::btn_ZapiszMN_Click() {
    QFileDialog& dialog = saveDialog();
    const QString chosen = runSaveDialog ? runSaveDialog(dialog) : showSaveDialog(dialog);
    if (chosen.isEmpty()) return;
    const QString fileName = withDefaultSuffix(chosen, dialog);
    // Offered the next time, in its folder, whether or not this write succeeds.
    dialog.selectFile(fileName);
    writeFile(fileName, formatResults(stan.moment1, stan.sila1, stan.moment2, stan.sila2));
}

} // namespace varnela
