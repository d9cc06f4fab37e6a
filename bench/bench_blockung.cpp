// The blocking of Q1.1 (3 advanced-course rails, 12 basic-course rails, at most 22 students a
// course) on the demo school's year group (60 students) and on year groups of 80, 150 and 250
// students grown the same way (tools/demojahrgang):
//  - BM_Blockung: the search with its default number of moves, five seeds; medians of the students
//    with a collision, the unevenness, the rails, the seconds to the first blocking without a
//    collision and to the final one, and how many seeds reached the lower bound (then the blocking
//    is optimal). Goal: within 10 s for 150 students.
//  - BM_ExaktKollisionen: CBC on the exact model, minimising the collisions alone, bounded by
//    VORKA_CBC_SEKUNDEN (default 600 s of CPU time): the collisions of the best blocking it found
//    (-1: none), its lower bound on them, and whether it proved them optimal.
//
// Usage: bench_blockung [benchmark flags]

#include "config/Konfiguration.h"
#include "student/Schueler.h"
#include "tools/blockung/Blockungsaufgabe.h"
#include "tools/blockung/Blockungssuche.h"
#include "tools/blockung/ExakteBlockung.h"
#include "tools/demojahrgang/Demojahrgang.h"
#include "tools/jahrgang/Sammeln.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

Konfiguration laden(const char* pfad) {
    QFile f(QString::fromUtf8(pfad));
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    return KonfigurationLesen(f.readAll());
}

// The year group of n students as the blocking sees it, grown once per run.
const Blockungsaufgabe& aufgabe(int n) {
    static std::map<int, Blockungsaufgabe> fertig;
    if (const auto it = fertig.find(n); it != fertig.end())
        return it->second;
    static const Konfiguration schule = laden(VORKA_DEMO_LISTE);
    static const Konfiguration vorlage = laden(VORKA_DEMO_EINZEL);
    Demojahrgang jahrgang(schule, *vorlage.derSchueler, n);
    std::vector<Uebersichtszeile> zeilen;
    for (int i = 0; i < jahrgang.Anzahl(); ++i) {
        const auto s = jahrgang.Schuelerin(i);
        Uebersichtszeile z;
        z.name = s->Basis.Name;
        z.vorname = s->Basis.Vorname;
        z.guid = s->GUID;
        z.belegung = Belegung(*s);
        zeilen.push_back(std::move(z));
    }
    return fertig.emplace(n, AufgabeBilden(zeilen, *schule.APODaten, Blockungsvorgaben{})).first->second;
}

template <class T> double median(std::vector<T> werte) {
    std::sort(werte.begin(), werte.end());
    return static_cast<double>(werte[werte.size() / 2]);
}

void BM_Blockung(benchmark::State& state) {
    const Blockungsmodell& m = aufgabe(static_cast<int>(state.range(0))).modell;
    std::vector<int> kollisionen, ungleichheit, schienen;
    std::vector<double> bisKollisionsfrei, bisEnde;
    int optimal = 0;
    for (auto _ : state) {
        for (std::uint64_t saat = 1; saat <= 5; ++saat) {
            const auto anfang = std::chrono::steady_clock::now();
            const Suchergebnis e = Blocken(m, {saat, 0, 600});
            bisEnde.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count());
            bisKollisionsfrei.push_back(e.sekundenBisKollisionsfrei);
            kollisionen.push_back(e.bewertung.kollisionen);
            ungleichheit.push_back(e.bewertung.ungleichheit);
            schienen.push_back(e.bewertung.schienen);
            optimal += e.optimal ? 1 : 0;
        }
    }
    const Blockungsbewertung grenze = Untergrenze(m);
    state.counters["schueler"] = static_cast<double>(m.schueler.size());
    state.counters["kurse"] = m.Kursanzahl();
    state.counters["kollisionen"] = median(kollisionen);
    state.counters["ungleichheit"] = median(ungleichheit);
    state.counters["ungleichheit_min"] = grenze.ungleichheit;
    state.counters["schienen"] = median(schienen);
    state.counters["schienen_min"] = grenze.schienen;
    state.counters["s_kollisionsfrei"] = median(bisKollisionsfrei);
    state.counters["s_ende"] = median(bisEnde);
    state.counters["optimal_von_5"] = optimal;
}
BENCHMARK(BM_Blockung)->Arg(60)->Arg(80)->Arg(150)->Arg(250)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ExaktKollisionen(benchmark::State& state) {
    const Blockungsmodell& m = aufgabe(static_cast<int>(state.range(0))).modell;
    const char* grenze = std::getenv("VORKA_CBC_SEKUNDEN");
    const double sekunden = grenze ? std::atof(grenze) : 600.0;
    for (auto _ : state) {
        const ExakteBlockung e = ExaktBlocken(m, sekunden, 1);
        state.counters["kollisionen"] = e.blockung ? e.bewertung.kollisionen : -1;
        state.counters["schranke"] = e.schranke;
        state.counters["bewiesen"] = e.bewiesen ? 1 : 0;
    }
}
BENCHMARK(BM_ExaktKollisionen)->Arg(60)->Arg(80)->Arg(150)->Arg(250)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
