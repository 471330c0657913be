// The load cases as a table (see case_table_model.h).
#include "case_table_model.h"

#include <QBrush>
#include <QFont>

#include "check_markers.h"
#include "check_model.h"
#include "check_texts.h"
#include "qt_files.h"
#include "unt_language.h"
#include "varnela_application.h"

namespace varnela {

namespace {

constexpr int kMomentDecimals = 2; // kNm

QVariant optionalValue(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant();
}

} // namespace

CaseTableModel::CaseTableModel(CheckModel& check, QObject* parent)
    : QAbstractTableModel(parent), check_(check), rows_(static_cast<int>(check.cases().size())) {
    connect(&check_, &CheckModel::casesReset, this, [this] { followRowCount(); });
    // Any change may move the governing case, and with it the bold and the verdicts.
    connect(&check_, &CheckModel::changed, this, [this] {
        if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, kColumnCount - 1));
    });
}

void CaseTableModel::setLanguage(TOznacz_Jezyk jezyk) {
    jezyk_ = jezyk;
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
    if (rows_ > 0) emit dataChanged(index(0, kVerdict), index(rows_ - 1, kVerdict));
}

// Rows come and go at the end, as a table widget's row count changes them: the selection and
// the current cell of the rows that stay are kept.
void CaseTableModel::followRowCount() {
    const int rows = static_cast<int>(check_.cases().size());
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
}

int CaseTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int CaseTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

Qt::ItemFlags CaseTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return index.column() <= kMEd ? shown | Qt::ItemIsEditable : shown;
}

QVariant CaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kColumnCount)
        return napis(static_cast<CaptionPair>(kCaseNameColumn + section), jezyk_);
    return QAbstractTableModel::headerData(section, orientation, role); // rows numbered from 1
}

QVariant CaseTableModel::data(const QModelIndex& index, int role) const {
    const int row = index.row(), column = index.column();
    if (!index.isValid() || row >= static_cast<int>(check_.cases().size())) return {};
    const ProjectLoad& typed = check_.cases()[static_cast<std::size_t>(row)];
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (column == kName) return fromUtf8(typed.name);
        if (column == kNEd) return fromUtf8(typed.NEd);
        if (column == kMEd) return fromUtf8(typed.MEd);
        return resultText(row, column);
    }
    if (role == Qt::UserRole) return resultValue(row, column);
    if (role != Qt::ForegroundRole && role != Qt::FontRole) return {};
    // The whole row: red when the case fails or cannot be rated, bold when it governs.
    const bool calculated = check_.hasCalculation();
    if (role == Qt::FontRole) {
        const std::optional<CheckModel::Governing> governing =
            calculated ? check_.governing() : std::nullopt;
        QFont font;
        font.setBold(governing && governing->row == static_cast<std::size_t>(row));
        return font;
    }
    if (!calculated) return {};
    const CaseResult& r = check_.results()[static_cast<std::size_t>(row)];
    const bool fails = r.notANumber || !r.error.empty() || (r.rating && !r.rating->pass);
    return fails ? QVariant(QBrush(failColour())) : QVariant();
}

QVariant CaseTableModel::resultText(int row, int column) const {
    if (!check_.hasCalculation()) return QString();
    const CaseResult& r = check_.results()[static_cast<std::size_t>(row)];
    if (!r.rating) {
        if (column != kVerdict) return QString();
        if (!r.error.empty()) return fromUtf8(r.error);
        return r.notANumber ? napis(kNotANumberVerdict, jezyk_) : QString();
    }
    const LoadRating& rating = *r.rating;
    if (column == kMEdUsed) return fixedText(rating.MEdUsed, kMomentDecimals);
    if (column == kVerdict) {
        QString verdict = napis(rating.pass ? kPassVerdict : kFailVerdict, jezyk_);
        const std::optional<CheckModel::Governing> governing = check_.governing();
        if (governing && governing->row == static_cast<std::size_t>(row))
            verdict += napis(kGoverningMark, jezyk_);
        return verdict;
    }
    const LayoutRating& l = rating.layout[column < kEtaRay2 ? 0 : 1];
    switch (column < kEtaRay2 ? column - kEtaRay1 : column - kEtaRay2) {
    case 0:
        return ratioText(l.etaRay);
    case 1:
        return l.etaN ? ratioText(*l.etaN) : QStringLiteral("—");
    default:
        return l.MRd ? fixedText(*l.MRd, kMomentDecimals) : QStringLiteral("—");
    }
}

QVariant CaseTableModel::resultValue(int row, int column) const {
    if (column <= kMEd || column == kVerdict || !check_.hasCalculation()) return {};
    const std::optional<LoadRating>& rating =
        check_.results()[static_cast<std::size_t>(row)].rating;
    if (!rating) return {};
    if (column == kMEdUsed) return rating->MEdUsed;
    const LayoutRating& l = rating->layout[column < kEtaRay2 ? 0 : 1];
    switch (column < kEtaRay2 ? column - kEtaRay1 : column - kEtaRay2) {
    case 0:
        return l.etaRay;
    case 1:
        return optionalValue(l.etaN);
    default:
        return optionalValue(l.MRd);
    }
}

bool CaseTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.column() > kMEd ||
        index.row() >= static_cast<int>(check_.cases().size()))
        return false;
    ProjectLoad typed = check_.cases()[static_cast<std::size_t>(index.row())];
    std::string* fields[] = {&typed.name, &typed.NEd, &typed.MEd};
    *fields[index.column()] = value.toString().toStdString();
    runGuarded(QObject::parent(),
               [&] { check_.setCase(static_cast<std::size_t>(index.row()), std::move(typed)); });
    return true;
}

} // namespace varnela
