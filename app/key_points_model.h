// The check window's table of key points: one row a point (squash, largest moment, …), the
// moment and the force of each layout, read from the check model's last calculation.
#pragma once

#include <QAbstractTableModel>

#include "language.h"

namespace varnela {

class CheckModel;

class KeyPointsModel : public QAbstractTableModel {
  public:
    KeyPointsModel(CheckModel& check, QObject* parent);

    // The points' names and the headers in this language.
    void setLanguage(TOznacz_Jezyk jezyk);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Qt::UserRole holds a figure's value, for reading back without rounding.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    CheckModel& check_;
    TOznacz_Jezyk jezyk_ = TOznacz_Jezyk::pl;
};

} // namespace varnela
