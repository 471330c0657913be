// The dialogs that work the column data out (see column_data_dialogs.h).
#include "column_data_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

#include "check_texts.h"
#include "check_words.h"
#include "project_check.h"
#include "qt_files.h"
#include "unt_language.h"

namespace varnela {

// Lets the user enter the inputs from which effective lengths or the creep ratio are worked out,
// showing the outcome at every edit. The base class holds its own copy of the member, and a
// derived dialog builds its fields, then calls finish, which adds the outcome line and the
// buttons. From then on an edit runs takeInputs, which writes the fields into member_ and normally
// ends in showOutcome; that works the member out, writes the resulting texts back and allows OK
// only if the data read. The caller's member is not touched by any of this.
ColumnDataDialog::ColumnDataDialog(const ProjectMember& member, TOznacz_Jezyk jezyk,
                                   QWidget* parent)
    : QDialog(parent), member_(member), jezyk_(jezyk) {}

QString ColumnDataDialog::caption(int pair) const {
    return napis(static_cast<CaptionPair>(pair), jezyk_);
}

// textEdited comes only from the user's typing, not from text set by code, so filling the field
// here does not start takeInputs while the dialog is still being built.
QLineEdit* ColumnDataDialog::field(const std::string& text, const char* name) {
    auto* edit = new QLineEdit(fromUtf8(text), this);
    edit->setObjectName(name);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance("0000000000"));
    connect(edit, &QLineEdit::textEdited, this, [this] { takeInputs(); });
    return edit;
}

