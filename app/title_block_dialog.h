// "Title block…" of the check window: the office's texts of a calculation (job number,
// element, designed by, checked by, revision, date of issue), edited on a copy and handed
// back when the user takes them.
#pragma once

#include <QDialog>

#include <array>
#include <optional>
#include <string>

#include "language.h"
#include "project_file.h"

class QLineEdit;

namespace varnela {

class TitleBlockDialog : public QDialog {
  public:
    TitleBlockDialog(const TitleBlock& block, TOznacz_Jezyk jezyk, QWidget* parent);

    // The texts as the fields hold them.
    TitleBlock block() const;
    // Why the first field that breaks the name rule cannot be taken, in the dialog's language;
    // nothing when every field can.
    std::optional<std::string> fault() const;
    // The field of a key of kTitleBlockKeys, in their order.
    QLineEdit* field(std::size_t key) const { return fields_.at(key); }

  private:
    std::array<QLineEdit*, std::size(kTitleBlockKeys)> fields_{};
    TOznacz_Jezyk jezyk_;
};

} // namespace varnela
