/*
 * Writes the year group's HTML report as a single page and hands it out in UTF-8 chunks through a
 * callback. Htmlstrom buffers the text and flushes it, and Bericht writes one section per method
 * in the fixed order of schreiben. Bericht builds everything the sections share in its
 * constructor: the course table, the counted choices, the ways out of courses that fail and the
 * large-year-group flag. The message numbers must be assigned in meldungstexte before any student
 * is written, because both the long entries and the short lines link to them. For a large year
 * group the page lists at most GenanntImGrossenJahrgang students per list, counts the rest and
 * leaves out the full overview.
 */
#include "tools/jahrgang/Jahrgangsbericht.h"

#include "regulation/APODatei.h"
#include "tools/blockung/Blockungsseite.h"
#include "tools/jahrgang/Auswege.h"
#include "tools/jahrgang/Balkendiagramm.h"
#include "tools/jahrgang/Berichtsstil.h"
#include "tools/jahrgang/Html.h"
#include "tools/jahrgang/Jahrgang.h"
#include "tools/jahrgang/Kurstabellen.h"
#include "tools/jahrgang/Kurswahlen.h"
#include "tools/jahrgang/Kurswahltabelle.h"
#include "tools/jahrgang/Uebersichtstabelle.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString FarbeGK = u"#4e79a7"_s;
const QString FarbeLK = u"#e15759"_s;
const QString FarbeZK = u"#59a14f"_s;
const QString FarbePK = u"#f28e2b"_s;
const QString FarbeVK = u"#b07aa1"_s;
const QString FarbeFehler = u"#8b0000"_s;
const QString FarbeWarnung = u"#006400"_s;
const QString FarbeOhne = u"#9aa5b1"_s;
const QString FarbeNichtLesbar = u"#333333"_s;
constexpr std::size_t MeisteKombinationen = 15;
// A message longer than this shows its beginning with the student; the whole text stands once in
// the list of message texts.
constexpr qsizetype Meldungsauszug = 240;
// Course labels of the conflict table.
constexpr qsizetype Kurszeichen = 10;
// Students with errors and students at a limit listed by name in a large year group; the rest are
// counted. Tens of thousands of lines would keep a browser busy for minutes.
constexpr std::size_t GenanntImGrossenJahrgang = 500;

// The three arrays run in parallel: index i is the series for one course type in every bar chart
// of a half-year, with its name and colour.
constexpr std::array<Kursart, 5> Kursarten{Kursart::Grundkurs, Kursart::Leistungskurs, Kursart::Zusatzkurs,
                                           Kursart::Projektkurs, Kursart::Vertiefungskurs};
const std::array<QString, 5> Kursartnamen{u"Grundkurs"_s, u"Leistungskurs"_s, u"Zusatzkurs"_s,
                                          u"Projektkurs"_s, u"Vertiefungskurs"_s};
const std::array<QString, 5> Kursartfarben{FarbeGK, FarbeLK, FarbeZK, FarbePK, FarbeVK};

int summe(const std::array<int, 4>& a) {
    return std::accumulate(a.begin(), a.end(), 0);
}

QString schuelername(const Uebersichtszeile& z) {
    if (z.name.isEmpty() && z.vorname.isEmpty())
        return u"(ohne Namen)"_s;
    // Gives "Name, Vorname", or just the surname when there is no first name. A row with a first
    // name but no surname gives ", Vorname".
    return z.vorname.isEmpty() ? z.name : z.name + u", "_s + z.vorname;
}

QString figur(const QString& svg, const QString& unterschrift) {
    return u"<figure>\n"_s + svg + u"<figcaption>"_s + HtmlText(unterschrift) +
           u"</figcaption>\n</figure>\n"_s;
}

QString komma(double x) {
    // One decimal with a German comma, for example 34.5 becomes "34,5". The same text also serves
    // as a bar label for hours.
    return QString::number(x, 'f', 1).replace(u'.', u',');
}

// Collects the page and hands it on in pieces of a few dozen kilobytes.
class Htmlstrom {
public:
    // Keeps a reference to the callback, not a copy, so the callback must outlive the stream.
    // JahrgangsberichtSchreiben guarantees this, because its parameter outlives the local stream.
    explicit Htmlstrom(const std::function<void(const QByteArray&)>& schreiben) : zSchreiben(schreiben) {}
    // Flushes whatever is left when the stream is destroyed. After an explicit leeren this does
    // nothing, because the buffer is already empty.
    ~Htmlstrom() { leeren(); }

    Htmlstrom& operator<<(const QString& text) {
        zPuffer += text;
        // The limit counts UTF-16 units: past 32768 of them the buffer goes out as UTF-8 and
        // starts again empty, so the page never sits whole in memory.
        if (zPuffer.size() > 32 * 1024)
            leeren();
        return *this;
    }

    void leeren() {
        // Skips the callback for an empty buffer, so the caller never receives a chunk of zero
        // bytes.
        if (zPuffer.isEmpty())
            return;
        zSchreiben(zPuffer.toUtf8());
        zPuffer.clear();
    }

private:
    const std::function<void(const QByteArray&)>& zSchreiben;
    QString zPuffer;
};

