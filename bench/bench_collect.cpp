// The counsellor's commands over a year group of the bundled catalogue, run as the school runs
// them (a separate process reading the choice files from disk), all on the same files in one run:
//  - `collect`, `kurse`, `kurswahl` and `bericht` over 1,000, 10,000 and 90,000 files against `cat`
//    reading the same files (target: at most twice the time of `cat`; peak memory at most 200 MB,
//    the counter MaxRSS_MB: the child's maximum resident set size as the kernel reports it);
//  - the report of the 90,000 files opened by headless Chromium (target: within 10 s), when
//    Chromium is installed.
// With VORKA_TOOL_VERGLEICH set to other builds of vorka-tool (paths separated by colons), their
// `collect`, `kurse`, `kurswahl` and `bericht` run on the same files too (before and after in one
// run).
//
// Usage: bench_collect [benchmark flags] [path/to/VORKAlite-Einzel.vkl]

#include "config/Konfiguration.h"
#include "core/Hilfsmittel.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

extern char** environ;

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
        const Konfiguration k = KonfigurationLesen(bytes);
        const QStringList luecken{QString(), u"SP"_s, u"D"_s, u"KU"_s, u"CH"_s, u"GE"_s, QString()};
        for (int i = 0; i < anzahl; ++i) {
            const auto kopie = k.derSchueler->Kopie();
            Schueler& s = *kopie;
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

// One year group per size for the whole run, so that every command reads the same files.
const Jahrgang& jahrgang(int anzahl) {
    static std::map<int, std::unique_ptr<Jahrgang>> jahrgaenge;
    auto& j = jahrgaenge[anzahl];
    if (!j)
        j = std::make_unique<Jahrgang>(anzahl);
    return *j;
}

struct Lauf {
    int status = -1;
    long maxRssKiB = 0;
};

// Starts a program with its output thrown away and waits for it; the kernel's account of the
// child gives its peak memory.
Lauf starten(const QString& programm, const QStringList& argumente) {
    std::vector<QByteArray> texte{QFile::encodeName(programm)};
    for (const QString& a : argumente)
        texte.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& t : texte)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_addopen(&umleitung, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&umleitung, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Lauf l;
    if (posix_spawn(&pid, argv[0], &umleitung, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage verbrauch{};
        if (wait4(pid, &status, 0, &verbrauch) == pid && WIFEXITED(status)) {
            l.status = WEXITSTATUS(status);
            l.maxRssKiB = verbrauch.ru_maxrss;
        }
    }
    posix_spawn_file_actions_destroy(&umleitung);
    return l;
}

// Runs the program once per iteration on the year group of the benchmark's size.
void laufen(benchmark::State& state, const QString& programm, const QStringList& argumente) {
    long maxRss = 0;
    for (auto _ : state) {
        const Lauf l = starten(programm, argumente);
        if (l.status != 0)
            state.SkipWithError("the program failed");
        maxRss = std::max(maxRss, l.maxRssKiB);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["MaxRSS_MB"] = static_cast<double>(maxRss) / 1024.0;
}

QString ausgabe(const Jahrgang& j, const QString& name) {
    return j.ordner.filePath(name + (name == u"bericht"_s ? u".html"_s : u".csv"_s));
}

void befehl(benchmark::State& state, const QString& tool, const QString& name) {
    const Jahrgang& j = jahrgang(static_cast<int>(state.range(0)));
    if (!QFileInfo::exists(tool) || j.dateien.isEmpty()) {
        state.SkipWithError("vorka-tool or VORKAlite-Einzel.vkl (target demo_config) is missing");
        return;
    }
    laufen(state, tool,
           {name, u"--config"_s, j.konfig, u"-o"_s, ausgabe(j, name), j.ordner.filePath(u"wahl"_s)});
}

// Reading the same files the way the commands find them, through the folder: `find … -exec cat`
// (a command line of 90,000 file names would be too long for the system).
void BM_Cat(benchmark::State& state) {
    const Jahrgang& j = jahrgang(static_cast<int>(state.range(0)));
    laufen(state, QStandardPaths::findExecutable(u"find"_s),
           {j.ordner.filePath(u"wahl"_s), u"-name"_s, u"*.vkw"_s, u"-exec"_s, u"cat"_s, u"{}"_s, u"+"_s});
}
void BM_Collect(benchmark::State& state) {
    befehl(state, werkzeug(), u"collect"_s);
}
void BM_Kurse(benchmark::State& state) {
    befehl(state, werkzeug(), u"kurse"_s);
}
void BM_Kurswahl(benchmark::State& state) {
    befehl(state, werkzeug(), u"kurswahl"_s);
}
void BM_Bericht(benchmark::State& state) {
    befehl(state, werkzeug(), u"bericht"_s);
}

// The report as a counsellor opens it: headless Chromium loads it and hands back the page as it
// rendered it. The report is written once before.
void BM_BerichtImBrowser(benchmark::State& state) {
    const QString chromium = QStandardPaths::findExecutable(u"chromium"_s);
    const Jahrgang& j = jahrgang(static_cast<int>(state.range(0)));
    const QString bericht = ausgabe(j, u"bericht"_s);
    if (chromium.isEmpty() || starten(werkzeug(), {u"bericht"_s, u"--config"_s, j.konfig, u"-o"_s, bericht,
                                                   j.ordner.filePath(u"wahl"_s)})
                                      .status != 0) {
        state.SkipWithError("chromium or the report is missing");
        return;
    }
    QStringList argumente{u"--headless"_s,
                          u"--disable-gpu"_s,
                          u"--no-first-run"_s,
                          u"--disable-background-networking"_s,
                          u"--disable-component-update"_s,
                          u"--user-data-dir="_s + j.ordner.filePath(u"profil"_s),
                          u"--dump-dom"_s,
                          u"file://"_s + bericht};
    if (geteuid() == 0)
        argumente.prepend(u"--no-sandbox"_s);
    laufen(state, chromium, argumente);
}

// Three repetitions of five runs each; with --benchmark_enable_random_interleaving=true the
// repetitions of the commands take turns, so that the load of a shared machine hits all alike.
void neunzigtausendDateien(benchmark::internal::Benchmark* b) {
    b->Arg(90000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(1);
}
void tausendDateien(benchmark::internal::Benchmark* b) {
    b->Arg(1000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}
void zehntausendDateien(benchmark::internal::Benchmark* b) {
    b->Arg(10000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}
BENCHMARK(BM_Cat)->Apply(tausendDateien);
BENCHMARK(BM_Cat)->Apply(zehntausendDateien);
BENCHMARK(BM_Cat)->Apply(neunzigtausendDateien);
BENCHMARK(BM_Collect)->Apply(tausendDateien);
BENCHMARK(BM_Collect)->Apply(zehntausendDateien);
BENCHMARK(BM_Collect)->Apply(neunzigtausendDateien);
BENCHMARK(BM_Kurse)->Apply(tausendDateien);
BENCHMARK(BM_Kurse)->Apply(zehntausendDateien);
BENCHMARK(BM_Kurse)->Apply(neunzigtausendDateien);
BENCHMARK(BM_Kurswahl)->Apply(tausendDateien);
BENCHMARK(BM_Kurswahl)->Apply(zehntausendDateien);
BENCHMARK(BM_Kurswahl)->Apply(neunzigtausendDateien);
BENCHMARK(BM_Bericht)->Apply(tausendDateien);
BENCHMARK(BM_Bericht)->Apply(zehntausendDateien);
BENCHMARK(BM_Bericht)->Apply(neunzigtausendDateien);
BENCHMARK(BM_BerichtImBrowser)->Apply(neunzigtausendDateien);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        konfigurationsPfad = QString::fromLocal8Bit(argv[1]);
    const QStringList vergleiche =
        qEnvironmentVariable("VORKA_TOOL_VERGLEICH").split(u':', Qt::SkipEmptyParts);
    for (const QString& vergleich : vergleiche)
        for (const QString& name : {u"collect"_s, u"kurse"_s, u"kurswahl"_s, u"bericht"_s}) {
            const auto vergleichen = [vergleich, name](benchmark::State& s) { befehl(s, vergleich, name); };
            const std::string titel = "BM_Vergleich<" + vergleich.toStdString() + ">/" + name.toStdString();
            for (const auto groesse : {tausendDateien, zehntausendDateien, neunzigtausendDateien})
                benchmark::RegisterBenchmark(titel.c_str(), vergleichen)->Apply(groesse);
        }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
