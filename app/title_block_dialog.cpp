/*
 * Shows the title block's texts as a form with a line edit for each entry of kTitleBlockKeys. One
 * index runs through kTitleBlockKeys, kLabels and fields_, so the three must keep the same order.
 * The constructor fills the edits from the block it is given and block() reads them into a new
 * one, leaving the caller's as it was. OK closes the dialog without running fault(), which is for
 * the caller to ask.
 */
#include "title_block_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "check_words.h"
#include "project_check.h"
#include "qt_files.h"
#include "unt_language.h"

namespace varnela {

namespace {

// The words of the report's title block, so that the dialog and the page say the same.
constexpr Word kLabels[] = {Word::titleJob,       Word::titleElement,  Word::titleDesignedBy,
                            Word::titleCheckedBy, Word::titleRevision, Word::titleDate};
// Catches a key added without its word, but not a different order, which would put labels beside
// the wrong fields.
static_assert(std::size(kLabels) == std::size(kTitleBlockKeys));

QString labelOf(std::size_t key, TOznacz_Jezyk jezyk) {
    QString label = fromUtf8(std::string(say(kLabels[key], jezyk)));
    // Needs a word that is not empty, since it writes to the first character.
    label[0] = label[0].toUpper();
    return label;
}

} // namespace

TitleBlockDialog::TitleBlockDialog(const TitleBlock& block, TOznacz_Jezyk jezyk, QWidget* parent)
    : QDialog(parent), jezyk_(jezyk) {
    setObjectName("titleBlockDialog");
    setWindowTitle(napis(kTitleBlockDialogTitle, jezyk));
    auto* form = new QFormLayout;
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        auto* edit = new QLineEdit(fromUtf8(block.*kTitleBlockKeys[k].text), this);
        edit->setObjectName(kTitleBlockKeys[k].key);
        const QString label = labelOf(k, jezyk);
        form->addRow(label, edit);
        fields_[k] = edit;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

TitleBlock TitleBlockDialog::block() const {
    TitleBlock b;
    for (std::size_t k = 0; k < fields_.size(); ++k)
        b.*kTitleBlockKeys[k].text = fields_[k]->text().toStdString();
    return b;
}

// Goes in key order and stops at the first field with a fault.
std::optional<std::string> TitleBlockDialog::fault() const {
    for (std::size_t k = 0; k < fields_.size(); ++k)
        if (std::optional<std::string> f = shownTextFault(fields_[k]->text().toStdString(),
                                                          labelOf(k, jezyk_).toStdString(), jezyk_))
            return f;
    return std::nullopt;
}

} // namespace varnela