// One message of a student, however many panels show it.
struct Eintrag {
    // Identity is the text together with the flag: the same wording as error and as warning gives
    // two entries.
    QString text;
    QStringList panels;
    bool warnung = false;
    // At most one suggestion per entry, taken from the first occurrence of the message that has
    // one.
    QString vorschlag;
};

class Bericht {
public:
    // The members are initialised in the order they are declared. That order matters, because the
    // table needs the catalogue, the ways out need the table and the size flag needs the counts.
    // The catalogue is dereferenced here, so the configuration must carry its APO data.
    Bericht(const Jahrgang& j, const Berichtsangaben& a, Htmlstrom& aus)
        : zJ(j), zA(a), zAus(aus), zKatalog(*j.konfiguration.APODaten), zTabelle(j.zeilen, zKatalog),
          zWahlen(KurswahlenZaehlen(j.zeilen, zKatalog)),
          zAuswege(AuswegeSuchen(zTabelle, j.konfiguration, a.groessen)),
          zGross(static_cast<std::size_t>(zWahlen.gezaehlt) > GrosserJahrgang) {
        // Notes the rows of every student who has a way out, that is, who sits in a course that
        // fails. anGrenze looks rows up by address, so these pointers must point into zJ.zeilen.
        for (const Ausweg& w : zAuswege)
            zInKleinemKurs.insert(zTabelle.schueler()[w.schueler]);
    }

    // The order of the calls is the order of the sections on the page. meldungen must also come
    // before any use of the message numbers.
    void schreiben() {
        kopf();
        ueberblick();
        abgaben();
        meldungen();
        grenzen();
        kurse();
        // The timetable section arrives as ready HTML and is written unchanged. When it is empty,
        // kopf also leaves out its style sheet.
        zAus << zA.blockung;
        abitur();
        stunden();
        uebersicht();
        zAus << u"</body>\n</html>\n"_s;
    }

private:
    void kopf() {
        zAus << u"<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                u"<title>Jahrgangsbericht</title>\n<style>"_s
             << Berichtsstil << (zA.blockung.isEmpty() ? QString() : BlockungsStil)
             << u"</style>\n</head>\n<body>\n<header>\n<h1>Jahrgangsbericht</h1>\n"_s
             << u"<p class=\"unterzeile\">Konfiguration "_s << HtmlIsoliert(zA.konfiguration)
             << HtmlText(u" · erstellt am %1 · Kursgröße %2, Mindestgröße %3, für Leistungskurse %4"_s
                             .arg(zA.datum.toString(u"dd.MM.yyyy"_s))
                             .arg(zA.groessen.hoechstens)
                             .arg(zA.groessen.mindestens)
                             .arg(zA.groessen.mindestensLK))
             << u"</p>\n"_s;
        if (zGross)
            zAus << u"<p class=\"hinweis\">"_s
                 << HtmlText(u"Ein großer Jahrgang: %1 Schülerinnen und Schüler. Der Bericht zeigt die "
                             u"Zusammenfassungen, die ersten %2 Schülerinnen und Schüler mit Fehlern und "
                             u"die Kurse; "
                             u"die ganze "
                             u"Übersicht schreibt „vorka-tool collect“, wer welchen Kurs belegt "
                             u"„vorka-tool kurswahl“ als CSV-Datei."_s.arg(zWahlen.gezaehlt)
                                 .arg(GenanntImGrossenJahrgang))
                 << u"</p>\n"_s;
        zAus << u"</header>\n"_s;
    }

    static QString kachel(const QString& klasse, const QString& schluessel, std::size_t wert,
                          const QString& text) {
        // The number appears twice, as text and in data-wert, and the key in data-wert names the
        // tile for whoever reads the page.
        return u"<div class=\"kachel %1\"><span class=\"zahl\" data-wert=\"%2\">%3</span>%4</div>\n"_s.arg(
            klasse, schluessel, QString::number(wert), text);
    }

