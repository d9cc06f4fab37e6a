#include "tools/jahrgang/Kurstabellen.h"

#include "regulation/APODatei.h"
#include "tools/jahrgang/Jahrgang.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::array<Kursart, 5> Kursarten{Kursart::Grundkurs, Kursart::Leistungskurs, Kursart::Zusatzkurs,
                                           Kursart::Projektkurs, Kursart::Vertiefungskurs};

Tabelle kombinationen(const std::vector<Kombination>& k, QStringList kopf) {
    Tabelle t{kopf << u"Schüler"_s << u"vollständig"_s};
    for (const Kombination& c : k)
        t.push_back(QStringList(c.faecher)
                    << QString::number(c.schueler) << (c.vollstaendig() ? u"ja"_s : u"nein"_s));
    return t;
}

void abschnitt(Tabelle& gesamt, const QString& titel, const Tabelle& t) {
    if (!gesamt.empty())
        gesamt.push_back({});
    gesamt.push_back({titel});
    gesamt.insert(gesamt.end(), t.begin(), t.end());
}

int schriftlich(const Kurswahltabelle& t, std::size_t k) {
    int n = 0;
    for (const Kursteilnehmer& s : t.teilnehmer(k))
        n += s.schriftlich ? 1 : 0;
    return n;
}

QStringList kurszeile(const Kurswahltabelle& t, std::size_t k, const APODatei& katalog,
                      const Kursgrenzen& g) {
    const Jahrgangskurs& kurs = t.kurse()[k];
    const int schueler = static_cast<int>(t.teilnehmer(k).size());
    const Kursbildung b = KurseBilden(schueler, kurs.art, g);
    return {katalog.HalbjahrKuerzel(kurs.halbjahr),
            kurs.fach,
            katalog.FachNameVonKuerzel(kurs.fach),
            Kursartkuerzel(kurs.art),
            QString::number(schueler),
            QString::number(schriftlich(t, k)),
            QString::number(b.kurse),
            Kurshinweis(b, schueler, kurs.art, g)};
}

QStringList kurskopf() {
    return {u"Halbjahr"_s,          u"Fach"_s,  u"Bezeichnung"_s, u"Kursart"_s, u"Schüler"_s,
            u"davon schriftlich"_s, u"Kurse"_s, u"Hinweis"_s};
}

} // namespace

QString Kurshinweis(const Kursbildung& b, int schueler, Kursart art, const Kursgrenzen& g) {
    switch (b.lage) {
    case Kursbildung::Lage::Passt:
        return {};
    case Kursbildung::Lage::UnterMindestgroesse:
        return u"kommt nicht zustande: weniger als %1 Schüler"_s.arg(g.mindestensFuer(art));
    case Kursbildung::Lage::UeberKursgroesse:
        return u"über der Kursgröße: %1 Kurs(e) für %2 Schüler, höchstens %3 je Kurs"_s.arg(b.kurse)
            .arg(schueler)
            .arg(g.hoechstens);
    }
    return {};
}

Tabelle Kurstabelle(const Kurswahltabelle& t, const APODatei& katalog, const Kursgrenzen& g) {
    Tabelle tabelle{kurskopf()};
    for (std::size_t k = 0; k < t.kurse().size(); ++k)
        tabelle.push_back(kurszeile(t, k, katalog, g));
    return tabelle;
}

Tabelle KurstabelleDesHalbjahres(const Kurswahltabelle& t, const APODatei& katalog, const Kursgrenzen& g,
                                 int halbjahr) {
    Tabelle tabelle{kurskopf()};
    for (std::size_t k = 0; k < t.kurse().size(); ++k)
        if (t.kurse()[k].halbjahr == halbjahr)
            tabelle.push_back(kurszeile(t, k, katalog, g));
    return tabelle;
}

Tabelle Kurssummentabelle(const Kurswahltabelle& t, const APODatei& katalog, const Kursgrenzen& g) {
    QStringList kopf{u"Halbjahr"_s};
    for (const Kursart art : Kursarten)
        kopf << u"Kurse "_s + Kursartkuerzel(art);
    Tabelle tabelle{kopf << u"kommen nicht zustande"_s << u"Schüler darin"_s};
    for (int h = 1; h <= t.halbjahre(); ++h) {
        std::array<int, Kursarten.size()> kurse{};
        int klein = 0, betroffen = 0;
        for (std::size_t k = 0; k < t.kurse().size(); ++k) {
            if (t.kurse()[k].halbjahr != h)
                continue;
            const int schueler = static_cast<int>(t.teilnehmer(k).size());
            const Kursbildung b = KurseBilden(schueler, t.kurse()[k].art, g);
            kurse[static_cast<std::size_t>(t.kurse()[k].art)] += b.kurse;
            if (b.lage == Kursbildung::Lage::UnterMindestgroesse) {
                ++klein;
                betroffen += schueler;
            }
        }
        QStringList zeile{katalog.HalbjahrKuerzel(h)};
        for (const int n : kurse)
            zeile << QString::number(n);
        tabelle.push_back(zeile << QString::number(klein) << QString::number(betroffen));
    }
    return tabelle;
}

