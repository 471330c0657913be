// The dialog of the bar search (see choose_bars_dialog.h).
#include "choose_bars_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <iterator>

#include "bar_count.h"
#include "check_texts.h"
#include "unt_language.h"

namespace varnela {

DesignResult searchBars(const SectionTexts& section, const std::vector<LoadCase>& loads,
                        const CheckOptions& options) {
    DesignCatalogue catalogue;
    catalogue.barCounts.assign(kOfferedBarCounts.begin(), kOfferedBarCounts.end());
    catalogue.barDiameters.assign(std::begin(kDesignBarDiameters), std::end(kDesignBarDiameters));
    catalogue.diameters = {section[Input::diameter]};
    // The choice and the next three, as the command line lists them.
    return searchDesign(section, catalogue, loads, options, 4);
}

namespace {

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
                                   TOznacz_Jezyk j, QWidget* parent)
    : QDialog(parent) {
    setObjectName("chooseBarsDialog");
    setWindowTitle(napis(kChooseBarsTitle, j));
    summary_ = new QLabel(summaryText(result, loads, j));
    summary_->setWordWrap(true);

    rows_ = new QStandardItemModel(0, 6, this);
    rows_->setHorizontalHeaderLabels(napis(kChooseBarsColumns, j).split(';'));
    for (const RatedArrangement& r : result.passing) {
        const Arrangement& a = r.arrangement;
        candidates_.push_back(a);
        QList<QStandardItem*> row;
        for (const QString& text : {QString::number(a.bars), fixedText(a.barDiameter, 0),
                                    fixedText(a.a0, 2), fixedText(a.as, 2), ratioText(r.eta),
                                    QString::fromStdString(loads[r.governing].name)})
            row.push_back(new QStandardItem(text));
        for (int k = 0; k < 5; ++k)
            row[k]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QStandardItem* item : row)
            item->setEditable(false);
        rows_->appendRow(row);
    }
    table_ = new QTableView;
    table_->setObjectName("candidatesTable");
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
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(560, 300);
}

std::optional<Arrangement> ChooseBarsDialog::selected() const {
    if (candidates_.empty()) return std::nullopt;
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? 0 : rows.front().row();
    return candidates_[static_cast<std::size_t>(row)];
}

} // namespace varnela
