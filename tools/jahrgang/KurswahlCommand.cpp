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

QByteArrayView jaNein(bool wert) {
    return wert ? "ja" : "nein";
}

QByteArray abiturfach(int nummer) {
    return nummer > 0 ? QByteArray::number(nummer) : QByteArray();
}

QByteArray schuelerzellen(const Uebersichtszeile& s) {
    return CsvTeil({s.name, s.vorname, s.guid});
}

// One row per student, subject and half-year.
void jeSchueler(const Kurswahltabelle& t, const APODatei& katalog, CsvStrom& csv) {
    csv.zeile({u"Name"_s, u"Vorname"_s, u"GUID"_s, u"Fach"_s, u"Bezeichnung"_s, u"Halbjahr"_s, u"Kursart"_s,
               u"schriftlich"_s, u"Abiturfach"_s});
    std::vector<QByteArray> kurse;
    for (const Jahrgangskurs& k : t.kurse())
        kurse.push_back(CsvTeil({k.fach, katalog.FachNameVonKuerzel(k.fach),
                                 katalog.HalbjahrKuerzel(k.halbjahr), Kursartkuerzel(k.art)}));
    for (std::size_t i = 0; i < t.schueler().size(); ++i) {
        const QByteArray schueler = schuelerzellen(*t.schueler()[i]);
        for (const Kurswahl& w : t.kurseVon(i))
            csv.zeile({schueler, kurse[w.kurs], jaNein(w.schriftlich), abiturfach(w.abiturfach)});
    }
}

// One row per course and student, course by course: the lists a school hands its teachers.
void jeKurs(const Kurswahltabelle& t, const APODatei& katalog, CsvStrom& csv) {
    csv.zeile({u"Halbjahr"_s, u"Fach"_s, u"Bezeichnung"_s, u"Kursart"_s, u"Schüler im Kurs"_s, u"Name"_s,
               u"Vorname"_s, u"GUID"_s, u"schriftlich"_s});
    std::vector<QByteArray> schueler;
    schueler.reserve(t.schueler().size());
    for (const Uebersichtszeile* s : t.schueler())
        schueler.push_back(schuelerzellen(*s));
    for (std::size_t k = 0; k < t.kurse().size(); ++k) {
        const Jahrgangskurs& kurs = t.kurse()[k];
        const QByteArray zellen =
            CsvTeil({katalog.HalbjahrKuerzel(kurs.halbjahr), kurs.fach, katalog.FachNameVonKuerzel(kurs.fach),
                     Kursartkuerzel(kurs.art), QString::number(t.teilnehmer(k).size())});
        for (const Kursteilnehmer& teilnehmer : t.teilnehmer(k))
            csv.zeile({zellen, schueler[teilnehmer.schueler], jaNein(teilnehmer.schriftlich)});
    }
}

// The table is filled while the files are read and written row by row: only the courses of
// each student stay in memory, not their careers or the text of the table.
void kurswahl(const KurswahlOptionen& o) {
    Jahrgang j = JahrgangOeffnen(o.jahrgang);
    const APODatei& katalog = *j.konfiguration.APODaten;
    Kurswahltabelle t(katalog);
    JahrgangSammeln(j, o.jahrgang, {Umfang::Kurse, [&t](const Uebersichtszeile& z) { t.aufnehmen(z); }});
    JahrgangMelden(j);
    t.abschliessen(j.zeilen);
    CsvStrom csv(o.jahrgang.ausgabe);
    if (o.kurslisten)
        jeKurs(t, katalog, csv);
    else
        jeSchueler(t, katalog, csv);
    csv.abschliessen();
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
