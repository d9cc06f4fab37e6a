// The marking search on a full career of the bundled NRW catalogue: the single demo student of
// VORKAlite-Einzel.vkl (data/, built by the demo_config target) and the same student with six
// more courses of the qualification phase, among them literature and vocal practice, of which the
// list lets only two count; and the demo student once more after a first search marked her.
//
// Usage: bench_marking [benchmark flags] [path/to/VORKAlite-Einzel.vkl]; without a path the file
// is looked for in the build tree next to bench/.

#include "config/Konfiguration.h"
#include "marking/Markierungssuche.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/MarkListe.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Wertungsliste = 1;
// Exactly 20 and at least 21 of the same courses: no selection exists, and the bound cannot tell
// before the trials grow past 20 courses.
constexpr int Widerspruch = 99;
constexpr long long Teilbudget = 100'000;

QString konfigurationsPfad;

struct Stand {
    explicit Stand(Konfiguration k) : konfiguration(std::move(k)) {}

    Konfiguration konfiguration;
    QByteArray demo;
    QByteArray mehrKurse;
    QByteArray markiert;
};

void kurseAnfuegen(Schueler& s, const QString& fach, int von, int bis) {
    auto fd = s.Laufbahn.NeuesFach(fach);
    for (int h = 1; h <= fd->HalbjahrMax(); ++h)
        fd->KursZeigen(h)->vorhanden = h >= von && h <= bis;
    s.Laufbahn.FachdatenAnfuegen(std::move(fd));
}

std::unique_ptr<Stand> laden() {
    QFile datei(konfigurationsPfad);
    if (!datei.open(QIODevice::ReadOnly))
        return nullptr;
    auto stand = std::make_unique<Stand>(KonfigurationLesen(datei.readAll()));
    Schueler& s = *stand->konfiguration.derSchueler;
    stand->demo = WahlDateiSchreiben(s, true);
    {
        const WahlDatei wahl = WahlDateiLesen(stand->demo, *stand->konfiguration.APODaten);
        Markierungssuche(*wahl.derSchueler).Markieren(*s.AktuelleAPO()->MarkListeZeigenByID(Wertungsliste));
        stand->markiert = WahlDateiSchreiben(*wahl.derSchueler, true);
    }
    kurseAnfuegen(s, u"LI"_s, 3, 4);
    kurseAnfuegen(s, u"VP"_s, 3, 4);
    kurseAnfuegen(s, u"PL"_s, 5, 6);
    stand->mehrKurse = WahlDateiSchreiben(s, true);

    APOGost& apo = *stand->konfiguration.APODaten->LiefereAktuelleAPO(s.Basis.APOVersion);
    auto widerspruch = std::make_unique<MarkListe>(Widerspruch, 7, u"Widerspruch"_s);
    for (const QString& text : {u"(0,20={3-6,?,?,?})"_s, u"(0,21>{3-6,?,?,?})"_s})
        widerspruch->MarkElementEinfuegen(text);
    apo.MarkListeEintragen(std::move(widerspruch));
    return stand;
}

Stand* stand() {
    static const std::unique_ptr<Stand> s = laden();
    return s.get();
}

// Every iteration searches a fresh copy of the career: a second search over a marked career finds
// the list met at once.
void markieren(benchmark::State& state, QByteArray Stand::*laufbahn, int listenID = Wertungsliste,
               long long budget = Markierungssuche::StandardBudget) {
    Stand* st = stand();
    if (!st) {
        state.SkipWithError(("Konfiguration fehlt: " + konfigurationsPfad.toStdString()).c_str());
        return;
    }
    Suchergebnis ergebnis;
    int kurse = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const WahlDatei wahl = WahlDateiLesen(st->*laufbahn, *st->konfiguration.APODaten);
        const MarkListe& liste = *wahl.derSchueler->AktuelleAPO()->MarkListeZeigenByID(listenID);
        state.ResumeTiming();
        Markierungssuche suche(*wahl.derSchueler, budget);
        ergebnis = suche.Markieren(liste);
        kurse = suche.zOptLoesung.KursAnzahl();
        benchmark::DoNotOptimize(ergebnis);
    }
    state.counters["Knoten"] = static_cast<double>(ergebnis.Knoten);
    state.counters["Kurse"] = kurse;
    state.counters["gefunden"] = ergebnis.status == Suchergebnis::Status::Gefunden;
}

void BM_MarkierenDemo(benchmark::State& state) {
    markieren(state, &Stand::demo);
}
BENCHMARK(BM_MarkierenDemo)->Unit(benchmark::kMicrosecond);

void BM_MarkierenMehrKurse(benchmark::State& state) {
    markieren(state, &Stand::mehrKurse);
}
BENCHMARK(BM_MarkierenMehrKurse)->Unit(benchmark::kMicrosecond);

// What a second run costs: preparing the grids and finding the list met by the marked courses.
void BM_MarkierenMarkiert(benchmark::State& state) {
    markieren(state, &Stand::markiert);
}
BENCHMARK(BM_MarkierenMarkiert)->Unit(benchmark::kMicrosecond);

// A search that never ends by itself, cut off by the budget: the cost of one node.
void BM_BudgetErschoepfen(benchmark::State& state) {
    markieren(state, &Stand::mehrKurse, Widerspruch, Teilbudget);
}
BENCHMARK(BM_BudgetErschoepfen)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    konfigurationsPfad =
        argc > 1
            ? QString::fromLocal8Bit(argv[1])
            : QFileInfo(QString::fromLocal8Bit(argv[0])).dir().filePath(u"../data/VORKAlite-Einzel.vkl"_s);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
