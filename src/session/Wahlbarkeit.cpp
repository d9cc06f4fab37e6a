/*
 * Decides whether a click on a course is blocked, by the catalogue or, in exam mode, by the
 * version's exam mark. It also words the hint listing the half-years where the subject or its
 * exams are possible. Both use the same test, moeglich, so the hint names exactly the half-years
 * the lock allows.
 */
#include "session/Wahlbarkeit.h"

#include "marking/Markierungsnamen.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "student/Schueler.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

bool klausurMoeglich(const Schueler& s, const QString& kuerzel, int halbjahr) {
    const APOGost& apo = *s.AktuelleAPO();
    const auto m = Klausurkurs(apo);
    // With no Klausurkurs mark in the version, exams are possible nowhere.
    return m && apo.MarkierungMoeglich(*m, halbjahr, kuerzel);
}

bool moeglich(const Schueler& s, const QString& kuerzel, int halbjahr, bool klausurmodus) {
    return klausurmodus ? klausurMoeglich(s, kuerzel, halbjahr)
                        : s.Katalog().FachHalbjahrMoeglich(halbjahr, kuerzel);
}

// "EF.1", "EF.1 und EF.2", "EF.1, EF.2 und Q1.1".
QString aufzaehlung(const QStringList& teile) {
    // An empty list gives an empty text, and a single item gives just that item.
    if (teile.size() < 2)
        return teile.join(QString());
    return teile.first(teile.size() - 1).join(u", "_s) + u" und "_s + teile.last();
}

} // namespace

namespace Wahlbarkeit {

bool Gesperrt(const Schueler& schueler, const FachDaten& fach, int halbjahr, bool klausurmodus) {
    // Without exam mode a course that is there can always go; in exam mode a missing one is no
    // place for an exam mark to begin with.
    if (fach.KursVorhanden(halbjahr) != klausurmodus)
        return false;
    // What remains are the clicks that would change something: adding a course, or marking one
    // that exists.
    return !moeglich(schueler, fach.Fachkuerzel, halbjahr, klausurmodus);
}

QString Hinweis(const Schueler& schueler, const FachDaten& fach, bool klausurmodus) {
    const APODatei& katalog = schueler.Katalog();
    QStringList halbjahre;
    for (int h = 1; h <= katalog.HalbjahrMax(); ++h)
        if (moeglich(schueler, fach.Fachkuerzel, h, klausurmodus))
            halbjahre << katalog.HalbjahrKuerzel(h);
    const QString name = katalog.FachNameVonKuerzel(fach.Fachkuerzel);
    // Example: exams possible only in half-years 1 and 2 give "In … sind Klausuren nur in EF.1 und
    // EF.2 möglich." when EF.1 and EF.2 are their short names.
    if (klausurmodus && halbjahre.isEmpty())
        return u"In %1 sind keine Klausuren möglich."_s.arg(name);
    if (klausurmodus)
        return u"In %1 sind Klausuren nur in %2 möglich."_s.arg(name, aufzaehlung(halbjahre));
    if (halbjahre.isEmpty())
        return u"%1 kann in keinem Halbjahr belegt werden."_s.arg(name);
    return u"%1 kann nur in %2 belegt werden."_s.arg(name, aufzaehlung(halbjahre));
}

} // namespace Wahlbarkeit
