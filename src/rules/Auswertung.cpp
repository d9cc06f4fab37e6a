/*
 * Evaluates rule expressions for one student. Each evaluator finds the student's version and asks
 * its prepared rule program for the expression. It evaluates the prepared node, or falls back to
 * reading the text when the program does not hold the expression. Set and number evaluation
 * consume the expression from the front of the caller's text. The file also holds the number
 * helpers shared by both evaluators.
 */
#include "rules/Auswertung.h"

#include "regulation/APOGost.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Laufprogramm.h"
#include "rules/Programmauswertung.h"
#include "rules/Regelprogramm.h"
#include "rules/Textauswertung.h"
#include "student/Schueler.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

const APOGost& VersionVon(const Schueler& schueler) {
    // ErmittleMenge, ErmittleZahl, Pruefe and Pruefen call this first, so a missing version raises
    // Konfigurationsfehler instead of reaching a null pointer.
    if (!schueler.AktuelleAPO())
        throw Konfigurationsfehler(
            u"Die APO-Version %1 des Schülers gibt es in der Konfiguration nicht."_s.arg(
                schueler.Basis.APOVersion));
    return *schueler.AktuelleAPO();
}

Menge FachMenge(const Schueler& schueler, const Kursraster& raster) {
    return Textauswertung::FachMenge(schueler, raster);
}

Menge ErmittleMenge(const Schueler& schueler, QString& ausdruck) {
    const std::shared_ptr<const Regelprogramm> p = Regelprogramm::Von(VersionVon(schueler));
    const Regelprogramm::Ausdruck* a = p->Menge(ausdruck);
    // When the program holds no such set expression, the text evaluator is given the expression
    // instead.
    if (!a)
        return Textauswertung::ErmittleMenge(schueler, ausdruck);
    Menge m = MitAuswertung(*p, schueler,
                            [&](auto& x) { return MengeAusKlassen(p->Form(), x.mengeGeordnet(a->knoten)); });
    // The text is cut to what follows the expression only after evaluation has finished, so a
    // throw leaves the caller's text unchanged.
    ausdruck = a->rest;
    return m;
}

float ErmittleZahl(const Schueler& schueler, QString& ausdruck) {
    const std::shared_ptr<const Regelprogramm> p = Regelprogramm::Von(VersionVon(schueler));
    const Regelprogramm::Ausdruck* a = p->Zahl(ausdruck);
    if (!a)
        return Textauswertung::ErmittleZahl(schueler, ausdruck);
    const float z = MitAuswertung(*p, schueler, [&](auto& x) { return x.zahl(a->knoten); });
    ausdruck = a->rest;
    return z;
}

int Ganzzahl(float x) {
    // Clamping NaN leaves NaN, and converting it to int would be undefined.
    if (std::isnan(x))
        return 0;
    // Within the integer range the conversion itself cuts the fraction off towards zero.
    constexpr double grenze = std::numeric_limits<int>::max();
    // For example, 3.9f gives 3, -3.9f gives -3, and 1e12f gives the int maximum.
    return static_cast<int>(std::clamp(static_cast<double>(x), -grenze, grenze));
}

float Verknuepfen(QChar op, float links, float rechts) {
    if (op == u'*')
        return links * rechts;
    // Any operator other than '*' divides, and a 0 divisor returns 0 before dividing. For example,
    // 7 and 2 give 4 with '/' (3.5 rounded away from zero) and 3.5 with '\\'.
    if (rechts == 0.0f)
        return 0.0f;
    const double quotient = static_cast<double>(links) / static_cast<double>(rechts);
    return static_cast<float>(op == u'/' ? std::round(quotient) : quotient);
}

bool BereitsGeprueft(const Schueler& schueler, int liste) {
    return schueler.Basis.GeprueftMenge.Enthalten(liste);
}

bool Pruefe(const Schueler& schueler, QString bedingung) {
    const std::shared_ptr<const Regelprogramm> p = Regelprogramm::Von(VersionVon(schueler));
    const int knoten = p->Bedingung(bedingung);
    // A negative node means the program does not hold this condition, so the text is evaluated
    // directly.
    if (knoten < 0)
        return Textauswertung::Pruefe(schueler, std::move(bedingung));
    return MitAuswertung(*p, schueler, [&](auto& x) { return x.bedingung(knoten); });
}

void Pruefen(Schueler& schueler, const Pruefliste& laufliste) {
    // The numbers that Laufen returns are discarded here; only the student's error set keeps the
    // outcome.
    Laufprogramm::Fuer(laufliste, VersionVon(schueler))->Laufen(schueler);
}
