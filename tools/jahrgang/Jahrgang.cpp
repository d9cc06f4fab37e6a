#include "tools/jahrgang/Jahrgang.h"

#include "core/Dateipfad.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/Eingaben.h"
#include "tools/gemeinsam/Wahldateisuche.h"

#include <CLI/CLI.hpp>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// The result itself may go to standard output, so the progress goes to standard error.
void fortschritt(int fertig, int gesamt) {
    if (gesamt <= 50 || (fertig % 25 != 0 && fertig != gesamt))
        return;
    std::fprintf(stderr, "\r%d von %d Wahldateien geprüft", fertig, gesamt);
    if (fertig == gesamt)
        std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace

void JahrgangOptionenAnfuegen(CLI::App& befehl, JahrgangOptionen& o, const std::string& ausgabe) {
    befehl
        .add_option("--config", o.config,
                    "die Konfigurationsdatei (.vkl), mit der die Wahldateien entstanden")
        ->required();
    befehl.add_option("-o,--output", o.ausgabe, ausgabe);
    befehl.add_option("CHOICE", o.pfade, "Wahldateien (.vkw) oder Ordner, die nach *.vkw durchsucht werden")
        ->required();
}

void KursgroesseAnfuegen(CLI::App& befehl, JahrgangOptionen& o) {
    befehl.add_option("--kursgroesse", o.kursgroesse, "so viele Schüler nimmt ein Kurs höchstens auf")
        ->check(CLI::Range(1, 999).description("von 1 bis 999"))
        ->capture_default_str()
        ->type_name("ZAHL");
}

Jahrgang JahrgangLesen(const JahrgangOptionen& o) {
    Jahrgang j{KonfigurationAusDatei(Pfadargument(o.config)), {}};
    const std::vector<Wahldateifund> dateien = WahldateienFinden(o.pfade);
    if (dateien.empty())
        throw Abbruch{ExitEingabe, u"Es wurden keine Wahldateien (*.vkw) gefunden."_s};
    j.zeilen = WahldateienSammeln(j.konfiguration, dateien, fortschritt);
    return j;
}

void NichtGezaehlteMelden(const Jahrgang& j) {
    std::size_t nichtGezaehlt = 0;
    for (const Uebersichtszeile& z : j.zeilen) {
        if (z.lesefehler.isEmpty())
            continue;
        ++nichtGezaehlt;
        std::fprintf(stderr, "vorka-tool: nicht gezählt: %s: %s\n", qUtf8Printable(Anzeigbar(z.datei)),
                     qUtf8Printable(Anzeigbar(z.lesefehler)));
    }
    if (nichtGezaehlt == j.zeilen.size())
        throw Abbruch{ExitEingabe,
                      u"Keine der Wahldateien ließ sich lesen und prüfen; es gibt nichts zu zählen."_s};
}
