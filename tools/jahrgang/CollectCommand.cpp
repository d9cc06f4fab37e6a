#include "tools/Befehle.h"
#include "tools/gemeinsam/Csv.h"
#include "tools/jahrgang/Jahrgang.h"
#include "tools/jahrgang/Uebersichtstabelle.h"

#include <CLI/CLI.hpp>

void registriereCollect(CLI::App& app) {
    auto o = std::make_shared<JahrgangOptionen>();
    CLI::App* cmd = app.add_subcommand(
        "collect", "Übersicht eines Jahrgangs: alle Wahldateien prüfen und als CSV-Tabelle ausgeben");
    JahrgangOptionenAnfuegen(*cmd, *o,
                             "die Übersicht in diese Datei schreiben (UTF-8 mit BOM für Tabellenprogramme); "
                             "sonst auf die Standardausgabe");
    cmd->callback([o] {
        const Jahrgang j = JahrgangLesen(*o, {Umfang::Uebersicht, {}});
        JahrgangMelden(j, true);
        CsvStrom csv(o->ausgabe);
        UebersichtstabelleSchreiben(j.zeilen, j.ohneAbgabe, j.konfiguration.mitListe, csv);
        csv.abschliessen();
    });
}
