#include "tools/Befehle.h"
#include "tools/gemeinsam/Ausgabedatei.h"
#include "tools/gemeinsam/Eingaben.h"
#include "tools/jahrgang/Jahrgang.h"
#include "tools/jahrgang/Verwaltungsexport.h"
#include "tools/quelle/Quellfehler.h"

#include <CLI/CLI.hpp>
#include <QDir>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

struct ExportOptionen {
    JahrgangOptionen jahrgang;
    std::string schueler;
    int schuljahr = 0;
};

std::vector<Stammsatz> stammLesen(const QString& pfad) {
    Fehlerliste fehler;
    std::vector<Stammsatz> stamm = CsvStammsaetzeLesen(DateiLesen(pfad), pfad, fehler);
    if (!fehler.leer())
        throw Abbruch{ExitEingabe, fehler.text().trimmed()};
    return stamm;
}

void exportieren(const ExportOptionen& o) {
    const Jahrgang j = JahrgangLesen(o.jahrgang);
    JahrgangMelden(j);
    const std::vector<Stammsatz> stamm = stammLesen(Pfadargument(o.schueler));
    const Kurswahltabelle t(j.zeilen, *j.konfiguration.APODaten);
    const Verwaltungsexport e = VerwaltungsexportBilden(t, stamm, o.schuljahr);
    const QString ordner = QString::fromStdString(o.jahrgang.ausgabe);
    if (!QDir().mkpath(ordner))
        throw Abbruch{ExitEingabe,
                      u"Den Ordner %1 gibt es nicht, und er lässt sich nicht anlegen."_s.arg(ordner)};
    // Text files of the Windows world: UTF-8 with its byte order mark, lines ended by CR LF.
    for (const Verwaltungsdatei& d : e.dateien)
        AusgabedateiSchreiben(QDir(ordner).filePath(d.name),
                              "\xEF\xBB\xBF" + (d.zeilen.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
    for (const Ausgelassen& a : e.ausgelassen)
        std::fprintf(stderr, "vorka-tool: nicht exportiert: %s, %s: %s\n", qUtf8Printable(a.name),
                     qUtf8Printable(a.vorname), qUtf8Printable(a.grund));
    if (!e.ausgelassen.empty())
        throw Abbruch{ExitEingabe,
                      u"%1 Schüler fehlen im Export; die übrigen stehen in %2."_s.arg(e.ausgelassen.size())
                          .arg(ordner)};
}

} // namespace

void registriereExport(CLI::App& app) {
    auto o = std::make_shared<ExportOptionen>();
    CLI::App* cmd = app.add_subcommand(
        "export",
        "die Kurswahlen für die Schulverwaltung: SchuelerLeistungsdaten.dat (Fach, Kursart, schriftlich "
        "oder mündlich, Abiturfach je Halbjahr) und SchuelerSprachenfolgen.dat in ihrer "
        "Textschnittstelle (Felder durch „|“ getrennt, mit Kopfzeile)");
    JahrgangOptionenAnfuegen(*cmd, o->jahrgang, "in diesen Ordner die beiden Dateien schreiben");
    cmd->get_option("--output")->required();
    cmd->add_option(
           "--students", o->schueler,
           "die Schülerdatei der Schulverwaltung (CSV, wie für build --students) mit Name, Vorname, "
           "Geburtsdatum und der Schüler-ID: daher kommt das Geburtsdatum, das die Wahldateien nicht "
           "kennen")
        ->required();
    cmd->add_option("--schuljahr", o->schuljahr,
                    "das Schuljahr, in dem der Jahrgang die Einführungsphase beginnt (2025 für 2025/26)")
        ->required()
        ->check(CLI::Range(1900, 2200).description("von 1900 bis 2200"))
        ->type_name("JAHR");
    cmd->callback([o] { exportieren(*o); });
}
