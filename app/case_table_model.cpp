// The load cases as a table (see case_table_model.h).
#include "case_table_model.h"

#include <QBrush>
#include <QFont>

#include "check_markers.h"
#include "check_model.h"
#include "check_run.h"
#include "check_texts.h"
#include "check_words.h"
#include "qt_files.h"
#include "unt_language.h"
#include "varnela_application.h"

namespace varnela {

namespace {

constexpr int kMomentDecimals = 2; // kNm

// An absent value becomes an invalid QVariant, not 0, so that a reader can tell no result from a
// result of zero.
QVariant optionalValue(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant();
}

// Indexed by Column, so the captions must stand in the order of the enum.
constexpr CaptionPair kHeaders[CaseTableModel::kColumnCount] = {
    kCaseNameColumn, kNEdColumn,     kMyTopColumn,   kMyBottomColumn, kMzTopColumn,
    kMzBottomColumn, kMEdColumn,     kLambdaYColumn, kLambdaZColumn,  kM2yColumn,
    kM2zColumn,      kMEdUsedColumn, kEtaRay1Column, kEtaN1Column,    kMRd1Column,
    kEtaRay2Column,  kEtaN2Column,   kMRd2Column,    kVerdictColumn};

bool isEndMoment(int column) {
    return column >= CaseTableModel::kMyTop && column <= CaseTableModel::kMzBottom;
}

// An end moment's text; a case typed with MEd has it constant in plane y, none in plane z.
std::string endMomentText(const ProjectLoad& typed, int column) {
    if (!typed.ends) return column <= CaseTableModel::kMyBottom ? typed.MEd : "0";
    const ProjectEndMoments& e = *typed.ends;
    // In the order of the columns from kMyTop: kMzTop gives index 2, the text of zTop. setData
    // keeps the same order when it writes.
    const std::string* texts[] = {&e.yTop, &e.yBottom, &e.zTop, &e.zBottom};
    return *texts[column - CaseTableModel::kMyTop];
}

// The slenderness of a plane in the one form of every table (check_run.h), without the
// space that keeps the figures in line in the tool's text.
QString slendernessCell(const PlaneMoments& p) {
    return fromUtf8(slendernessText(p)).trimmed();
}

// The plane a member column shows: lambda and M2 of plane y or z.
const PlaneMoments& planeOf(const MemberMoments& m, int column) {
    // Meant for columns that pass isMemberColumn; whatever is not a plane y column falls to plane
    // z.
    return column == CaseTableModel::kLambdaY || column == CaseTableModel::kM2y ? m.y : m.z;
}

bool isMemberColumn(int column) {
    return column >= CaseTableModel::kLambdaY && column <= CaseTableModel::kM2z;
}

} // namespace

CaseTableModel::CaseTableModel(CheckModel& check, QObject* parent)
    : QAbstractTableModel(parent), check_(check), rows_(static_cast<int>(check.cases().size())) {
    // The check model emits casesReset before changed, so the rows are already right when the
    // refresh below names the last of them.
    connect(&check_, &CheckModel::casesReset, this, [this] { followRowCount(); });
    // Any change may move the governing case, and with it the bold and the verdicts.
    connect(&check_, &CheckModel::changed, this, [this] {
        // Without rows there is no last cell to name, hence the test.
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
    // rows_ lags behind the check model until the views have been told, and moves between the
    // begin and end calls as Qt requires. Going from 5 cases to 3 removes rows 3 to 4. A list
    // replaced by one of equal length does nothing here; the changed signal refreshes its texts.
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
    // Rests on the enum keeping the typed columns first, up to kMEd; setData draws the same line.
    return index.column() <= kMEd ? shown | Qt::ItemIsEditable : shown;
}

QVariant CaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kColumnCount)
        return napis(kHeaders[section], jezyk_);
    return QAbstractTableModel::headerData(section, orientation, role); // rows numbered from 1
}

QVariant CaseTableModel::data(const QModelIndex& index, int role) const {
    const int row = index.row(), column = index.column();
    // Bounded by the check model's count rather than rows_: once cases are removed, and until
    // followRowCount has run, a view may still ask for a row that is gone.
    if (!index.isValid() || row >= static_cast<int>(check_.cases().size())) return {};
    const ProjectLoad& typed = check_.cases()[static_cast<std::size_t>(row)];
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (column == kName) return fromUtf8(typed.name);
        if (column == kNEd) return fromUtf8(typed.NEd);
        // The dash is for display alone. An editor gets the stored MEd text, so the dash cannot
        // come back as typed input.
        if (column == kMEd)
            return typed.ends && role == Qt::DisplayRole ? QStringLiteral("—")
                                                         : fromUtf8(typed.MEd);
        if (isEndMoment(column)) return fromUtf8(endMomentText(typed, column));
        return resultText(row, column);
    }
    if (role == Qt::UserRole) return resultValue(row, column);
    if (role != Qt::ForegroundRole && role != Qt::FontRole) return {};
    const bool shownFromMEd = isEndMoment(column) && !typed.ends;
    // The whole row: red when the case fails or cannot be rated, bold when it governs.
    const bool calculated = check_.hasCalculation();
    if (role == Qt::FontRole) {
        // Asking for the governing case rates the cases first if an edit has made the results
        // stale; later cells then read the stored ones.
        const std::optional<CheckModel::Governing> governing =
            calculated ? check_.governing() : std::nullopt;
        QFont font;
        font.setBold(governing && governing->row == static_cast<std::size_t>(row));
        return font;
    }
    const QVariant grey = shownFromMEd ? QVariant(QBrush(Qt::gray)) : QVariant();
    if (!calculated) return grey;
    const CaseResult& r = check_.results()[static_cast<std::size_t>(row)];
    // Red takes precedence over the grey of moments shown from MEd. A row with neither a rating
    // nor a fault does not count as failing.
    const bool fails = r.notANumber || !r.error.empty() || (r.rating && !r.rating->pass);
    return fails ? QVariant(QBrush(failColour())) : grey;
}

