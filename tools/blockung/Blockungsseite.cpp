/*
 * Renders blocking results as HTML: each half-year becomes a block with a summary line, a table
 * with one column per rail, the students with a collision and, when courses are carried over, the
 * course changes. Sizes and collisions per course come from Kursgroessen and KollisionenJeKurs,
 * the students with a collision from Kollidierende, so the page shows what the model's functions
 * count. Blockungsdokument wraps Blockungsseite in a full page whose style sheet adds
 * BlockungsStil and the landscape page rule that its print rules name.
 */
#include "tools/blockung/Blockungsseite.h"

#include "tools/blockung/Blockungsaufgabe.h"
#include "tools/blockung/Blockungslauf.h"
#include "tools/blockung/Blockungssuche.h"
#include "tools/blockung/Blockungstabellen.h"
#include "tools/jahrgang/Html.h"

using namespace Qt::Literals::StringLiterals;

// In print the section starts a new page on the landscape page named `quer`, which
// Blockungsdokument defines; every half-year after the first starts a page of its own.
const QString BlockungsStil = uR"css(
table.blockung { border-collapse: separate; border-spacing: 3px 0; table-layout: fixed; width: 100%; }
table.blockung th { background: #eef2f7; text-align: center; font-size: 8.5pt; padding: 2px; }
table.blockung td { border: none; padding: 0; vertical-align: top; }
div.kurs { border: 1px solid #4e79a7; border-radius: 3px; margin: 0 0 3px; padding: 1px 3px; font-size: 8pt;
           background: #f4f7fb; overflow-wrap: anywhere; }
div.kurs.lk { border-color: #e15759; background: #fdf3f3; }
div.kurs .zahl { float: right; font-weight: bold; margin-left: .4em; }
div.kurs.klein, div.kurs.gross { border-style: dashed; }
div.kurs.kollision { border: 2px solid #8b0000; color: #8b0000; }
div.kurs .marke { display: block; font-size: 7pt; }
p.blockung-kopf { margin: .2rem 0 .6rem; }
ul.kollisionen li { color: #8b0000; }
@media print { section#blockung { break-before: page; page: quer; }
               div.blockung-halbjahr + div.blockung-halbjahr { break-before: page; } }
)css"_s;

namespace {

std::size_t z(int i) {
    return static_cast<std::size_t>(i);
}

// Builds the CSS classes from the course: `lk` for an advanced group, `klein` or `gross` when
// Groessenhinweis returns a note, `kollision` when any of its students collide; the subject name
// becomes the tooltip and the size floats right.
QString kursblock(const Blockungsaufgabe& a, int kurs, int groesse, int kollisionen) {
    const int gruppe = a.modell.GruppeJeKurs()[z(kurs)];
    QString klassen = u"kurs"_s;
    if (a.modell.gruppen[z(gruppe)].leistungskurs)
        klassen += u" lk"_s;
    const QString hinweis = Groessenhinweis(a, groesse);
    if (!hinweis.isEmpty())
        klassen += groesse < a.vorgaben.mindestgroesse ? u" klein"_s : u" gross"_s;
    QString marken;
    if (kollisionen > 0) {
        klassen += u" kollision"_s;
        marken += u"<span class=\"marke\">⚠ %1 mit Kollision</span>"_s.arg(kollisionen);
    }
    if (!hinweis.isEmpty())
        marken += u"<span class=\"marke\">%1</span>"_s.arg(HtmlText(hinweis));
    return u"<div class=\"%1\" title=\"%2\"><span class=\"zahl\">%3</span>%4%5</div>"_s.arg(
        klassen, HtmlText(a.fachname[z(gruppe)]), QString::number(groesse), HtmlText(a.kursname[z(kurs)]),
        marken);
}

// One header cell per rail with its name and the hours of its kind, and one body row whose cell
// per rail lists that rail's courses in course order.
QString schienen(const Blockungsaufgabe& a, const Blockung& b) {
    const std::vector<int> groesse = Kursgroessen(a.modell, b);
    const std::vector<int> kollisionen = KollisionenJeKurs(a, b);
    QString kopf;
    QString zeile;
    for (int r = 0; r < a.modell.Schienen(); ++r) {
        const bool lk = r < a.modell.schienenLK;
        kopf += u"<th>%1<br>%2 Std.</th>"_s.arg(a.Schienenname(r))
                    .arg(lk ? a.vorgaben.stundenLK : a.vorgaben.stundenGK);
        zeile += u"<td>"_s;
        for (std::size_t k = 0; k < b.schiene.size(); ++k)
            if (b.schiene[k] == r)
                zeile += kursblock(a, static_cast<int>(k), groesse[k], kollisionen[k]);
        zeile += u"</td>"_s;
    }
    return u"<table class=\"blockung\"><thead><tr>%1</tr></thead><tbody><tr>%2</tr></tbody></table>\n"_s.arg(
        kopf, zeile);
}

// For each student with a collision, every rail in which they have more than one course, with
// those courses joined by "und".
QString kollidierende(const Blockungsaufgabe& a, const Blockung& b) {
    const std::vector<int> liste = Kollidierende(a.modell, b);
    if (liste.empty())
        return u"<p>Kein Schüler hat zwei Kurse in einer Schiene.</p>\n"_s;
    QString html = u"<h3>Schüler mit Kollision</h3>\n<ul class=\"kollisionen\">\n"_s;
    for (const int s : liste) {
        const Blockungsaufgabe::Person& p = a.schueler[z(s)];
        QStringList doppelt;
        for (int r = 0; r < a.modell.Schienen(); ++r) {
            QStringList kurse;
            for (const int k : b.kurs[z(s)])
                if (b.schiene[z(k)] == r)
                    kurse << a.kursname[z(k)];
            if (kurse.size() > 1)
                doppelt << u"%1: %2"_s.arg(a.Schienenname(r), kurse.join(u" und "_s));
        }
        html += u"<li><bdi>%1, %2</bdi> – %3</li>\n"_s.arg(HtmlText(p.name), HtmlText(p.vorname),
                                                           HtmlText(doppelt.join(u"; "_s)));
    }
    return html + u"</ul>\n"_s;
}

// In a half-year carried over from the one before: who leaves the course they had for another of
// the same subject.
QString kurswechsel(const Blockungsaufgabe& a, const Blockung& b) {
    // Without carried-over courses there is nothing to compare, and the section is left out
    // entirely.
    if (a.modell.bisher.empty())
        return {};
    QString liste;
    for (std::size_t s = 0; s < b.kurs.size(); ++s)
        for (std::size_t i = 0; i < b.kurs[s].size(); ++i) {
            const int vorher = a.modell.bisher[s][i];
            // Places the student joins anew (-1) and places that keep their course are skipped.
            if (vorher < 0 || vorher == b.kurs[s][i])
                continue;
            const Blockungsaufgabe::Person& p = a.schueler[s];
            liste += u"<li><bdi>%1, %2</bdi> – %3 → %4</li>\n"_s.arg(HtmlText(p.name), HtmlText(p.vorname),
                                                                     HtmlText(a.kursname[z(vorher)]),
                                                                     HtmlText(a.kursname[z(b.kurs[s][i])]));
        }
    if (liste.isEmpty())
        return u"<p>Wer ein Fach weiter belegt, bleibt in seinem Kurs.</p>\n"_s;
    return u"<h3>Kurswechsel</h3>\n<ul>\n"_s + liste + u"</ul>\n"_s;
}

// The counts of students and courses come from the task, the rails in use and collisions from the
// result's score; "optimal" is reported in preference to a timeout.
QString kopfzeile(const Blockungsaufgabe& a, const Suchergebnis& e) {
    QString t = u"%1 Schüler, %2 Kurse in %3 von %4 Schienen; %5 mit Kollision."_s.arg(
        QString::number(a.schueler.size()), QString::number(a.kursname.size()),
        QString::number(e.bewertung.schienen), QString::number(a.modell.Schienen()),
        QString::number(e.bewertung.kollisionen));
    if (!a.modell.bisher.empty())
        t += u" Kurse, Schienen und Schüler aus dem Halbjahr davor übernommen; %1 Kurswechsel."_s.arg(
            e.bewertung.wechsel);
    if (e.optimal)
        t += u" Besser geht es nicht: die Blockung erreicht die untere Schranke."_s;
    else if (e.zeitAbgelaufen)
        t += u" Die Zeit lief ab; das ist die beste bis dahin gefundene Blockung."_s;
    return u"<p class=\"blockung-kopf\">%1</p>\n"_s.arg(HtmlText(t));
}

// Each half-year block: heading, summary line, rail table, collisions, then course changes, in
// that order.
QString halbjahr(const Blockungsausgang& h) {
    const Blockungsaufgabe& a = h.aufgabe;
    const Blockung& b = h.ergebnis.blockung;
    return u"<div class=\"blockung-halbjahr\">\n<h2>Blockung %1</h2>\n"_s.arg(HtmlText(a.halbjahr)) +
           kopfzeile(a, h.ergebnis) + schienen(a, b) + kollidierende(a, b) + kurswechsel(a, b) +
           u"</div>\n"_s;
}

} // namespace

QString Blockungsseite(const std::vector<Blockungsausgang>& halbjahre) {
    QString html = u"<section id=\"blockung\">\n"_s;
    for (const Blockungsausgang& h : halbjahre)
        html += halbjahr(h);
    return html + u"</section>\n"_s;
}

// The title lists every half-year's name, separated by commas; the date is shown as
// day.month.year.
QString Blockungsdokument(const std::vector<Blockungsausgang>& halbjahre, QDate datum) {
    QStringList namen;
    for (const Blockungsausgang& h : halbjahre)
        namen << h.aufgabe.halbjahr;
    return u"<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
           u"<title>Blockung %1</title>\n<style>\n"
           u"body { font-family: \"DejaVu Sans\", \"Liberation Sans\", Arial, sans-serif; font-size: 10.5pt; "
           u"color: #222; margin: 1.5rem; }\n"
           u"@page quer { size: A4 landscape; margin: 10mm; }\n%2</style>\n</head>\n<body>\n"
           u"<p>Stand %3</p>\n"_s.arg(HtmlText(namen.join(u", "_s)), BlockungsStil,
                                      datum.toString(u"dd.MM.yyyy"_s)) +
           Blockungsseite(halbjahre) + u"</body>\n</html>\n"_s;
}
