// The calculation report of a slender column with 100 cases, content and PDF: the goal is
// under 1 s for the whole report, under 2 s with every case derived (argument 1). A report
// whose every text is as long as a project may hold (1000 characters) is written in under
// 2 s; texts far longer, which no project holds, show that the wrapping takes a time growing
// with their length alone.
#include <benchmark/benchmark.h>

#include <string>

#include "name_rule.h"
#include "project_file.h"
#include "report_content.h"
#include "report_pdf.h"

namespace varnela {
namespace {

ProjectData hundredCases() {
    ProjectData p;
    p.title = "Słup S1";
    p.member = ProjectMember{"6", "4", "2", true, "10"};
    for (int k = 0; k < 100; ++k) {
        const std::string n = std::to_string(300 + 20 * k);
        if (k % 2)
            p.loads.push_back({"LC" + std::to_string(k + 1), n, std::to_string(k - 50)});
        else
            p.loads.push_back(
                {"LC" + std::to_string(k + 1), n, "",
                 ProjectEndMoments{std::to_string(k), std::to_string(-k / 2), "10", "0"}});
    }
    return p;
}

void BM_ReportOfHundredCases(benchmark::State& state) {
    const ProjectData project = hundredCases();
    for (auto _ : state) {
        const QByteArray pdf = report::reportPdf(report::reportContent(
            project, "column.varnela", TOznacz_Jezyk::pl, "2026-12-17",
            state.range(0) ? report::Derivations::all : report::Derivations::governingAndFailing));
        benchmark::DoNotOptimize(pdf.size());
    }
}
BENCHMARK(BM_ReportOfHundredCases)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A text of n characters: words of five letters, or one word.
std::string longText(std::size_t n, bool spaces) {
    std::string text;
    for (std::size_t k = 0; k < n; ++k)
        text += spaces && k % 6 == 5 ? ' ' : static_cast<char>('a' + k % 26);
    return text;
}

// The title, every text of the title block and the names of five cases as long as the
// argument, without spaces (second argument 0) or with them; the content is made with short
// texts and the long ones put in, so that lengths beyond the project's limit can be measured.
// Beyond it the footer's job and revision stay short: whole on every page, they would take
// the pages themselves.
void BM_ReportOfLongTexts(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const bool spaces = state.range(1) != 0;
    ProjectData project;
    for (int k = 0; k < 5; ++k)
        project.loads.push_back({"LC" + std::to_string(k + 1), std::to_string(500 * k), "50"});
    report::ReportContent content =
        report::reportContent(project, "column.varnela", TOznacz_Jezyk::pl, "2026-12-17");
    const std::string text = longText(n, spaces);
    content.title = text;
    for (report::ReportField& field : content.titleBlock)
        field.value = text;
    const std::string filed = n <= kMaxNameCharacters ? text : "J-1";
    content.footer = {filed + " · ", text, " · rev. " + filed};
    for (report::ReportPart& part : content.parts)
        if (part.table && part.table->rows.size() == project.loads.size())
            for (std::vector<std::string>& row : part.table->rows)
                row[1] = text;
    for (auto _ : state) {
        const QByteArray pdf = report::reportPdf(content);
        benchmark::DoNotOptimize(pdf.size());
    }
}
BENCHMARK(BM_ReportOfLongTexts)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 0})
    ->Args({50000, 0})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace varnela
