#include "rules/Textauswertung.h"

#include "core/Hilfsmittel.h"
#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "rules/Faecherauswahl.h"
#include "rules/Kursraster.h"
#include "rules/Laufliste.h"
#include "rules/Pruefungen.h"
#include "rules/Schachtelung.h"
#include "student/Schueler.h"

#include <bit>

using namespace Pruefungen;

namespace {

// Reads the rule text and evaluates it in one go, from the front.
class Auswerter {
public:
    explicit Auswerter(const Schueler& schueler, Wortschatz woerter = Schluesselwoerter)
        : zSchueler(schueler), zAPO(VersionVon(schueler)), zAlleFaecher(zAPO.APOFaecher()),
          zWoerter(woerter) {}

    Faecherauswahl fachMenge(const Kursraster& raster) const;
    Faecherauswahl menge(QString& s);
    float zahl(QString& s);
    bool pruefe(QString s);

private:
    Faecherauswahl sekIMenge(const Kursraster& raster) const;
    Faecherauswahl halbjahrMenge(const Kursraster& raster, const std::vector<const FachDaten*>& kandidaten,
                                 int h) const;
    Faecherauswahl nurVersionsfaecher(const Faecherauswahl& treffer) const;
    bool imRaster(const Kursraster& raster, const QString& fach) const;
    Faecherauswahl mengenFaktor(QString& s);
    Faecherauswahl mengenTerm(QString& s);
    float zahlFaktor(QString& s, float vorher);
    float zahlTerm(QString& s, float& faktor);
    bool glieder(QString& s, bool abbruchBei);
    bool wennDann(QString& s);
    bool mengenVergleich(QString& s);
    bool zahlenVergleich(QString& s);