    void ueberblick() {
        int fehler = 0, warnungen = 0, ohne = 0, nichtLesbar = 0, ersetzt = 0, fremd = 0;
        for (const Uebersichtszeile& z : zJ.zeilen) {
            // Each file falls into exactly one group, in this order of precedence: unreadable,
            // replaced, with errors, only warnings, no messages. A replaced file with errors
            // therefore counts only as replaced. Not being on the list is counted separately and
            // can overlap with any group.
            if (!z.lesefehler.isEmpty())
                ++nichtLesbar;
            else if (!z.ersetztDurch.isEmpty())
                ++ersetzt;
            else if (summe(z.fehler) > 0)
                ++fehler;
            else if (summe(z.warnungen) > 0)
                ++warnungen;
            else
                ++ohne;
            fremd += z.nichtInListe ? 1 : 0;
        }
        // A single stacked bar with four series. Replaced files are not part of the bar, although
        // they have their own tile.
        Balkendiagramm d{u"Wahldateien nach Meldungen"_s,
                         {{u"mit Fehlern"_s, FarbeFehler},
                          {u"nur mit Warnungen"_s, FarbeWarnung},
                          {u"ohne Meldungen"_s, FarbeOhne},
                          {u"nicht lesbar"_s, FarbeNichtLesbar}},
                         {{u"Wahldateien"_s, {fehler, warnungen, ohne, nichtLesbar}}}};
        zAus
            << u"<section id=\"ueberblick\">\n<h2>Der Jahrgang auf einen Blick</h2>\n<div class=\"kacheln\">\n"_s
            << kachel({}, u"dateien"_s, zJ.zeilen.size(), u"Wahldateien"_s)
            << kachel({}, u"schueler"_s, static_cast<std::size_t>(zWahlen.gezaehlt), u"Schüler gezählt"_s)
            << kachel(u"fehler"_s, u"fehler"_s, fehler, u"mit Fehlern"_s)
            << kachel(u"warnung"_s, u"warnungen"_s, warnungen, u"nur mit Warnungen"_s)
            << kachel({}, u"ohne"_s, ohne, u"ohne Meldungen"_s)
            << kachel({}, u"nicht-lesbar"_s, nichtLesbar, u"nicht lesbar oder nicht prüfbar"_s)
            << kachel({}, u"ersetzt"_s, ersetzt, u"durch eine neuere ersetzt"_s);
        // The two tiles about the list appear only for a configuration that uses a list, because
        // otherwise both numbers would always be zero.
        if (zJ.konfiguration.mitListe)
            zAus << kachel({}, u"ohne-abgabe"_s, zJ.ohneAbgabe.size(),
                           u"aus der Schülerliste ohne Wahldatei"_s)
                 << kachel({}, u"nicht-in-liste"_s, fremd, u"nicht in der Schülerliste"_s);
        zAus << u"</div>\n"_s << SvgBalken(d) << u"</section>\n"_s;
    }

    // What the counts leave out, and who is missing.
    void abgaben() {
        // Each table starts with its header row, so a size of 1 means the table has no entries.
        Tabelle unlesbar{{u"Datei"_s, u"Schüler"_s, u"Grund"_s}};
        Tabelle ersetzt{{u"Datei"_s, u"Schüler"_s, u"ersetzt durch"_s}};
        Tabelle fremd{{u"Name"_s, u"Vorname"_s, u"Datei"_s}};
        for (const Uebersichtszeile& z : zJ.zeilen) {
            if (!z.lesefehler.isEmpty())
                unlesbar.push_back({z.anzeige, z.name.isEmpty() ? QString() : schuelername(z), z.lesefehler});
            else if (!z.ersetztDurch.isEmpty())
                ersetzt.push_back({z.anzeige, schuelername(z), z.ersetztDurch});
            if (z.nichtInListe)
                fremd.push_back({z.name, z.vorname, z.anzeige});
        }
        // When all four lists are empty, the whole section is left out, heading included.
        if (unlesbar.size() == 1 && ersetzt.size() == 1 && fremd.size() == 1 && zJ.ohneAbgabe.empty())
            return;
        zAus << u"<section id=\"abgaben\">\n<h2>Abgaben</h2>\n"_s;
        const auto teil = [this](const Tabelle& t, const QString& titel, const QString& satz,
                                 const QString& klasse) {
            // A part with only its header row writes nothing, not even its heading.
            if (t.size() > 1)
                zAus << u"<h3>"_s << titel << u"</h3>\n<p>"_s << satz << u"</p>\n"_s
                     << HtmlTabelle(t, klasse);
        };
        teil(unlesbar, u"Nicht lesbare oder nicht prüfbare Dateien"_s,
             u"Diese Dateien sind in keiner Zahl dieses Berichts enthalten."_s, u"nicht-gezaehlt"_s);
        teil(ersetzt, u"Ersetzte Wahldateien"_s,
             u"Von einer Schülerin oder einem Schüler zählt nur die neueste Wahldatei (nach der Zeit der "
             u"letzten Änderung der Datei)."_s,
             u"ersetzt"_s);
        teil(OhneAbgabeTabelle(zJ.ohneAbgabe), u"Ohne Wahldatei"_s,
             u"Diese Schülerinnen und Schüler der Schülerliste haben keine Wahldatei abgegeben."_s,
             u"ohne-abgabe"_s);
        teil(fremd, u"Nicht in der Schülerliste"_s,
             u"Diese Wahldateien gehören zu niemandem der Schülerliste (weder die Kennung noch der Name "
             u"passt); sie sind mitgezählt."_s,
             u"nicht-in-liste"_s);
        zAus << u"</section>\n"_s;
    }

