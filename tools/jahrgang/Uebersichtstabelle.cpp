/*
 * Turns the overview rows into CSV lines. Each Feld has a header text (Feldkopf) and a value per
 * row (Feldwert), and UebersichtstabelleSchreiben walks Uebersichtsfelder for both, so headers and
 * values line up by position. The error and warning fields alternate per panel, so FehlerFeld,
 * WarnungenFeld and panelVon convert between a field and its panel index by arithmetic on the enum
 * values. Students of the school's list who handed in no file get rows of their own after the file
 * rows.
 */
#include "tools/jahrgang/Uebersichtstabelle.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// One decimal with a decimal comma: 34.0 becomes "34,0".
QString stunden(double x) {
    return QString::number(x, 'f', 1).replace(u'.', u',');
}

bool gelesen(const Uebersichtszeile& z) {
    return z.lesefehler.isEmpty();
}

// From FehlerFaecher (10) on, error and warning fields alternate, so half the distance is the
// panel: WarnungenKlausuren is 13, and (13 − 10) / 2 = 1. Integer division sends both fields of a
// pair to the same panel.
std::size_t panelVon(Feld f) {
    return (static_cast<std::size_t>(f) - static_cast<std::size_t>(Feld::FehlerFaecher)) / 2;
}

// A row with a read error shows an empty cell rather than 0.
QString zahl(const Uebersichtszeile& z, int wert) {
    return gelesen(z) ? QString::number(wert) : QString();
}

// A read error outranks a replacement: a row with both shows "nicht lesbar".
QString stand(const Uebersichtszeile& z) {
    if (!z.lesefehler.isEmpty())
        return u"nicht lesbar"_s;
    if (!z.ersetztDurch.isEmpty())
        return u"ersetzt durch %1"_s.arg(z.ersetztDurch);
    return u"gezählt"_s;
}

QString meldungen(const Uebersichtszeile& z) {
    QStringList texte;
    for (const Zeilenmeldung& m : z.meldungen)
        texte << Meldungstext(m);
    return texte.join(u" | "_s);
}

} // namespace

// Built once on the first call. It stops at Schuelerliste, so a field declared after it would be
// missing from every table. Each field's position in the list equals its enum value, which the
// writer uses to index a row's cells.
const std::vector<Feld>& Uebersichtsfelder() {
    static const std::vector<Feld> felder = [] {
        std::vector<Feld> f;
        for (int i = 0; i <= static_cast<int>(Feld::Schuelerliste); ++i)
            f.push_back(static_cast<Feld>(i));
        return f;
    }();
    return felder;
}

// Inverse of panelVon: panel 2 gives 10 + 4 = 14, FehlerLaufbahn; WarnungenFeld starts from 11 and
// gives 15, WarnungenLaufbahn.
Feld FehlerFeld(std::size_t panel) {
    return static_cast<Feld>(static_cast<std::size_t>(Feld::FehlerFaecher) + 2 * panel);
}

Feld WarnungenFeld(std::size_t panel) {
    return static_cast<Feld>(static_cast<std::size_t>(Feld::WarnungenFaecher) + 2 * panel);
}