Tabelle KleineKurseTabelle(const Kurswahltabelle& t, const APODatei& katalog,
                           const std::vector<Ausweg>& auswege) {
    Tabelle tabelle{{u"Halbjahr"_s, u"Fach"_s, u"Kursart"_s, u"Schüler im Kurs"_s, u"Name"_s, u"Vorname"_s,
                     u"GUID"_s, u"stattdessen"_s}};
    for (const Ausweg& a : auswege) {
        const Jahrgangskurs& kurs = t.kurse()[a.kurs];
        const Uebersichtszeile& s = *t.schueler()[a.schueler];
        tabelle.push_back({katalog.HalbjahrKuerzel(kurs.halbjahr), kurs.fach, Kursartkuerzel(kurs.art),
                           QString::number(t.teilnehmer(a.kurs).size()), s.name, s.vorname, s.guid, a.text});
    }
    return tabelle;
}

Tabelle Konflikttabelle(const Konflikte& c, const Kurswahltabelle& t, const APODatei& katalog) {
    QStringList kopf{u"Kurs"_s};
    for (const std::size_t k : c.kurse)
        kopf << Kursname(t.kurse()[k], katalog);
    Tabelle tabelle{kopf};
    for (std::size_t a = 0; a < c.kurse.size(); ++a) {
        QStringList zeile{kopf[static_cast<qsizetype>(a) + 1]};
        for (std::size_t b = 0; b < c.kurse.size(); ++b)
            zeile << QString::number(c.zwischen(a, b));
        tabelle.push_back(zeile);
    }
    return tabelle;
}

Tabelle Abiturfachtabelle(const Kurswahlen& w) {
    return kombinationen(w.abiturfaecher, QStringList(AbiturfachNamen.begin(), AbiturfachNamen.end()));
}

Tabelle Leistungskurstabelle(const Kurswahlen& w) {
    return kombinationen(w.leistungskurspaare, {u"Leistungsfach A"_s, u"Leistungsfach B"_s});
}

Tabelle NichtGezaehltTabelle(const std::vector<Uebersichtszeile>& zeilen) {
    Tabelle t{{u"Datei"_s, u"Name"_s, u"Vorname"_s, u"Grund"_s}};
    for (const Uebersichtszeile& z : zeilen)
        if (!z.lesefehler.isEmpty())
            t.push_back({z.datei, z.name, z.vorname, z.lesefehler});
        else if (!z.ersetztDurch.isEmpty())
            t.push_back(
                {z.datei, z.name, z.vorname, u"ersetzt durch die neuere Datei %1"_s.arg(z.ersetztDurch)});
    return t;
}

Tabelle OhneAbgabeTabelle(const std::vector<Listenschueler>& ohneAbgabe) {
    Tabelle t{{u"Name"_s, u"Vorname"_s, u"GUID"_s}};
    for (const Listenschueler& s : ohneAbgabe)
        t.push_back({s.name, s.vorname, s.guid});
    return t;
}

Tabelle NichtInListeTabelle(const std::vector<Uebersichtszeile>& zeilen) {
    Tabelle t{{u"Name"_s, u"Vorname"_s, u"GUID"_s, u"Datei"_s}};
    for (const Uebersichtszeile& z : zeilen)
        if (z.nichtInListe)
            t.push_back({z.name, z.vorname, z.guid, z.datei});
    return t;
}

QString KurswahlenAlsCsv(const Jahrgang& j, const Kursgrenzen& g) {
    const APODatei& katalog = *j.konfiguration.APODaten;
    const Kurswahltabelle kt(j.zeilen, katalog);
    const Kurswahlen w = KurswahlenZaehlen(j.zeilen, katalog);
    Tabelle t;
    abschnitt(
        t,
        u"Kurse je Halbjahr (%1 Wahldateien gezählt, Kursgröße %2, Mindestgröße %3, für Leistungskurse %4)"_s
            .arg(w.gezaehlt)
            .arg(g.hoechstens)
            .arg(g.mindestens)
            .arg(g.mindestensLK),
        Kurstabelle(kt, katalog, g));
    abschnitt(t, u"Zu bildende Kurse"_s, Kurssummentabelle(kt, katalog, g));
    abschnitt(t, u"Kurse unter der Mindestgröße"_s,
              KleineKurseTabelle(kt, katalog, AuswegeSuchen(kt, j.konfiguration, g)));
    abschnitt(t, u"Abiturfachkombinationen"_s, Abiturfachtabelle(w));
    abschnitt(t, u"Leistungskurspaare"_s, Leistungskurstabelle(w));
    for (int h = 1; h <= kt.halbjahre(); ++h)
        abschnitt(t, u"Gemeinsame Schüler je Kurspaar %1"_s.arg(katalog.HalbjahrKuerzel(h)),
                  Konflikttabelle(kt.konflikte(h), kt, katalog));
    abschnitt(t, u"Nicht gezählte Dateien"_s, NichtGezaehltTabelle(j.zeilen));
    if (j.konfiguration.mitListe) {
        abschnitt(t, u"Ohne Wahldatei"_s, OhneAbgabeTabelle(j.ohneAbgabe));
        abschnitt(t, u"Nicht in der Schülerliste"_s, NichtInListeTabelle(j.zeilen));
    }
    return CsvText(t);
}
