/*
 * Reads one marking grid from the front of a text: inside the brackets the subject count, the
 * course count with its comparison sign, and then a course code that Kursraster decodes.
 */
#include "rules/MarkRaster.h"

#include "core/Hilfsmittel.h"
#include "rules/Pruefungen.h"

MarkRaster::MarkRaster(const APOGost& version, int markID) : Kursraster(version), MarkID(markID) {}

void MarkRaster::Decodiere(QString& s) {
    QString t;
    Pruefungen::Eingeklammert(s, t);
    const qsizetype komma = t.indexOf(u',');
    zFachZahl = Hilfsmittel::ZahlWert(komma < 0 ? t : t.left(komma));
    // Drops the subject count's digits and the comma: for «2,3>{code}» t becomes «3>{code}», then
    // f is «3>», giving comparison ">" and course count 3.
    t.remove(0, QString::number(zFachZahl).size() + 1);
    const qsizetype klammer = t.indexOf(u'{');
    const QString f = klammer < 0 ? t : t.left(klammer);
    t.remove(0, f.size());
    zKursVergleich = f.isEmpty() ? QString() : QString(f.back());
    zKurszahl = Hilfsmittel::ZahlWert(f.chopped(f.isEmpty() ? 0 : 1));
    Kursraster::Decodiere(t);
}
