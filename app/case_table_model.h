// The check window's table of load cases, read from the check model: the typed texts,
// editable, and the ratings worked out from them, read only. A failing case shows in the
// diagram's failing colour, the governing one in bold. The view shows either MEd or the four
// end moments; a case typed with MEd shows My,top = My,bottom = MEd and Mz 0 (greyed), and an
// edit of one of them makes it a case with end moments.
#pragma once

#include <QAbstractTableModel>

#include "language.h"

namespace varnela {

class CheckModel;

class CaseTableModel : public QAbstractTableModel {
  public:
    // The columns: the typed ones up to kMEd, the rest worked out.
    enum Column : int {
        kName,
        kNEd,
        kMyTop,
        kMyBottom,
        kMzTop,
        kMzBottom,
        kMEd,
        kLambdaY, // lambda / lambda_lim of plane y, '*' when slender
        kLambdaZ,
        kM2y, // kNm, the second-order moment of plane y
        kM2z,
        kMEdUsed,
        kEtaRay1,
        kEtaN1,
        kMRd1,
        kEtaRay2,
        kEtaN2,
        kMRd2,
        kVerdict,
        kColumnCount
    };

    CaseTableModel(CheckModel& check, QObject* parent);

    // Headers and verdicts in this language.
    void setLanguage(TOznacz_Jezyk jezyk);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Qt::UserRole holds a result's value, for reading back without rounding.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit of a typed text goes to the check model; what that raises goes to the
    // application's error handler.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  private:
    // The rows added or removed at the end, as the check model's cases now number.
    void followRowCount();
    QVariant resultText(int row, int column) const;
    QVariant resultValue(int row, int column) const;

    CheckModel& check_;
    TOznacz_Jezyk jezyk_ = TOznacz_Jezyk::pl;
    int rows_ = 0; // as the views were told
};

} // namespace varnela
