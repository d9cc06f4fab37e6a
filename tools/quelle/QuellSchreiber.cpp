#include "tools/quelle/QuellSchreiber.h"

#include "config/Konfiguration.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Berechnung.h"
#include "regulation/MarkListe.h"
#include "regulation/Markierung.h"
#include "regulation/Pruefliste.h"
#include "student/Schueler.h"
#include "tools/quelle/Sprachenfolge.h"
#include "tools/quelle/TomlWerte.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;
namespace W = TomlWerte;

namespace {

// Collects lines of TOML; the `...FallsNicht` helpers leave out a key that holds its default.
class Ausgabe {
public:
    void zeile(const QString& z = {}) { zText += z + u"\n"_s; }
    void tabelle(const QString& name) {
        zeile();
        zeile(u"[%1]"_s.arg(name));
    }
    void eintrag(const QString& name) {
        zeile();
        zeile(u"[[%1]]"_s.arg(name));
    }
    void wert(const QString& schluessel, const QString& toml) { zeile(schluessel + u" = "_s + toml); }
    void zahl(const QString& schluessel, int n) { wert(schluessel, QString::number(n)); }
    void text(const QString& schluessel, const QString& s) { wert(schluessel, W::Text(s)); }
    void zahlFallsNicht(const QString& schluessel, int n, int vorgabe = 0) {
        if (n != vorgabe)
            zahl(schluessel, n);
    }
    void textFallsNicht(const QString& schluessel, const QString& s) {
        if (!s.isEmpty())
            text(schluessel, s);
    }
    void regelFallsNicht(const QString& schluessel, const QString& s) {
        if (!s.isEmpty())
            wert(schluessel, W::Regeltext(s));
    }
    void wahrFallsNicht(const QString& schluessel, bool b, bool vorgabe = false) {
        if (b != vorgabe)
            wert(schluessel, W::Wahr(b));
    }
    void mengeFallsNicht(const QString& schluessel, const Menge& m) {
        if (!m.Leer())
            wert(schluessel, W::Menge(m));
    }
    const QString& text() const { return zText; }

private:
    QString zText;
};

class QuellWandler {
public:
    explicit QuellWandler(const Konfiguration& k)
        : zK(k), zKatalog(*k.APODaten), zH(zKatalog.HalbjahrMax()) {}

    Quelltexte schreiben(bool schuelerGetrennt) {
        Ausgabe quelle;
        quelle.zeile(u"# VORKAlite-Konfiguration (Format: docs/config-format.md)"_s);
        quelle.textFallsNicht(u"EMailAdresse"_s, zK.EMailAdresse);
        if (!zK.mitListe) {
            quelle.wert(u"mitListe"_s, W::Wahr(false));
            quelle.wahrFallsNicht(u"sprachenKorrekt"_s, zK.sprachenKorrekt, true);
        } else if (!schuelerGetrennt) {
            quelle.wert(u"mitListe"_s, W::Wahr(true));
            listeneinstellungen(quelle);
        }
        katalog(quelle);
        Quelltexte ergebnis;
        if (!zK.mitListe) {
            schueler(quelle, *zK.derSchueler, true);
        } else if (!schuelerGetrennt) {
            liste(quelle);
        } else {
            Ausgabe schuelerAusgabe;
            schuelerAusgabe.zeile(u"# Schülerliste einer VORKAlite-Konfiguration (für build --students)"_s);
            listeneinstellungen(schuelerAusgabe);
            liste(schuelerAusgabe);
            ergebnis.schueler = schuelerAusgabe.text();
        }
        ergebnis.quelle = quelle.text();
        return ergebnis;
    }

private:
    void listeneinstellungen(Ausgabe& a) {
        a.wert(u"MehrfachNutzung"_s, W::Wahr(zK.MehrfachNutzung));
        a.wert(u"NeueSchuelerMoeglich"_s, W::Wahr(zK.NeueSchuelerMoeglich));
        a.zahl(u"standardAPOVersion"_s, zK.standardAPOVersion);
        const Schulvorgaben& v = zK.vorgaben;
        a.zahlFallsNicht(u"Kursgroesse"_s, v.kursgroesse);
        a.zahlFallsNicht(u"Mindestgroesse"_s, v.mindestgroesse);
        a.zahlFallsNicht(u"MindestgroesseLK"_s, v.mindestgroesseLK);
        if (v.vorlage)
            laufbahn(a, *v.vorlage, u"Vorlage.Fach"_s);
    }

