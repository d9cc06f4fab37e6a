#include "regulation/APODatei.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/Csv.h"
#include "tools/jahrgang/Jahrgang.h"
#include "tools/jahrgang/Kurswahltabelle.h"

#include <CLI/CLI.hpp>

using namespace Qt::Literals::StringLiterals;

namespace {

struct KurswahlOptionen {
    JahrgangOptionen jahrgang;
    bool kurslisten = false;
};

QString jaNein(bool wert) {
    return wert ? u"ja"_s : u"nein"_s;
}

QString abiturfach(int nummer) {
    return nummer > 0 ? QString::number(nummer) : QString();
}

// One row per student, subject and half-year.
Tabelle jeSchueler(const Kurswahltabelle& t, const APODatei& katalog) {
    Tabelle tabelle{{u"Name"_s, u"Vorname"_s, u"GUID"_s, u"Fach"_s, u"Bezeichnung"_s, u"Halbjahr"_s,
                     u"Kursart"_s, u"schriftlich"_s, u"Abiturfach"_s}};
    for (std::size_t i = 0; i < t.schueler().size(); ++i) {
        const Uebersichtszeile& s = *t.schueler()[i];
        for (const Kurswahl& w : t.kurseVon(i)) {
            const Jahrgangskurs& k = t.kurse()[w.kurs];
            tabelle.push_back({s.name, s.vorname, s.guid, k.fach, katalog.FachNameVonKuerzel(k.fach),
                               katalog.HalbjahrKuerzel(k.halbjahr), Kursartkuerzel(k.art),
                               jaNein(w.schriftlich), abiturfach(w.abiturfach)});
        }
    }
    return tabelle;
}

// One row per course and student, course by course: the lists a school hands its teachers.
Tabelle jeKurs(const Kurswahltabelle& t, const APODatei& katalog) {
    Tabelle tabelle{{u"Halbjahr"_s, u"Fach"_s, u"Bezeichnung"_s, u"Kursart"_s, u"Schüler im Kurs"_s,
                     u"Name"_s, u"Vorname"_s, u"GUID"_s, u"schriftlich"_s}};
    for (std::size_t k = 0; k < t.kurse().size(); ++k) {
        const Jahrgangskurs& kurs = t.kurse()[k];
        const QString anzahl = QString::number(t.teilnehmer(k).size());
        for (const Kursteilnehmer& teilnehmer : t.teilnehmer(k)) {
            const Uebersichtszeile& s = *t.schueler()[teilnehmer.schueler];
            tabelle.push_back({katalog.HalbjahrKuerzel(kurs.halbjahr), kurs.fach,
                               katalog.FachNameVonKuerzel(kurs.fach), Kursartkuerzel(kurs.art), anzahl,
                               s.name, s.vorname, s.guid, jaNein(teilnehmer.schriftlich)});
        }
    }
    return tabelle;
}

void kurswahl(const KurswahlOptionen& o) {
    const Jahrgang j = JahrgangLesen(o.jahrgang);
    JahrgangMelden(j);
    const APODatei& katalog = *j.konfiguration.APODaten;
    const Kurswahltabelle t(j.zeilen, katalog);
    CsvAusgeben(CsvText(o.kurslisten ? jeKurs(t, katalog) : jeSchueler(t, katalog)), o.jahrgang.ausgabe);
}

} // namespace

void registriereKurswahl(CLI::App& app) {
    auto o = std::make_shared<KurswahlOptionen>();
    CLI::App* cmd = app.add_subcommand(
        "kurswahl",
        "wer welchen Kurs belegt: je Schüler, Fach und Halbjahr die Kursart (GK, LK, ZK, PK, VK), "
        "schriftlich oder mündlich und das Abiturfach als CSV-Tabelle; mit --kurslisten je Kurs "
        "seine Schüler");
    JahrgangOptionenAnfuegen(*cmd, o->jahrgang,
                             "die Tabelle in diese Datei schreiben (UTF-8 mit BOM für Tabellenprogramme); "
                             "sonst auf die Standardausgabe");
    cmd->add_flag(
        "--kurslisten", o->kurslisten,
        "je Kurs (Halbjahr, Fach, Kursart) seine Schüler, Kurs für Kurs, statt je Schüler seine Kurse");
    cmd->callback([o] { kurswahl(*o); });
}
