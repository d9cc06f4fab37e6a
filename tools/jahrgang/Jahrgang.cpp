/*
 * Builds a year group from the command line and reports on it on standard error. JahrgangOeffnen
 * reads the configuration, and JahrgangSammeln then finds the choice files, checks each one, keeps
 * one file per student and, when the configuration has the school's list, compares the rows with
 * it. JahrgangLesen runs both steps in that order, since collecting needs the configuration.
 * JahrgangMelden then walks the finished rows and throws Abbruch when nothing is left to count.
 */
#include "tools/jahrgang/Jahrgang.h"

#include "tools/Befehle.h"
#include "tools/gemeinsam/Eingaben.h"

#include <CLI/CLI.hpp>
#include <QDateTime>
#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

void zeile(const QString& text) {
    std::fprintf(stderr, "vorka-tool: %s\n", qUtf8Printable(text));
}

// Gives the student in brackets with a leading space, ready to follow the file name: "Muster" and
// "Eva" give " (Muster, Eva)", a surname alone gives " (Muster)", and no names give an empty
// string, so the message stays well formed.
QString wer(const Uebersichtszeile& z) {
    if (z.name.isEmpty() && z.vorname.isEmpty())
        return {};
    return u" (%1)"_s.arg(z.vorname.isEmpty() ? z.name : z.name + u", "_s + z.vorname);
}

QString zeitpunkt(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms).toString(u"dd.MM.yyyy HH:mm"_s);
}

// Looks up the counted row that has this display name. It returns nullptr when no such row exists,
// and the caller then leaves the newer file's date empty.
const Uebersichtszeile* gezaehlteDatei(const Jahrgang& j, const QString& anzeige) {
    const auto it = std::find_if(j.zeilen.begin(), j.zeilen.end(), [&](const Uebersichtszeile& z) {
        return Gezaehlt(z) && z.anzeige == anzeige;
    });
    return it == j.zeilen.end() ? nullptr : &*it;
}

} // namespace

void JahrgangOptionenAnfuegen(CLI::App& befehl, JahrgangOptionen& o, const std::string& ausgabe) {
    befehl
        .add_option("--config", o.config,
                    "die Konfigurationsdatei (.vkl), mit der die Wahldateien entstanden; mit Schülerliste "
                    "werden auch die Schüler ohne Wahldatei genannt")
        ->required();
    befehl.add_option("-o,--output", o.ausgabe, ausgabe);
    befehl.add_option("CHOICE", o.pfade, "Wahldateien (.vkw) oder Ordner, die nach *.vkw durchsucht werden")
        ->required();
}

std::function<void(int, int)> Fortschrittszeile(const QString& was, int ab, int schritt) {
    return [text = was.toUtf8(), ab, schritt](int fertig, int gesamt) {
        // With ab 50 and schritt 25, a run of 60 files prints at 25, 50 and 60. A run of 40 files
        // prints nothing, because it never exceeds `ab`.
        if (gesamt <= ab || (fertig % schritt != 0 && fertig != gesamt))
            return;
        // The carriage return sends the cursor back to the start of the line, so each count
        // overwrites the one before. The newline at the end leaves the last count standing.
        std::fprintf(stderr, "\r%d von %d %s", fertig, gesamt, text.constData());
        if (fertig == gesamt)
            std::fputc('\n', stderr);
        std::fflush(stderr);
    };
}

Jahrgang JahrgangLesen(const JahrgangOptionen& o, const Sammelweise& weise) {
    Jahrgang j = JahrgangOeffnen(o);
    JahrgangSammeln(j, o, weise);
    return j;
}

Jahrgang JahrgangOeffnen(const JahrgangOptionen& o) {
    // Starts with no rows, no students without a file and no duplicates; JahrgangSammeln fills all
    // three.
    return {KonfigurationAusDatei(QString::fromStdString(o.config)), {}, {}, 0};
}

void JahrgangSammeln(Jahrgang& j, const JahrgangOptionen& o, const Sammelweise& weise) {
    const Funde funde = WahldateienFinden(o.pfade);
    // Every later step needs at least one file, so an empty search ends the command with an input
    // error.
    if (funde.dateien.empty())
        throw Abbruch{ExitEingabe, u"Es wurden keine Wahldateien (*.vkw) gefunden."_s};
    j.doppeltGenannt = funde.doppelt;
    j.zeilen = WahldateienSammeln(j.konfiguration, funde.dateien,
                                  Fortschrittszeile(u"Wahldateien geprüft"_s, 50, 25), weise);
    EineWahlJeSchueler(j.zeilen);
    // The comparison runs only when the configuration asks for it and actually carries a list.
    if (j.konfiguration.mitListe && j.konfiguration.dieSchuelerliste)
        j.ohneAbgabe = MitListeAbgleichen(j.zeilen, *j.konfiguration.dieSchuelerliste);
}

void JahrgangMelden(const Jahrgang& j, bool gelesenReicht) {
    std::size_t gezaehlt = 0, gelesen = 0;
    for (const Uebersichtszeile& z : j.zeilen) {
        // Counts rows that were read in full, even when the check then failed. The overview, which
        // shows what it could read, needs this count.
        gelesen += z.ganzGelesen ? 1 : 0;
        if (!z.lesefehler.isEmpty()) {
            zeile(u"nicht gezählt: %1%2: %3"_s.arg(z.anzeige, wer(z), z.lesefehler));
        } else if (!z.ersetztDurch.isEmpty()) {
            const Uebersichtszeile* neu = gezaehlteDatei(j, z.ersetztDurch);
            zeile(u"ersetzt: %1%2 vom %3 durch die neuere Datei %4 vom %5"_s.arg(
                z.anzeige, wer(z), zeitpunkt(z.geaendert), z.ersetztDurch,
                neu ? zeitpunkt(neu->geaendert) : QString()));
        } else {
            // A row is counted only when it is neither unreadable nor replaced. A student missing
            // from the list is still counted and only gets a message.
            ++gezaehlt;
            if (z.nichtInListe)
                zeile(u"nicht in der Schülerliste: %1%2"_s.arg(z.anzeige, wer(z)));
        }
    }
    if (j.doppeltGenannt > 0)
        zeile(
            u"%1 Wahldateien waren mehrfach genannt (etwa ein Ordner und sein Unterordner); jede zählt einmal."_s
                .arg(j.doppeltGenannt));
    for (const Listenschueler& s : j.ohneAbgabe)
        zeile(u"keine Wahldatei: %1, %2"_s.arg(s.name, s.vorname));
    // The overview is satisfied with one readable file; every other command needs one counted
    // file.
    if (gelesenReicht ? gelesen == 0 : gezaehlt == 0)
        throw Abbruch{ExitEingabe,
                      gelesenReicht
                          ? u"Keine der Wahldateien ließ sich lesen."_s
                          : u"Keine der Wahldateien ließ sich lesen und prüfen; es gibt nichts zu zählen."_s};
}
