/*
 * Builds small catalogues and students in code for the tests. version assembles one regulation
 * version from groups, markings, two check lists, a mark list and a calculation; katalog puts
 * seven subjects, seven half-years and that version together. schueler needs a finished catalogue
 * and fills in a student's languages and career, then derives its Abitur data and hour statistics.
 * einzel and liste wrap catalogue and students into configurations with one student or a list of
 * them.
 */
#pragma once

#include "config/Konfiguration.h"
#include "core/BinaryStream.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Berechnung.h"
#include "regulation/MarkListe.h"
#include "regulation/Markierung.h"
#include "regulation/Pruefliste.h"
#include "student/Schueler.h"

#include <QBuffer>
#include <memory>

// Small configurations built in code for the tests: a catalogue of seven subjects over the
// lower-secondary half-year and the six half-years of upper secondary school, one regulation
// version with every record kind, and students with languages and careers.
namespace fixture {

using namespace Qt::Literals::StringLiterals;

// Makes a subject group from its ID, a label and a comma-separated list of subject codes.
inline std::unique_ptr<Fachgruppe> gruppe(int id, const QString& name, const QString& faecher) {
    auto g = std::make_unique<Fachgruppe>(id);
    g->Bezeichnung = name;
    g->Faecher = Menge(faecher);
    return g;
}

// The fach flag also sets manuell, and every marking made here is visible.
inline std::unique_ptr<Markierung> markierung(int id, const QString& name, bool fach, const QString& faecher,
                                              const QString& halbjahre) {
    auto m = std::make_unique<Markierung>();
    m->ID = id;
    m->Bezeichnung = name;
    m->FachMarkierung = fach;
    m->manuell = fach;
    m->Sichtbar = true;
    m->Faecher = Menge(faecher);
    m->Halbjahre = Menge(halbjahre);
    return m;
}

inline std::unique_ptr<APOGost> version(int nummer = 1) {
    // The version's name carries its number, for example APO-GOSt 1.
    auto apo = std::make_unique<APOGost>(nummer, u"APO-GOSt %1"_s.arg(nummer));
    // Groups 1 to 5 go in as basic groups and 10 and 11 as ordinary groups, so both kinds are
    // present.
    apo->BasisFachgruppeAnfuegen(gruppe(1, u"alle Fächer"_s, u"D,E,F,L,M,PH,SP"_s));
    apo->BasisFachgruppeAnfuegen(gruppe(2, u"Aufgabenfeld I"_s, u"D,E,F,L"_s));
    apo->BasisFachgruppeAnfuegen(gruppe(3, u"Aufgabenfeld III"_s, u"M,PH"_s));
    apo->BasisFachgruppeAnfuegen(gruppe(4, u"Fremdsprache fortgeführt"_s, u"E,F,L"_s));
    apo->BasisFachgruppeAnfuegen(gruppe(5, u"Fremdsprache neu"_s, u"F"_s));
    apo->FachgruppeAnfuegen(gruppe(10, u"Fremdsprachen"_s, u"E,F,L"_s));
    apo->FachgruppeAnfuegen(gruppe(11, u"Naturwissenschaften"_s, u"PH"_s));
    apo->MarkierungAnfuegen(markierung(0, u"Grundkurs"_s, false, u"D,E,F,L,M,PH,SP"_s, u"1,2,3,4,5,6"_s));
    apo->MarkierungAnfuegen(markierung(1, u"1. Leistungsfach"_s, true, u"D,E,M,PH"_s, u"3,4,5,6"_s));
    apo->MarkierungAnfuegen(markierung(5, u"Klausurkurs"_s, false, u"D,E,F,L,M,PH"_s, u"1,2,3,4,5,6"_s));

    auto liste310 = std::make_unique<Pruefliste>(u"Fächerwahl"_s, 310);
    // Only list 310 is shown; list 20 keeps its default display setting.
    liste310->Anzeigen = true;
    liste310->PruefungEintragen(
        std::make_shared<Pruefung>(31001, u"{1,?,?,?}>{?,?,?,?}"_s, u"Wähle Fächer."_s));
    // This check names list 20 by its ID, and that list is added right below.
    liste310->PruefungEintragen(std::make_shared<Pruefung>(31002, u"PRUEFE!(20)"_s, u""_s));
    // The message holds non-ASCII characters, so any text that goes through the catalogue carries
    // them.
    liste310->PruefungEintragen(std::make_shared<Pruefung>(31003, u"#a:{1-2,10,?,?}>{?,?,?,?}"_s,
                                                           u"Warnung: Eine Fremdsprache fehlt – ü."_s));
    apo->PrueflistenEintragen(std::move(liste310));
    auto liste20 = std::make_unique<Pruefliste>(u"Intern"_s, 20);
    // Check 2001 has INTERN as its condition and >x2 as its text.
    liste20->PruefungEintragen(std::make_shared<Pruefung>(2001, u"INTERN"_s, u">x2"_s));
    apo->PrueflistenEintragen(std::move(liste20));

    auto markliste = std::make_unique<MarkListe>(1, 7, u"Wertung"_s);
    markliste->MarkElementEinfuegen(u"(2,4>{1-6,?,?,?})(1,2={1,?,?,?})"_s);
    markliste->MarkElementEinfuegen(u"wenn({1,?,?,?}<{2,?,?,?})dann(1,1>{1,10,[1,*5],?})"_s);
    apo->MarkListeEintragen(std::move(markliste));
    // Calculation 1 is a formula of two constants.
    apo->BerechnungAnfuegen(std::make_unique<Berechnung>(1, u"Stunden EF"_s, u"1+2"_s));
    return apo;
}

inline std::unique_ptr<APODatei> katalog() {
    auto k = std::make_unique<APODatei>();
    // File version 3 and release 1, ID 77 and state NRW are fixed values that tests can compare
    // against.
    k->APODateiVersion = 3;
    k->APODateiRelease = 1;
    k->APOKennung = 77;
    k->APOLand = u"NRW"_s;
    k->FachAnfuegen(std::make_unique<Fach>(u"Deutsch"_s, u"D"_s, 5, 3));
    k->FachAnfuegen(std::make_unique<Fach>(u"Englisch"_s, u"E"_s, 5, 3));
    k->FachAnfuegen(std::make_unique<Fach>(u"Französisch"_s, u"F"_s, 0, 4));
    k->FachAnfuegen(std::make_unique<Fach>(u"Latein"_s, u"L"_s, 0, 3));
    k->FachAnfuegen(std::make_unique<Fach>(u"Mathematik"_s, u"M"_s, 5, 3));
    k->FachAnfuegen(std::make_unique<Fach>(u"Physik"_s, u"PH"_s, 5, 3));
    k->FachAnfuegen(std::make_unique<Fach>(u"Sport"_s, u"SP"_s, 0, 3));
    const QStringList kuerzel = {u"Sek I"_s, u"EF.1"_s, u"EF.2"_s, u"Q1.1"_s,
                                 u"Q1.2"_s,  u"Q2.1"_s, u"Q2.2"_s};
    // Stored out of order on purpose: the catalogue sorts half-years by ID.
    for (int i : {3, 0, 1, 2, 6, 4, 5}) {
        auto h = std::make_unique<Halbjahr>(i == 0 ? u"E,F,L"_s : u"D,E,F,L,M,PH,SP"_s);
        h->ID = i * 10;
        h->Kuerzel = kuerzel.at(i);
        h->Bezeichnung = i == 0 ? u"Sekundarstufe I"_s : kuerzel.at(i);
        h->NotensystemID = i == 0 ? 1 : 2;
        k->HalbjahrAnfuegen(std::move(h));
    }
    k->APOAnfuegen(version(1));
    return k;
}

// A student with two languages and a career of D, E, M (M as first advanced subject) and PH.
inline std::unique_ptr<Schueler> schueler(const APODatei& k) {
    // The student is built on version 1, the only version katalog adds.
    auto s = std::make_unique<Schueler>(k, 1);
    s->Neu = false;
    // A fixed GUID makes the written bytes the same on every run.
    s->GUID = u"ABCDEFGHIJKLMNOPQ"_s;
    s->Basis.Name = u"Müßig"_s;
    s->Basis.Vorname = u"Jörg"_s;
    // Language courses are sized by the catalogue's highest half-year.
    auto e = std::make_unique<SprachKurs>(u"E"_s, k.HalbjahrMax());
    e->SetzeSIVon(5);
    e->SetzeSIBis(10);
    e->Noten[1] = u"2"_s;
    e->GERHalbjahre = Menge(u"1,2"_s);
    e->GeR = u"B1"_s;
    s->Basis.Sprachen->Anfuegen(std::move(e));
    auto l = std::make_unique<SprachKurs>(u"L"_s, k.HalbjahrMax());
    l->SetzeSIVon(7);
    l->SetzeSIBis(9);
    s->Basis.Sprachen->Anfuegen(std::move(l));
    // The saved copy is taken after both languages, so FremdSprachenGeaendert starts out false.
    s->Basis.SprachenAlt = s->Basis.Sprachen->Clone();
    for (const QString& f : {u"PH"_s, u"D"_s, u"M"_s, u"E"_s})
        s->Laufbahn.FachdatenAnfuegen(s->Laufbahn.NeuesFach(f));
    FachDaten* m = s->Laufbahn.FindeFachdaten(u"M"_s);
    // M becomes the first advanced subject: subject marking 1, and markings 1 and 5 in half-years
    // 3 to 6.
    m->Fachmarkierung.Einfuegen(1);
    for (int h = 3; h <= 6; ++h)
        m->KursZeigen(h)->Markierung = Menge(u"1,5"_s);
    m->KursZeigen(2)->Note = u"12"_s;
    // An extra mark of 11 sits beside the grade of 12 in EF.2, and the round-trip test reads it
    // back.
    m->KursZeigen(2)->ZusatzNoten.Anfuegen(KursZusatzNote(u"M"_s, u"11"_s));
    // Physics is dropped in Q2.2 only.
    s->Laufbahn.FindeFachdaten(u"PH"_s)->KursAus(6);
    // Abitur data and statistics are derived last, from the finished career; this makes M Abitur
    // subject 1.
    s->AktualisiereAbiturDaten();
    s->ErmittleStundenStatistik();
    return s;
}

inline Konfiguration einzel() {
    Konfiguration k;
    k.EMailAdresse = u"beratung@schule.example"_s;
    // The catalogue must be in place before the student is built from it.
    k.APODaten = katalog();
    k.sprachenKorrekt = true;
    k.derSchueler = schueler(*k.APODaten);
    return k;
}

// Each student is the fixture student renamed Schüler 0, Schüler 1 and so on, with the career
// emptied; anzahl 0 gives an empty list.
inline Konfiguration liste(int anzahl = 2) {
    Konfiguration k;
    k.mitListe = true;
    k.MehrfachNutzung = true;
    k.NeueSchuelerMoeglich = true;
    k.standardAPOVersion = 1;
    k.EMailAdresse = u"beratung@schule.example"_s;
    k.APODaten = katalog();
    k.dieSchuelerliste = std::make_unique<Schuelerliste>();
    for (int i = 0; i < anzahl; ++i) {
        auto s = schueler(*k.APODaten);
        s->Basis.Name = u"Schüler %1"_s.arg(i);
        s->Laufbahn.AlleFachdatenLoeschen();
        k.dieSchuelerliste->Anfuegen(std::move(s));
    }
    return k;
}

} // namespace fixture
