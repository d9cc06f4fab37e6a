#include "tools/Befehle.h"
#include "tools/Jahrgang.h"
#include "tools/Kurstabellen.h"

#include <CLI/CLI.hpp>

namespace {

struct KurseOptionen {
    JahrgangOptionen jahrgang;
    int kursgroesse = 22;
};

void kurse(const KurseOptionen& o) {
    const Jahrgang j = JahrgangLesen(o.jahrgang);
    NichtGezaehlteMelden(j);
    CsvAusgeben(KurswahlenAlsCsv(j.zeilen, *j.konfiguration.APODaten, o.kursgroesse), o.jahrgang.ausgabe);
}

} // namespace

void registriereKurse(CLI::App& app) {
    auto o = std::make_shared<KurseOptionen>();
    CLI::App* cmd = app.add_subcommand(
        "kurse",
        "Kurswahlen eines Jahrgangs: Schüler und Kurse je Fach und Halbjahr, Abiturfachkombinationen "
        "und Leistungskurspaare als CSV-Tabellen");
    JahrgangOptionenAnfuegen(*cmd, o->jahrgang,
                             "die Tabellen in diese Datei schreiben (UTF-8 mit BOM für Tabellenprogramme); "
                             "sonst auf die Standardausgabe");
    KursgroesseAnfuegen(*cmd, o->kursgroesse);
    cmd->callback([o] { kurse(*o); });
}
