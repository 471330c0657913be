// The window's costs on the offscreen platform: a calculation with its immediate repaint,
// the diagram alone, the design check of many cases with its markers, and creating and
// showing the window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <string>
#include <vector>

#include "check_model.h"
#include "diagram.h"
#include "picture.h"
#include "project.h"
#include "section_state.h"
#include "unt_varnela.h"

namespace {

using varnela::Tfrm_varnela;

Tfrm_varnela& shownWindow() {
    static Tfrm_varnela* window = [] {
        // The window and the project it shows live for the whole run.
        auto* w = new Tfrm_varnela(*new varnela::Project);
        w->show();
        (void)QTest::qWaitForWindowExposed(w);
        QCoreApplication::processEvents();
        return w;
    }();
    return *window;
}

// One click on Calculate: the run and the repaint of both pictures before it returns.
void BM_CalculateAndRepaint(benchmark::State& state) {
    Tfrm_varnela& w = shownWindow();
    for (auto _ : state)
        w.btn_Oblicz_Click();
}
BENCHMARK(BM_CalculateAndRepaint)->Unit(benchmark::kMicrosecond);

// The diagram of the default section into a picture of the window's start size.
void BM_DrawDiagram(benchmark::State& state) {
    static varnela::SectionState s;
    s.Oblicz("0,5", "0,05", "1,4", "35", "435", "200", "2,02", "0", "0", "4");
    QImage picture = varnela::makePicture(546, 518);
    const varnela::SectionCurves tables = varnela::curvesOf(s);
    const QString n = QStringLiteral("1000"), m = QStringLiteral("100");
    for (auto _ : state)
        varnela::Rysowanie_Wykresu(picture, tables, n, m);
}
BENCHMARK(BM_DrawDiagram)->Unit(benchmark::kMicrosecond);

// A change of the check options with 1 000 load cases on the diagram: every case rated
// again and the window repainted with their markers before the change returns.
void BM_RateCasesAndRepaintMarkers(benchmark::State& state) {
    Tfrm_varnela& w = shownWindow();
    w.btn_Oblicz_Click();
    varnela::CheckModel& check = w.checkModel();
    std::vector<varnela::ProjectLoad> cases;
    for (int i = 0; i < 1000; ++i) // N -400..4600 kN, M 0..300 kNm: passing and failing
        cases.push_back({"LC" + std::to_string(i + 1), std::to_string(-400 + (i * 37) % 5000),
                         std::to_string((i * 53) % 300)});
    check.setCases(cases);
    check.setShowOnDiagram(true);
    bool on = true;
    for (auto _ : state) {
        on = !on;
        check.setMinEccentricity(on);
    }
    check.setShowOnDiagram(false);
    check.setCases({});
}
BENCHMARK(BM_RateCasesAndRepaintMarkers)->Unit(benchmark::kMicrosecond);

// Creating the window and showing it until its first paint is on screen.
void BM_CreateAndShowWindow(benchmark::State& state) {
    for (auto _ : state) {
        varnela::Project project;
        Tfrm_varnela w(project);
        w.show();
        (void)QTest::qWaitForWindowExposed(&w);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_CreateAndShowWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