    // The student's messages, each text once: a text two panels show names both panels.
    std::vector<Eintrag> eintraege(const Uebersichtszeile& z) const {
        std::vector<Eintrag> liste;
        // The suggestions for a row are matched to its messages by position: suggestion i belongs
        // to z.meldungen[i].
        const std::vector<QString>* vorschlaege = nullptr;
        if (zA.vorschlaege)
            if (const auto it = zA.vorschlaege->find(&z); it != zA.vorschlaege->end())
                vorschlaege = &it->second;
        for (std::size_t i = 0; i < z.meldungen.size(); ++i) {
            const Zeilenmeldung& m = z.meldungen[i];
            // A linear search is used, which suffices for the few messages of one student. A
            // repeated text adds its panel name to the existing entry instead of making a new one.
            auto it = std::find_if(liste.begin(), liste.end(), [&](const Eintrag& e) {
                return e.text == m.text && e.warnung == m.warnung;
            });
            if (it == liste.end())
                it = liste.insert(liste.end(), Eintrag{m.text, {}, m.warnung, {}});
            it->panels << PanelNamen.at(m.panel);
            // The suggestion is filled only while the entry has none. If the first occurrence has
            // an empty suggestion, a later occurrence can still supply one.
            if (vorschlaege && i < vorschlaege->size() && it->vorschlag.isEmpty())
                it->vorschlag = (*vorschlaege)[i];
        }
        return liste;
    }

    bool aufgefuehrt(const Uebersichtszeile& z) const {
        // A student is listed when counted and with messages. In a large year group only students
        // with errors are listed, so students with only warnings fall away.
        return Gezaehlt(z) && !z.meldungen.empty() && (summe(z.fehler) > 0 || !zGross);
    }

    // Every text a listed student has, numbered in the order of first appearance.
    void meldungstexte() {
        for (const Uebersichtszeile& z : zJ.zeilen)
            if (aufgefuehrt(z))
                for (const Zeilenmeldung& m : z.meldungen)
                    if (!zNummer.contains(m.text)) {
                        // Numbers start at 1 and follow the first appearance across all listed
                        // students. Texts of students who are not listed get no number.
                        zNummer.insert(m.text, static_cast<int>(zNummer.size()) + 1);
                        zTexte.push_back(m.text);
                    }
    }

    void meldungen() {
        meldungstexte();
        zAus << u"<section id=\"meldungen\">\n<h2>Schülerinnen und Schüler mit Fehlern</h2>\n"_s;
        if (zGross)
            zAus
                << u"<p>Je Schülerin und Schüler die Nummern der Meldungen; ihr Wortlaut steht unten.</p>\n"_s;
        if (zA.vorschlaege)
            zAus << u"<p>Unter einem Fehler steht, wo es eine gibt, die kleinste Änderung, die ihn behebt, "
                    u"ohne "
                    u"einen neuen zu bringen: sie sagt, wo der Fehler liegt.</p>\n"_s;
        // Returns how many students have errors, including those a large year group does not name,
        // so the remainder can be given.
        const std::size_t mitFehlern = schuelerListe(true);
        if (mitFehlern == 0)
            zAus << u"<p>Keine Wahldatei hat Fehler.</p>\n"_s;
        if (zGross && mitFehlern > GenanntImGrossenJahrgang)
            zAus << u"<p>… und %1 weitere. Alle mit ihren Meldungen stehen in der Übersicht von „vorka-tool "
                    u"collect“ und in den Nachrichten von „vorka-tool nachricht“.</p>\n"_s.arg(
                        mitFehlern - GenanntImGrossenJahrgang);
        // In a large year group aufgefuehrt drops students with only warnings, so the second list
        // would always be empty and is left out.
        if (!zGross) {
            zAus << u"<h2>Nur mit Warnungen</h2>\n"_s;
            if (schuelerListe(false) == 0)
                zAus << u"<p>Keine Wahldatei hat nur Warnungen.</p>\n"_s;
        }
        if (!zTexte.empty()) {
            zAus << u"<h2 id=\"meldungstexte\">Die Meldungen im Wortlaut</h2>\n<p>Jede Meldung steht hier "
                    u"einmal; "
                    u"die Schülerinnen und Schüler oben verweisen mit ihrer Nummer auf sie.</p>\n"
                    u"<ol class=\"meldungstexte\">\n"_s;
            for (std::size_t i = 0; i < zTexte.size(); ++i)
                zAus << u"<li id=\"m%1\" value=\"%1\">"_s.arg(i + 1) << HtmlIsoliert(zTexte[i])
                     << u"</li>\n"_s;
            zAus << u"</ol>\n"_s;
        }
        zAus << u"</section>\n"_s;
    }

    std::size_t schuelerListe(bool mitFehlern) {
        std::size_t anzahl = 0;
        for (const Uebersichtszeile& z : zJ.zeilen) {
            // The second condition keeps exactly the rows whose error state matches the list being
            // written.
            if (!aufgefuehrt(z) || (summe(z.fehler) > 0) != mitFehlern)
                continue;
            ++anzahl;
            if (zGross) {
                // A student past the limit is still counted but not written, so the caller can
                // report the remainder.
                if (anzahl <= GenanntImGrossenJahrgang)
                    knapp(z);
                continue;
            }
            zAus << u"<article class=\"schueler\">\n<h3>"_s << HtmlIsoliert(schuelername(z))
                 << u"</h3>\n<p class=\"datei\">"_s << HtmlIsoliert(z.anzeige)
                 << u"</p>\n<ul class=\"meldungen\">\n"_s;
            for (const Eintrag& e : eintraege(z))
                zAus << eintrag(e);
            zAus << u"</ul>\n</article>\n"_s;
        }
        return anzahl;
    }

