#include "tools/jahrgang/Balkendiagramm.h"

#include "tools/jahrgang/Html.h"

#include <algorithm>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Zeilenhoehe = 18;
constexpr int Balkenhoehe = 13;
constexpr int Balkenbreite = 420;
constexpr int Legendenhoehe = 22;
constexpr double Zeichenbreite = 6.4; // of the 11px font, for the width of the label column
// A label longer than this ends in «…»; the whole text stays in its tooltip.
constexpr qsizetype Beschriftungszeichen = 38;

int summe(const Balkendiagramm::Balken& b) {
    return std::accumulate(b.werte.begin(), b.werte.end(), 0);
}

int legendenbreite(const Balkendiagramm::Reihe& r) {
    return 30 + static_cast<int>(r.name.size() * Zeichenbreite);
}

QString legende(const Balkendiagramm& d, int x) {
    QString svg;
    for (const Balkendiagramm::Reihe& r : d.reihen) {
        svg += u"<rect x=\"%1\" y=\"4\" width=\"11\" height=\"11\" fill=\"%2\"/>"_s.arg(x).arg(r.farbe);
        svg += u"<text x=\"%1\" y=\"14\">%2</text>"_s.arg(x + 15).arg(SvgText(r.name));
        x += legendenbreite(r);
    }
    return svg + u"\n"_s;
}

QString balken(const Balkendiagramm& d, const Balkendiagramm::Balken& b, int x0, int y, double massstab) {
    const QString kurz = Gekuerzt(b.beschriftung, Beschriftungszeichen);
    QString svg =
        u"<text x=\"%1\" y=\"%2\" text-anchor=\"end\">"_s.arg(x0 - 6).arg(y + Balkenhoehe - 2) +
        SvgText(kurz) +
        (kurz == b.beschriftung ? QString() : u"<title>"_s + SvgText(b.beschriftung) + u"</title>"_s) +
        u"</text>"_s;
    double x = x0;
    for (std::size_t i = 0; i < b.werte.size() && i < d.reihen.size(); ++i) {
        if (b.werte[i] <= 0)
            continue;
        const double breite = b.werte[i] * massstab;
        // The texts go in last: a «%1» in them must not be taken for a placeholder.
        const QString titel = SvgText(b.beschriftung) + u": "_s +
                              HtmlText(QString::number(b.werte[i]) + u' ' + d.reihen[i].name);
        svg += u"<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"><title>%6</title></rect>"_s
                   .arg(x, 0, 'f', 1)
                   .arg(y)
                   .arg(breite, 0, 'f', 1)
                   .arg(Balkenhoehe)
                   .arg(d.reihen[i].farbe, titel);
        x += breite;
    }
    svg +=
        u"<text x=\"%1\" y=\"%2\">%3</text>\n"_s.arg(x + 4, 0, 'f', 1).arg(y + Balkenhoehe - 2).arg(summe(b));
    return svg;
}

} // namespace

QString SvgBalken(const Balkendiagramm& d) {
    qsizetype laengste = 0;
    int groesste = d.skala;
    for (const Balkendiagramm::Balken& b : d.balken) {
        laengste = std::max(laengste, std::min(b.beschriftung.size(), Beschriftungszeichen));
        groesste = std::max(groesste, summe(b));
    }
    const int x0 = std::clamp(static_cast<int>(laengste * Zeichenbreite) + 12, 40, 260);
    const int oben = d.reihen.size() > 1 ? Legendenhoehe : 4;
    int legendenende = x0;
    for (const Balkendiagramm::Reihe& r : d.reihen)
        legendenende += legendenbreite(r);
    const int breite = std::max(x0 + Balkenbreite + 40, legendenende);
    const int hoehe = oben + static_cast<int>(d.balken.size()) * Zeilenhoehe + 4;
    const double massstab = groesste > 0 ? double(Balkenbreite) / groesste : 0;
    QString svg = u"<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"diagramm\" viewBox=\"0 0 %1 %2\" "
                  u"width=\"%1\" height=\"%2\" role=\"img\" aria-label=\"%3\">\n"_s.arg(breite)
                      .arg(hoehe)
                      .arg(SvgText(d.titel));
    if (d.reihen.size() > 1)
        svg += legende(d, x0);
    for (std::size_t i = 0; i < d.balken.size(); ++i)
        svg += balken(d, d.balken[i], x0, oben + static_cast<int>(i) * Zeilenhoehe, massstab);
    return svg + u"</svg>\n"_s;
}