// Has to be the last call of a derived constructor: takeInputs reads all the fields of that
// dialog, and it writes to outcome_ and ok_, which exist only from here on.
void ColumnDataDialog::finish(QLayout* inputs, int title) {
    setWindowTitle(caption(title));
    // Wide enough for the title with its clause beside the frame's buttons.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    outcome_ = new QLabel(this);
    outcome_->setObjectName("outcomeLabel");
    outcome_->setWordWrap(true);
    layout->addWidget(outcome_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Works the data out once before any edit, so the dialog opens with its outcome shown and OK
    // already enabled or disabled to suit.
    takeInputs();
}

// The datum chooses only what is displayed. The texts written back cover each datum that has
// inputs, and an error counts whichever datum raised it, so bad creep inputs can also disable OK
// in the dialog of the lengths.
void ColumnDataDialog::showOutcome(const MemberSection* section, Datum datum) {
    // The project check works the data out, so the dialog shows what the rating will use.
    QString text;
    bool reads = true;
    try {
        const ProjectColumnData c = workOutProjectMember(member_, section);
        QStringList parts;
        if (datum == Datum::l0 && member_.l0yFrom)
            parts << "l0,y = " + fromUtf8(workedLengthText(c.worked.data.l0y)) + " m";
        if (datum == Datum::l0 && member_.l0zFrom)
            parts << "l0,z = " + fromUtf8(workedLengthText(c.worked.data.l0z)) + " m";
        if (datum == Datum::phiEf) {
            // NaN stands for a creep ratio that cannot be worked out yet for want of a section. It
            // is no error: the message says so, OK stays enabled, and the text of phiEf is left as
            // it was.
            if (std::isnan(c.worked.data.phiEf))
                parts << caption(kAnnexBNeedsSection);
            else
                parts << "φ(∞,t0) = " + fromUtf8(workedCreepText(c.worked.phiInfinity)) +
                             ", φef = " + fromUtf8(workedCreepText(c.worked.data.phiEf));
        }
        // Each worked-out datum's text is the value shown, as the window shows it.
        if (member_.l0yFrom) member_.l0y = workedLengthText(c.worked.data.l0y);
        if (member_.l0zFrom) member_.l0z = workedLengthText(c.worked.data.l0z);
        if (member_.phiEfFrom && !std::isnan(c.worked.data.phiEf))
            member_.phiEf = workedCreepText(c.worked.data.phiEf);
        text = parts.join("; ");
    } catch (const MemberDatumError& e) {
        // The texts are written back only after the work has succeeded, so on an error the member
        // keeps its earlier values beside the new inputs; OK is disabled to stop that mixture from
        // being accepted.
        text = fromUtf8(memberDatumErrorText(e.key(), e.datum(), e.text(), jezyk_));
        reads = false;
    } catch (const EngineError& e) {
        text = fromUtf8(e.what());
        reads = false;
    }
    outcome_->setText(text);
    ok_->setEnabled(reads);
}

// --- l0 -------------------------------------------------------------------------------------

EffectiveLengthDialog::EffectiveLengthDialog(const ProjectMember& member, TOznacz_Jezyk jezyk,
                                             QWidget* parent)
    : ColumnDataDialog(member, jezyk, parent) {
    setObjectName("effectiveLengthDialog");
    auto* row = new QHBoxLayout;
    const std::optional<ProjectLengthInput>* from[] = {&member_.l0yFrom, &member_.l0zFrom};
    for (int k = 0; k < 2; ++k) {
        Plane& p = planes_[static_cast<std::size_t>(k)];
        // A plane without inputs starts with empty fields and an unticked group, which also
        // disables the fields in it.
        const ProjectLengthInput typed = from[k]->value_or(ProjectLengthInput{});
        p.group = new QGroupBox(caption(kPlaneFromRestraints).arg(k == 0 ? 'y' : 'z'), this);
        p.group->setObjectName(k == 0 ? "planeYGroup" : "planeZGroup");
        p.group->setCheckable(true);
        p.group->setChecked(from[k]->has_value());
        auto* form = new QFormLayout(p.group);
        // Both planes use the same object names for their fields. Adding them to the form makes
        // them children of the group, whose own name tells y from z.
        p.l = field(typed.l, "lengthEdit");
        p.k1 = field(typed.k1, "k1Edit");
        p.k2 = field(typed.k2, "k2Edit");
        form->addRow("l [m]", p.l);
        form->addRow("k1", p.k1);
        form->addRow("k2", p.k2);
        for (QLineEdit* edit : {p.k1, p.k2})
            edit->setToolTip(caption(kFlexibilityHint));
        // Connected after setChecked above, since a toggle at that point would reach takeInputs
        // before the fields and the outcome line exist.
        connect(p.group, &QGroupBox::toggled, this, [this] { takeInputs(); });
        row->addWidget(p.group);
    }
    finish(row, kEffectiveLengthTitle);
}

// Ticked planes hand over their texts unread, empty ones too; showOutcome finds out whether they
// read. Unticking drops the inputs from the member but not from the fields, so ticking the group
// again brings them back.
void EffectiveLengthDialog::takeInputs() {
    std::optional<ProjectLengthInput>* from[] = {&member_.l0yFrom, &member_.l0zFrom};
    for (int k = 0; k < 2; ++k) {
        const Plane& p = planes_[static_cast<std::size_t>(k)];
        if (p.group->isChecked())
            *from[k] = ProjectLengthInput{p.l->text().toStdString(), p.k1->text().toStdString(),
                                          p.k2->text().toStdString()};
        else
            from[k]->reset(); // the l0 typed stays
    }
    // No section is passed here. Should the member's creep ratio come out as NaN for that reason,
    // showOutcome leaves its text alone.
    showOutcome(nullptr, Datum::l0);
}

// --- phi_ef ---------------------------------------------------------------------------------

CreepRatioDialog::CreepRatioDialog(const ProjectMember& member, const MemberSection* section,
                                   TOznacz_Jezyk jezyk, QWidget* parent)
    : ColumnDataDialog(member, jezyk, parent), section_(section) {
    setObjectName("creepRatioDialog");
    // The section is kept as a pointer and used at each edit, so it must outlive the dialog. Which
    // way is ticked at the start follows from the inputs: a phiInf that is not empty means a given
    // value, anything else Annex B.
    const ProjectCreepInput typed = member_.phiEfFrom.value_or(ProjectCreepInput{});
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    annexB_ = new QRadioButton(caption(kCreepByAnnexB), this);
    annexB_->setObjectName("annexBButton");
    given_ = new QRadioButton(caption(kCreepGiven), this);
    given_->setObjectName("givenButton");
    (member_.phiEfFrom && !typed.phiInf.empty() ? given_ : annexB_)->setChecked(true);
    rh_ = field(typed.RH, "humidityEdit");
    t0_ = field(typed.t0, "ageEdit");
    cement_ = new QComboBox(this);
    cement_->setObjectName("cementBox");
    cement_->addItems({"S", "N", "R"});
    // The items are capitals, so a project's "n" is raised to "N" to find its item; an empty
    // cement starts at "N" as well.
    cement_->setCurrentText(typed.cement.empty() ? QStringLiteral("N")
                                                 : fromUtf8(typed.cement).toUpper());
    phiInf_ = field(typed.phiInf, "phiInfinityEdit");
    mqp_ = field(typed.mqpRatio, "mqpRatioEdit");
    // Only a hint in the empty field: text() stays empty, and takeInputs passes it on as empty.
    mqp_->setPlaceholderText("1");
    mqp_->setToolTip(caption(kMqpRatioHint));
    form->addRow(annexB_);
    form->addRow("RH [%]", rh_);
    form->addRow(caption(kAgeLabel), t0_);
    form->addRow(caption(kCementLabel), cement_);
    form->addRow(given_);
    form->addRow("φ(∞,t0)", phiInf_);
    form->addRow("M0Eqp/M0Ed", mqp_);
    // A switch toggles both buttons, so takeInputs runs twice; it rebuilds everything from the
    // fields, so the second run changes nothing.
    for (QRadioButton* b : {annexB_, given_})
        connect(b, &QRadioButton::toggled, this, [this] { takeInputs(); });
    connect(cement_, &QComboBox::currentIndexChanged, this, [this] { takeInputs(); });
    finish(form, kCreepRatioTitle);
}

void CreepRatioDialog::takeInputs() {
    const bool annexB = annexB_->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(rh_), static_cast<QWidget*>(t0_), static_cast<QWidget*>(cement_)})
        w->setEnabled(annexB);
    phiInf_->setEnabled(!annexB);
    // Starts empty and takes the inputs of the ticked way only. Keeping phiInf empty under Annex B
    // matters, because a filled one would make the dialog open on the given value next time.
    ProjectCreepInput in;
    if (annexB) {
        in.RH = rh_->text().toStdString();
        in.t0 = t0_->text().toStdString();
        in.cement = cement_->currentText().toStdString();
    } else {
        in.phiInf = phiInf_->text().toStdString();
    }
    in.mqpRatio = mqp_->text().toStdString();
    member_.phiEfFrom = in;
    // Blanks count as empty too. This branch returns before showOutcome and so must disable OK
    // itself; the next edit that gets through to showOutcome sets it anew.
    if (!annexB && phiInf_->text().trimmed().isEmpty()) {
        // An empty phi(inf,t0) would read as Annex B's inputs: say what is missing instead.
        outcome_->setText(fromUtf8(
            memberDatumErrorText("phi_ef_from.phi_inf", MemberDatum::creepRatio, "", jezyk_)));
        ok_->setEnabled(false);
        return;
    }
    showOutcome(section_, Datum::phiEf);
}

} // namespace varnela
