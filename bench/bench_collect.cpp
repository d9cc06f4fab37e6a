// The counsellor's commands over a year group, run as the school runs them (a separate process
// reading the choice files from disk), all on the same files in one run: `collect` over 1,000
// files (target: under one second), `kurse` and `bericht` over the same files (target: at most
// twice the time of `collect`), and `bericht` over 10,000 files (target: peak memory below 200 MB,
// the counter MaxRSS_MB: the child's maximum resident set size as the kernel reports it).

#include "../tests/support/RegelFixture.h"

#include "core/Hilfsmittel.h"
#include "student/WahlDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Starts the tool with its output thrown away and waits for it; the kernel's account of the
// child gives its peak memory.
Lauf starten(const QStringList& argumente) {
    std::vector<QByteArray> texte{QFile::encodeName(werkzeug())};
    for (const QString& a : argumente)
        texte.push_back(a.toLocal8Bit());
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

void befehl(benchmark::State& state, const QString& name) {
    if (!QFileInfo::exists(werkzeug())) {
        state.SkipWithError("vorka-tool is not built next to the benchmarks");
        return;
    }
    const Jahrgang& j = jahrgang(static_cast<int>(state.range(0)));
    const QString ausgabe = j.ordner.filePath(name + (name == u"bericht"_s ? u".html"_s : u".csv"_s));
    const QStringList argumente{name,    u"--config"_s, j.konfig,
                                u"-o"_s, ausgabe,       j.ordner.filePath(u"wahl"_s)};
    long maxRss = 0;
    for (auto _ : state) {
        const Lauf l = starten(argumente);
        if (l.status != 0)
            state.SkipWithError("the tool failed");
        maxRss = std::max(maxRss, l.maxRssKiB);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["MaxRSS_MB"] = static_cast<double>(maxRss) / 1024.0;
}

void BM_Collect(benchmark::State& state) {
    befehl(state, u"collect"_s);
}
void BM_Kurse(benchmark::State& state) {
    befehl(state, u"kurse"_s);
}
void BM_Bericht(benchmark::State& state) {
    befehl(state, u"bericht"_s);
}

// Three repetitions of five runs each; with --benchmark_enable_random_interleaving=true the
// repetitions of the three commands take turns, so that the load of a shared machine hits all alike.
void tausendDateien(benchmark::internal::Benchmark* b) {
    b->Arg(1000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}
BENCHMARK(BM_Collect)->Apply(tausendDateien);
BENCHMARK(BM_Kurse)->Apply(tausendDateien);
BENCHMARK(BM_Bericht)->Apply(tausendDateien);
BENCHMARK(BM_Bericht)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
