// The check window's File menu and pasting: projects (through the commands both windows
// share), load tables and the results table, read whole and written through the one writer
// of whole files.
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "check_model.h"
#include "check_texts.h"
#include "check_window.h"
#include "csv_cells.h"
#include "load_table.h"
#include "number_text.h"
#include "project.h"
#include "project_commands.h"
#include "qt_files.h"
#include "rating_csv.h"
#include "report_content.h"
#include "report_pdf.h"
#include "unt_language.h"

namespace varnela {

namespace {

// The cases of a load table as texts of the table: numbers in the fewest digits that read
// back to the same value, a case with end moments in two planes keeping all four.
std::vector<ProjectLoad> asTexts(const std::vector<LoadCase>& cases) {
    std::vector<ProjectLoad> loads;
    loads.reserve(cases.size());
    for (const LoadCase& c : cases) {
        if (const std::optional<EndMoments>& e = c.ends)
            loads.push_back({c.name,
                             shortestText(c.NEd),
                             {},
                             ProjectEndMoments{shortestText(e->yTop), shortestText(e->yBottom),
                                               shortestText(e->zTop), shortestText(e->zBottom)}});
        else
            loads.push_back({c.name, shortestText(c.NEd), shortestText(c.MEd)});
    }
    return loads;
}

double typedNumber(const std::string& text) {
    return static_cast<double>(parseFloatText(text));
}

} // namespace

QString CheckWindow::chooseFile(QFileDialog& dialog) {
    return varnela::chooseFile(dialog, runFileDialog);
}

void CheckWindow::openProject() {
    varnela::openProject(project_, {this, runFileDialog});
}

void CheckWindow::saveProject() {
    saveProjectAs(project_, {this, runFileDialog});
}

void CheckWindow::importLoads() {
    QFileDialog dialog(this, caption(kImportLoadsAction).remove('&'));
    setUpFileDialog(dialog, "importLoadsDialog", false, caption(kLoadFileFilters), "txt");
    const QString fileName = chooseFile(dialog);
    if (fileName.isEmpty()) return;
    const std::string text = readWholeFile(fileName, caption(kFileError));
    std::vector<LoadCase> cases;
    try {
        cases = readLoadTable(text);
    } catch (const LoadTableError& e) {
        if (e.line() == 0)
            throw std::runtime_error(caption(kFileError)
                                         .arg(shownName(fileName), QString::fromUtf8(e.what()))
                                         .toStdString());
        throw std::runtime_error(
            caption(kFileLineError)
                .arg(shownName(fileName), QString::number(e.line()), QString::fromUtf8(e.what()))
                .toStdString());
    }
    // An imported table takes the place of the cases there were: read whole and accepted
    // first, so that the question comes only when they would be replaced.
    std::vector<ProjectLoad> loads = asTexts(cases);
    if (!offerToSaveChanges(project_, {this, runFileDialog})) return;
    model_.setCases(std::move(loads));
}

bool CheckWindow::pasteIntoCell(const QString& text) {
    // A spreadsheet's single cell comes with a line end.
    QString value = text;
    if (value.endsWith('\n')) value.chop(1);
    if (value.endsWith('\r')) value.chop(1);
    if (value.isEmpty() || value.contains(QRegularExpression(QStringLiteral("[;\t\r\n]"))))
        return false;
    const QModelIndexList selected = casesTable()->selectionModel()->selectedIndexes();
    if (selected.size() != 1 || !selected[0].flags().testFlag(Qt::ItemIsEditable)) return false;
    casesTable()->model()->setData(selected[0], value, Qt::EditRole);
    return true;
}

void CheckWindow::pasteCases(const QString& text) {
    if (pasteIntoCell(text)) return;
    std::vector<LoadCase> cases;
    try {
        cases = readLoadTable(text.toStdString());
    } catch (const LoadTableError& e) {
        if (e.line() == 0) throw;
        throw std::runtime_error(caption(kPasteError)
                                     .arg(QString::number(e.line()), QString::fromUtf8(e.what()))
                                     .toStdString());
    }
    // Pasted rows follow the cases there are; an empty row left at the end is filled first.
    std::vector<ProjectLoad> loads = model_.cases();
    while (!loads.empty() && loads.back() == ProjectLoad{})
        loads.pop_back();
    const std::vector<ProjectLoad> pasted = asTexts(cases);
    loads.insert(loads.end(), pasted.begin(), pasted.end());
    model_.setCases(std::move(loads));
}

void CheckWindow::exportLoads() {
    // Every case must read as a number first: nothing is written otherwise.
    std::vector<LoadCase> cases;
    for (const ProjectLoad& c : model_.cases()) {
        if (c == ProjectLoad{}) continue;
        LoadCase load{c.name, typedNumber(c.NEd), 0};
        if (const std::optional<ProjectEndMoments>& e = c.ends)
            load.ends = EndMoments{typedNumber(e->yTop), typedNumber(e->yBottom),
                                   typedNumber(e->zTop), typedNumber(e->zBottom)};
        else
            load.MEd = typedNumber(c.MEd);
        cases.push_back(std::move(load));
    }
    const std::string text = formatLoadTable(cases);
    QFileDialog dialog(this, caption(kExportLoadsAction).remove('&'));
    setUpFileDialog(dialog, "exportLoadsDialog", true, caption(kLoadFileFilters), "txt");
    const QString fileName = chooseFile(dialog);
    if (!fileName.isEmpty()) writeFile(fileName, text);
}

void CheckWindow::exportResults() {
    if (!model_.hasCalculation()) throw std::runtime_error(caption(kNothingToExport).toStdString());
    // The columns of `varnela-nm check --format csv`, with the texts as typed and the verdict
    // as the table says it; the member columns when the cases are rated as a member.
    const std::vector<CaseResult>& results = model_.results();
    const std::optional<CheckModel::Governing> governing = model_.governing();
    const bool member = std::any_of(results.begin(), results.end(), [](const CaseResult& r) {
        return r.rating && r.rating->member;
    });
    std::string csv = "name;NEd;MEd;" + std::string(member ? kMemberCsvHeader : "") +
                      std::string(kRatingCsvHeader) + "\r\n";
    for (std::size_t i = 0; i < results.size(); ++i) {
        const ProjectLoad& c = model_.cases()[i];
        if (c == ProjectLoad{}) continue;
        csv += csvCell(c.name) + ';' + csvCell(c.NEd) + ';' + csvCell(c.MEd) + ';';
        const std::optional<LoadRating>& r = results[i].rating;
        if (member) {
            const ProjectEndMoments e = c.ends.value_or(ProjectEndMoments{});
            for (const std::string* m : {&e.yTop, &e.yBottom, &e.zTop, &e.zBottom})
                csv += csvCell(*m) + ';';
            if (r && r->member)
                appendMemberCsv(csv, *r->member);
            else
                csv += ";;;;;;;;;";
        }
        if (r) {
            QString verdict = caption(r->pass ? kPassVerdict : kFailVerdict);
            if (governing && governing->row == i) verdict += caption(kGoverningMark);
            appendRatingCsv(csv, *r, verdict.toStdString());
        } else { // no ratings: the verdict says why, as the table does
            csv += kUnratedCsvCells;
            appendCsvCell(csv, results[i].notANumber ? caption(kNotANumberVerdict).toStdString()
                                                     : results[i].error);
        }
        csv += "\r\n";
    }
    QFileDialog dialog(this, caption(kExportResultsAction).remove('&'));
    setUpFileDialog(dialog, "exportResultsDialog", true, caption(kCsvFilters), "csv");
    const QString fileName = chooseFile(dialog);
    if (!fileName.isEmpty()) writeFile(fileName, csv);
}

void CheckWindow::exportReport() {
    // The report of the project as both windows hold it now, worked out whole before the
    // dialog: a project that cannot be rated is reported and nothing is asked.
    const QString name = project_.fileName().isEmpty() ? caption(kUntitledProject)
                                                       : QFileInfo(project_.fileName()).fileName();
    const QByteArray pdf = report::reportPdf(
        report::reportContent(project_.data(), name.toStdString(), jezyk_,
                              QDate::currentDate().toString(Qt::ISODate).toStdString()));
    QFileDialog dialog(this, caption(kExportReportAction));
    setUpFileDialog(dialog, "exportReportDialog", true, caption(kPdfFilters), "pdf");
    const QString fileName = chooseFile(dialog);
    if (!fileName.isEmpty()) writeFile(fileName, pdf.toStdString());
}

} // namespace varnela
