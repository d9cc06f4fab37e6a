#include "config/Daten.h"
#include "tools/Ausgabedatei.h"
#include "tools/Befehle.h"
#include "tools/Eingaben.h"
#include "tools/Sammeln.h"
#include "tools/UebersichtCsv.h"

#include <CLI/CLI.hpp>
#include <QDirIterator>
#include <QFileInfo>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

struct CollectOptionen {
    std::string config;
    std::string ausgabe;
    std::vector<std::string> pfade;
};

// Files as given; folders are searched, with their subfolders, for choice files. A path that does
// not exist stays in the list and becomes a row with its error.
QStringList wahldateien(const std::vector<std::string>& pfade) {
    QStringList dateien;
    for (const std::string& p : pfade) {
        const QString pfad = QString::fromStdString(p);
        if (!QFileInfo(pfad).isDir()) {
            dateien << pfad;
            continue;
        }
        QStringList gefunden;
        QDirIterator it(pfad, {u"*.vkw"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            gefunden << it.next();
        gefunden.sort();
        dateien << gefunden;
    }
    return dateien;
}

// A progress line on standard error for a big year group; the overview itself may go to stdout.
void fortschritt(int fertig, int gesamt) {
    if (gesamt <= 50 || (fertig % 25 != 0 && fertig != gesamt))
        return;
    std::fprintf(stderr, "\r%d von %d Wahldateien geprüft", fertig, gesamt);
    if (fertig == gesamt)
        std::fputc('\n', stderr);
    std::fflush(stderr);
}

void collect(const CollectOptionen& o) {
    const Konfiguration k = KonfigurationAusDatei(QString::fromStdString(o.config));
    const QStringList dateien = wahldateien(o.pfade);
    if (dateien.isEmpty())
        throw Abbruch{ExitEingabe, u"Es wurden keine Wahldateien (*.vkw) gefunden."_s};
    const QByteArray csv = UebersichtAlsCsv(WahldateienSammeln(k, dateien, fortschritt)).toUtf8();
    if (o.ausgabe.empty())
        Ausgeben(csv);
    else
        AusgabedateiSchreiben(QString::fromStdString(o.ausgabe), "\xEF\xBB\xBF" + csv);
}

} // namespace

void registriereCollect(CLI::App& app) {
    auto o = std::make_shared<CollectOptionen>();
    CLI::App* cmd = app.add_subcommand(
        "collect", "Übersicht eines Jahrgangs: alle Wahldateien prüfen und als CSV-Tabelle ausgeben");
    cmd->add_option("--config", o->config,
                    "die Konfigurationsdatei (.vkl), mit der die Wahldateien entstanden")
        ->required();
    cmd->add_option("-o,--output", o->ausgabe,
                    "die Übersicht in diese Datei schreiben (UTF-8 mit BOM für Tabellenprogramme); "
                    "sonst auf die Standardausgabe");
    cmd->add_option("CHOICE", o->pfade, "Wahldateien (.vkw) oder Ordner, die nach *.vkw durchsucht werden")
        ->required();
    cmd->callback([o] { collect(*o); });
}
