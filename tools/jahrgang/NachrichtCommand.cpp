#include "tools/Befehle.h"
#include "tools/gemeinsam/Ausgabedatei.h"
#include "tools/gemeinsam/Csv.h"
#include "tools/jahrgang/Fehlervorschlaege.h"
#include "tools/jahrgang/Jahrgang.h"
#include "tools/jahrgang/Nachricht.h"

#include <CLI/CLI.hpp>
#include <QDir>
#include <QSet>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

struct NachrichtOptionen {
    JahrgangOptionen jahrgang;
    std::string csv;
};

// One text file per student in the folder, each under a name of its own.
void alsDateien(const std::vector<Nachricht>& nachrichten, const QString& ordner) {
    if (!QDir().mkpath(ordner))
        throw Abbruch{ExitEingabe,
                      u"Den Ordner %1 gibt es nicht, und er lässt sich nicht anlegen."_s.arg(ordner)};
    QSet<QString> vergeben;
    for (const Nachricht& n : nachrichten) {
        const QString name = Nachrichtendateiname(n, vergeben);
        vergeben.insert(name.toLower());
        AusgabedateiSchreiben(QDir(ordner).filePath(name),
                              Nachrichtentext(n).replace(u"\n"_s, u"\r\n"_s).toUtf8());
    }
}

void nachricht(const NachrichtOptionen& o) {
    if (o.jahrgang.ausgabe.empty() == o.csv.empty())
        throw Abbruch{ExitEingabe, u"Bitte genau eines angeben: -o ORDNER (eine Textdatei je Schüler) oder "
                                   u"--csv DATEI (eine Tabelle für den Serienbrief)."_s};
    const Jahrgang j = JahrgangLesen(o.jahrgang);
    JahrgangMelden(j);
    const Fehlervorschlaege vorschlaege = FehlervorschlaegeSuchen(
        j.konfiguration, j.zeilen, Fortschrittszeile(u"Schülern mit Fehlern Vorschläge gesucht"_s, 20, 10));
    const std::vector<Nachricht> nachrichten = NachrichtenBilden(j.zeilen, vorschlaege);
    if (!o.csv.empty())
        CsvAusgeben(CsvText(Nachrichtentabelle(nachrichten)), o.csv);
    else
        alsDateien(nachrichten, QString::fromStdString(o.jahrgang.ausgabe));
    std::fprintf(stderr, "vorka-tool: %zu Nachrichten an Schüler mit Fehlern geschrieben.\n",
                 nachrichten.size());
}

} // namespace

void registriereNachricht(CLI::App& app) {
    auto o = std::make_shared<NachrichtOptionen>();
    CLI::App* cmd = app.add_subcommand(
        "nachricht",
        "für jede Schülerin und jeden Schüler mit Fehlern ein kurzer Text: die Fehler, wo sie "
        "liegen, und je ein Vorschlag; als eine Textdatei je Schüler oder als eine CSV-Tabelle für "
        "den Serienbrief des Mailprogramms");
    JahrgangOptionenAnfuegen(
        *cmd, o->jahrgang,
        "in diesen Ordner je Schüler eine Textdatei (UTF-8) schreiben; er wird angelegt, "
        "wenn es ihn nicht gibt");
    cmd->add_option(
        "--csv", o->csv,
        "statt der Textdateien eine Tabelle schreiben: je Schüler eine Zeile, je Teil der Nachricht "
        "eine Spalte (UTF-8 mit BOM)");
    cmd->callback([o] { nachricht(*o); });
}