    const Schueler& zSchueler;
    const APOGost& zAPO;
    const Faecherauswahl zAlleFaecher;
    const Wortschatz zWoerter;
    int zTiefe = 0;
};

// The subjects that match in every required half-year, in the order of the version's subjects.
// Intersecting the matches of the half-years first and the version's subjects last gives the same
// set as starting from the version's subjects, with far fewer comparisons. A subject with a base
// subject (Grundfach) matches as that subject too and is counted as it, so that a bilingual course
// continues its subject.
Faecherauswahl Auswerter::fachMenge(const Kursraster& raster) const {
    const LaufbahnDaten& laufbahn = zSchueler.Laufbahn;
    if (raster.Halbjahre.Leer()) {
        Faecherauswahl ergebnis;
        for (int i = 0; i <= laufbahn.FachdatenMax(); ++i) {
            const FachDaten* fd = laufbahn.FachdatenZeigen(i);
            if (imRaster(raster, fd->Fachkuerzel) && raster.MarkierungOK(fd->Fachmarkierung))
                ergebnis.einfuegen(zAPO.Grundfach(fd->Fachkuerzel));
        }
        return ergebnis;
    }
    const unsigned maske = raster.HalbjahrBits();
    if (maske & (1u << 7))
        return {};
    if (maske == 0)
        return zAlleFaecher;
    // A course can only match when its subject is one of the grid's subjects.
    std::vector<const FachDaten*> kandidaten;
    for (int i = 0; i <= laufbahn.FachdatenMax(); ++i)
        if (imRaster(raster, laufbahn.FachdatenZeigen(i)->Fachkuerzel))
            kandidaten.push_back(laufbahn.FachdatenZeigen(i));
    Faecherauswahl treffer =
        (maske & 1u) ? sekIMenge(raster) : halbjahrMenge(raster, kandidaten, std::countr_zero(maske));
    for (int h = std::countr_zero(maske) + 1; h <= 6; ++h)
        if (maske & (1u << h))
            treffer.schnitt(halbjahrMenge(raster, kandidaten, h));
    return nurVersionsfaecher(treffer);
}

bool Auswerter::imRaster(const Kursraster& raster, const QString& fach) const {
    if (raster.Faecher.Enthalten(fach))
        return true;
    const QString& grundfach = zAPO.Grundfach(fach);
    return &grundfach != &fach && raster.Faecher.Enthalten(grundfach);
}

Faecherauswahl Auswerter::nurVersionsfaecher(const Faecherauswahl& treffer) const {
    Faecherauswahl ergebnis = zAlleFaecher;
    ergebnis.schnitt(treffer);
    return ergebnis;
}

// The languages of lower secondary school stand for half-year 0.
Faecherauswahl Auswerter::sekIMenge(const Kursraster& raster) const {
    Faecherauswahl x;
    const Fremdsprachen& sprachen = *zSchueler.Basis.Sprachen;
    for (int i = 1; i <= sprachen.Anzahl(); ++i)
        if (raster.SekIKursMoeglich(*sprachen.ZeigeSprache(i)))
            x.einfuegen(sprachen.ZeigeSprache(i)->Fach);
    return x;
}

Faecherauswahl Auswerter::halbjahrMenge(const Kursraster& raster,
                                        const std::vector<const FachDaten*>& kandidaten, int h) const {
    Faecherauswahl x;
    for (const FachDaten* fd : kandidaten)
        if (raster.KursPasst(fd->KursZeigen(h)))
            x.einfuegen(zAPO.Grundfach(fd->Fachkuerzel));
    return x;
}

Faecherauswahl Auswerter::menge(QString& s) {
    const Schachtelungsebene ebene(zTiefe);
    Faecherauswahl ergebnis;
    if (ebene.zuTief())
        return ergebnis;
    QChar op = u'+';
    while (true) {
        const Faecherauswahl t = mengenTerm(s);
        if (op == u'+')
            ergebnis.vereinigen(t);
        else
            ergebnis.abziehen(t);
        if (s.isEmpty() || !IstAdditiv(s.front()))
            return ergebnis;
        op = ErstesZeichenNehmen(s);
    }
}

// A term starts from all subjects of the version and keeps what every factor holds.
Faecherauswahl Auswerter::mengenTerm(QString& s) {
    Faecherauswahl t = mengenFaktor(s);
    while (BeginntMitZeichen(s, u'*')) {
        s.remove(0, 1);
        t.schnitt(mengenFaktor(s));
    }
    return nurVersionsfaecher(t);
}

Faecherauswahl Auswerter::mengenFaktor(QString& s) {
    if (BeginntMitZeichen(s, u'(')) {
        QString teil;
        Eingeklammert(s, teil);
        return menge(teil);
    }
    Kursraster raster(zAPO);
    raster.Decodiere(s);
    return fachMenge(raster);
}

float Auswerter::zahl(QString& s) {
    const Schachtelungsebene ebene(zTiefe);
    if (ebene.zuTief())
        return 0.0f;
    float gesamt = 0.0f;
    float faktor = 0.0f;
    QChar op = u'+';
    while (true) {
        const float term = zahlTerm(s, faktor);
        gesamt = (op == u'+') ? gesamt + term : gesamt - term;
        if (s.isEmpty() || !IstAdditiv(s.front()))
            return gesamt;
        op = ErstesZeichenNehmen(s);
    }
}

float Auswerter::zahlTerm(QString& s, float& faktor) {
    float term = 1.0f;
    QChar op = u'*';
    while (true) {
        faktor = zahlFaktor(s, faktor);
        term = Verknuepfen(op, term, faktor);
        if (s.isEmpty() || !IstMultiplikativ(s.front()))
            return term;
        op = ErstesZeichenNehmen(s);
    }
}

// "punkte" and "abipunkte" stand for points this program does not keep: the factor keeps the value
// it had, and a size letter after "abipunkte" stays in the text and ends the expression.
float Auswerter::zahlFaktor(QString& s, float vorher) {
    if (WelcheAnweisung(s, zWoerter) != AnwKeine)
        return vorher;
    if (BeginntMitZeichen(s, u'(') || BeginntMitZeichen(s, u'[')) {
        const bool istMenge = s.front() == u'[';
        QString teil;
        Eingeklammert(s, teil);
        return istMenge ? static_cast<float>(menge(teil).anzahl()) : zahl(teil);
    }
    return static_cast<float>(LiesZahl(s));
}

bool Auswerter::pruefe(QString s) {
    const Schachtelungsebene ebene(zTiefe);
    if (ebene.zuTief())
        return false;
    if (s.isEmpty())
        return true;
    switch (WelcheBedingung(s, zWoerter)) {
    case BedWenn:
        return wennDann(s);
    case BedOder:
        return glieder(s, true);
    case BedUnd:
        return glieder(s, false);
    case BedNicht: {
        QString teil;
        Eingeklammert(s, teil);
        return !pruefe(teil);
    }
    case BedMark0:
    case BedMarkPlus:
        return true;
    case BedMarkMinus:
        return false;
    case BedMengenVergleich:
        return mengenVergleich(s);
    default:
        return zahlenVergleich(s);
    }
}

bool Auswerter::wennDann(QString& s) {
    QString wenn;
    Eingeklammert(s, wenn);
    if (!pruefe(wenn))
        return true;
    // The characters between the brackets are the word "dann", whatever is written there.
    s.remove(0, Wort(BedDann, zWoerter).size());
    QString dann;
    Eingeklammert(s, dann);
    return pruefe(dann);
}

// "oder" stops at the first item that holds, "und" at the first that does not; otherwise the
// value of the last item decides.
bool Auswerter::glieder(QString& s, bool abbruchBei) {
    while (true) {
        QString teil;
        const qsizetype vorher = s.size();
        const bool letztes = Eingeklammert(s, teil);
        const bool wert = pruefe(teil);
        // A list that does not start with a bracket would hand back the same text forever.
        if (wert == abbruchBei || letztes || s.size() >= vorher)
            return wert;
    }
}

bool Auswerter::mengenVergleich(QString& s) {
    const Faecherauswahl links = menge(s);
    const QChar vergleich = ErstesZeichenNehmen(s);
    const Faecherauswahl rechts = menge(s);
    if (vergleich == u'<')
        return links.teilmengeVon(rechts);
    if (vergleich == u'=')
        return links.teilmengeVon(rechts) && rechts.teilmengeVon(links);
    if (vergleich == u'>')
        return rechts.teilmengeVon(links);
    return false;
}

bool Auswerter::zahlenVergleich(QString& s) {
    const int links = Ganzzahl(zahl(s));
    const QChar vergleich = ErstesZeichenNehmen(s);
    const int rechts = Ganzzahl(zahl(s));
    if (vergleich == u'<')
        return links < rechts;
    if (vergleich == u'=')
        return links == rechts;
    if (vergleich == u'>')
        return links > rechts;
    return false;
}

// The walk over a run list: calls, jumps to labels, and what it records in the student's sets.
class Durchlauf {
public:
    Durchlauf(Schueler& schueler, const Pruefliste& laufliste)
        : zSchueler(schueler), zListe(laufliste), zAuswerter(schueler), zAPO(VersionVon(schueler)) {}

