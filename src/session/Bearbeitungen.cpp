/*
 * Builds each edit the wizard's pages offer as a Bearbeitung. Its undo-menu name is worked out now
 * from the student passed in. Its lambda captures only codes, numbers, flags and texts by value,
 * and looks the subject or language up again in whichever Wahl it is applied to. Most edits call
 * Geaendert after changing the student. The name edits and the language confirmation set their
 * field only. Kursklick's refusal is the only non-empty text any edit returns.
 */
#include "session/Bearbeitungen.h"

#include "core/Hilfsmittel.h"
#include "core/Menge.h"
#include "marking/Markierungsnamen.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "session/Wahlstand.h"
#include "student/Schueler.h"
#include "vorschlag/Vervollstaendigung.h"
#include "vorschlag/Vorschlag.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace Bearbeitungen {

namespace {

QString fachname(const Schueler& s, const QString& kuerzel) {
    return s.Katalog().FachNameVonKuerzel(kuerzel);
}

// An unknown language number gives an empty name here rather than failing. The lambdas check the
// number again when applied.
QString sprachname(const Schueler& s, int sprache) {
    const SprachKurs* k = s.LiefereSprache(sprache);
    return k ? fachname(s, k->Fach) : QString();
}

// "Physik gewählt", "3 Fächer gewählt".
QString faecherText(const Schueler& s, const QStringList& kuerzel, const QString& wie) {
    // Callers pass only non-empty lists. One code names its subject, and two or more give the
    // count, as in "3 Fächer gewählt".
    if (kuerzel.size() == 1)
        return fachname(s, kuerzel.front()) + u" "_s + wie;
    return u"%1 Fächer %2"_s.arg(kuerzel.size()).arg(wie);
}

// Follows the same branches as Kursklick's lambda so the name says what the click will do. In exam
// mode it looks at whether the course already carries the exam mark; otherwise it looks at whether
// the course is there.
QString kursklickName(const Schueler& s, const QString& kuerzel, int halbjahr, bool klausurmodus) {
    const FachDaten* fd = s.Laufbahn.FindeFachdaten(kuerzel);
    const bool da = fd && fd->KursVorhanden(halbjahr);
    const QString name = fachname(s, kuerzel);
    const QString halbjahrName = s.Katalog().HalbjahrKuerzel(halbjahr);
    if (klausurmodus) {
        const auto m = Klausurkurs(*s.AktuelleAPO());
        // `da` guards KursZeigen, and a missing course counts as unmarked. The name then offers
        // "Klausur in".
        const bool markiert = da && m && fd->KursZeigen(halbjahr)->IstMarkiert(*m);
        return (markiert ? u"Keine Klausur in "_s : u"Klausur in "_s) + name + u" "_s + halbjahrName;
    }
    return name + u" in "_s + halbjahrName + (da ? u" abgewählt"_s : u" gewählt"_s);
}

// The first or last class of a language; choosing the class it already has changes nothing.
Bearbeitung spracheKlasse(const Schueler& schueler, int sprache, int klasse, const QString& wie,
                          int SprachKurs::*feld, void (SprachKurs::*setzen)(int)) {
    // The member pointers pick which class field to compare and which setter to call, so
    // SpracheVon and SpracheBis share this body. Comparing first keeps a no-op from calling
    // Geaendert: for a language already from class 6, choosing 6 changes nothing.
    return {sprachname(schueler, sprache) + wie + QString::number(klasse), Bearbeitung::Einzeln,
            [=](const Wahl& w) {
                // A language number with no course gives null, and the edit then does nothing.
                SprachKurs* s = w.schueler.LiefereSprache(sprache);
                if (s && klasse != s->*feld) {
                    (s->*setzen)(klasse);
                    w.schueler.Geaendert();
                }
                return QString();
            }};
}

} // namespace