    void katalog(Ausgabe& a) {
        if (zKatalog.APODateiVersion || zKatalog.APODateiRelease || zKatalog.APOKennung ||
            !zKatalog.APOLand.isEmpty()) {
            a.tabelle(u"APODatei"_s);
            a.zahlFallsNicht(u"APODateiVersion"_s, zKatalog.APODateiVersion);
            a.zahlFallsNicht(u"APODateiRelease"_s, zKatalog.APODateiRelease);
            a.zahlFallsNicht(u"APOKennung"_s, zKatalog.APOKennung);
            a.textFallsNicht(u"APOLand"_s, zKatalog.APOLand);
        }
        for (int i = 0; i <= zKatalog.FaecherMax(); ++i) {
            const Fach* f = zKatalog.FachZeigen(i);
            a.eintrag(u"Fach"_s);
            a.text(u"Kuerzel"_s, f->Kuerzel);
            a.text(u"Bezeichnung"_s, f->Bezeichnung);
            a.zahlFallsNicht(u"GK"_s, f->GK);
            a.zahlFallsNicht(u"LK"_s, f->LK);
        }
        for (int i = 0; i <= zKatalog.HalbjahrMax(); ++i) {
            const Halbjahr* h = zKatalog.HalbjahrZeigen(i);
            a.eintrag(u"Halbjahr"_s);
            a.zahl(u"ID"_s, h->ID);
            a.textFallsNicht(u"Kuerzel"_s, h->Kuerzel);
            a.textFallsNicht(u"Bezeichnung"_s, h->Bezeichnung);
            a.zahlFallsNicht(u"NotensystemID"_s, h->NotensystemID);
            a.mengeFallsNicht(u"erlaubteFaecher"_s, h->erlaubteFaecher);
        }
        for (int i = 0; i <= zKatalog.APOMax(); ++i)
            version(a, *zKatalog.APOZeigen(i));
    }

    void version(Ausgabe& a, const APOGost& apo) {
        a.eintrag(u"APO"_s);
        a.zahl(u"APOVersion"_s, apo.APOVersion);
        a.textFallsNicht(u"APOName"_s, apo.APOName);
        for (int i = 0; i <= apo.BasisFachgruppeMax(); ++i) {
            const Fachgruppe* g = apo.BasisFachgruppeZeigen(i);
            a.eintrag(u"APO.Basisgruppe"_s);
            a.zahl(u"ID"_s, g->ID);
            a.text(u"Bezeichnung"_s, g->Bezeichnung);
            a.mengeFallsNicht(u"Faecher"_s, g->Faecher);
        }
        for (int i = 0; i <= apo.FachgruppeMax(); ++i) {
            const Fachgruppe* g = apo.FachgruppeZeigenIndex(i);
            a.eintrag(u"APO.Fachgruppe"_s);
            a.zahl(u"ID"_s, g->ID);
            a.textFallsNicht(u"Bezeichnung"_s, g->Bezeichnung);
            a.mengeFallsNicht(u"Faecher"_s, g->Faecher);
        }
        for (int i = 0; i <= apo.MarkierungMax(); ++i)
            markierung(a, *apo.MarkierungZeigen(i));
        for (int i = 0; i <= apo.PruefListenMax(); ++i)
            pruefliste(a, *apo.PrueflistenZeigen(i));
        for (int i = 0; i <= apo.MarkListenMax(); ++i) {
            const MarkListe* l = apo.MarklisteZeigen(i);
            a.eintrag(u"APO.MarkListe"_s);
            a.zahl(u"ID"_s, l->ID);
            a.zahl(u"mark"_s, l->mark);
            a.textFallsNicht(u"Bezeichnung"_s, l->Bezeichnung);
            markElemente(a, *l);
        }
        for (int i = 0; i <= apo.BerechnungMax(); ++i) {
            const Berechnung* b = apo.BerechnungZeigen(i);
            a.eintrag(u"APO.Berechnung"_s);
            a.zahl(u"ID"_s, b->ID);
            a.textFallsNicht(u"Bezeichnung"_s, b->Bezeichnung);
            a.regelFallsNicht(u"Formel"_s, b->Formel);
        }
    }

