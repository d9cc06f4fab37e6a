// The help on the bundled catalogue, measured against its targets in one run:
//  - BM_Reparatur: careers made by 1 to 3 random changes of the demo career (a course dropped, a
//    subject dropped from a half-year on, an exam switched, an advanced course moved to another
//    subject, an Abitur marking dropped; 60 careers with errors, the same in every run) and the
//    catalogue's faulty cases (tests/tools/katalog-nrw): taking the first suggestion of the first
//    error again and again, the share of careers valid within 1, 3 and 15 steps (target: all
//    within 3), and the median time of one search.
//  - BM_Vervollstaendigung/<group>: "Laufbahn vervollständigen" for every student of the demo list
//    with an empty career, for a new student with each common history of languages, and for the
//    faulty cases: the share that gets a valid career, and per student the median and maximum time
//    (target: median at most 300 ms, maximum at most 1 s), on the clock and in CPU time.
// Times are of the search alone; the machine is shared, so the CPU time says more than the clock.
// Built against an engine without the completion, it measures the suggestions alone: the numbers
// before a change of the search, in the same run of the same careers.
//
// Usage: bench_vorschlag [benchmark flags]

#include "../Demolauf.h"

#include "config/Konfiguration.h"
#include "marking/Markierungsnamen.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "rules/Aktualisieren.h"
#include "rules/Panels.h"
#include "student/Schueler.h"
#include "support/Katalogfall.h"
#include "support/NeuerSchueler.h"
#include "vorschlag/Vorschlagssuche.h"
#if __has_include("vorschlag/Vervollstaendigung.h")
#include "vorschlag/Vervollstaendigung.h"
#define VORKA_MIT_VERVOLLSTAENDIGUNG 1
#endif

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

QString konfigurationsPfad = QStringLiteral(VORKA_DEMO_EINZEL);
const QString listenPfad = QStringLiteral(VORKA_DEMO_LISTE);
const QString quellordner = QStringLiteral(VORKA_QUELLE);
const QString werkzeugPfad = QStringLiteral(VORKA_WERKZEUG);

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

double cpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> werte) {
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// A student with the run lists of the panels of its version, judged as the wizard judges it.
struct Fall {
    QString name;
    std::unique_ptr<Schueler> schueler;
};

class Pruefung {
public:
    explicit Pruefung(const APOGost& apo) : zPanels(apo) {}
    std::vector<Pruefmeldung> operator()(Schueler& s) const { return zPanels.AlleMeldungen(s); }

private:
    Panelpruefer zPanels;
};

// The configurations stay loaded for the whole run: the students refer to their catalogues.
struct Daten {
    Konfiguration einzel;
    Konfiguration liste;
    std::vector<Konfiguration> faelle;
    std::vector<QString> fallnamen;
};

Daten& daten() {
    static Daten d = [] {
        Daten x;
        x.einzel = KonfigurationLesen(lesen(konfigurationsPfad));
        x.liste = KonfigurationLesen(lesen(listenPfad));
        QTemporaryDir ordner;
        const QString katalog = QString::fromUtf8(lesen(quellordner + u"/data/apo-gost-nrw.toml"_s));
        const QString demo = QString::fromUtf8(lesen(quellordner + u"/data/demo-single.toml"_s));
        const QDir faelle(quellordner + u"/tests/tools/katalog-nrw"_s);
        for (const QString& datei : faelle.entryList({u"*.toml"_s}, QDir::Files, QDir::Name)) {
            const QString quelle = ordner.filePath(u"quelle.toml"_s);
            const QString ziel = ordner.filePath(u"fall.vkl"_s);
            QFile q(quelle);
            if (!q.open(QIODevice::WriteOnly))
                continue;
            q.write((katalog + u"\n"_s +
                     katalogfall::quelle(demo, QString::fromUtf8(lesen(faelle.filePath(datei)))))
                        .toUtf8());
            q.close();
            QProcess p;
            p.start(werkzeugPfad, {u"build"_s, quelle, u"-o"_s, ziel});
            if (!p.waitForFinished(60000) || p.exitCode() != 0)
                continue;
            x.faelle.push_back(KonfigurationLesen(lesen(ziel)));
            x.fallnamen.push_back(datei.chopped(5));
        }
        return x;
    }();
    return d;
}

// What a student does to a valid career, at random: a course dropped, a subject dropped from a
// half-year on, an exam switched, an advanced course moved to another subject, an Abitur marking
// dropped.
void zufallsaenderung(Schueler& s, std::mt19937& rng) {
    const APOGost& apo = *s.AktuelleAPO();
    LaufbahnDaten& laufbahn = s.Laufbahn;
    const auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(rng); };
    FachDaten& fach = *laufbahn.FachdatenZeigen(zahl(0, laufbahn.FachdatenMax()));
    const int h = zahl(1, 6);
    switch (zahl(0, 4)) {
    case 0:
        fach.KursAus(h);
        break;
    case 1:
        for (int i = h; i <= 6; ++i)
            fach.KursAus(i);
        break;
    case 2:
        fach.KursMarkierungSwitchen(h, *Klausurkurs(apo), apo);
        break;
    case 3: {
        const int m = zahl(1, 2);
        if (FachDaten* lk = laufbahn.FindeMarkiertesFach(m)) {
            lk->FachmarkierungLoeschen(m, apo);
            fach.FachmarkierungSetzen(m, apo);
        }
        break;
    }
    default:
        if (FachDaten* abi = laufbahn.FindeMarkiertesFach(zahl(1, 4)))
            abi->FachmarkierungLoeschen(abi->ErsteFachMarkierungZeigen(), apo);
        break;
    }
    s.Geaendert();
}

