// The check window's fire check (EN 1992-1-2, 5.3.2, method A): the group of its fields, read
// by the rule of the project's "fire", a field that does not read named when its editing ends,
// and the check's lines in the pane of the design data.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>
#include <utility>

#include "check_model.h"
#include "check_texts.h"
#include "check_window.h"
#include "check_words.h"
#include "fire_resistance.h"
#include "fire_text.h"
#include "project.h"
#include "qt_files.h"
#include "unt_language.h"

namespace varnela {

namespace {

constexpr std::size_t index(FireField field) {
    return static_cast<std::size_t>(field);
}

// The empty item of no fire check, then the classes.
constexpr int kClassItems = 1 + static_cast<int>(kFireClasses.size());

constexpr const char* kAutomatic = "auto"; // μfi worked out from the cases, as readFireTexts

} // namespace

QGroupBox* CheckWindow::buildFireGroup(QWidget* parent) {
    fireGroup_ = new QGroupBox(parent);
    fireGroup_->setObjectName("fireGroup");
    auto* grid = new QGridLayout(fireGroup_);
    const int numberWidth = fontMetrics().horizontalAdvance("00000000");
    auto take = [this] { guarded([this] { takeFireFields(); }); };

    auto* required = new QComboBox(fireGroup_);
    required->addItem(QString(), QString());
    for (const auto& fireClass : kFireClasses)
        required->addItem(fromUtf8(fireClass.first), fromUtf8(fireClass.first));
    connect(required, &QComboBox::activated, this, take);

    auto* l0fi = new QLineEdit(fireGroup_);
    l0fi->setMaximumWidth(numberWidth);

    // Empty (0,7), "auto" or a number typed.
    auto* muFi = new QComboBox(fireGroup_);
    muFi->setEditable(true);
    muFi->setInsertPolicy(QComboBox::NoInsert);
    muFi->setMinimumContentsLength(5);
    muFi->addItem(QString());
    muFi->addItem(kAutomatic);
    muFi->lineEdit()->setPlaceholderText(fromUtf8(shortestText(0.7)));
    connect(muFi, &QComboBox::activated, this, take);
    connect(muFi->lineEdit(), &QLineEdit::textEdited, this, take);
    connect(muFi->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { guarded([this] { checkFireField(FireField::muFi); }); });

    auto* etaFi = new QLineEdit(fireGroup_);
    etaFi->setMaximumWidth(numberWidth);
    etaFi->setPlaceholderText(fromUtf8(shortestText(0.7)));

    for (auto [edit, field] : {std::pair{l0fi, FireField::l0fi}, {etaFi, FireField::etaFi}}) {
        connect(edit, &QLineEdit::textEdited, this, take);
        connect(edit, &QLineEdit::editingFinished, this,
                [this, field] { guarded([this, field] { checkFireField(field); }); });
    }

    const std::pair<QWidget*, FireField> fields[] = {{required, FireField::required},
                                                     {l0fi, FireField::l0fi},
                                                     {muFi, FireField::muFi},
                                                     {etaFi, FireField::etaFi}};
    for (const auto& [field, which] : fields) {
        const std::size_t k = index(which);
        field->setObjectName(QStringLiteral("fire_%1").arg(fireFieldKey(which)));
        auto* label = new QLabel(fireGroup_);
        label->setBuddy(field);
        // One row, in the order of the project's keys.
        grid->addWidget(label, 0, static_cast<int>(k) * 2);
        grid->addWidget(field, 0, static_cast<int>(k) * 2 + 1);
        fireLabels_[k] = label;
        fireFields_[k] = field;
    }
    grid->setColumnStretch(8, 1);
    return fireGroup_;
}

// A field with the focus loses it while the window is torn down, when it is a CheckWindow no
// more: its editingFinished must not reach the window then.
CheckWindow::~CheckWindow() {
    if (fireGroup_)
        for (QLineEdit* edit : fireGroup_->findChildren<QLineEdit*>())
            edit->disconnect(this);
}

FireTexts CheckWindow::fireFromFields() const {
    FireTexts t;
    t.required = static_cast<QComboBox*>(fireField(FireField::required))
                     ->currentData()
                     .toString()
                     .toStdString();
    t.l0fi = static_cast<QLineEdit*>(fireField(FireField::l0fi))->text().toStdString();
    t.muFi = static_cast<QComboBox*>(fireField(FireField::muFi))->currentText().toStdString();
    t.etaFi = static_cast<QLineEdit*>(fireField(FireField::etaFi))->text().toStdString();
    return t;
}

void CheckWindow::takeFireFields() {
    model_.setFire(fireFromFields());
}

QString CheckWindow::fireLabel(FireField field) const {
    switch (field) {
    case FireField::required:
        return caption(kFireRequiredLabel);
    case FireField::l0fi:
        return QStringLiteral("l0,fi [m]");
    case FireField::muFi:
        return QStringLiteral("μfi");
    case FireField::etaFi:
        return QStringLiteral("ηfi");
    }
    return {};
}

QString CheckWindow::fireFaultText(const FireDatumError& error) const {
    return caption(kFireDataError)
        .arg(fireLabel(error.field()) + QStringLiteral(": ") +
             QString::fromStdString(error.reason(jezyk_)));
}

void CheckWindow::checkFireField(FireField field) {
    takeFireFields();
    const std::optional<FireDatumError>& error = model_.fireError();
    if (!error || error->field() != field) return;
    // Once for the texts: the focus going back and forth ends the editing again.
    if (std::exchange(fireNamed_, model_.fire()) == model_.fire()) return;
    fireField(field)->setFocus(); // to be put right; the texts stay as typed
    throw std::runtime_error(fireFaultText(*error).toStdString());
}

void CheckWindow::retranslateFire() {
    fireGroup_->setTitle(fromUtf8(say(Word::fireHeading, jezyk_)));
    const int hints[] = {kFireRequiredHint, kFireL0Hint, kFireMuHint, kFireEtaHint};
    for (std::size_t k = 0; k < fireFields_.size(); ++k) {
        const auto field = static_cast<FireField>(k);
        fireLabels_[k]->setText(fireLabel(field));
        const QString hint = caption(hints[k]);
        fireLabels_[k]->setToolTip(hint);
        fireFields_[k]->setToolTip(hint);
    }
    refreshFireFields();
}

void CheckWindow::refreshFireFields() {
    // The model's texts, set only where they differ, so that typing keeps its cursor.
    const FireTexts& t = model_.fire();
    auto* required = static_cast<QComboBox*>(fireField(FireField::required));
    const QString requiredText = fromUtf8(t.required);
    if (required->currentData().toString() != requiredText || required->currentIndex() < 0) {
        // A project's text that is no class ("R75") is one more item, so that it is kept.
        while (required->count() > kClassItems)
            required->removeItem(required->count() - 1);
        int k = required->findData(requiredText);
        if (k < 0) {
            required->addItem(requiredText, requiredText);
            k = required->count() - 1;
        }
        required->setCurrentIndex(k);
    }
    auto* l0fi = static_cast<QLineEdit*>(fireField(FireField::l0fi));
    if (l0fi->text() != fromUtf8(t.l0fi)) l0fi->setText(fromUtf8(t.l0fi));
    auto* muFi = static_cast<QComboBox*>(fireField(FireField::muFi));
    if (muFi->currentText() != fromUtf8(t.muFi)) muFi->setEditText(fromUtf8(t.muFi));
    auto* etaFi = static_cast<QLineEdit*>(fireField(FireField::etaFi));
    if (etaFi->text() != fromUtf8(t.etaFi)) etaFi->setText(fromUtf8(t.etaFi));
    // ηfi goes with μfi auto; a text of it stays open to be put right.
    etaFi->setEnabled(t.muFi == kAutomatic || !t.etaFi.empty());
    // An empty l0,fi is the column data's: its value shows once the check reads.
    const std::optional<FireCheck>& fire = model_.fireCheck();
    l0fi->setPlaceholderText(fire && t.l0fi.empty() ? fromUtf8(shortestText(fire->demand.l0fi))
                                                    : QString());
}

void CheckWindow::addFireLines(const LineAdder& add) {
    // The tool's lines of the check (fireLines) in the window's language, the verdict in red
    // when not met or when method A does not apply; a field that does not read says why.
    if (const std::optional<FireDatumError>& error = model_.fireError()) {
        add(fireFaultText(*error).toStdString(), true, false);
        return;
    }
    const std::optional<CheckRun>& run = model_.run();
    if (!run || !run->fire) return;
    const std::optional<RunFire> fire = runFire(*run);
    add(std::string(say(Word::fireHeading, jezyk_)), false, true);
    const std::vector<std::string> lines =
        fireLines(fire->resistance, fire->demand, fire->mu, run->bars, jezyk_);
    for (std::size_t k = 0; k < lines.size(); ++k)
        add(lines[k], k + 1 == lines.size() && !fire->resistance.pass, false);
}

} // namespace varnela
