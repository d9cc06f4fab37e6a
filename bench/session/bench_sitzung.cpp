// The session on the full career of the bundled catalogue's single demo student
// (VORKAlite-Einzel.vkl, built by the demo_config target), without any window: one course toggled
// through the session (copies before and after, all four panels, the hours, the undo step), the
// same toggle only tried on a copy (what the suggestions do a few hundred times per click), the
// marks of the whole career grid (every course's click tried, the career panel alone), the parts
// they are made of, and the search for suggestions itself on a career with three typical faults
// and on a new student's empty career. Reports the median of single runs besides the mean.
//
// Usage: bench_sitzung [benchmark flags] [path/to/VORKAlite-Einzel.vkl]

#include "../Demolauf.h"

#include "config/Einstellungen.h"
#include "config/Konfigurationsdatei.h"
#include "regulation/APOGost.h"
#include "session/Bearbeitungen.h"
#include "session/Klickfolgen.h"
#include "session/Wahlsitzung.h"
#include "session/Wahlstand.h"
#include "student/Schueler.h"
#include "vorschlag/Vorschlagssuche.h"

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

// The demo configuration and a session on its student, loaded on first use.
struct Demo {
    std::unique_ptr<GeladeneKonfiguration> konfiguration;
    std::unique_ptr<Wahlsitzung> sitzung;

    Schueler& schueler() const { return *konfiguration->inhalt.derSchueler; }
};

const Demo& demo() {
    static const Demo d = [] {
        Demo neu;
        neu.konfiguration = Konfigurationsdatei::Laden(konfigurationsPfad).konfiguration;
        if (neu.konfiguration)
            neu.sitzung =
                std::make_unique<Wahlsitzung>(neu.schueler(), EinstellungenFuer(*neu.konfiguration, false));
        return neu;
    }();
    return d;
}