    // A large year group's student in one line: the messages by their numbers only, so that the
    // page stays small enough for a browser.
    void knapp(const Uebersichtszeile& z) {
        QString html = u"<p class=\"knapp\">"_s + HtmlIsoliert(schuelername(z)) +
                       u" <span class=\"datei\">"_s + HtmlIsoliert(z.anzeige) + u"</span>:"_s;
        for (const Eintrag& e : eintraege(z))
            html += u" <a href=\"#m%1\">M%1</a>"_s.arg(zNummer.value(e.text));
        zAus << html << u"</p>\n"_s;
    }

    QString eintrag(const Eintrag& e) const {
        const int nummer = zNummer.value(e.text);
        QString html = u"<li class=\"%1\"><span class=\"art\">%2</span> %3: "_s.arg(
                           e.warnung ? u"warnung"_s : u"fehler"_s, e.warnung ? u"Warnung"_s : u"Fehler"_s,
                           HtmlText(e.panels.join(u", "_s))) +
                       HtmlIsoliert(Gekuerzt(e.text, Meldungsauszug)) +
                       u" <a href=\"#m%1\">(M%1)</a>"_s.arg(nummer);
        if (!e.vorschlag.isEmpty())
            html += u"<span class=\"vorschlag\">Vorschlag: "_s + HtmlIsoliert(e.vorschlag) + u"</span>"_s;
        return html + u"</li>\n"_s;
    }

    // Weekly hours on the least the rules accept: one course less and the plan fails.
    bool anStundengrenze(const Uebersichtszeile& z) const {
        // The thousandth allows for rounding in averaged hours: at a limit of 34, an average of
        // 34.0004 still counts as at the limit.
        const double grenze = zA.stundengrenze + 0.001;
        return Gezaehlt(z) && summe(z.fehler) == 0 &&
               (z.stundenEF <= grenze || (z.stundenQ1 + z.stundenQ2) / 2 <= grenze);
    }

    bool anGrenze(const Uebersichtszeile& z) const {
        return anStundengrenze(z) || zInKleinemKurs.count(&z) > 0;
    }

    void grenzen() {
        Tabelle t{{u"Name"_s, u"Vorname"_s, u"Wochenstunden EF"_s, u"Q1"_s, u"Q2"_s}};
        std::size_t anzahl = 0;
        for (const Uebersichtszeile& z : zJ.zeilen) {
            if (!anStundengrenze(z))
                continue;
            // In a large year group every student is counted but only the first
            // GenanntImGrossenJahrgang rows go into the table. In a small one the count is the
            // number of table rows minus the header.
            if (!zGross || ++anzahl <= GenanntImGrossenJahrgang)
                t.push_back({z.name, z.vorname, komma(z.stundenEF), komma(z.stundenQ1), komma(z.stundenQ2)});
        }
        zAus << u"<section id=\"grenzen\">\n<h2>An einer Grenze</h2>\n"_s
             << u"<p>%1 Schülerinnen und Schüler ohne Fehler belegen im Durchschnitt einer Phase (EF oder Q1 "
                u"und Q2 zusammen) nicht mehr als %2 Wochenstunden: jeder Kurs, den sie abwählen, bringt "
                u"einen "
                u"Fehler. %3 sind in einem Kurs, der nicht zustande kommt (siehe „Kurse unter der "
                u"Mindestgröße“).</p>\n"_s.arg(zGross ? anzahl : t.size() - 1)
                    .arg(komma(zA.stundengrenze))
                    .arg(zInKleinemKurs.size());
        if (t.size() > 1)
            zAus << HtmlTabelle(t, u"grenze"_s);
        if (zGross && anzahl > GenanntImGrossenJahrgang)
            zAus << u"<p>… und %1 weitere.</p>\n"_s.arg(anzahl - GenanntImGrossenJahrgang);
        zAus << u"</section>\n"_s;
    }

    void kurse() {
        zAus << u"<section id=\"kurse\">\n<h2>Kurse je Halbjahr</h2>\n"_s
             << u"<p>%1 Schülerinnen und Schüler gezählt. Ein Kurs nimmt höchstens %2 auf und kommt ab %3 "
                u"zustande, "
                u"ein Leistungskurs ab %4; die Zahl der Kurse ist die kleinste, bei der jeder Kurs zwischen "
                u"diesen "
                u"Grenzen liegt. Rot: ein Kurs, der nicht zustande kommt.</p>\n"_s.arg(zWahlen.gezaehlt)
                    .arg(zA.groessen.hoechstens)
                    .arg(zA.groessen.mindestens)
                    .arg(zA.groessen.mindestensLK);
        int skala = 0;
        // The largest course over all half-years becomes the common scale, so the bars of
        // different half-years can be compared.
        for (std::size_t k = 0; k < zTabelle.kurse().size(); ++k)
            skala = std::max(skala, static_cast<int>(zTabelle.teilnehmer(k).size()));
        for (int h = 1; h <= zKatalog.HalbjahrMax(); ++h)
            halbjahr(h, skala);
        zAus << u"<h3 id=\"kleine-kurse\">Kurse unter der Mindestgröße</h3>\n"_s;
        if (zAuswege.empty())
            zAus << u"<p>Jeder Kurs kommt zustande.</p>\n"_s;
        else
            zAus << u"<p>Für jede Schülerin und jeden Schüler eines solchen Kurses: was die Laufbahn "
                    u"stattdessen "
                    u"braucht, damit sie ohne neuen Fehler bleibt.</p>\n"_s
                 << HtmlTabelle(KleineKurseTabelle(zTabelle, zKatalog, zAuswege), u"kleine-kurse"_s);
        zAus << u"</section>\n"_s;
    }