    void laufen();

private:
    void aufruf(int& i, const QString& s, bool nurEinmal);
    void sprung(const Pruefung& p, QString s);
    void pruefung(const Pruefung& p, QString s);
    void fehler(int nummer);

    Schueler& zSchueler;
    const Pruefliste& zListe;
    Auswerter zAuswerter;
    const APOGost& zAPO;
    bool zSpringen = false;
    QString zMarke;
};

void Durchlauf::laufen() {
    const int max = zListe.PruefungMax();
    for (int i = 0; i <= max; ++i) {
        const Pruefung& p = *zListe.PruefungZeigen(i);
        QString s = p.Pruefbedingung;
        switch (WelcherBefehl(s)) {
        case BefPruefeFrage:
            aufruf(i, s, true);
            break;
        case BefPruefeAusruf:
            aufruf(i, s, false);
            break;
        case BefIntern:
            if (zSpringen)
                AufrufUeberspringen(zListe, i);
            else
                fehler(p.ID);
            break;
        case BefEnde:
            break;
        case BefSprung:
            if (!zSpringen)
                sprung(p, s);
            break;
        default:
            pruefung(p, s);
            break;
        }
    }
}

// A grouped list records its marker when it is entered; "PRUEFE?" runs it only once per walk.
void Durchlauf::aufruf(int& i, const QString& s, bool nurEinmal) {
    if (zSpringen) {
        AufrufUeberspringen(zListe, i);
        return;
    }
    const int n = Hilfsmittel::ZahlWert(s.mid(1));
    if (!zAPO.AllePruefungen().Enthalten(n))
        return;
    Basisdaten& basis = zSchueler.Basis;
    if (nurEinmal && basis.GeprueftMenge.Enthalten(n)) {
        AufrufUeberspringen(zListe, i);
        return;
    }
    basis.GeprueftMenge.Einfuegen(n);
    basis.Fehlermenge.Einfuegen(QString::number(100 * static_cast<qint64>(n)));
    zSchueler.BasisGeaendert = true;
}

void Durchlauf::sprung(const Pruefung& p, QString s) {
    if (Eingeklammert(s, zMarke)) {
        zSpringen = true;
        return;
    }
    QString bedingung;
    Eingeklammert(s, bedingung);
    if (!zAuswerter.pruefe(bedingung)) {
        fehler(p.ID);
        zSpringen = true;
    }
}

void Durchlauf::pruefung(const Pruefung& p, QString s) {
    if (zSpringen) {
        if (!BeginntMit(s, zMarke))
            return;
        zSpringen = false;
        s = NachDoppelpunkt(s);
    } else if (BeginntMitZeichen(s, u'#')) {
        s = NachDoppelpunkt(s);
    }
    if (!s.isEmpty() && !zAuswerter.pruefe(s))
        fehler(p.ID);
}

void Durchlauf::fehler(int nummer) {
    zSchueler.Basis.Fehlermenge.Einfuegen(nummer);
    zSchueler.BasisGeaendert = true;
}

} // namespace

namespace Textauswertung {

Menge FachMenge(const Schueler& schueler, const Kursraster& raster) {
    return Auswerter(schueler).fachMenge(raster).alsMenge();
}

Menge ErmittleMenge(const Schueler& schueler, QString& ausdruck) {
    return Auswerter(schueler).menge(ausdruck).alsMenge();
}

float ErmittleZahl(const Schueler& schueler, QString& ausdruck) {
    return Auswerter(schueler).zahl(ausdruck);
}

bool Pruefe(const Schueler& schueler, QString bedingung, Wortschatz woerter) {
    return Auswerter(schueler, woerter).pruefe(std::move(bedingung));
}

void Pruefen(Schueler& schueler, const Pruefliste& laufliste) {
    Durchlauf(schueler, laufliste).laufen();
}

} // namespace Textauswertung
