/*
 * Builds a full-size regulation and a student who passes it. The table faecher drives everything
 * by index: subject codes, the code list alleKuerzel and the one-subject groups 100 + i. version
 * adds groups, markings, check lists and calculations in that order. liste numbers each check 100
 * times the list ID plus its position, and the conditions name groups and markings by these IDs.
 * katalog adds the subjects, half-years 0 to 6 and the version; schueler builds a career with
 * belegen and markieren, then derives Abitur data and statistics. konfiguration wraps both.
 */
#pragma once

#include "KatalogFixture.h"

#include "config/Konfiguration.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Berechnung.h"
#include "regulation/Markierung.h"
#include "regulation/Pruefliste.h"
#include "student/Schueler.h"

#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

// A regulation built in code the way a school's configuration looks: 22 subjects, the seven
// half-years, one regulation version with subject groups, the Abitur markings, the four check
// lists the wizard's panels start from (with called lists, jumps, labels and internal texts,
// more than a hundred checks in all) and the course statistics' calculations; and a student with
// a full six-half-year career that passes every check.
namespace regel {

using namespace Qt::Literals::StringLiterals;

// One row of the subject table: name and code as UTF-16 literals, plus the two numbers passed to
// Fach after them.
struct FachEintrag {
    const char16_t* name;
    const char16_t* kuerzel;
    int lk;
    int gk;
};

inline const std::vector<FachEintrag>& faecher() {
    // Built once on first use, and the row order is significant: position i fixes group 100 + i,
    // so D is 100, M 113 and SP 118.
    static const std::vector<FachEintrag> liste = {
        {u"Deutsch", u"D", 5, 3},
        {u"Englisch", u"E", 5, 3},
        {u"Französisch", u"F", 5, 3},
        {u"Latein", u"L", 0, 3},
        {u"Spanisch", u"S", 0, 4},
        {u"Kunst", u"KU", 0, 3},
        {u"Musik", u"MU", 0, 3},
        {u"Literatur", u"LI", 0, 3},
        {u"Geschichte", u"GE", 5, 3},
        {u"Erdkunde", u"EK", 5, 3},
        {u"Sozialwissenschaften", u"SW", 5, 3},
        {u"Philosophie", u"PL", 0, 3},
        {u"Religionslehre", u"KR", 0, 3},
        {u"Mathematik", u"M", 5, 3},
        {u"Physik", u"PH", 5, 3},
        {u"Chemie", u"CH", 5, 3},
        {u"Biologie", u"BI", 5, 3},
        {u"Informatik", u"IF", 0, 3},
        {u"Sport", u"SP", 0, 3},
        {u"Vertiefung Mathematik", u"VM", 0, 2},
        {u"Vertiefung Deutsch", u"VD", 0, 2},
        {u"Projektkurs", u"PJ", 0, 2},
    };
    return liste;
}

inline QString alleKuerzel() {
    // Joins the codes in table order, D,E,F,L,S up to PJ.
    QStringList k;
    for (const FachEintrag& f : faecher())
        k << QString::fromUtf16(f.kuerzel);
    return k.join(u',');
}

// Group 100 + i holds subject i alone; the generated continuity checks address subjects by it.
inline int einzelGruppe(int i) {
    return 100 + i;
}

inline std::unique_ptr<Markierung> markierung(int id, const QString& name, bool fach, const QString& faecher,
                                              const QString& halbjahre, const QString& folge = {},
                                              const QString& blockade = {}, const QString& ueber = {},
                                              const QString& loesch = {}) {
    // Adds the successor, blocking, override and delete sets to fixture::markierung's fields, and
    // each set is empty when not given.
    auto m = fixture::markierung(id, name, fach, faecher, halbjahre);
    m->Folge = Menge(folge);
    m->Blockade = Menge(blockade);
    m->Ueber = Menge(ueber);
    m->loesch = Menge(loesch);
    return m;
}

inline void liste(APOGost& apo, int id, const QString& name, bool anzeigen,
                  const std::vector<std::pair<QString, QString>>& pruefungen) {
    auto l = std::make_unique<Pruefliste>(name, id);
    l->Anzeigen = anzeigen;
    int position = 0;
    for (const auto& [bedingung, meldung] : pruefungen)
        l->PruefungEintragen(std::make_shared<Pruefung>(100 * id + ++position, bedingung, meldung));
    apo.PrueflistenEintragen(std::move(l));
}

inline void gruppenAnfuegen(APOGost& apo) {
    const QString alle = alleKuerzel();
    // Basic groups 1 to 7 and ordinary groups 10 to 18; the table loop below adds groups 100 to
    // 121.
    apo.BasisFachgruppeAnfuegen(fixture::gruppe(1, u"alle Fächer"_s, alle));
    apo.BasisFachgruppeAnfuegen(fixture::gruppe(2, u"Aufgabenfeld I"_s, u"D,E,F,L,S,KU,MU,LI"_s));
    apo.BasisFachgruppeAnfuegen(fixture::gruppe(3, u"Aufgabenfeld II"_s, u"GE,EK,SW,PL"_s));
    apo.BasisFachgruppeAnfuegen(fixture::gruppe(4, u"Aufgabenfeld III"_s, u"M,PH,CH,BI,IF"_s));
    apo.BasisFachgruppeAnfuegen(fixture::gruppe(5, u"Sonstige"_s, u"KR,SP,VM,VD,PJ"_s));
    apo.BasisFachgruppeAnfuegen(fixture::gruppe(6, u"Fremdsprache fortgeführt"_s, u"E,F,L"_s));
    apo.BasisFachgruppeAnfuegen(fixture::gruppe(7, u"Fremdsprache neu"_s, u"S"_s));
    apo.FachgruppeAnfuegen(fixture::gruppe(10, u"Fremdsprachen"_s, u"E,F,L,S"_s));
    apo.FachgruppeAnfuegen(fixture::gruppe(11, u"Naturwissenschaften"_s, u"PH,CH,BI"_s));
    apo.FachgruppeAnfuegen(fixture::gruppe(12, u"Künstlerische Fächer"_s, u"KU,MU,LI"_s));
    apo.FachgruppeAnfuegen(fixture::gruppe(13, u"Gesellschaftswissenschaften"_s, u"GE,EK,SW,PL"_s));
    apo.FachgruppeAnfuegen(fixture::gruppe(14, u"Deutsch"_s, u"D"_s));
    apo.FachgruppeAnfuegen(fixture::gruppe(15, u"Mathematik"_s, u"M"_s));
    apo.FachgruppeAnfuegen(fixture::gruppe(16, u"Religion und Philosophie"_s, u"KR,PL"_s));
    apo.FachgruppeAnfuegen(fixture::gruppe(17, u"Sport"_s, u"SP"_s));
    apo.FachgruppeAnfuegen(fixture::gruppe(18, u"Vertiefungskurse"_s, u"VM,VD"_s));
    for (int i = 0; i < static_cast<int>(faecher().size()); ++i)
        apo.FachgruppeAnfuegen(fixture::gruppe(einzelGruppe(i), QString::fromUtf16(faecher()[i].name),
                                               QString::fromUtf16(faecher()[i].kuerzel)));
}

inline void markierungenAnfuegen(APOGost& apo) {
    const QString alle = alleKuerzel();
    const QString q = u"3,4,5,6"_s;
    // Markings 0 to 5 and 7; the Abitur markings 1 to 4 cover only half-years 3 to 6.
    apo.MarkierungAnfuegen(markierung(0, u"Grundkurs"_s, false, alle, u"1,2,3,4,5,6"_s));
    apo.MarkierungAnfuegen(
        markierung(1, u"1. Leistungsfach"_s, true, alle, q, u"5"_s, u"2,3,4"_s, u"0"_s, u"5"_s));
    apo.MarkierungAnfuegen(
        markierung(2, u"2. Leistungsfach"_s, true, alle, q, u"5"_s, u"1,3,4"_s, u"0"_s, u"5"_s));
    apo.MarkierungAnfuegen(markierung(3, u"3. Abiturfach"_s, true, alle, q, u"5"_s, u"1,2,4"_s));
    apo.MarkierungAnfuegen(markierung(4, u"4. Abiturfach"_s, true, alle, q, {}, u"1,2,3"_s));
    auto schriftlich = markierung(5, u"Schriftlich"_s, false, alle, u"1,2,3,4,5,6"_s);
    // Sport is taken out of the written marking's subjects.
    schriftlich->Faecher.Entnehmen(u"SP"_s);
    apo.MarkierungAnfuegen(std::move(schriftlich));
    apo.MarkierungAnfuegen(markierung(7, u"Wertung"_s, false, alle, q));
}

inline void fachwahlListen(APOGost& apo) {
    // List 310 refers to group numbers from gruppenAnfuegen: 14 German, 15 mathematics, 10
    // languages, 11 sciences, 12 arts, 13 social sciences, 16 religion and philosophy, 17 sport.
    // Its PRUEFE!(20) check names list 20, added next.
    liste(apo, 310, u"Fächerwahl"_s, true,
          {{u"[{1-2,14,?,?}]=1"_s, u"F Deutsch muss in der Einführungsphase durchgehend belegt werden."_s},
           {u"[{1-2,15,?,?}]=1"_s, u"F Mathematik muss in der Einführungsphase durchgehend belegt werden."_s},
           {u"[{1-2,10,?,?}]>0"_s,
            u"F Eine Fremdsprache muss in der Einführungsphase durchgehend belegt werden."_s},
           {u"[{1-2,11,?,?}]>0"_s, u"F Eine Naturwissenschaft muss in der Einführungsphase belegt werden."_s},
           {u"oder([{1-2,12,?,?}]>0;[{1-2,16,?,?}]>1)"_s,
            u"F Kunst, Musik oder Literatur muss belegt werden."_s},
           {u"[{1-2,17,?,?}]=1"_s, u"F Sport muss in der Einführungsphase belegt werden."_s},
           {u"[{1-2,13,?,?}]>0"_s, u"F Eine Gesellschaftswissenschaft muss belegt werden."_s},
           {u"PRUEFE!(20)"_s, {}},
           {u"[{1,?,?,?}]<14"_s, u"W Du hast in der EF.1 sehr viele Fächer gewählt."_s},
           {u"[{1,16,?,?}]>0"_s, u"F Religionslehre oder Philosophie muss belegt werden."_s}});
    // List 20 is not shown; its middle check has INTERN as condition and >x2 as text.
    liste(apo, 20, u"Sprachen und Stunden"_s, false,
          {{u"wenn([{0,10,[7,9],?}]<2)dann([{1-6,10,?,?}-{0,10,?,?}]>0)"_s,
            u"F Du musst eine neu einsetzende Fremdsprache belegen."_s},
           {u"INTERN"_s, u">x2"_s},
           {u"nicht([{1-2,18,?,?}]>2)"_s, u"F Mehr als zwei Vertiefungskurse sind nicht möglich."_s}});
    liste(
        apo, 311, u"Schriftliche Fächer"_s, true,
        {{u"[{1-2,14,[5],?}]=1"_s, u"F Deutsch muss in der Einführungsphase schriftlich belegt werden."_s},
         {u"[{1-2,15,[5],?}]=1"_s, u"F Mathematik muss in der Einführungsphase schriftlich belegt werden."_s},
         {u"[{1-2,10,[5],?}]>0"_s, u"F Eine Fremdsprache muss schriftlich belegt werden."_s},
         {u"[{1-2,11,[5],?}+{1-2,10,[5],?}]>1"_s,
          u"F Eine Naturwissenschaft oder eine zweite Fremdsprache muss schriftlich belegt werden."_s},
         {u"[{1,?,[5],?}]<7"_s, u"W Mehr als sechs schriftliche Fächer sind sehr viel."_s},
         {u"PRUEFE!(20)"_s, {}}});
}

// Three checks per subject: a course of the qualification phase needs the course before it.
inline void fachbelegungsListe(APOGost& apo) {
    // Three checks for each of the 22 subjects give 66 checks, IDs 5701 to 5766.
    std::vector<std::pair<QString, QString>> pruefungen;
    for (int i = 0; i < static_cast<int>(faecher().size()); ++i) {
        const QString name = QString::fromUtf16(faecher()[i].name);
        const int g = einzelGruppe(i);
        pruefungen.push_back(
            {u"wenn([{3,%1,?,?}]>0)dann([{1-2,%1,?,?}]>0)"_s.arg(g),
             u"F %1 kann in der Q1 nur weitergeführt werden, wenn es in der EF belegt war."_s.arg(name)});
        pruefungen.push_back(
            {u"wenn([{4,%1,?,?}]>0)dann([{3,%1,?,?}]>0)"_s.arg(g),
             u"F %1 kann in der Q1.2 nur belegt werden, wenn es in der Q1.1 belegt war."_s.arg(name)});
        pruefungen.push_back(
            {u"wenn([{6,%1,?,?}]>0)dann([{5,%1,?,?}]>0)"_s.arg(g),
             u"F %1 kann in der Q2.2 nur belegt werden, wenn es in der Q2.1 belegt war."_s.arg(name)});
    }
    liste(apo, 57, u"Fachbelegung"_s, false, pruefungen);
}

inline void laufbahnListen(APOGost& apo) {
    // The count of courses with marking 1 plus those with marking 2, used in the sprung check
    // below.
    const QString lk = u"[{3-6,?,[1],?}]+[{3-6,?,[2],?}]"_s;
    liste(
        apo, 55, u"Laufbahn"_s, true,
        {{u"[{3-6,14,?,?}]=1"_s, u"F Deutsch muss in der Qualifikationsphase durchgehend belegt werden."_s},
         {u"[{3-6,15,?,?}]=1"_s,
          u"F Mathematik muss in der Qualifikationsphase durchgehend belegt werden."_s},
         {u"[{3-6,10,?,?}+{3-6,11,?,?}]>0"_s,
          u"F Eine Fremdsprache oder eine Naturwissenschaft muss durchgehend belegt werden."_s},
         {u"sprung(#sport;"_s + lk + u"=2)"_s, u"F Es müssen genau zwei Leistungskurse gewählt werden."_s},
         {u"[{3-6,?,[1],?}]=1"_s, u"F Das erste Leistungsfach fehlt."_s},
         {u"oder([{3-6,14,[1][2],?}]>0;[{3-6,15,[1][2],?}]>0;[{3-6,10,[1][2],?}]>0;[{3-6,11,[1][2],?}]>0)"_s,
          u"F Ein Leistungsfach muss Deutsch, Mathematik, eine Fremdsprache oder eine Naturwissenschaft sein."_s},
         {u"#sport:[{3-6,17,?,?}]=1"_s, u"F Sport muss durchgehend belegt werden."_s},
         {u"PRUEFE!(57)"_s, {}},
         {u"INTERN"_s, u">x3"_s},
         {u"[{5-6,16,?,?}]>0"_s, u"F Religionslehre oder Philosophie muss bis zum Ende belegt werden."_s},
         {u"nicht([{3,18,?,?}]>0)"_s, u"F Vertiefungskurse gibt es nur in der Einführungsphase."_s},
         {u"[{1-6,?,?,?}]>7"_s, u"W Du belegst nur wenige Fächer durchgehend."_s},
         {u"wenn([{3-6,13,?,?}]=0)dann([{3-4,13,?,?}]>0)"_s,
          u"F Eine Gesellschaftswissenschaft muss in der Q1 belegt werden."_s},
         {u"{3-6,?,?,?}<{1-2,?,?,?}"_s, u"F Kein Fach der Qualifikationsphase darf neu einsetzen."_s}});
    fachbelegungsListe(apo);
}

inline void abiturListe(APOGost& apo) {
    // arg puts the four Abitur markings into every %1 of a condition.
    const QString abi = u"[1][2][3][4]"_s;
    liste(apo, 56, u"Abiturfächer"_s, true,
          {{u"[{?,?,[1],?}]=1"_s, u"F Du musst ein erstes Leistungsfach festlegen."_s},
           {u"[{?,?,[2],?}]=1"_s, u"F Du musst ein zweites Leistungsfach festlegen."_s},
           {u"[{?,?,[3],?}]=1"_s, u"F Du musst ein drittes Abiturfach festlegen."_s},
           {u"[{?,?,[4],?}]=1"_s, u"F Du musst ein viertes Abiturfach festlegen."_s},
           {u"wenn([{?,?,[3],?}]=1)dann({?,?,[3],?}<{5-6,?,?,?})"_s,
            u"F Das dritte Abiturfach muss bis zum Ende der Qualifikationsphase belegt sein."_s},
           {u"[{?,14,%1,?}+{?,15,%1,?}+{?,10,%1,?}]>1"_s.arg(abi),
            u"F Unter den Abiturfächern müssen zwei der Fächer Deutsch, Mathematik und Fremdsprache sein."_s},
           {u"und([{?,11,%1,?}+{?,15,%1,?}]>0;[{?,12,%1,?}]<2)"_s.arg(abi),
            u"W Unter den Abiturfächern sollte Mathematik oder eine Naturwissenschaft sein."_s},
           {u"PRUEFE?(55)"_s, {}}});
}

inline void berechnungenAnfuegen(APOGost& apo) {
    // Formulas 1 to 3 add the two half-years of each phase, 4 to 7 count marking 7 per
    // qualification half-year, and 8 and 9 multiply by 4.
    const std::vector<std::pair<int, QString>> formeln = {
        {1, u"[{1,?,?,?}]+[{2,?,?,?}]"_s},
        {2, u"[{3,?,?,?}]+[{4,?,?,?}]"_s},
        {3, u"[{5,?,?,?}]+[{6,?,?,?}]"_s},
        {4, u"[{3,?,[7],?}]"_s},
        {5, u"[{4,?,[7],?}]"_s},
        {6, u"[{5,?,[7],?}]"_s},
        {7, u"[{6,?,[7],?}]"_s},
        {8, u"([{3-6,?,[1],?}]+[{3-6,?,[2],?}])*4"_s},
        {9, u"[{3-6,?,[1,7],?}]*4"_s},
        {10, u"0"_s},
        {11, u"[{3,?,[0],?}]+[{4,?,[0],?}]+[{5,?,[0],?}]+[{6,?,[0],?}]"_s},
        {12, u"[{3,?,[0,7],?}]+[{4,?,[0,7],?}]"_s},
        {13, u"7\\2"_s},
    };
    for (const auto& [id, formel] : formeln)
        apo.BerechnungAnfuegen(std::make_unique<Berechnung>(id, u"Formel %1"_s.arg(id), formel));
}

inline std::unique_ptr<APOGost> version(int nummer = 1) {
    // Groups come first, then markings, check lists and calculations.
    auto apo = std::make_unique<APOGost>(nummer, u"APO-GOSt B %1"_s.arg(nummer));
    gruppenAnfuegen(*apo);
    markierungenAnfuegen(*apo);
    fachwahlListen(*apo);
    laufbahnListen(*apo);
    abiturListe(*apo);
    berechnungenAnfuegen(*apo);
    return apo;
}

inline std::unique_ptr<APODatei> katalog() {
    auto k = std::make_unique<APODatei>();
    k->APODateiVersion = 3;
    k->APODateiRelease = 1;
    k->APOKennung = 77;
    k->APOLand = u"NRW"_s;
    // Subjects are added in table order with both numbers from the table.
    for (const FachEintrag& f : faecher())
        k->FachAnfuegen(
            std::make_unique<Fach>(QString::fromUtf16(f.name), QString::fromUtf16(f.kuerzel), f.lk, f.gk));
    const QStringList kuerzel = {u"Sek I"_s, u"EF.1"_s, u"EF.2"_s, u"Q1.1"_s,
                                 u"Q1.2"_s,  u"Q2.1"_s, u"Q2.2"_s};
    // Half-year IDs here run 0 to 6, unlike the fixture catalogue's multiples of ten.
    for (int i = 0; i <= 6; ++i) {
        Menge erlaubt(i == 0 ? u"E,F,L,S"_s : alleKuerzel());
        if (i > 0)
            erlaubt.MengeEntnehmen(Menge(i <= 2 ? u"LI,PJ"_s : u"VM,VD"_s));
        auto h = std::make_unique<Halbjahr>(erlaubt.Ausgeben());
        h->ID = i;
        h->Kuerzel = kuerzel.at(i);
        h->Bezeichnung = kuerzel.at(i);
        k->HalbjahrAnfuegen(std::move(h));
    }
    k->APOAnfuegen(version());
    return k;
}

// Takes the subject in half-years von to bis; every course carries the given markings.
inline FachDaten& belegen(Schueler& s, const QString& fach, int von, int bis,
                          const QString& marken = u"0"_s) {
    // Every course from 1 to the highest half-year gets the markings, even those outside von to
    // bis that stay absent; for example CH taken 1 to 2 carries marking 0 in 3 to 6 too.
    auto fd = s.Laufbahn.NeuesFach(fach);
    for (int h = 1; h <= fd->HalbjahrMax(); ++h) {
        fd->KursZeigen(h)->vorhanden = h >= von && h <= bis;
        fd->KursZeigen(h)->Markierung = Menge(marken);
    }
    s.Laufbahn.FachdatenAnfuegen(std::move(fd));
    // The subject is looked up again because fd no longer owns it after the move.
    return *s.Laufbahn.FindeFachdaten(fach);
}

inline void markieren(FachDaten& fd, int von, int bis, const QString& marken) {
    // Replaces the markings that belegen set on half-years von to bis.
    for (int h = von; h <= bis; ++h)
        fd.KursZeigen(h)->Markierung = Menge(marken);
}

inline void spracheAnfuegen(Schueler& s, const QString& fach, int von, int bis) {
    // Course length follows the student's catalogue.
    auto sprache = std::make_unique<SprachKurs>(fach, s.Katalog().HalbjahrMax());
    sprache->SetzeSIVon(von);
    sprache->SetzeSIBis(bis);
    s.Basis.Sprachen->Anfuegen(std::move(sprache));
}

// English and mathematics as advanced subjects, German and physics as third and fourth Abitur
// subjects; 35 weekly hours in the introductory phase and 34 in every half-year after it.
inline std::unique_ptr<Schueler> schueler(const APODatei& k) {
    auto s = std::make_unique<Schueler>(k, 1);
    s->Neu = false;
    s->Basis.Name = u"Beispiel"_s;
    s->Basis.Vorname = u"Anna"_s;
    spracheAnfuegen(*s, u"E"_s, 5, 10);
    spracheAnfuegen(*s, u"L"_s, 7, 9);
    // Snapshot taken after both languages, so the student starts with no language change.
    s->Basis.SprachenAlt = s->Basis.Sprachen->Clone();

    // Each Abitur subject keeps 0,5 in the introductory phase and gets its Abitur marking from
    // Q1.1 on, plus the matching subject marking.
    FachDaten& d = belegen(*s, u"D"_s, 1, 6, u"0,5"_s);
    markieren(d, 3, 6, u"0,3,5"_s);
    d.Fachmarkierung = Menge(u"3"_s);
    FachDaten& e = belegen(*s, u"E"_s, 1, 6, u"0,5"_s);
    markieren(e, 3, 6, u"1,5"_s);
    e.Fachmarkierung = Menge(u"1"_s);
    FachDaten& m = belegen(*s, u"M"_s, 1, 6, u"0,5"_s);
    markieren(m, 3, 6, u"2,5"_s);
    m.Fachmarkierung = Menge(u"2"_s);
    FachDaten& ph = belegen(*s, u"PH"_s, 1, 6, u"0,5"_s);
    markieren(ph, 3, 6, u"0,4"_s);
    ph.Fachmarkierung = Menge(u"4"_s);
    for (const QString& f : {u"KU"_s, u"GE"_s, u"SW"_s, u"KR"_s, u"BI"_s, u"SP"_s})
        belegen(*s, f, 1, 6);
    // Chemistry and the mathematics deepening course run only in EF.1 and EF.2.
    belegen(*s, u"CH"_s, 1, 2);
    belegen(*s, u"VM"_s, 1, 2);
    s->AktualisiereAbiturDaten();
    s->ErmittleStundenStatistik();
    // Cleared last, so the student starts unchanged whatever the steps above did.
    s->istGeaendert = false;
    return s;
}

inline Konfiguration konfiguration() {
    Konfiguration k;
    k.EMailAdresse = u"beratung@schule.example"_s;
    k.APODaten = katalog();
    k.sprachenKorrekt = true;
    // The default version 1 is the one version that katalog adds.
    k.standardAPOVersion = 1;
    k.derSchueler = schueler(*k.APODaten);
    return k;
}

} // namespace regel
