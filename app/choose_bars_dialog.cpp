// The dialog of the bar search (see choose_bars_dialog.h).
#include "choose_bars_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <iterator>

#include "bar_count.h"
#include "check_texts.h"
#include "design_text.h"
#include "qt_files.h"
#include "unt_language.h"

namespace varnela {

// Runs the bar search for one column and shows its outcome so that one arrangement can be picked.
// searchBars builds the catalogue and returns a DesignResult; the dialog's constructor reads that
// result once and fills the summary, the table and the list of arrangements passed over from it.
// The loads given to the dialog must be the ones the search ran on, in the same order, because a
// governing case is an index into them. Table rows and candidates_ are filled in step, so
// selected() can turn a row number straight into an arrangement.
DesignResult searchBars(const SectionTexts& section, const std::vector<LoadCase>& loads,
                        const CheckOptions& options, const DesignInput* design) {
    DesignCatalogue catalogue;
    catalogue.barCounts.assign(kOfferedBarCounts.begin(), kOfferedBarCounts.end());
    catalogue.barDiameters.assign(std::begin(kDesignBarDiameters), std::end(kDesignBarDiameters));
    catalogue.diameters = {section[Input::diameter]};
    // The choice and the next three, as the command line lists them; with design data rated on
    // the numbers that Use writes (searchedTexts).
    return searchDesign(section, catalogue, loads, options, 4, {}, design);
}

namespace {

// The first passing arrangement is the choice, and its sentence is then the whole summary. When
// none passes, the text grows from the plain statement by the best arrangement, if there is one,
// and by the two notes on the limits, each only when its flag is set.
QString summaryText(const DesignResult& r, const std::vector<LoadCase>& loads, TOznacz_Jezyk j) {
    if (!r.passing.empty()) {
        const RatedArrangement& c = r.passing.front();
        return napis(kChooseBarsChoice, j)
            .arg(QString::fromStdString(arrangementText(c.arrangement)), ratioText(c.eta),
                 QString::fromStdString(loads[c.governing].name));
    }
    QString text = napis(kChooseBarsNone, j);
    if (r.best)
        text += ' ' + napis(kChooseBarsBest, j)
                          .arg(QString::fromStdString(arrangementText(r.best->arrangement)),
                               ratioText(r.best->eta),
                               QString::fromStdString(loads[r.best->governing].name));
    if (r.carriesAboveMaximum) text += ' ' + napis(kChooseBarsAboveMaximum, j);
    if (r.carriesBelowMinimum) text += ' ' + napis(kChooseBarsBelowMinimum, j);
    return text;
}

} // namespace

ChooseBarsDialog::ChooseBarsDialog(const DesignResult& result, const std::vector<LoadCase>& loads,
                                   TOznacz_Jezyk j, QWidget* parent, const DesignInput* design)
    : QDialog(parent) {
    setObjectName("chooseBarsDialog");
    setWindowTitle(napis(kChooseBarsTitle, j));
    QString summary = summaryText(result, loads, j);
    if (design) summary += "\n" + napis(kChooseBarsDesignNote, j);
    summary_ = new QLabel(summary);
    summary_->setWordWrap(true);

    // The heads come as one text split at ';' and fix the number of columns. They have to match
    // the texts gathered for each row below: six without design data, eight with it, the cover and
    // the link spacing coming right after the bar diameter.
    const QStringList heads =
        napis(design ? kChooseBarsDesignColumns : kChooseBarsColumns, j).split(';');
    rows_ = new QStandardItemModel(0, static_cast<int>(heads.size()), this);
    rows_->setHorizontalHeaderLabels(heads);
    for (const RatedArrangement& r : result.passing) {
        const Arrangement& a = r.arrangement;
        // Pushed once for each row appended, in the same order: selected() relies on it.
        candidates_.push_back(a);
        QStringList texts{QString::number(a.bars), fixedText(a.barDiameter, 0)};
        if (design) {
            // The bar's own cover to its centre and the largest link spacing (9.5.3(3)).
            const DesignData own = withBar(*design, a.barDiameter).data;
            // With cnom 30, a link of 8 and a bar of 20 this gives 30 + 8 + 10 = 48. The data come
            // from withBar, so the figure follows the candidate's bar and differs from row to row.
            texts << fromUtf8(shortestText(own.cnom + own.link + own.bar / 2));
            QString spacing;
            // Without a link spacing check the text stays empty but is still added, so that the
            // later columns keep their places.
            for (const DetailingCheck& c : a.detailing)
                if (c.rule == DetailingRule::linkSpacing)
                    spacing = fromUtf8(figureTexts(c.value, c.value, 1).first);
            texts << spacing;
        }
        texts << fixedText(a.a0, 2) << fixedText(a.as, 2) << ratioText(r.eta)
              << QString::fromStdString(loads[r.governing].name);
        QList<QStandardItem*> row;
        for (const QString& text : texts)
            row.push_back(new QStandardItem(text));
        // Stops one short of the end: the last column is the name of the governing case, which
        // keeps the default alignment, while the figures before it line up on the right.
        for (qsizetype k = 0; k + 1 < row.size(); ++k)
            row[k]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QStandardItem* item : row)
            item->setEditable(false);
        rows_->appendRow(row);
    }
    table_ = new QTableView;
    table_->setObjectName("candidatesTable");
    // The view does not own the model, which is a child of the dialog. Setting it also creates the
    // selection model, so selectRow below has to come after it.
    table_->setModel(rows_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (!candidates_.empty()) table_->selectRow(0);

    auto* buttons = new QDialogButtonBox;
    use_ = buttons->addButton(napis(kChooseBarsUse, j), QDialogButtonBox::AcceptRole);
    use_->setObjectName("useButton");
    use_->setEnabled(!candidates_.empty());
    use_->setDefault(true);
    buttons->addButton(napis(kCancelButton, j), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_, 1);
    // With an empty list passedOver_ stays null, even when there are design data, so a caller of
    // passedOverList() has to test it.
    if (!result.passedOver.empty()) {
        // Lighter than the choice (every one, when nothing passes), each with the first check
        // it does not meet or why it could not be rated.
        auto* title = new QLabel(napis(kChooseBarsPassedOver, j));
        title->setWordWrap(true);
        passedOver_ = new QListWidget;
        passedOver_->setObjectName("passedOverList");
        passedOver_->setWordWrap(true);
        for (const PassedOver& p : result.passedOver)
            passedOver_->addItem(
                napis(kChooseBarsPassedOverLine, j)
                    .arg(QString::number(p.arrangement.bars),
                         fromUtf8(shortestText(p.arrangement.barDiameter)),
                         fixedText(p.arrangement.as, 2),
                         fromUtf8(p.unrated.empty() ? detailingLine(p.check, j) : p.unrated)));
        layout->addWidget(title);
        layout->addWidget(passedOver_, 1);
    }
    layout->addWidget(buttons);
    resize(design ? 760 : 560, design ? 480 : 300);
}

// When candidates exist but no row is selected, the first one is returned. The view's row number
// is used as the index unchanged, so sorting the table or putting a proxy model in between would
// hand back the wrong arrangement.
std::optional<Arrangement> ChooseBarsDialog::selected() const {
    if (candidates_.empty()) return std::nullopt;
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? 0 : rows.front().row();
    return candidates_[static_cast<std::size_t>(row)];
}

} // namespace varnela
