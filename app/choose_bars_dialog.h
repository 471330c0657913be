// "Choose bars…": the design search of `varnela-nm design` (its catalogue, limits and
// options) for the project's cases on the main window's column, in a dialog that lists the
// choice and the next candidates with their ratios and governing cases. "Use" hands the
// selected arrangement back; the check window puts it into the main window.
#pragma once

#include <QDialog>

#include <optional>
#include <vector>

#include "design_search.h"
#include "language.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class QStandardItemModel;

namespace varnela {

// The search as the command line runs it by default: every offered bar count with every bar
// diameter of the catalogue, on the column diameter of the texts. With design data the
// concrete and the steel are theirs (fck, gamma_C and fyd as Apply writes them), each bar
// diameter has its own A0 and a, and an arrangement that does not meet a detailing check is
// passed over. Raises EngineError as searchDesign does.
DesignResult searchBars(const SectionTexts& section, const std::vector<LoadCase>& loads,
                        const CheckOptions& options, const DesignInput* design = nullptr);

class ChooseBarsDialog : public QDialog {
  public:
    // With the design data of the search (design), each candidate shows its cover a and the
    // link spacing scl,tmax, and the lighter arrangements passed over are listed with the
    // check they do not meet.
    ChooseBarsDialog(const DesignResult& result, const std::vector<LoadCase>& loads,
                     TOznacz_Jezyk jezyk, QWidget* parent, const DesignInput* design = nullptr);

    // The selected candidate (the choice until another row is selected); none when nothing
    // passes.
    std::optional<Arrangement> selected() const;

    QTableView* candidatesTable() const { return table_; }
    QLabel* summaryLabel() const { return summary_; }
    QPushButton* useButton() const { return use_; }
    // The lighter arrangements passed over, a line each; nullptr without design data.
    QListWidget* passedOverList() const { return passedOver_; }

  private:
    std::vector<Arrangement> candidates_;
    QStandardItemModel* rows_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* use_ = nullptr;
    QListWidget* passedOver_ = nullptr;
};

} // namespace varnela
