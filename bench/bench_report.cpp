// The calculation report of a slender column with 100 cases, content and PDF: the goal is
// under 1 s for the whole report, under 2 s with every case derived (argument 1).
#include <benchmark/benchmark.h>

#include <string>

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

} // namespace
} // namespace varnela
