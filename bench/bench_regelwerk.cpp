// The rule engine on the bundled catalogue (data/apo-gost-nrw.toml with the single demo student,
// built into VORKAlite-Einzel.vkl by the demo_config target): the refresh of each check panel and
// of all four together, on the demo career (no message) and on a new student's half career (the
// courses of Q1.2 to Q2.2 not taken, many messages); the hour statistics; reading the
// configuration, reading it together with the first refresh, and preparing the version's rules
// and the four run lists, which the first refresh does once.
//
// Usage: bench_regelwerk [benchmark flags] [path/to/VORKAlite-Einzel.vkl]

#include "Demolauf.h"
#include "config/Konfiguration.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "rules/Aktualisieren.h"
#include "rules/Laufprogramm.h"
#include "rules/Panels.h"
#include "rules/Pruefungen.h"
#include "rules/Regelprogramm.h"
#include "student/Schueler.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString konfigurationsPfad = QStringLiteral(VORKA_DEMO_EINZEL);

QByteArray konfigurationsBytes() {
    static const QByteArray bytes = [] {
        QFile f(konfigurationsPfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    return bytes;
}

// One student with the run lists of the four panels, as the wizard holds them.
struct Fall {
    Konfiguration konfiguration;
    Schueler* schueler = nullptr;
    std::optional<Panelpruefer> panels;

    explicit Fall(bool halbeLaufbahn) {
        const QByteArray bytes = konfigurationsBytes();
        if (bytes.isEmpty())
            return;
        konfiguration = KonfigurationLesen(bytes);
        schueler = konfiguration.derSchueler.get();
        if (halbeLaufbahn) {
            schueler->Neu = true;
            for (int i = 0; i <= schueler->Laufbahn.FachdatenMax(); ++i)
                for (int h = 4; h <= 6; ++h)
                    schueler->Laufbahn.FachdatenZeigen(i)->KursAus(h);
            schueler->Geaendert();
        }
        panels.emplace(*schueler->AktuelleAPO());
    }
};

// The student of the benchmark; none, and the benchmark skipped, without the configuration.
Fall* fall(benchmark::State& state, std::int64_t halbeLaufbahn) {
    static Fall demo(false);
    static Fall halb(true);
    Fall& f = halbeLaufbahn ? halb : demo;
    if (f.schueler)
        return &f;
    state.SkipWithError("VORKAlite-Einzel.vkl fehlt (Ziel demo_config)");
    return nullptr;
}

const char* fallName(std::int64_t halbeLaufbahn) {
    return halbeLaufbahn ? "halbe Laufbahn" : "Demo-Laufbahn";
}

// First argument: the panel (0 to 3, in the order of PanelListen); second: 0 the demo career,
// 1 the half career.
void BM_Panel(benchmark::State& state) {
    Fall* f = fall(state, state.range(1));
    if (!f)
        return;
    const Panel panel = AllePanels.at(state.range(0));
    const Pruefliste& lauf = f->panels->Laufliste(panel);
    std::size_t meldungen = 0;
    for (auto _ : state) {
        const std::vector<Pruefmeldung> m = f->panels->Pruefen(*f->schueler, panel);
        meldungen = m.size();
        benchmark::DoNotOptimize(m.data());
    }
    state.SetLabel(std::string("Liste ") + std::to_string(PanelListen.at(state.range(0))) + ", " +
                   std::to_string(lauf.PruefungMax() + 1) + " Prüfungen, " + fallName(state.range(1)) + ", " +
                   std::to_string(meldungen) + " Meldungen");
}
BENCHMARK(BM_Panel)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_AlleVierPanels(benchmark::State& state) {
    Fall* f = fall(state, state.range(0));
    if (!f)
        return;
    for (auto _ : state)
        for (const Panel panel : AllePanels)
            benchmark::DoNotOptimize(f->panels->Pruefen(*f->schueler, panel).data());
    state.SetLabel(fallName(state.range(0)));
}
BENCHMARK(BM_AlleVierPanels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Stundenstatistik(benchmark::State& state) {
    Fall* f = fall(state, 0);
    if (!f)
        return;
    for (auto _ : state) {
        f->schueler->ErmittleStundenStatistik();
        benchmark::DoNotOptimize(f->schueler->Stunden.StundenAlle);
    }
}
BENCHMARK(BM_Stundenstatistik)->Unit(benchmark::kMicrosecond);

// Argument 1: the first refresh of the career panel follows, which prepares the rules of the
// version once; its difference to argument 0 is what reading the rules adds to loading.
void BM_KonfigurationLesen(benchmark::State& state) {
    if (!fall(state, 0))
        return;
    const QByteArray bytes = konfigurationsBytes();
    const bool ersteAktualisierung = state.range(0) == 1;
    for (auto _ : state) {
        Konfiguration k = KonfigurationLesen(bytes);
        if (ersteAktualisierung) {
            const auto lauf = Hauptliste(*k.derSchueler->AktuelleAPO(), PanelListen[2]);
            benchmark::DoNotOptimize(Aktualisieren(*k.derSchueler, *lauf).data());
        }
        benchmark::DoNotOptimize(k.APODaten.get());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_KonfigurationLesen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What reading the rules once costs: the version's program and the four panels' run lists.
void BM_RegelnVorbereiten(benchmark::State& state) {
    Fall* f = fall(state, 0);
    if (!f)
        return;
    const APOGost& apo = *f->schueler->AktuelleAPO();
    for (auto _ : state) {
        const auto programm = std::make_shared<const Regelprogramm>(apo, Regelprogramm::TexteDerVersion(apo));
        for (const Panel panel : AllePanels)
            benchmark::DoNotOptimize(Laufprogramm(f->panels->Laufliste(panel), programm));
    }
}
BENCHMARK(BM_RegelnVorbereiten)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    DemoBenchmarksLaufen(argc, argv, konfigurationsPfad);
    return 0;
}