// Gives the text of a worked-out column. A case without a rating puts its reason under the verdict
// and leaves its other result cells empty, as all of them are before a calculation.
QVariant CaseTableModel::resultText(int row, int column) const {
    if (!check_.hasCalculation()) return QString();
    const CaseResult& r = check_.results()[static_cast<std::size_t>(row)];
    if (!r.rating) {
        if (column != kVerdict) return QString();
        if (r.notANumber) return fromUtf8(unreadCaseText(r, jezyk_));
        return fromUtf8(r.error);
    }
    const LoadRating& rating = *r.rating;
    if (isMemberColumn(column)) {
        if (!rating.member) return QString();
        const PlaneMoments& p = planeOf(*rating.member, column);
        // The two M2 columns follow the two slenderness columns, so one comparison tells them
        // apart.
        return column >= kM2y ? fixedText(p.M2, kMomentDecimals) : slendernessCell(p);
    }
    if (column == kMEdUsed) return fixedText(rating.MEdUsed, kMomentDecimals);
    if (column == kVerdict) {
        QString verdict = fromUtf8(verdictWord(rating, jezyk_));
        const std::optional<CheckModel::Governing> governing = check_.governing();
        if (governing && governing->row == static_cast<std::size_t>(row))
            verdict += napis(kGoverningMark, jezyk_);
        return verdict;
    }
    // Both layouts have three columns in the same order, so taking off the first column of the
    // block gives 0, 1 or 2. For kEtaN2 that is the second layout and case 1.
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

// The unrounded counterpart of resultText. Both choose plane, layout and quantity by the same
// column arithmetic, so a change of columns has to be made in both.
QVariant CaseTableModel::resultValue(int row, int column) const {
    if (column <= kMEd || column == kVerdict || !check_.hasCalculation()) return {};
    const std::optional<LoadRating>& rating =
        check_.results()[static_cast<std::size_t>(row)].rating;
    if (!rating) return {};
    if (isMemberColumn(column)) {
        if (!rating->member) return {};
        const PlaneMoments& p = planeOf(*rating->member, column);
        if (column >= kM2y) return p.M2;
        // The cell shows a text, but its value is the ratio: lambda 45 with a limit of 30 gives
        // 1.5. A missing or zero limit gives no value, which also avoids a division by zero.
        return p.lambdaLim && *p.lambdaLim > 0 ? QVariant(p.lambda / *p.lambdaLim) : QVariant();
    }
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
    // The edit is made on a copy and handed over whole, because setCase compares it with the
    // stored case to see whether anything changed.
    ProjectLoad typed = check_.cases()[static_cast<std::size_t>(index.row())];
    const std::string text = value.toString().toStdString();
    const int column = index.column();
    // An editor closed on the text it showed changes nothing, not even the case's form.
    if ((isEndMoment(column) && !typed.ends && text == endMomentText(typed, column)) ||
        (column == kMEd && typed.ends && text.empty()))
        return true;
    if (column == kName) {
        typed.name = text;
    } else if (column == kNEd) {
        typed.NEd = text;
    } else if (column == kMEd) { // MEd alone: constant in plane y, as a three-field line
        typed.MEd = text;
        // Dropping the end moments makes MEd the source of the My and Mz cells again.
        typed.ends.reset();
    } else { // one end moment: the case gives all four from here on
        if (!typed.ends) {
            // MEd must be copied before it is cleared. With MEd "50", typing "20" under My,bottom
            // gives My "50" and "20" and Mz "0" and "0"; MEd is left empty.
            typed.ends = ProjectEndMoments{typed.MEd, typed.MEd, "0", "0"};
            typed.MEd.clear();
        }
        // The pointers can be taken only now, when the end moments are sure to exist.
        std::string* ends[] = {&typed.ends->yTop, &typed.ends->yBottom, &typed.ends->zTop,
                               &typed.ends->zBottom};
        *ends[column - kMyTop] = text;
    }
    // No dataChanged is emitted here: setCase emits changed when the texts differ, and the
    // constructor's connection refreshes the whole table, since one edit can move the governing
    // case.
    runGuarded(QObject::parent(),
               [&] { check_.setCase(static_cast<std::size_t>(index.row()), std::move(typed)); });
    return true;
}

} // namespace varnela