    void halbjahr(int h, int skala) {
        const QString name = zKatalog.HalbjahrKuerzel(h);
        Balkendiagramm d{u"Kurswahlen %1"_s.arg(name), {}, {}, skala};
        for (std::size_t i = 0; i < Kursarten.size(); ++i)
            d.reihen.push_back({Kursartnamen[i], Kursartfarben[i]});
        // Finds the bar of a subject. The bars themselves keep the order of the first course of
        // each subject, not the order of the map.
        std::map<int, std::size_t> balken; // subject's place → bar
        std::array<int, Kursarten.size()> zuBilden{};
        QStringList nichtZustande;
        for (std::size_t k = 0; k < zTabelle.kurse().size(); ++k) {
            const Jahrgangskurs& kurs = zTabelle.kurse()[k];
            if (kurs.halbjahr != h)
                continue;
            const int schueler = static_cast<int>(zTabelle.teilnehmer(k).size());
            if (!balken.contains(kurs.fachstelle)) {
                balken.emplace(kurs.fachstelle, d.balken.size());
                d.balken.push_back({fachname(kurs.fach), std::vector<int>(Kursarten.size(), 0)});
            }
            // The course type's enum value picks the series within the subject's bar, so one bar
            // shows all course types of a subject side by side.
            d.balken[balken.at(kurs.fachstelle)].werte[static_cast<std::size_t>(kurs.art)] = schueler;
            const Kursbildung b = KurseBilden(schueler, kurs.art, zA.groessen);
            zuBilden[static_cast<std::size_t>(kurs.art)] += b.kurse;
            // KurseBilden also decides whether a course fails, and every failing course is listed
            // with its number of students.
            if (b.lage == Kursbildung::Lage::UnterMindestgroesse)
                nichtZustande
                    << u"%1 %2 (%3)"_s.arg(fachname(kurs.fach), Kursartkuerzel(kurs.art)).arg(schueler);
        }
        // A half-year without a single course writes nothing, not even its heading or its
        // conflicts.
        if (d.balken.empty())
            return;
        QStringList teile;
        for (std::size_t i = 0; i < Kursarten.size(); ++i)
            if (zuBilden[i] > 0 || i < 2)
                teile << u"%1 %2"_s.arg(zuBilden[i])
                             .arg(Kursartnamen[i] + (zuBilden[i] == 1 ? QString() : u"e"_s));
        const Tabelle t = KurstabelleDesHalbjahres(zTabelle, zKatalog, zA.groessen, h);
        zAus << u"<h3>"_s << HtmlText(name) << u"</h3>\n"_s
             << figur(SvgBalken(d), u"Schülerinnen und Schüler je Fach und Kursart in %1"_s.arg(name))
             << HtmlTabelle(t, u"kurse"_s,
                            [](const QStringList& z) -> QString {
                                // Reads fixed columns of the half-year's course table: 0, 1 and 3
                                // become data attributes, and column 7 marks a failing course.
                                return u"data-halbjahr=\""_s + HtmlText(z[0]) + u"\" data-fach=\""_s +
                                       HtmlText(z[1]) + u"\" data-kursart=\""_s + HtmlText(z[3]) + u"\""_s +
                                       (z[7].startsWith(u"kommt nicht"_s) ? u" class=\"klein\""_s
                                                                          : QString());
                            })
             << u"<p>Zu bilden in "_s << HtmlText(name) << u": "_s << HtmlText(teile.join(u", "_s)) << u"."_s;
        if (!nichtZustande.isEmpty())
            zAus << u" Kommen nicht zustande: "_s << HtmlIsoliert(nichtZustande.join(u", "_s)) << u"."_s;
        zAus << u"</p>\n"_s;
        konflikte(h);
    }