    static void markierung(Ausgabe& a, const Markierung& m) {
        a.eintrag(u"APO.Markierung"_s);
        a.zahl(u"ID"_s, m.ID);
        a.textFallsNicht(u"Bezeichnung"_s, m.Bezeichnung);
        a.wahrFallsNicht(u"FachMarkierung"_s, m.FachMarkierung);
        a.wahrFallsNicht(u"manuell"_s, m.manuell);
        a.wahrFallsNicht(u"Sichtbar"_s, m.Sichtbar);
        a.mengeFallsNicht(u"Faecher"_s, m.Faecher);
        a.mengeFallsNicht(u"Halbjahre"_s, m.Halbjahre);
        a.mengeFallsNicht(u"Folge"_s, m.Folge);
        a.mengeFallsNicht(u"Blockade"_s, m.Blockade);
        a.mengeFallsNicht(u"loesch"_s, m.loesch);
        a.mengeFallsNicht(u"Ueber"_s, m.Ueber);
    }

    static void pruefliste(Ausgabe& a, const Pruefliste& l) {
        a.eintrag(u"APO.Pruefliste"_s);
        a.zahl(u"Id"_s, l.Id);
        a.textFallsNicht(u"Bezeichnung"_s, l.Bezeichnung);
        a.wahrFallsNicht(u"Anzeigen"_s, l.Anzeigen);
        for (int i = 0; i <= l.PruefungMax(); ++i) {
            const Pruefung* p = l.PruefungZeigen(i);
            a.eintrag(u"APO.Pruefliste.Pruefung"_s);
            a.zahlFallsNicht(u"ID"_s, p->ID, 100 * l.Id + i + 1);
            a.regelFallsNicht(u"Pruefbedingung"_s, p->Pruefbedingung);
            a.textFallsNicht(u"Fehlermeldung"_s, p->Fehlermeldung);
        }
    }

    static void markElemente(Ausgabe& a, const MarkListe& l) {
        if (l.MarkElementMax() < 0)
            return;
        a.zeile(u"Elemente = ["_s);
        for (int i = 0; i <= l.MarkElementMax(); ++i)
            a.zeile(u"    %1,"_s.arg(W::Regeltext(l.MarkElementText(i))));
        a.zeile(u"]"_s);
    }

    void liste(Ausgabe& a) {
        for (int i = 0; i <= zK.dieSchuelerliste->Max(); ++i)
            schueler(a, *zK.dieSchuelerliste->Zeigen(i), false);
    }

    // The one student of single mode is a table with a career; the students of a list are entries.
    void schueler(Ausgabe& a, const Schueler& s, bool einzeln) {
        if (einzeln)
            a.tabelle(u"Schueler"_s);
        else
            a.eintrag(u"Schueler"_s);
        a.text(u"Name"_s, s.Basis.Name);
        a.text(u"Vorname"_s, s.Basis.Vorname);
        a.text(u"GUID"_s, s.GUID);
        a.wahrFallsNicht(u"Neu"_s, s.Neu);
        a.zahl(u"APOVersion"_s, s.Basis.APOVersion);
        sprachen(a, *s.Basis.Sprachen);
        if (einzeln)
            laufbahn(a, s.Laufbahn, u"Schueler.Fach"_s);
    }

    void sprachen(Ausgabe& a, const Fremdsprachen& f) {
        QStringList kurz;
        for (int i = 1; i <= f.Anzahl(); ++i) {
            if (const std::optional<QString> k = Kurzform(*f.ZeigeSprache(i), zH))
                kurz << *k;
        }
        if (kurz.size() == f.Anzahl()) {
            a.textFallsNicht(u"Sprachen"_s, kurz.join(u' '));
            return;
        }
        for (int i = 1; i <= f.Anzahl(); ++i)
            sprache(a, *f.ZeigeSprache(i));
    }

