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
#include "check_report.h"
#include "check_texts.h"
#include "check_window.h"
#include "check_words.h"
#include "design_text.h"
#include "load_table.h"
#include "message_box.h"
#include "project.h"
#include "project_check.h"
#include "project_commands.h"
#include "qt_files.h"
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

// A save dialog for a file made from the project: in the project's folder, named after it
// ("column.varnela" gives "column.pdf"). Before the project has a file, as Qt proposes.
void proposeFromProject(QFileDialog& dialog, const QString& projectFile, const QString& suffix) {
    if (projectFile.isEmpty()) return;
    const QFileInfo project(projectFile);
    dialog.setDirectory(project.absolutePath());
    dialog.selectFile(project.completeBaseName() + '.' + suffix);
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
    while (!loads.empty() && isBlankCase(loads.back()))
        loads.pop_back();
    const std::vector<ProjectLoad> pasted = asTexts(cases);
    loads.insert(loads.end(), pasted.begin(), pasted.end());
    model_.setCases(std::move(loads));
}

void CheckWindow::exportLoads() {
    // Every case must read first: nothing is written otherwise.
    std::vector<LoadCase> cases;
    for (const ReadCase& c : readProjectCases(model_.cases())) {
        if (!c.load) throw std::runtime_error(c.error);
        cases.push_back(*c.load);
    }
    const std::string text = formatLoadTable(cases);
    QFileDialog dialog(this, caption(kExportLoadsAction).remove('&'));
    setUpFileDialog(dialog, "exportLoadsDialog", true, caption(kLoadFileFilters), "txt");
    const QString fileName = chooseFile(dialog);
    if (!fileName.isEmpty()) writeFile(fileName, text);
}

void CheckWindow::exportResults() {
    if (!model_.hasCalculation()) throw std::runtime_error(caption(kNothingToExport).toStdString());
    // The rows of `varnela-nm check --format csv`, written by its own writer: a project whose
    // cases all read gives the tool's bytes. A case without a rating keeps its texts as typed
    // and says why in its verdict.
    if (!model_.checkError().isEmpty()) throw std::runtime_error(model_.checkError().toStdString());
    // Design data given must read, as `varnela-nm check --project` reads them.
    if (const std::optional<DesignDatumError>& e = model_.designError())
        throw std::runtime_error(
            caption(kDesignDataError).arg(fromUtf8(designFaultText(*e, jezyk_))).toStdString());
    // A fire check likewise.
    if (const std::optional<FireDatumError>& e = model_.fireError())
        throw std::runtime_error(fireFaultText(*e).toStdString());
    const std::optional<CheckRun>& run = model_.run();
    if (!run) throw std::runtime_error(model_.memberError(jezyk_));
    const CheckReportWriter writer(*run, ReportFormat::csv);
    std::string csv = writer.begin();
    const std::vector<CaseResult>& results = model_.results();
    std::size_t rated = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const ProjectLoad& c = model_.cases()[i];
        if (isBlankCase(c)) continue;
        if (const std::optional<LoadRating>& r = results[i].rating)
            writer.appendRow(csv, rated++, results[i].load, *r);
        else
            appendUnratedCsvRow(csv, *run, c,
                                results[i].notANumber
                                    ? unreadCaseText(results[i], TOznacz_Jezyk::en)
                                    : results[i].error);
    }
    csv += writer.end();
    QFileDialog dialog(this, caption(kExportResultsAction).remove('&'));
    setUpFileDialog(dialog, "exportResultsDialog", true, caption(kCsvFilters), "csv");
    proposeFromProject(dialog, project_.fileName(), "csv");
    const QString fileName = chooseFile(dialog);
    if (!fileName.isEmpty()) writeFile(fileName, csv);
}

bool CheckWindow::curvesCurrentOrCalculated() {
    // Nothing is rated against a section other than the one on screen: while the curves are
    // not those of the texts typed, the user may calculate first or stop.
    if (model_.hasCalculation() && !model_.outOfDate()) return true;
    if (!askQuestion(caption(kCalculateFirstQuestion), napis(kCalculateButton, jezyk_),
                     caption(kCancelButton)))
        return false;
    project_.calculate();
    return model_.hasCalculation() && !model_.outOfDate();
}

void CheckWindow::exportReport() {
    // The report of the project as both windows hold it now, its curves those on screen,
    // worked out whole before the dialog: a project that cannot be rated is reported and
    // nothing is asked.
    if (!curvesCurrentOrCalculated()) return;
    const QString name = project_.fileName().isEmpty() ? caption(kUntitledProject)
                                                       : QFileInfo(project_.fileName()).fileName();
    const QByteArray pdf = report::reportPdf(report::reportContent(
        project_.data(), name.toStdString(), jezyk_,
        QDate::currentDate().toString(Qt::ISODate).toStdString(),
        model_.diagramView().deriveAll ? report::Derivations::all
                                       : report::Derivations::governingAndFailing));
    QFileDialog dialog(this, caption(kExportReportAction));
    setUpFileDialog(dialog, "exportReportDialog", true, caption(kPdfFilters), "pdf");
    proposeFromProject(dialog, project_.fileName(), "pdf");
    const QString fileName = chooseFile(dialog);
    if (!fileName.isEmpty()) writeFile(fileName, pdf.toStdString());
}

} // namespace varnela
