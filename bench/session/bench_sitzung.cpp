// The session on the full career of the bundled catalogue's single demo student
// (VORKAlite-Einzel.vkl, built by the demo_config target), without any window: one course toggled
// through the session (copies before and after, all four panels, the hours, the undo step), the
// same toggle only tried on a copy (what the suggestions will do a few hundred times per click),
// and the parts both are made of. Reports the median of single runs besides the mean.
//
// Usage: bench_sitzung [benchmark flags] [path/to/VORKAlite-Einzel.vkl]

#include "../Demolauf.h"

#include "config/Daten.h"
#include "config/Konfigurationsdatei.h"
#include "rules/Rasterspeicher.h"
#include "session/Bearbeitungen.h"
#include "session/Wahlsitzung.h"
#include "session/Wahlstand.h"
#include "student/Schueler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUndoStack>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

QString konfigurationsPfad = QStringLiteral(VORKA_DEMO_EINZEL);

Wahlsitzung* sitzung() {
    static std::unique_ptr<Wahlsitzung> s = []() -> std::unique_ptr<Wahlsitzung> {
        if (Daten::Geoeffnet(konfigurationsPfad) != Daten::Oeffnen::Ok)
            return nullptr;
        Daten::Laden();
        return std::make_unique<Wahlsitzung>(*Daten::derSchueler, Daten::sprachenKorrekt);
    }();
    return s.get();
}

double median(std::vector<double> zeiten) {
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten.at(zeiten.size() / 2);
}

// Times each run of `schritt` on its own and reports the median in microseconds.
void messen(benchmark::State& state, const std::function<void(Wahlsitzung&)>& schritt) {
    Wahlsitzung* s = sitzung();
    if (!s) {
        state.SkipWithError("VORKAlite-Einzel.vkl fehlt (Ziel demo_config)");
        return;
    }
    std::vector<double> zeiten;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        schritt(*s);
        const double sekunden = static_cast<double>(uhr.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(sekunden);
        zeiten.push_back(sekunden * 1e6);
    }
    state.counters["median_us"] = median(zeiten);
}

// German in Q1.1: present in the demo career. Toggled twice per pair of runs, so the career keeps
// coming back to where it started.
void BM_KursklickDurchDieSitzung(benchmark::State& state) {
    messen(state, [](Wahlsitzung& s) { s.KursKlicken(u"D"_s, 3, false); });
    if (Wahlsitzung* s = sitzung())
        s->Verlauf().clear();
}
BENCHMARK(BM_KursklickDurchDieSitzung)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

void BM_WasWaereEinKursklick(benchmark::State& state) {
    messen(state, [](Wahlsitzung& s) {
        benchmark::DoNotOptimize(s.WasWaere(Bearbeitungen::Kursklick(s.DerSchueler(), u"D"_s, 3, false)));
    });
}
BENCHMARK(BM_WasWaereEinKursklick)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

// One panel's run list alone, in the order of PanelListen, with decoded grids kept as the session
// keeps them: where the time of an evaluation goes.
void BM_EinPanel(benchmark::State& state) {
    const Panel panel = static_cast<Panel>(state.range(0));
    messen(state, [panel](Wahlsitzung& s) {
        static Rasterspeicher speicher(s.Version());
        benchmark::DoNotOptimize(Aktualisieren(*Daten::derSchueler, s.Laufliste(panel), &speicher));
    });
    state.SetLabel(std::to_string(PanelListen.at(state.range(0))));
}
BENCHMARK(BM_EinPanel)->DenseRange(0, 3)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

void BM_KopieDesSchuelers(benchmark::State& state) {
    messen(state, [](Wahlsitzung& s) { benchmark::DoNotOptimize(s.DerSchueler().Kopie()); });
}
BENCHMARK(BM_KopieDesSchuelers)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_Wahlstand(benchmark::State& state) {
    messen(state, [](Wahlsitzung& s) {
        Schueler& schueler = *Daten::derSchueler;
        bool bestaetigt = s.SprachenBestaetigt();
        benchmark::DoNotOptimize(Wahlstand(Wahl{schueler, bestaetigt}));
    });
}
BENCHMARK(BM_Wahlstand)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    DemoBenchmarksLaufen(argc, argv, konfigurationsPfad);
    return 0;
}