Bearbeitung Kursklick(const Schueler& schueler, const QString& kuerzel, int halbjahr, bool klausurmodus) {
    return {kursklickName(schueler, kuerzel, halbjahr, klausurmodus), Bearbeitung::Einzeln,
            [=](const Wahl& w) {
                Schueler& s = w.schueler;
                FachDaten* fach = s.Laufbahn.FindeFachdaten(kuerzel);
                if (!fach)
                    return QString();
                const APOGost& apo = *s.AktuelleAPO();
                const APODatei& katalog = s.Katalog();
                QString absage;
                // The branches are checked in this order. Exam mode switches the mark. Otherwise a
                // present course goes off, a course the catalogue allows comes on, and anything
                // else is refused with a message.
                if (klausurmodus) {
                    // Without a Klausurkurs mark in the version, an exam-mode click changes
                    // nothing, though Geaendert still runs below.
                    if (const auto m = Klausurkurs(apo))
                        fach->KursMarkierungSwitchen(halbjahr, *m, apo);
                } else if (fach->KursVorhanden(halbjahr)) {
                    fach->KursAus(halbjahr);
                } else if (katalog.FachHalbjahrMoeglich(halbjahr, fach->Fachkuerzel)) {
                    fach->KursAn(halbjahr);
                } else {
                    absage = u"Das Fach "_s + katalog.FachNameVonKuerzel(fach->Fachkuerzel) +
                             u" kann in diesem Halbjahr nicht gewählt werden."_s;
                }
                // Runs on the refused path too.
                s.Geaendert();
                return absage;
            }};
}

Bearbeitung Klausuren(const Schueler& schueler, const QString& kuerzel, bool angehakt) {
    return {(angehakt ? u"Klausuren in "_s : u"Keine Klausuren in "_s) + fachname(schueler, kuerzel),
            Bearbeitung::Einzeln, [=](const Wahl& w) {
                Schueler& s = w.schueler;
                const APOGost& apo = *s.AktuelleAPO();
                FachDaten* fd = s.Laufbahn.FindeFachdaten(kuerzel);
                const auto m = Klausurkurs(apo);
                if (!fd || !m)
                    return QString();
                // All six half-years are visited. KursMarkierungSetzen gets the version, so
                // whether a course takes the mark is left to it.
                for (int h = 1; h <= 6; ++h) {
                    if (angehakt)
                        fd->KursMarkierungSetzen(h, *m, apo);
                    else
                        fd->KursMarkierungLoeschen(h, *m, apo);
                }
                s.Geaendert();
                return QString();
            }};
}

Bearbeitung Fachmarkierung(const Schueler& schueler, const QString& kuerzel, const QString& bezeichnung) {
    const FachDaten* fd = schueler.Laufbahn.FindeFachdaten(kuerzel);
    // `gesetzt` is read from the student the edit is built against and only shapes the name. The
    // lambda switches, so on a state where the mark is already set it removes it.
    const bool gesetzt =
        fd && fd->Fachmarkierung.Enthalten(schueler.AktuelleAPO()->MarkIDSuchen(bezeichnung));
    return {fachname(schueler, kuerzel) + (gesetzt ? u" nicht mehr "_s : u" als "_s) + bezeichnung,
            Bearbeitung::Einzeln, [=](const Wahl& w) {
                Schueler& s = w.schueler;
                FachDaten* fach = s.Laufbahn.FindeFachdaten(kuerzel);
                if (!fach)
                    return QString();
                const APOGost& apo = *s.AktuelleAPO();
                fach->FachmarkierungSwitchen(apo.MarkIDSuchen(bezeichnung), apo);
                s.Geaendert();
                return QString();
            }};
}

// The name comes from comparing the selection with the current career. Example: with quelle {D, E,
// M}, a career holding D and E, and a selection {D, M}, dazu is [M] and weg is [E]. Both are
// non-empty, so the name stays "Fächerwahl geändert".
Bearbeitung FaecherUebernehmen(const Schueler& schueler, const Menge& quelle, const Menge& auswahl) {
    QStringList dazu;
    QStringList weg;
    for (const QString& k : quelle.Elemente()) {
        const bool da = schueler.Laufbahn.FachSchonGewaehlt(k);
        if (!da && auswahl.Enthalten(k))
            dazu << k;
        else if (da && !auswahl.Enthalten(k))
            weg << k;
    }
    QString name = u"Fächerwahl geändert"_s;
    if (weg.isEmpty() && !dazu.isEmpty())
        name = faecherText(schueler, dazu, u"gewählt"_s);
    else if (dazu.isEmpty() && !weg.isEmpty())
        name = faecherText(schueler, weg, u"abgewählt"_s);
    return {name, Bearbeitung::Einzeln, [=](const Wahl& w) {
                Schueler& s = w.schueler;
                LaufbahnDaten& laufbahn = s.Laufbahn;
                bool geaendert = false;
                for (const QString& k : quelle.Elemente()) {
                    // The lambda decides again against the career it is applied to rather than
                    // reusing dazu and weg. Each code is looked up afresh, so an index shifted by
                    // an earlier deletion is never used.
                    const int o = laufbahn.FindeFachdatenNummer(k);
                    if (o < 0 && auswahl.Enthalten(k)) {
                        laufbahn.FachdatenAnfuegen(laufbahn.NeuesFach(k));
                        geaendert = true;
                    } else if (o >= 0 && !auswahl.Enthalten(k)) {
                        laufbahn.FachdatenLoeschen(o);
                        geaendert = true;
                    }
                }
                // Geaendert runs only when some subject came or went.
                if (geaendert)
                    s.Geaendert();
                return QString();
            }};
}