QString Feldkopf(Feld f) {
    switch (f) {
    case Feld::Name:
        return u"Name"_s;
    case Feld::Vorname:
        return u"Vorname"_s;
    case Feld::GUID:
        return u"GUID"_s;
    case Feld::Abiturfach1:
    case Feld::Abiturfach2:
    case Feld::Abiturfach3:
    case Feld::Abiturfach4:
        // Abiturfach1 to Abiturfach4 are consecutive, so the offset is the position 0 to 3 in
        // AbiturfachNamen.
        return AbiturfachNamen.at(static_cast<std::size_t>(f) - static_cast<std::size_t>(Feld::Abiturfach1));
    case Feld::StundenEF:
        return u"Wochenstunden EF"_s;
    case Feld::StundenQ1:
        return u"Wochenstunden Q1"_s;
    case Feld::StundenQ2:
        return u"Wochenstunden Q2"_s;
    case Feld::FehlerFaecher:
    case Feld::FehlerKlausuren:
    case Feld::FehlerLaufbahn:
    case Feld::FehlerAbitur:
        return u"Fehler %1"_s.arg(PanelNamen.at(panelVon(f)));
    case Feld::WarnungenFaecher:
    case Feld::WarnungenKlausuren:
    case Feld::WarnungenLaufbahn:
    case Feld::WarnungenAbitur:
        return u"Warnungen %1"_s.arg(PanelNamen.at(panelVon(f)));
    case Feld::Meldungen:
        return u"Meldungen"_s;
    case Feld::Datei:
        return u"Datei"_s;
    case Feld::Lesefehler:
        return u"Lesefehler"_s;
    case Feld::Stand:
        return u"Stand"_s;
    case Feld::Schuelerliste:
        return u"in der Schülerliste"_s;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

QString Feldwert(Feld f, const Uebersichtszeile& z) {
    // The hours of a file that could be read but not checked are still shown.
    const bool mitStunden = z.ganzGelesen;
    switch (f) {
    case Feld::Name:
        return z.name;
    case Feld::Vorname:
        return z.vorname;
    case Feld::GUID:
        return z.guid;
    case Feld::Abiturfach1:
    case Feld::Abiturfach2:
    case Feld::Abiturfach3:
    case Feld::Abiturfach4:
        return z.abiturfaecher.at(static_cast<std::size_t>(f) - static_cast<std::size_t>(Feld::Abiturfach1));
    case Feld::StundenEF:
        return mitStunden ? stunden(z.stundenEF) : QString();
    case Feld::StundenQ1:
        return mitStunden ? stunden(z.stundenQ1) : QString();
    case Feld::StundenQ2:
        return mitStunden ? stunden(z.stundenQ2) : QString();
    case Feld::FehlerFaecher:
    case Feld::FehlerKlausuren:
    case Feld::FehlerLaufbahn:
    case Feld::FehlerAbitur:
        return zahl(z, z.fehler.at(panelVon(f)));
    case Feld::WarnungenFaecher:
    case Feld::WarnungenKlausuren:
    case Feld::WarnungenLaufbahn:
    case Feld::WarnungenAbitur:
        return zahl(z, z.warnungen.at(panelVon(f)));
    case Feld::Meldungen:
        return meldungen(z);
    case Feld::Datei:
        return z.datei;
    case Feld::Lesefehler:
        return z.lesefehler;
    case Feld::Stand:
        return stand(z);
    case Feld::Schuelerliste:
        // Always empty here; UebersichtstabelleSchreiben fills this cell itself, and only when a
        // school list is given.
        return {};
    }
    return {};
}

void UebersichtstabelleSchreiben(const std::vector<Uebersichtszeile>& zeilen,
                                 const std::vector<Listenschueler>& ohneAbgabe, bool mitListe,
                                 CsvStrom& csv) {
    QStringList kopf;
    for (const Feld f : Uebersichtsfelder())
        kopf << Feldkopf(f);
    csv.zeile(kopf);
    for (const Uebersichtszeile& z : zeilen) {
        QStringList zeile;
        for (const Feld f : Uebersichtsfelder())
            zeile << Feldwert(f, z);
        // Indexing by the enum value works because every row holds every field in enum order.
        if (mitListe)
            zeile[static_cast<int>(Feld::Schuelerliste)] = z.nichtInListe ? u"nein"_s : u"ja"_s;
        csv.zeile(zeile);
    }
    for (const Listenschueler& s : ohneAbgabe) {
        // Sized to the header so the columns line up; only the identity, Stand and list cells are
        // filled, the rest stay empty.
        QStringList zeile(kopf.size());
        zeile[static_cast<int>(Feld::Name)] = s.name;
        zeile[static_cast<int>(Feld::Vorname)] = s.vorname;
        zeile[static_cast<int>(Feld::GUID)] = s.guid;
        zeile[static_cast<int>(Feld::Stand)] = u"keine Wahldatei"_s;
        zeile[static_cast<int>(Feld::Schuelerliste)] = u"ja"_s;
        csv.zeile(zeile);
    }
}
