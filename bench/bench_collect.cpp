// The counsellor's overview of a year group: `vorka-tool collect` over 1,000 and 10,000 choice
// files of the bundled catalogue, run as the school runs it (a separate process reading the files
// from disk), against `cat` reading the same files in the same run. Targets: 1,000 files in at most
// 150 ms and at most 8 times `cat`, 10,000 files in at most 1.5 s.
//
// The tool is the one built next to the benchmarks; with VORKA_TOOL_VERGLEICH set to another
// build of vorka-tool, that one runs on the same files too (before and after in one run).
//
// Usage: bench_collect [benchmark flags] [path/to/VORKAlite-Einzel.vkl]

#include "config/Daten.h"
#include "core/Hilfsmittel.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

QString konfigurationsPfad = QStringLiteral(VORKA_DEMO_EINZEL);

// The tool is built next to the benchmarks: build/bench/… and build/tools/vorka-tool.
QString werkzeug() {
    return QFileInfo(u"/proc/self/exe"_s).canonicalFilePath().section(u'/', 0, -3) + u"/tools/vorka-tool"_s;
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhalt);
}

// A year group of the demo school whose careers differ: some lack a subject or a half-year, so
// their checks fail and carry messages.
struct Jahrgang {
    explicit Jahrgang(int anzahl) {
        QFile quelle(konfigurationsPfad);
        if (!quelle.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = quelle.readAll();
        konfig = ordner.filePath(u"VORKAlite.vkl"_s);
        schreiben(konfig, bytes);
        QDir(ordner.path()).mkdir(u"wahl"_s);
        const QStringList luecken{QString(), u"SP"_s, u"D"_s, u"KU"_s, u"CH"_s, u"GE"_s, QString()};
        for (int i = 0; i < anzahl; ++i) {
            Konfiguration k = KonfigurationLesen(bytes);
            Schueler& s = *k.derSchueler;
            s.Basis.Name = u"Schüler %1"_s.arg(anzahl - i);
            s.GUID = Hilfsmittel::NeueID();
            const QString& fach = luecken.at(i % luecken.size());
            const int nummer = fach.isEmpty() ? -1 : s.Laufbahn.FindeFachdatenNummer(fach);
            if (nummer >= 0)
                s.Laufbahn.FachdatenLoeschen(nummer);
            if (i % 11 == 3)
                for (int f = 0; f <= s.Laufbahn.FachdatenMax(); ++f)
                    s.Laufbahn.FachdatenZeigen(f)->KursAus(6);
            const QString pfad = ordner.filePath(u"wahl/%1.vkw"_s.arg(i));
            schreiben(pfad, WahlDateiSchreiben(s, true));
            dateien << pfad;
        }
    }
    QTemporaryDir ordner;
    QString konfig;
    QStringList dateien;
};

Jahrgang& jahrgang(int anzahl) {
    static std::map<int, std::unique_ptr<Jahrgang>> jahrgaenge;
    auto& j = jahrgaenge[anzahl];
    if (!j)
        j = std::make_unique<Jahrgang>(anzahl);
    return *j;
}

bool ausfuehren(benchmark::State& state, const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(programm, argumente);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        // The benchmark library keeps the pointer, not the text.
        static std::string fehler;
        fehler = QString(programm + u": "_s + QString::fromLocal8Bit(p.readAllStandardError())).toStdString();
        state.SkipWithError(fehler.c_str());
        return false;
    }
    return true;
}

void collect(benchmark::State& state, const QString& tool) {
    Jahrgang& j = jahrgang(static_cast<int>(state.range(0)));
    if (j.dateien.isEmpty()) {
        state.SkipWithError("VORKAlite-Einzel.vkl fehlt (Ziel demo_config)");
        return;
    }
    const QStringList argumente{u"collect"_s,
                                u"--config"_s,
                                j.konfig,
                                u"-o"_s,
                                j.ordner.filePath(u"uebersicht.csv"_s),
                                j.ordner.filePath(u"wahl"_s)};
    for (auto _ : state)
        if (!ausfuehren(state, tool, argumente))
            return;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Cat(benchmark::State& state) {
    Jahrgang& j = jahrgang(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!ausfuehren(state, u"cat"_s, j.dateien))
            return;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename F> void anmelden(const char* name, F f) {
    benchmark::RegisterBenchmark(name, f)
        ->Arg(1000)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        konfigurationsPfad = QString::fromLocal8Bit(argv[1]);
    anmelden("BM_Cat", BM_Cat);
    anmelden("BM_Collect", [](benchmark::State& s) { collect(s, werkzeug()); });
    const QString vergleich = qEnvironmentVariable("VORKA_TOOL_VERGLEICH");
    if (!vergleich.isEmpty())
        anmelden("BM_CollectVergleich", [vergleich](benchmark::State& s) { collect(s, vergleich); });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