bool fehlerfrei(const std::vector<Pruefmeldung>& meldungen) {
    return std::none_of(meldungen.begin(), meldungen.end(), [](const Pruefmeldung& m) { return !m.warnung; });
}

// The careers with errors to repair: random changes of the demo career, then the faulty cases.
std::vector<Fall> faulty() {
    Daten& d = daten();
    std::vector<Fall> faelle;
    std::mt19937 rng(2027);
    Pruefung pruefen(*d.einzel.derSchueler->AktuelleAPO());
    for (int n = 0; faelle.size() < 60 && n < 1000; ++n) {
        auto s = d.einzel.derSchueler->Kopie();
        const int aenderungen = 1 + static_cast<int>(faelle.size()) % 3;
        for (int i = 0; i < aenderungen; ++i)
            zufallsaenderung(*s, rng);
        if (!fehlerfrei(pruefen(*s)))
            faelle.push_back({u"zufall-%1"_s.arg(n), std::move(s)});
    }
    for (std::size_t i = 0; i < d.faelle.size(); ++i) {
        auto s = d.faelle[i].derSchueler->Kopie();
        Pruefung p(*s->AktuelleAPO());
        if (!fehlerfrei(p(*s)))
            faelle.push_back({d.fallnamen[i], std::move(s)});
    }
    return faelle;
}

// Steps until the career is valid, taking the first suggestion of the first error; 16 when it is
// not valid after 15 or the first error has no suggestion.
int reparieren(Schueler& s, std::vector<double>& zeiten) {
    Pruefung pruefen(*s.AktuelleAPO());
    const Pruefer pruefer = [&](Schueler& x) { return pruefen(x); };
    for (int schritt = 0; schritt <= 15; ++schritt) {
        const std::vector<Pruefmeldung> meldungen = pruefer(s);
        const auto erster = std::find_if(meldungen.begin(), meldungen.end(),
                                         [](const Pruefmeldung& m) { return !m.warnung; });
        if (erster == meldungen.end())
            return schritt;
        if (schritt == 15)
            break;
        QElapsedTimer uhr;
        uhr.start();
        const std::vector<Vorschlag> v = VorschlaegeSuchen(s, meldungen, pruefer);
        zeiten.push_back(static_cast<double>(uhr.nsecsElapsed()) * 1e-6);
        const auto fuer = std::find_if(
            v.begin(), v.end(), [&](const Vorschlag& x) { return x.meldung.nummer == erster->nummer; });
        if (fuer == v.end())
            break;
        Anwenden(s, fuer->Aenderungen());
    }
    return 16;
}

