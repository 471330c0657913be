// "Choose bars…": the design search of `varnela-nm design` (its catalogue, limits and
// options) for the project's cases on the main window's column, in a dialog that lists the
// choice and the next candidates with their ratios and governing cases. "Use" hands the
// selected arrangement back; the check window puts it into the main window.
#pragma once

#include <QDialog>

#include <optional>
#include <vector>

#include "design_search.h"
#include "section_types.h"

class QLabel;
class QPushButton;
class QTableView;
class QStandardItemModel;

namespace varnela {

// The search as the command line runs it by default: every offered bar count with every bar
// diameter of the catalogue, on the column diameter of the texts. Raises EngineError as
// searchDesign does.
DesignResult searchBars(const SectionTexts& section, const std::vector<LoadCase>& loads,
                        const CheckOptions& options);

class ChooseBarsDialog : public QDialog {
  public:
    ChooseBarsDialog(const DesignResult& result, const std::vector<LoadCase>& loads,
                     TOznacz_Jezyk jezyk, QWidget* parent);

    // The selected candidate (the choice until another row is selected); none when nothing
    // passes.
    std::optional<Arrangement> selected() const;

    QTableView* candidatesTable() const { return table_; }
    QLabel* summaryLabel() const { return summary_; }
    QPushButton* useButton() const { return use_; }

  private:
    std::vector<Arrangement> candidates_;
    QStandardItemModel* rows_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* use_ = nullptr;
};

} // namespace varnela
