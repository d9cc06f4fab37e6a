// The rule engine on every click of the wizard: one refresh of each panel's run list for a student
// with a full six-half-year career, the hour statistics, and loading the configuration.

#include "../tests/support/RegelFixture.h"

#include "rules/Aktualisieren.h"
#include "rules/Panels.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Stand {
    Konfiguration konfiguration = regel::konfiguration();
    Schueler& schueler = *konfiguration.derSchueler;
    Panelpruefer panels{*schueler.AktuelleAPO()};
};

Stand& stand() {
    static Stand s;
    return s;
}

void BM_Aktualisieren(benchmark::State& state) {
    Stand& s = stand();
    const Pruefliste& lauf = s.panels.Laufliste(AllePanels.at(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Aktualisieren(s.schueler, lauf));
    state.SetLabel(u"Liste %1, %2 Prüfungen"_s.arg(PanelListen.at(state.range(0)))
                       .arg(lauf.PruefungMax() + 1)
                       .toStdString());
}
BENCHMARK(BM_Aktualisieren)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_ErmittleStundenStatistik(benchmark::State& state) {
    Stand& s = stand();
    for (auto _ : state) {
        s.schueler.ErmittleStundenStatistik();
        benchmark::DoNotOptimize(s.schueler.Stunden.StundenAlle);
    }
}
BENCHMARK(BM_ErmittleStundenStatistik)->Unit(benchmark::kMicrosecond);

void BM_KonfigurationLesen(benchmark::State& state) {
    const QByteArray bytes = KonfigurationSchreiben(stand().konfiguration);
    for (auto _ : state)
        benchmark::DoNotOptimize(KonfigurationLesen(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_KonfigurationLesen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