    // How many students take both of two courses: what keeps them out of one rail of the timetable.
    void konflikte(int h) {
        const Konflikte c = zTabelle.konflikte(h);
        // A single course has no pairs, so no matrix is written.
        if (c.kurse.size() < 2)
            return;
        // Starting at 1 avoids dividing by zero when no two courses share a student. In that case
        // no cell is coloured anyway.
        int groesste = 1;
        for (std::size_t a = 0; a < c.kurse.size(); ++a)
            for (std::size_t b = 0; b < c.kurse.size(); ++b)
                if (a != b)
                    groesste = std::max(groesste, c.zwischen(a, b));
        QStringList namen;
        for (const std::size_t k : c.kurse)
            namen << Gekuerzt(zTabelle.kurse()[k].fach, Kurszeichen) + u' ' +
                         Kursartkuerzel(zTabelle.kurse()[k].art);
        zAus << u"<figure>\n<table class=\"konflikte\">\n<thead><tr><th></th>"_s;
        for (const QString& n : namen)
            zAus << u"<th class=\"kopf\">"_s << HtmlIsoliert(n) << u"</th>"_s;
        zAus << u"</tr></thead>\n<tbody>\n"_s;
        for (std::size_t a = 0; a < c.kurse.size(); ++a) {
            QString zeile = u"<tr><th>"_s + HtmlIsoliert(namen[static_cast<qsizetype>(a)]) + u"</th>"_s;
            for (std::size_t b = 0; b < c.kurse.size(); ++b) {
                const int n = c.zwischen(a, b);
                if (a == b)
                    zeile += u"<td class=\"diagonale\">%1</td>"_s.arg(n);
                else if (n == 0)
                    zeile += u"<td></td>"_s;
                else
                    zeile += u"<td style=\"background:rgba(225,87,89,%1)\">%2</td>"_s
                                 .arg(0.15 + 0.85 * n / groesste, 0, 'f', 2)
                                 .arg(n);
            }
            zAus << zeile << u"</tr>\n"_s;
        }
        zAus
            << u"</tbody>\n</table>\n<figcaption>"_s
            << HtmlText(
                   u"Gemeinsame Schülerinnen und Schüler je Kurspaar in %1 (auf der Diagonalen die Größe des "
                   u"Kurses): Kurse mit gemeinsamen Schülern können nicht in derselben Schiene liegen."_s.arg(
                       zKatalog.HalbjahrKuerzel(h)))
            << u"</figcaption>\n</figure>\n"_s;
    }

    static Balkendiagramm kombinationsdiagramm(const QString& titel, const std::vector<Kombination>& k) {
        Balkendiagramm d{titel, {{u"Schüler"_s, FarbeGK}}, {}, 0};
        // Only the first MeisteKombinationen combinations become bars; the table below still shows
        // all of them.
        for (std::size_t i = 0; i < k.size() && i < MeisteKombinationen; ++i) {
            QStringList faecher = k[i].faecher;
            // An empty subject, one not yet chosen, is shown as a dash, so the positions stay
            // readable.
            std::replace(faecher.begin(), faecher.end(), QString(), u"–"_s);
            d.balken.push_back(
                {faecher.join(u", "_s) + (k[i].vollstaendig() ? QString() : u" (unvollständig)"_s),
                 {k[i].schueler}});
        }
        return d;
    }

    static QString kombinationstabelle(const Tabelle& t, const QString& klasse) {
        return HtmlTabelle(t, klasse, [](const QStringList& z) {
            // The last column is "nein" for an incomplete combination, and that row gets its own
            // class.
            return z.last() == u"nein"_s ? u"class=\"unvollstaendig\""_s : QString();
        });
    }

    void abitur() {
        const auto hinweis = [](std::size_t anzahl) {
            return anzahl > MeisteKombinationen
                       ? u" (die %1 häufigsten von %2)"_s.arg(MeisteKombinationen).arg(anzahl)
                       : QString();
        };
        zAus << u"<section id=\"abitur\">\n<h2>Abiturfächer</h2>\n<p>Unvollständig (kursiv): noch nicht alle "
                u"Abiturfächer gewählt.</p>\n<h3>Abiturfachkombinationen</h3>\n"_s
             << figur(SvgBalken(kombinationsdiagramm(u"Abiturfachkombinationen"_s, zWahlen.abiturfaecher)),
                      u"1. und 2. Leistungsfach, 3. und 4. Abiturfach"_s +
                          hinweis(zWahlen.abiturfaecher.size()))
             << kombinationstabelle(Abiturfachtabelle(zWahlen), u"abiturfaecher"_s)
             << u"<h3>Leistungskurspaare</h3>\n"_s
             << figur(SvgBalken(kombinationsdiagramm(u"Leistungskurspaare"_s, zWahlen.leistungskurspaare)),
                      u"die beiden Leistungsfächer"_s + hinweis(zWahlen.leistungskurspaare.size()))
             << kombinationstabelle(Leistungskurstabelle(zWahlen), u"leistungskurse"_s) << u"</section>\n"_s;
    }

