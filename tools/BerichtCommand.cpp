#include "tools/Ausgabedatei.h"
#include "tools/Befehle.h"
#include "tools/Jahrgang.h"
#include "tools/Jahrgangsbericht.h"

#include <CLI/CLI.hpp>
#include <QFileInfo>

namespace {

struct BerichtOptionen {
    JahrgangOptionen jahrgang;
    int kursgroesse = 22;
};

void bericht(const BerichtOptionen& o) {
    const Jahrgang j = JahrgangLesen(o.jahrgang);
    NichtGezaehlteMelden(j);
    const QString konfiguration = QFileInfo(QString::fromStdString(o.jahrgang.config)).fileName();
    AusgabedateiSchreiben(QString::fromStdString(o.jahrgang.ausgabe),
                          Jahrgangsbericht(j, konfiguration, o.kursgroesse, QDate::currentDate()).toUtf8());
}

} // namespace

void registriereBericht(CLI::App& app) {
    auto o = std::make_shared<BerichtOptionen>();
    CLI::App* cmd = app.add_subcommand(
        "bericht", "Jahrgangsbericht als eine HTML-Datei: Überblick, Fehler, Kurswahlen, Abiturfächer und "
                   "Wochenstunden als Diagramme, die ganze Übersicht; offline lesbar und für A4 gesetzt");
    JahrgangOptionenAnfuegen(*cmd, o->jahrgang, "der Bericht (.html)");
    cmd->get_option("--output")->required();
    KursgroesseAnfuegen(*cmd, o->kursgroesse);
    cmd->callback([o] { bericht(*o); });
}
