#include "tools/gemeinsam/JsonAusgabe.h"

#include "config/Konfiguration.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Berechnung.h"
#include "regulation/MarkListe.h"
#include "regulation/Markierung.h"
#include "regulation/Pruefliste.h"
#include "student/Schueler.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

QJsonValue menge(const Menge& m) {
    return m.Ausgeben();
}

QJsonObject fachgruppe(const Fachgruppe& g) {
    return {{u"ID"_s, g.ID}, {u"Bezeichnung"_s, g.Bezeichnung}, {u"Faecher"_s, menge(g.Faecher)}};
}

QJsonObject markierung(const Markierung& m) {
    return {{u"ID"_s, m.ID},
            {u"Bezeichnung"_s, m.Bezeichnung},
            {u"FachMarkierung"_s, m.FachMarkierung},
            {u"manuell"_s, m.manuell},
            {u"Sichtbar"_s, m.Sichtbar},
            {u"Faecher"_s, menge(m.Faecher)},
            {u"Halbjahre"_s, menge(m.Halbjahre)},
            {u"Folge"_s, menge(m.Folge)},
            {u"Blockade"_s, menge(m.Blockade)},
            {u"loesch"_s, menge(m.loesch)},
            {u"Ueber"_s, menge(m.Ueber)}};
}

QJsonObject pruefliste(const Pruefliste& l) {
    QJsonArray pruefungen;
    for (int i = 0; i <= l.PruefungMax(); ++i) {
        const Pruefung* p = l.PruefungZeigen(i);
        pruefungen.append(QJsonObject{{u"ID"_s, p->ID},
                                      {u"Pruefbedingung"_s, p->Pruefbedingung},
                                      {u"Fehlermeldung"_s, p->Fehlermeldung}});
    }
    return {{u"Id"_s, l.Id},
            {u"Bezeichnung"_s, l.Bezeichnung},
            {u"Anzeigen"_s, l.Anzeigen},
            {u"zPruefung"_s, pruefungen}};
}

QJsonObject markliste(const MarkListe& l) {
    QJsonArray elemente;
    for (int i = 0; i <= l.MarkElementMax(); ++i)
        elemente.append(QJsonObject{{u"zBeschreibung"_s, l.MarkElementText(i)}});
    return {{u"ID"_s, l.ID},
            {u"mark"_s, l.mark},
            {u"Bezeichnung"_s, l.Bezeichnung},
            {u"zMarkElement"_s, elemente}};
}

QJsonObject version(const APOGost& apo) {
    QJsonArray basis, gruppen, markierungen, prueflisten, marklisten, berechnungen;
    for (int i = 0; i <= apo.BasisFachgruppeMax(); ++i)
        basis.append(fachgruppe(*apo.BasisFachgruppeZeigen(i)));
    for (int i = 0; i <= apo.FachgruppeMax(); ++i)
        gruppen.append(fachgruppe(*apo.FachgruppeZeigenIndex(i)));
    for (int i = 0; i <= apo.MarkierungMax(); ++i)
        markierungen.append(markierung(*apo.MarkierungZeigen(i)));
    for (int i = 0; i <= apo.PruefListenMax(); ++i)
        prueflisten.append(pruefliste(*apo.PrueflistenZeigen(i)));
    for (int i = 0; i <= apo.MarkListenMax(); ++i)
        marklisten.append(markliste(*apo.MarklisteZeigen(i)));
    for (int i = 0; i <= apo.BerechnungMax(); ++i) {
        const Berechnung* b = apo.BerechnungZeigen(i);
        berechnungen.append(
            QJsonObject{{u"ID"_s, b->ID}, {u"Bezeichnung"_s, b->Bezeichnung}, {u"Formel"_s, b->Formel}});
    }
    return {{u"APOVersion"_s, apo.APOVersion},  {u"APOName"_s, apo.APOName},
            {u"zBasisFachgruppen"_s, basis},    {u"zFachgruppen"_s, gruppen},
            {u"zMarkierungen"_s, markierungen}, {u"zPruefliste"_s, prueflisten},
            {u"zMarkliste"_s, marklisten},      {u"zBerechnung"_s, berechnungen}};
}

