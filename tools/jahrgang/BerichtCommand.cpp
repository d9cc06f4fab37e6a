#include "tools/Befehle.h"
#include "tools/gemeinsam/Ausgabedatei.h"
#include "tools/gemeinsam/Eingaben.h"
#include "tools/jahrgang/Jahrgang.h"
#include "tools/jahrgang/Jahrgangsbericht.h"

#include <CLI/CLI.hpp>
#include <QFileInfo>

namespace {

void bericht(const JahrgangOptionen& o) {
    const Jahrgang j = JahrgangLesen(o);
    NichtGezaehlteMelden(j);
    const QString konfiguration = QFileInfo(Pfadargument(o.config)).fileName();
    AusgabedateiSchreiben(Pfadargument(o.ausgabe),
                          Jahrgangsbericht(j, konfiguration, o.kursgroesse, QDate::currentDate()).toUtf8());
}

} // namespace

void registriereBericht(CLI::App& app) {
    auto o = std::make_shared<JahrgangOptionen>();
    CLI::App* cmd = app.add_subcommand(
        "bericht", "Jahrgangsbericht als eine HTML-Datei: Überblick, Fehler, Kurswahlen, Abiturfächer und "
                   "Wochenstunden als Diagramme, die ganze Übersicht; offline lesbar und für A4 gesetzt");
    JahrgangOptionenAnfuegen(*cmd, *o, "der Bericht (.html)");
    cmd->get_option("--output")->required();
    KursgroesseAnfuegen(*cmd, *o);
    cmd->callback([o] { bericht(*o); });
}