    void sprache(Ausgabe& a, const SprachKurs& s) {
        a.eintrag(u"Schueler.Sprache"_s);
        a.text(u"Fach"_s, s.Fach);
        a.zahl(u"SIVon"_s, s.SIVon);
        a.zahl(u"SIBis"_s, s.SIBis);
        a.zahlFallsNicht(u"Von"_s, s.Von, s.SIVon);
        a.zahlFallsNicht(u"Bis"_s, s.Bis, std::max(s.Von, s.SIBis));
        if (std::any_of(s.Noten.begin(), s.Noten.end(), [](const QString& n) { return !n.isEmpty(); })) {
            QStringList noten;
            for (const QString& n : s.Noten)
                noten << W::Text(n);
            a.wert(u"Noten"_s, u"["_s + noten.join(u", "_s) + u"]"_s);
        }
        a.wahrFallsNicht(u"manuell"_s, s.manuell);
        a.textFallsNicht(u"GeR"_s, s.GeR);
        a.mengeFallsNicht(u"GERHalbjahre"_s, s.GERHalbjahre);
        a.textFallsNicht(u"Sonstiges"_s, s.Sonstiges);
    }

    // A career under `eintrag`: a student's, or the school's template of a new one.
    void laufbahn(Ausgabe& a, const LaufbahnDaten& l, const QString& eintrag) {
        for (int i = 0; i <= l.FachdatenMax(); ++i) {
            const FachDaten* fd = l.FachdatenZeigen(i);
            a.eintrag(eintrag);
            a.text(u"Fachkuerzel"_s, fd->Fachkuerzel);
            a.mengeFallsNicht(u"Fachmarkierung"_s, fd->Fachmarkierung);
            a.zeile(u"Kurse = ["_s);
            for (int h = 1; h <= fd->HalbjahrMax(); ++h)
                a.zeile(u"    %1,"_s.arg(kurs(fd->KursZeigen(h))));
            a.zeile(u"]"_s);
        }
    }

    // A course as an inline table of its non-default fields; a missing course is one not taken.
    static QString kurs(const Kurs* k) {
        if (!k)
            return u"{ vorhanden = false }"_s;
        QStringList felder;
        const Kurs neu;
        if (!k->vorhanden)
            felder << u"vorhanden = false"_s;
        if (!(k->Markierung == neu.Markierung))
            felder << u"Markierung = "_s + W::Menge(k->Markierung);
        if (!k->Note.isEmpty())
            felder << u"Note = "_s + W::Text(k->Note);
        if (k->Fehl != 0)
            felder << u"Fehl = %1"_s.arg(k->Fehl);
        if (k->UnentFehl != 0)
            felder << u"UnentFehl = %1"_s.arg(k->UnentFehl);
        if (!k->ZusatzInfo.isEmpty())
            felder << u"ZusatzInfo = "_s + W::Text(k->ZusatzInfo);
        if (k->ZusatzNoten.MaxZusatzNoten() >= 0)
            felder << u"ZusatzNoten = "_s + zusatzNoten(k->ZusatzNoten);
        return felder.isEmpty() ? u"{}"_s : u"{ "_s + felder.join(u", "_s) + u" }"_s;
    }

    static QString zusatzNoten(const KursZusatzNoten& z) {
        QStringList noten;
        for (int i = 0; i <= z.MaxZusatzNoten(); ++i)
            noten << u"{ ID = %1, note = %2 }"_s.arg(W::Text(z.Zeigen(i).ID), W::Text(z.Zeigen(i).note));
        return u"["_s + noten.join(u", "_s) + u"]"_s;
    }

    const Konfiguration& zK;
    const APODatei& zKatalog;
    int zH;
};

} // namespace

Quelltexte QuelleSchreiben(const Konfiguration& k, bool schuelerGetrennt) {
    return QuellWandler(k).schreiben(schuelerGetrennt);
}
