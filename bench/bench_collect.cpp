// The counsellor's overview of a year group: `vorka-tool collect` over 1,000 choice files, run as
// the school runs it (a separate process reading the files from disk). Target: under one second.

#include "../tests/support/RegelFixture.h"

#include "core/Hilfsmittel.h"
#include "student/WahlDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The tool is built next to the benchmarks: build/bench/… and build/tools/vorka-tool.
QString werkzeug() {
    return QFileInfo(u"/proc/self/exe"_s).canonicalFilePath().section(u'/', 0, -3) + u"/tools/vorka-tool"_s;
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhalt);
}

// A year group whose careers differ: some lack a subject, so their checks fail and carry messages.
struct Jahrgang {
    explicit Jahrgang(int anzahl) {
        Konfiguration k = regel::konfiguration();
        konfig = ordner.filePath(u"VORKAlite.vkl"_s);
        schreiben(konfig, KonfigurationSchreiben(k));
        QDir(ordner.path()).mkdir(u"wahl"_s);
        const QStringList luecken{QString(), u"SP"_s, u"D"_s, u"KU"_s, u"CH"_s};
        for (int i = 0; i < anzahl; ++i) {
            auto s = regel::schueler(*k.APODaten);
            s->Basis.Name = u"Schüler %1"_s.arg(anzahl - i);
            s->GUID = Hilfsmittel::NeueID();
            const QString& fach = luecken.at(i % luecken.size());
            if (!fach.isEmpty())
                s->Laufbahn.FachdatenLoeschen(s->Laufbahn.FindeFachdatenNummer(fach));
            schreiben(ordner.filePath(u"wahl/%1.vkw"_s.arg(i)), WahlDateiSchreiben(*s, true));
        }
    }
    QTemporaryDir ordner;
    QString konfig;
};

void BM_Collect(benchmark::State& state) {
    const QString tool = werkzeug();
    if (!QFileInfo::exists(tool)) {
        state.SkipWithError("vorka-tool is not built next to the benchmarks");
        return;
    }
    Jahrgang j(static_cast<int>(state.range(0)));
    const QStringList argumente{u"collect"_s,
                                u"--config"_s,
                                j.konfig,
                                u"-o"_s,
                                j.ordner.filePath(u"uebersicht.csv"_s),
                                j.ordner.filePath(u"wahl"_s)};
    for (auto _ : state) {
        QProcess p;
        p.start(tool, argumente);
        p.waitForFinished(60000);
        if (p.exitCode() != 0)
            state.SkipWithError(p.readAllStandardError().constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Collect)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