void BM_Reparatur(benchmark::State& state) {
    std::vector<Fall> faelle = faulty();
    int in1 = 0, in3 = 0, in15 = 0;
    std::vector<double> zeiten;
    for (auto _ : state) {
        for (Fall& f : faelle) {
            const int schritte = reparieren(*f.schueler, zeiten);
            in1 += schritte <= 1 ? 1 : 0;
            in3 += schritte <= 3 ? 1 : 0;
            in15 += schritte <= 15 ? 1 : 0;
        }
    }
    const double n = static_cast<double>(faelle.size());
    state.counters["karrieren"] = n;
    state.counters["anteil1"] = in1 / n;
    state.counters["anteil3"] = in3 / n;
    state.counters["anteil15"] = in15 / n;
    state.counters["suche_median_ms"] = median(zeiten);
}
BENCHMARK(BM_Reparatur)->Iterations(1)->Unit(benchmark::kMillisecond);

#ifdef VORKA_MIT_VERVOLLSTAENDIGUNG

// A new student of the demo catalogue with these languages of lower secondary school.
std::unique_ptr<Schueler> neuerSchueler(const QStringList& sprachen) {
    const Schueler& demo = *daten().einzel.derSchueler;
    return NeuerSchueler(demo.Katalog(), demo.AktuelleAPO()->APOVersion, sprachen);
}

std::vector<Fall> gruppe(int nummer) {
    Daten& d = daten();
    std::vector<Fall> faelle;
    if (nummer == 0) {
        for (int i = 0; i <= d.liste.dieSchuelerliste->Max(); ++i) {
            const Schueler& s = *d.liste.dieSchuelerliste->Zeigen(i);
            faelle.push_back({s.Basis.Name, s.Kopie()});
        }
    } else if (nummer == 1) {
        const QStringList folgen[] = {{u"E:5"_s},           {u"E:5"_s, u"F:6"_s}, {u"E:5"_s, u"F:7"_s},
                                      {u"E:5"_s, u"L:6"_s}, {u"E:5"_s, u"L:7"_s}, {u"E:5"_s, u"F:8"_s},
                                      {u"E:5"_s, u"S:9"_s}};
        for (const QStringList& sprachen : folgen)
            faelle.push_back({sprachen.join(u' '), neuerSchueler(sprachen)});
    } else {
        for (std::size_t i = 0; i < d.faelle.size(); ++i)
            faelle.push_back({d.fallnamen[i], d.faelle[i].derSchueler->Kopie()});
    }
    return faelle;
}

void BM_Vervollstaendigung(benchmark::State& state) {
    const std::vector<Fall> faelle = gruppe(static_cast<int>(state.range(0)));
    std::vector<double> uhrzeiten, cpuzeiten;
    int gueltig = 0;
    for (auto _ : state) {
        for (const Fall& f : faelle) {
            Pruefung pruefen(*f.schueler->AktuelleAPO());
            QElapsedTimer uhr;
            uhr.start();
            const double cpu = cpuSekunden();
            const Vervollstaendigung v =
                Vervollstaendigen(*f.schueler, [&](Schueler& x) { return pruefen(x); });
            cpuzeiten.push_back((cpuSekunden() - cpu) * 1e3);
            uhrzeiten.push_back(static_cast<double>(uhr.nsecsElapsed()) * 1e-6);
            gueltig += v.gueltig ? 1 : 0;
        }
    }
    static const char* namen[] = {"Demoliste", "Sprachenfolgen", "Katalogfaelle"};
    state.SetLabel(namen[state.range(0)]);
    state.counters["schueler"] = static_cast<double>(faelle.size());
    state.counters["anteil_gueltig"] = gueltig / static_cast<double>(faelle.size());
    state.counters["median_ms"] = median(uhrzeiten);
    state.counters["max_ms"] = *std::max_element(uhrzeiten.begin(), uhrzeiten.end());
    state.counters["cpu_median_ms"] = median(cpuzeiten);
    state.counters["cpu_max_ms"] = *std::max_element(cpuzeiten.begin(), cpuzeiten.end());
}
BENCHMARK(BM_Vervollstaendigung)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

#endif

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    DemoBenchmarksLaufen(argc, argv, konfigurationsPfad);
    return 0;
}
