/*
 * Turns the overview rows into one semicolon-separated text: a header of fixed column titles plus
 * one error column and one warning column per panel, then one line per row, with every line ended
 * by CR LF. Text cells go through zelle and hours through stunden. Header and rows have the same
 * number of cells because both loop over PanelNamen.
 */
#include "tools/UebersichtCsv.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// The apostrophe comes first and the quoting second, so «=A;1» becomes «"'=A;1"», with the
// apostrophe inside the quotes. Tab and CR at the start also count as a formula start.
QString zelle(QString text) {
    static const QString formelanfang = u"=+-@\t\r"_s;
    if (!text.isEmpty() && formelanfang.contains(text.front()))
        text.prepend(u'\'');
    if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        return u"\""_s + text.replace(u"\""_s, u"\"\""_s) + u"\""_s;
    return text;
}

QString stunden(double x) {
    return QString::number(x, 'f', 1).replace(u'.', u',');
}

QStringList kopf() {
    QStringList k{u"Name"_s,
                  u"Vorname"_s,
                  u"GUID"_s,
                  u"1. Leistungsfach"_s,
                  u"2. Leistungsfach"_s,
                  u"3. Abiturfach"_s,
                  u"4. Abiturfach"_s,
                  u"Wochenstunden EF"_s,
                  u"Wochenstunden Q1"_s,
                  u"Wochenstunden Q2"_s};
    for (const QString& panel : PanelNamen)
        k << u"Fehler %1"_s.arg(panel) << u"Warnungen %1"_s.arg(panel);
    k << u"Meldungen"_s << u"Datei"_s << u"Lesefehler"_s;
    return k;
}

QStringList felder(const Uebersichtszeile& z) {
    QStringList f{zelle(z.name), zelle(z.vorname), zelle(z.guid)};
    for (const QString& fach : z.abiturfaecher)
        f << zelle(fach);
    // The hours stay blank only when the file failed and gave no name. The panel counts below stay
    // blank on any read error, so a row that was read but not checked still shows its hours.
    const bool gelesen = !z.name.isEmpty() || z.lesefehler.isEmpty();
    f << (gelesen ? stunden(z.stundenEF) : QString()) << (gelesen ? stunden(z.stundenQ1) : QString())
      << (gelesen ? stunden(z.stundenQ2) : QString());
    const bool geprueft = z.lesefehler.isEmpty();
    for (std::size_t i = 0; i < PanelNamen.size(); ++i) {
        f << (geprueft ? QString::number(z.fehler[i]) : QString())
          << (geprueft ? QString::number(z.warnungen[i]) : QString());
    }
    f << zelle(z.meldungen.join(u" | "_s)) << zelle(z.datei) << zelle(z.lesefehler);
    return f;
}

} // namespace

QString UebersichtAlsCsv(const std::vector<Uebersichtszeile>& zeilen) {
    QString text = kopf().join(u';') + u"\r\n"_s;
    for (const Uebersichtszeile& z : zeilen)
        text += felder(z).join(u';') + u"\r\n"_s;
    return text;
}