    void stunden() {
        const std::array<std::pair<QString, double Uebersichtszeile::*>, 3> phasen{
            {{u"Einführungsphase"_s, &Uebersichtszeile::stundenEF},
             {u"Q1"_s, &Uebersichtszeile::stundenQ1},
             {u"Q2"_s, &Uebersichtszeile::stundenQ2}}};
        zAus << u"<section id=\"stunden\">\n<h2>Wochenstunden</h2>\n"
                u"<p>Wie viele Schülerinnen und Schüler im Durchschnitt der beiden Halbjahre einer Phase "
                u"wie viele Wochenstunden belegen.</p>\n"_s;
        for (const auto& [phase, feld] : phasen) {
            // The map sorts the bars by rising hours. Hours that differ only slightly, because
            // they are exact doubles, give separate bars.
            std::map<double, int> verteilung;
            for (const Uebersichtszeile& z : zJ.zeilen)
                if (Gezaehlt(z))
                    ++verteilung[z.*feld];
            Balkendiagramm d{u"Wochenstunden %1"_s.arg(phase), {{u"Schüler"_s, FarbeGK}}, {}, 0};
            for (const auto& [stunden, anzahl] : verteilung)
                d.balken.push_back({komma(stunden) + u" Std."_s, {anzahl}});
            zAus << u"<h3>"_s << phase << u"</h3>\n"_s
                 << figur(SvgBalken(d), u"Durchschnittliche Wochenstunden in der Phase %1"_s.arg(phase));
        }
        zAus << u"</section>\n"_s;
    }

    // The overview of `collect` with grouped headings, narrow enough for A4 landscape: the messages
    // stand with their students further up, the file as the counsellor knows it. Students at a
    // limit are marked.
    void uebersicht() {
        // A large year group gets no overview at all. The header points to "collect" for it.
        if (zGross)
            return;
        std::vector<Feld> felder{Feld::Name,        Feld::Vorname,     Feld::Abiturfach1,
                                 Feld::Abiturfach2, Feld::Abiturfach3, Feld::Abiturfach4,
                                 Feld::StundenEF,   Feld::StundenQ1,   Feld::StundenQ2};
        QString unterkopf;
        // The second header row has one cell per Abiturfach and per phase, then one per panel for
        // errors and one per panel for warnings. These cells line up with the spans of the first
        // row.
        for (std::size_t i = 0; i < AbiturfachNamen.size(); ++i)
            unterkopf += u"<th>%1.</th>"_s.arg(i + 1);
        for (const QString& phase : {u"EF"_s, u"Q1"_s, u"Q2"_s})
            unterkopf += u"<th>"_s + phase + u"</th>"_s;
        for (const auto feld : {FehlerFeld, WarnungenFeld})
            for (std::size_t panel = 0; panel < PanelNamen.size(); ++panel) {
                felder.push_back(feld(panel));
                unterkopf += u"<th>"_s + PanelNamen[panel] + u"</th>"_s;
            }
        zAus << u"<section id=\"uebersicht\">\n<h2>Übersicht aller Wahldateien</h2>\n"
                u"<p>Die Meldungen stehen oben bei den Schülerinnen und Schülern; rot: an einer Grenze.</p>\n"
                u"<table class=\"uebersicht\">\n<thead><tr><th rowspan=\"2\">Name</th><th "
                u"rowspan=\"2\">Vorname</th>"
                u"<th colspan=\"4\">Abiturfächer</th><th colspan=\"3\">Wochenstunden</th>"
                u"<th colspan=\"4\">Fehler</th><th colspan=\"4\">Warnungen</th><th rowspan=\"2\">Datei</th>"
                u"<th rowspan=\"2\">Stand</th></tr>\n<tr>"_s
             << unterkopf << u"</tr>\n</thead>\n<tbody>\n"_s;
        for (const Uebersichtszeile& z : zJ.zeilen) {
            QStringList zellen;
            for (const Feld f : felder)
                zellen << Feldwert(f, z);
            // For an unreadable file the reason stands where the file's date would be.
            zellen << z.anzeige << (z.lesefehler.isEmpty() ? Feldwert(Feld::Stand, z) : z.lesefehler);
            // A student at the hour limit, or in a course that fails, gets the marking class on
            // the row.
            zAus << HtmlZeile(zellen, anGrenze(z) ? u"class=\"grenze\""_s : QString());
        }
        zAus << u"</tbody>\n</table>\n</section>\n"_s;
    }

    QString fachname(const QString& fach) const {
        const QString name = zKatalog.FachNameVonKuerzel(fach);
        // Falls back to the abbreviation when the catalogue knows no name for it.
        return name.isEmpty() ? fach : name;
    }

    const Jahrgang& zJ;
    const Berichtsangaben& zA;
    Htmlstrom& zAus;
    const APODatei& zKatalog;
    const Kurswahltabelle zTabelle;
    const Kurswahlen zWahlen;
    const std::vector<Ausweg> zAuswege;
    const bool zGross;
    std::set<const Uebersichtszeile*> zInKleinemKurs;
    QHash<QString, int> zNummer;
    std::vector<QString> zTexte;
};

} // namespace

void JahrgangsberichtSchreiben(const Jahrgang& j, const Berichtsangaben& a,
                               const std::function<void(const QByteArray&)>& schreiben) {
    Htmlstrom aus(schreiben);
    // A temporary Bericht writes the whole page into the stream; it lives only for this statement.
    Bericht(j, a, aus).schreiben();
    // Sends the remainder of the buffer before the function returns, rather than leaving it to the
    // destructor at the end of the scope.
    aus.leeren();
}