Bearbeitung SpracheAnfuegen(const Schueler& schueler, const QString& kuerzel) {
    return {u"Fremdsprache "_s + fachname(schueler, kuerzel) + u" eingetragen"_s, Bearbeitung::Einzeln,
            [=](const Wahl& w) {
                Schueler& s = w.schueler;
                s.Basis.Sprachen->Anfuegen(std::make_unique<SprachKurs>(kuerzel, s.Katalog().HalbjahrMax()));
                s.Geaendert();
                return QString();
            }};
}

Bearbeitung SpracheVon(const Schueler& schueler, int sprache, int klasse) {
    return spracheKlasse(schueler, sprache, klasse, u" ab Klasse "_s, &SprachKurs::SIVon,
                         &SprachKurs::SetzeSIVon);
}

Bearbeitung SpracheBis(const Schueler& schueler, int sprache, int klasse) {
    return spracheKlasse(schueler, sprache, klasse, u" bis Klasse "_s, &SprachKurs::SIBis,
                         &SprachKurs::SetzeSIBis);
}

Bearbeitung SpracheLoeschen(const Schueler& schueler, int sprache) {
    return {u"Fremdsprache "_s + sprachname(schueler, sprache) + u" gelöscht"_s, Bearbeitung::Einzeln,
            [=](const Wahl& w) {
                // Checks the number against the languages present when the edit is applied.
                if (sprache <= w.schueler.Basis.Sprachen->Anzahl())
                    w.schueler.LoescheSprache(sprache);
                return QString();
            }};
}

Bearbeitung SprachenBestaetigen(bool bestaetigt, bool zuruecknehmen) {
    QString name = bestaetigt ? u"Fremdsprachen bestätigt"_s : u"Bestätigung der Fremdsprachen aufgehoben"_s;
    // Undoing corrections overrides the confirm or unconfirm name. The reset runs before the flag
    // is set.
    if (zuruecknehmen)
        name = u"Korrekturen der Fremdsprachen zurückgenommen"_s;
    return {name, Bearbeitung::Einzeln, [=](const Wahl& w) {
                if (zuruecknehmen)
                    w.schueler.FremdsprachenReset();
                // The flag lives on the Wahl, not on the student.
                w.sprachenBestaetigt = bestaetigt;
                return QString();
            }};
}

Bearbeitung VorschlagAnnehmen(const Vorschlag& vorschlag) {
    // The list of changes is copied when the edit is built. Anwenden then replays it on whichever
    // student the edit is applied to.
    return {vorschlag.Text(), Bearbeitung::Einzeln, [aenderungen = vorschlag.Aenderungen()](const Wahl& w) {
                Anwenden(w.schueler, aenderungen);
                return QString();
            }};
}

Bearbeitung VervollstaendigungUebernehmen(const Vervollstaendigung& vervollstaendigung) {
    return {u"Laufbahn vervollständigt"_s, Bearbeitung::Einzeln,
            [ergebnis = vervollstaendigung.ergebnis](const Wahl& w) {
                // The whole career is replaced by the completed one, so no subject or course of
                // the old career survives.
                w.schueler.Laufbahn = ergebnis->Laufbahn;
                w.schueler.Geaendert();
                return QString();
            }};
}

// A name alone does not count as a change worth asking about when the program ends. A pasted name
// may hold a tab or an escape, which no file of ours may carry: it is kept as one plain line.
Bearbeitung Name(const QString& name) {
    // Kind Name gives id 1, so consecutive keystrokes merge into one undo step. Einzeln (-1) never
    // merges. The text is made single-line once, when the edit is built.
    return {u"Name geändert"_s, Bearbeitung::Name, [zeile = Hilfsmittel::Einzeilig(name)](const Wahl& w) {
                w.schueler.Basis.Name = zeile;
                return QString();
            }};
}

Bearbeitung Vorname(const QString& vorname) {
    // A kind of its own keeps first-name typing apart from surname typing on the undo stack.
    return {u"Vorname geändert"_s, Bearbeitung::Vorname,
            [zeile = Hilfsmittel::Einzeilig(vorname)](const Wahl& w) {
                w.schueler.Basis.Vorname = zeile;
                return QString();
            }};
}

} // namespace Bearbeitungen
