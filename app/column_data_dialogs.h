// "Work out l0…" and "Work out φef…" of the check window's Column group: the effective length
// of each plane from its clear length and end restraints (EN 1992-1-1 5.8.3.2(3)), and the
// effective creep ratio from phi(inf,t0), typed or by Annex B, and M0Eqp/M0Ed (5.8.4). Each
// dialog edits the inputs of a copy of the column data as texts, shows what they give as the
// project check works it out, and hands the copy back with the worked-out value as the field's
// text.
#pragma once

#include <QDialog>

#include <array>

#include "language.h"
#include "member_moments.h"
#include "project_file.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace varnela {

// The common part: the column data being edited, the line that shows the outcome (or why
// there is none) and OK, enabled only while the inputs give a value.
class ColumnDataDialog : public QDialog {
  public:
    // The column data with the inputs as the dialog holds them, the fields' texts the values
    // they give (as shown by the window).
    const ProjectMember& member() const { return member_; }
    QLabel* outcomeLabel() const { return outcome_; }
    QPushButton* okButton() const { return ok_; }

  protected:
    ColumnDataDialog(const ProjectMember& member, TOznacz_Jezyk jezyk, QWidget* parent);
    // Puts the inputs, the outcome line and the buttons together under the dialog's title.
    void finish(QLayout* inputs, int title);
    // Takes the inputs from the fields into member_ and works the data out again.
    virtual void takeInputs() = 0;
    // The line shows the dialog's datum, or why the inputs do not give it.
    enum class Datum { l0, phiEf };
    void showOutcome(const MemberSection* section, Datum datum);
    QLineEdit* field(const std::string& text, const char* name);
    QString caption(int pair) const;

    ProjectMember member_;
    TOznacz_Jezyk jezyk_;
    QLabel* outcome_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// l0 of each plane: from the clear length l and the end flexibilities k1, k2 ("pinned" for a
// pin), braced or not as the column data say; a plane left unchecked keeps its l0 typed.
class EffectiveLengthDialog : public ColumnDataDialog {
  public:
    EffectiveLengthDialog(const ProjectMember& member, TOznacz_Jezyk jezyk, QWidget* parent);

    QGroupBox* planeGroup(int plane) const {
        return planes_[static_cast<std::size_t>(plane)].group;
    }
    // The fields l, k1 and k2 of a plane (0: y, 1: z).
    QLineEdit* lengthEdit(int plane) const { return planes_[static_cast<std::size_t>(plane)].l; }
    QLineEdit* k1Edit(int plane) const { return planes_[static_cast<std::size_t>(plane)].k1; }
    QLineEdit* k2Edit(int plane) const { return planes_[static_cast<std::size_t>(plane)].k2; }

  private:
    void takeInputs() override;
    struct Plane {
        QGroupBox* group = nullptr;
        QLineEdit *l = nullptr, *k1 = nullptr, *k2 = nullptr;
    };
    std::array<Plane, 2> planes_;
};

// phi_ef = phi(inf,t0)·M0Eqp/M0Ed, phi(inf,t0) by Annex B (RH, t0 and the cement, with fck
// and D of the section calculated) or given.
class CreepRatioDialog : public ColumnDataDialog {
  public:
    // section: of the last calculation, or none (Annex B cannot then be worked out).
    CreepRatioDialog(const ProjectMember& member, const MemberSection* section, TOznacz_Jezyk jezyk,
                     QWidget* parent);

    QRadioButton* annexBButton() const { return annexB_; }
    QRadioButton* givenButton() const { return given_; }
    QLineEdit* humidityEdit() const { return rh_; }
    QLineEdit* ageEdit() const { return t0_; }
    QComboBox* cementBox() const { return cement_; }
    QLineEdit* phiInfinityEdit() const { return phiInf_; }
    QLineEdit* mqpRatioEdit() const { return mqp_; }

  private:
    void takeInputs() override;
    const MemberSection* section_;
    QRadioButton *annexB_ = nullptr, *given_ = nullptr;
    QLineEdit *rh_ = nullptr, *t0_ = nullptr, *phiInf_ = nullptr, *mqp_ = nullptr;
    QComboBox* cement_ = nullptr;
};

} // namespace varnela
