#include "tools/Befehle.h"
#include "tools/jahrgang/Jahrgang.h"
#include "tools/jahrgang/Kurstabellen.h"

#include <CLI/CLI.hpp>

namespace {

void kurse(const JahrgangOptionen& o) {
    const Jahrgang j = JahrgangLesen(o);
    JahrgangMelden(j);
    CsvAusgeben(KurswahlenAlsCsv(j, o.groessen.MitSchulvorgaben(j.konfiguration.vorgaben)), o.ausgabe);
}

} // namespace

void registriereKurse(CLI::App& app) {
    auto o = std::make_shared<JahrgangOptionen>();
    CLI::App* cmd = app.add_subcommand(
        "kurse",
        "Kurswahlen eines Jahrgangs als CSV-Tabellen: Schüler und Kurse je Fach, Kursart und Halbjahr, die "
        "Kurse unter der Mindestgröße mit ihren Schülern und deren Ausweg, Abiturfachkombinationen, "
        "Leistungskurspaare und je Halbjahr die gemeinsamen Schüler zweier Kurse");
    JahrgangOptionenAnfuegen(*cmd, *o,
                             "die Tabellen in diese Datei schreiben (UTF-8 mit BOM für Tabellenprogramme); "
                             "sonst auf die Standardausgabe");
    KursgrenzenAnfuegen(*cmd, o->groessen);
    cmd->callback([o] { kurse(*o); });
}
