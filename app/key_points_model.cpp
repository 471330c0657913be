// The key points as a table (see key_points_model.h).
#include "key_points_model.h"

#include "check_markers.h"
#include "check_model.h"
#include "check_texts.h"
#include "check_words.h"
#include "unt_language.h"

namespace varnela {

namespace {

constexpr int kColumns = 5;        // the point, then M and N of layout 1, M and N of layout 2
constexpr int kMomentDecimals = 2; // kNm
constexpr int kForceDecimals = 1;  // kN

} // namespace

KeyPointsModel::KeyPointsModel(CheckModel& check, QObject* parent)
    : QAbstractTableModel(parent), check_(check) {
    // A new calculation changes only the figures, so columns 1 to 4 are announced and the names in
    // column 0 are left alone. With this as context, the connection ends when the model is
    // destroyed.
    connect(&check_, &CheckModel::changed, this,
            [this] { emit dataChanged(index(0, 1), index(rowCount() - 1, kColumns - 1)); });
}

void KeyPointsModel::setLanguage(TOznacz_Jezyk jezyk) {
    jezyk_ = jezyk;
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
    // Only the names in column 0 depend on the language; the figures are formatted without it.
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

int KeyPointsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children, so both counts are 0 there.
    return parent.isValid() ? 0 : static_cast<int>(kKeyPointCodes.size());
}

int KeyPointsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

Qt::ItemFlags KeyPointsModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant KeyPointsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The order must match the columns as data() works them out: M before N, layout 1 before
    // layout 2.
    static constexpr CaptionPair kHeaders[kColumns] = {kKeyPointColumn, kKeyPointM1Column,
                                                       kKeyPointN1Column, kKeyPointM2Column,
                                                       kKeyPointN2Column};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kColumns)
        return napis(kHeaders[section], jezyk_);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant KeyPointsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::UserRole)) return {};
    const int row = index.row(), column = index.column();
    if (column == 0)
        return role == Qt::DisplayRole
                   ? QVariant(QString::fromLatin1(kKeyPointCodes[static_cast<std::size_t>(row)]) +
                              QStringLiteral(" – ") + QString::fromUtf8(keyPointName(row, jezyk_)))
                   : QVariant();
    // The points are fetched anew for each cell, so no pointer outlives the calculation it came
    // from.
    const KeyPoints* points = check_.hasCalculation() ? check_.keyPoints() : nullptr;
    // With no calculation the display is blank and Qt::UserRole gives an invalid variant, which a
    // reader can tell from a real 0.
    if (!points) return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    // Integer division pairs the columns: 1 and 2 give layout[0], 3 and 4 give layout[1]. Column 4
    // is (4 - 1) / 2 = 1 and even, so it shows N of the second layout.
    const PointNM& p = keyPointAt(points->layout[(column - 1) / 2], row);
    const bool moment = column % 2 == 1;
    if (role == Qt::UserRole) return moment ? p.M : p.N;
    return moment ? fixedText(p.M, kMomentDecimals) : fixedText(p.N, kForceDecimals);
}

} // namespace varnela