QJsonObject katalog(const APODatei& k) {
    QJsonArray faecher, halbjahre, versionen;
    for (int i = 0; i <= k.FaecherMax(); ++i) {
        const Fach* f = k.FachZeigen(i);
        faecher.append(QJsonObject{{u"Bezeichnung"_s, f->Bezeichnung},
                                   {u"Kuerzel"_s, f->Kuerzel},
                                   {u"LK"_s, f->LK},
                                   {u"GK"_s, f->GK}});
    }
    for (int i = 0; i <= k.HalbjahrMax(); ++i) {
        const Halbjahr* h = k.HalbjahrZeigen(i);
        halbjahre.append(QJsonObject{{u"ID"_s, h->ID},
                                     {u"Bezeichnung"_s, h->Bezeichnung},
                                     {u"Kuerzel"_s, h->Kuerzel},
                                     {u"erlaubteFaecher"_s, menge(h->erlaubteFaecher)},
                                     {u"NotensystemID"_s, h->NotensystemID}});
    }
    for (int i = 0; i <= k.APOMax(); ++i)
        versionen.append(version(*k.APOZeigen(i)));
    return {{u"APODateiVersion"_s, k.APODateiVersion},
            {u"APODateiRelease"_s, k.APODateiRelease},
            {u"APOKennung"_s, k.APOKennung},
            {u"APOLand"_s, k.APOLand},
            {u"zFaecher"_s, faecher},
            {u"zHalbjahre"_s, halbjahre},
            {u"APO"_s, versionen}};
}

QJsonObject sprache(const SprachKurs& s) {
    return {{u"Fach"_s, s.Fach},
            {u"SIVon"_s, s.SIVon},
            {u"SIBis"_s, s.SIBis},
            {u"Von"_s, s.Von},
            {u"Bis"_s, s.Bis},
            {u"Noten"_s, QJsonArray::fromStringList(s.Noten)},
            {u"manuell"_s, s.manuell},
            {u"GeR"_s, s.GeR},
            {u"GERHalbjahre"_s, menge(s.GERHalbjahre)},
            {u"Sonstiges"_s, s.Sonstiges}};
}

QJsonObject kurs(const Kurs& k) {
    QJsonArray zusatz;
    for (int i = 0; i <= k.ZusatzNoten.MaxZusatzNoten(); ++i)
        zusatz.append(
            QJsonObject{{u"ID"_s, k.ZusatzNoten.Zeigen(i).ID}, {u"note"_s, k.ZusatzNoten.Zeigen(i).note}});
    return {
        {u"vorhanden"_s, k.vorhanden}, {u"Note"_s, k.Note},           {u"Markierung"_s, menge(k.Markierung)},
        {u"Fehl"_s, k.Fehl},           {u"UnentFehl"_s, k.UnentFehl}, {u"ZusatzInfo"_s, k.ZusatzInfo},
        {u"ZusatzNoten"_s, zusatz}};
}

QJsonObject fachdaten(const FachDaten& fd) {
    QJsonArray kurse;
    for (int i = 1; i <= fd.HalbjahrMax(); ++i)
        kurse.append(fd.KursZeigen(i) ? QJsonValue(kurs(*fd.KursZeigen(i))) : QJsonValue());
    return {{u"Fachkuerzel"_s, fd.Fachkuerzel},
            {u"Fachmarkierung"_s, menge(fd.Fachmarkierung)},
            {u"zKurs"_s, kurse}};
}

} // namespace

QJsonObject SchuelerAlsJson(const Schueler& s) {
    QJsonArray sprachen, laufbahn;
    for (int i = 1; i <= s.Basis.Sprachen->Anzahl(); ++i)
        sprachen.append(sprache(*s.Basis.Sprachen->ZeigeSprache(i)));
    for (int i = 0; i <= s.Laufbahn.FachdatenMax(); ++i)
        laufbahn.append(fachdaten(*s.Laufbahn.FachdatenZeigen(i)));
    const QJsonObject basis{{u"APOVersion"_s, s.Basis.APOVersion},
                            {u"Name"_s, s.Basis.Name},
                            {u"Vorname"_s, s.Basis.Vorname},
                            {u"Sprachen"_s, sprachen}};
    return {{u"Neu"_s, s.Neu}, {u"GUID"_s, s.GUID}, {u"Basis"_s, basis}, {u"Laufbahn"_s, laufbahn}};
}