Wahlsitzung* sitzung() {
    return demo().sitzung.get();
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

// What the program does between the file and the first window: loading the configuration as the
// start-up does, and the session's first evaluation of the four panels, which prepares the
// version's rules.
void BM_LadenUndErsteBewertung(benchmark::State& state) {
    std::vector<double> zeiten;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        const std::unique_ptr<GeladeneKonfiguration> k =
            Konfigurationsdatei::Laden(konfigurationsPfad).konfiguration;
        if (!k) {
            state.SkipWithError("VORKAlite-Einzel.vkl fehlt (Ziel demo_config)");
            return;
        }
        const Wahlsitzung sitzung(*k->inhalt.derSchueler, EinstellungenFuer(*k, false));
        benchmark::DoNotOptimize(sitzung.AktuelleBewertung().stunden.StundenAlle);
        const double sekunden = static_cast<double>(uhr.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(sekunden);
        zeiten.push_back(sekunden * 1e6);
    }
    state.counters["median_us"] = median(zeiten);
}
BENCHMARK(BM_LadenUndErsteBewertung)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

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

// What every click on the career grid would add to the career panel: what the grid works out after
// each edit. Argument 1: in exam mode.
void BM_KlickfolgenDesRasters(benchmark::State& state) {
    const bool klausur = state.range(0) == 1;
    messen(state,
           [klausur](Wahlsitzung& s) { benchmark::DoNotOptimize(Klickfolgen::FuerRaster(s, klausur)); });
    if (Wahlsitzung* s = sitzung())
        state.SetLabel(std::to_string(s->DerSchueler().Laufbahn.FachdatenMax() + 1) + " Fächer");
}
BENCHMARK(BM_KlickfolgenDesRasters)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

// The same cells, each tried with the evaluation of all four panels: what the grid's marks would
// cost without the evaluation of one panel alone.
void BM_KlickfolgenUeberAllePanels(benchmark::State& state) {
    messen(state, [](Wahlsitzung& s) {
        const Schueler& schueler = s.DerSchueler();
        for (int r = 0; r <= schueler.Laufbahn.FachdatenMax(); ++r)
            for (int h = 1; h <= 6; ++h)
                benchmark::DoNotOptimize(s.WasWaere(Bearbeitungen::Kursklick(
                    schueler, schueler.Laufbahn.FachdatenZeigen(r)->Fachkuerzel, h, false)));
    });
}
BENCHMARK(BM_KlickfolgenUeberAllePanels)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

// One panel's run list alone, in the order of PanelListen: where the time of an evaluation goes.
void BM_EinPanel(benchmark::State& state) {
    const Panel panel = static_cast<Panel>(state.range(0));
    messen(state, [panel](Wahlsitzung& s) {
        benchmark::DoNotOptimize(s.Panels().Pruefen(demo().schueler(), panel));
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
        Schueler& schueler = demo().schueler();
        bool bestaetigt = s.SprachenBestaetigt();
        benchmark::DoNotOptimize(Wahlstand(Wahl{schueler, bestaetigt}));
    });
}
BENCHMARK(BM_Wahlstand)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The suggestions for every error of a student, as the session searches them between events:
// the same run lists, the same limits, all portions together.
struct Suchlauf {
    std::vector<Vorschlag> vorschlaege;
    int bewertungen = 0;
    qsizetype fehler = 0;
};

Suchlauf vorschlaegeFuer(Wahlsitzung& s, Schueler& schueler) {
    const auto pruefen = [&s](Schueler& kopie) { return s.Panels().Bewerten(kopie).AlleMeldungen(); };
    const std::vector<Pruefmeldung> meldungen = pruefen(schueler);
    QSet<QString> fehler;
    for (const Pruefmeldung& m : meldungen)
        if (!m.warnung)
            fehler.insert(m.text);
    Vorschlagssuche suche(schueler, meldungen, pruefen, Wahlsitzung::Vorschlagsgrenzen);
    while (!suche.Weiter(1000)) {
    }
    return {suche.Ergebnis(), suche.Bewertungen(), fehler.size()};
}

void vorschlaegeMessen(benchmark::State& state, Schueler& schueler) {
    Suchlauf lauf;
    messen(state, [&](Wahlsitzung& s) { lauf = vorschlaegeFuer(s, schueler); });
    state.counters["gefunden"] = static_cast<double>(lauf.vorschlaege.size());
    state.counters["bewertungen"] = lauf.bewertungen;
    state.counters["fehler"] = static_cast<double>(lauf.fehler);
}

// Sport dropped in Q2.1, Geschichte in Q2.1 and Q2.2, the exam in Mathematik EF.1 taken away.
void BM_VorschlaegeDreiFehler(benchmark::State& state) {
    Wahlsitzung* s = sitzung();
    if (!s) {
        state.SkipWithError("VORKAlite-Einzel.vkl fehlt (Ziel demo_config)");
        return;
    }
    const std::unique_ptr<Schueler> schueler = s->DerSchueler().Kopie();
    bool bestaetigt = true;
    const Wahl wahl{*schueler, bestaetigt};
    Bearbeitungen::Kursklick(*schueler, u"SP"_s, 5, false).anwenden(wahl);
    Bearbeitungen::Kursklick(*schueler, u"GE"_s, 5, false).anwenden(wahl);
    Bearbeitungen::Kursklick(*schueler, u"GE"_s, 6, false).anwenden(wahl);
    Bearbeitungen::Kursklick(*schueler, u"M"_s, 1, true).anwenden(wahl);
    vorschlaegeMessen(state, *schueler);
}
BENCHMARK(BM_VorschlaegeDreiFehler)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// A new student before the first click: every error at once, the search bounded by its limits.
void BM_VorschlaegeLeereLaufbahn(benchmark::State& state) {
    Wahlsitzung* s = sitzung();
    if (!s) {
        state.SkipWithError("VORKAlite-Einzel.vkl fehlt (Ziel demo_config)");
        return;
    }
    Schueler neu(s->DerSchueler().Katalog(), s->Version().APOVersion);
    vorschlaegeMessen(state, neu);
}
BENCHMARK(BM_VorschlaegeLeereLaufbahn)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    DemoBenchmarksLaufen(argc, argv, konfigurationsPfad);
    return 0;
}