namespace {

QJsonObject schulvorgaben(const Schulvorgaben& v) {
    QJsonArray vorlage;
    if (v.vorlage)
        for (int i = 0; i <= v.vorlage->FachdatenMax(); ++i)
            vorlage.append(fachdaten(*v.vorlage->FachdatenZeigen(i)));
    return {{u"Kursgroesse"_s, v.kursgroesse},
            {u"Mindestgroesse"_s, v.mindestgroesse},
            {u"MindestgroesseLK"_s, v.mindestgroesseLK},
            {u"Vorlage"_s, vorlage}};
}

QJsonObject ohneSchuelerliste(const Konfiguration& k) {
    QJsonObject o{{u"version"_s, KonfigurationsVersion(k)},
                  {u"mitListe"_s, k.mitListe},
                  {u"EMailAdresse"_s, k.EMailAdresse},
                  {u"sprachenKorrekt"_s, k.sprachenKorrekt},
                  {u"MehrfachNutzung"_s, k.MehrfachNutzung},
                  {u"NeueSchuelerMoeglich"_s, k.NeueSchuelerMoeglich},
                  {u"standardAPOVersion"_s, k.standardAPOVersion},
                  {u"APODaten"_s, katalog(*k.APODaten)}};
    if (!k.vorgaben.Leer())
        o.insert(u"Schulvorgaben"_s, schulvorgaben(k.vorgaben));
    if (k.derSchueler)
        o.insert(u"derSchueler"_s, SchuelerAlsJson(*k.derSchueler));
    return o;
}

// A student of the list as the indented document has it: two levels in.
QByteArray eingerueckt(const Schueler& s) {
    QByteArray text = QJsonDocument(SchuelerAlsJson(s)).toJson(QJsonDocument::Indented);
    text.chop(1); // the document's closing line break
    return "        " + text.replace("\n", "\n        ");
}

} // namespace

QJsonObject KonfigurationAlsJson(const Konfiguration& k) {
    QJsonObject o = ohneSchuelerliste(k);
    if (k.dieSchuelerliste) {
        QJsonArray liste;
        for (int i = 0; i <= k.dieSchuelerliste->Max(); ++i)
            liste.append(SchuelerAlsJson(*k.dieSchuelerliste->Zeigen(i)));
        o.insert(u"dieSchuelerliste"_s, liste);
    }
    return o;
}

void KonfigurationAlsJsonAusgeben(const Konfiguration& k,
                                  const std::function<void(const QByteArray&)>& ausgeben) {
    QJsonObject o = ohneSchuelerliste(k);
    if (!k.dieSchuelerliste || k.dieSchuelerliste->Max() < 0) {
        if (k.dieSchuelerliste)
            o.insert(u"dieSchuelerliste"_s, QJsonArray());
        ausgeben(QJsonDocument(o).toJson(QJsonDocument::Indented));
        return;
    }
    // The list's place in the text is marked by a value no file can hold, then filled student by student.
    const QByteArray marke = "\"\\u0000Schuelerliste\"";
    o.insert(u"dieSchuelerliste"_s, u"\u0000Schuelerliste"_s);
    const QByteArray text = QJsonDocument(o).toJson(QJsonDocument::Indented);
    const qsizetype stelle = text.indexOf(marke);
    ausgeben(text.left(stelle) + "[\n");
    for (int i = 0; i <= k.dieSchuelerliste->Max(); ++i)
        ausgeben(eingerueckt(*k.dieSchuelerliste->Zeigen(i)) +
                 (i < k.dieSchuelerliste->Max() ? ",\n" : "\n"));
    ausgeben("    ]" + text.mid(stelle + marke.size()));
}
