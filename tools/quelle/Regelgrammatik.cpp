#include "tools/quelle/Regelgrammatik.h"

#include "core/Hilfsmittel.h"
#include "rules/Pruefungen.h"

using namespace Qt::Literals::StringLiterals;
using namespace Pruefungen;

int KlammerEnde(const QString& text, int auf) {
    int tiefe = 0;
    for (int i = auf; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'(' || c == u'{' || c == u'[')
            ++tiefe;
        else if ((c == u')' || c == u'}' || c == u']') && --tiefe == 0)
            return i;
    }
    return -1;
}

namespace {

class Leser {
public:
    Leser(const QString& t, std::vector<Regelproblem>& probleme, Wortschatz woerter)
        : zT(t), zProbleme(probleme), zWoerter(woerter) {}

    void bedingung(int a, int e) {
        if (a >= e || zAbbruch)
            return;
        if (const Schluesselwort* w = wort(a, e, Wortart::Bedingung))
            schluesselwort(w->kennung, a + static_cast<int>(w->wort.size()), e);
        else
            vergleich(a, e);
    }

    void zahlausdruckGanz(int a, int e) { rest(zahlausdruck(a, e), e); }

private:
    const Schluesselwort* wort(int i, int e, Wortart art) const {
        return i < e ? WortAmAnfang(QStringView(zT).mid(i, e - i), art, zWoerter) : nullptr;
    }
    QChar zeichen(int i, int e) const { return i < e ? zT.at(i) : QChar(); }

    void fehler(int i, const QString& meldung) {
        if (!zAbbruch)
            zProbleme.push_back({i, meldung});
        zAbbruch = true;
    }

    // A word where the evaluator expects something else.
    void unerwartet(int i, int e, const QString& erwartet) {
        int ende = i;
        while (ende < e && zT.at(ende).isLetter())
            ++ende;
        if (ende > i)
            fehler(i, u"Unbekanntes Schlüsselwort „%1“."_s.arg(
                          Hilfsmittel::Auszug(QStringView(zT).mid(i, ende - i))));
        else
            fehler(i, erwartet);
    }

    void rest(int i, int e) {
        if (!zAbbruch && i < e && !zT.mid(i, e - i).trimmed().isEmpty())
            fehler(i, u"Der Text „%1“ wird nicht mehr ausgewertet."_s.arg(
                          Hilfsmittel::Auszug(QStringView(zT).mid(i, e - i))));
    }

    // The bracketed item at i; returns the position behind it, or -1 after reporting.
    int klammer(int i, int e, const QString& wozu) {
        const int z = (i < e && QStringView(u"({[").contains(zT.at(i))) ? KlammerEnde(zT, i) : -1;
        if (z < 0 || z >= e) {
            fehler(i, u"Hier muss %1 in Klammern folgen."_s.arg(wozu));
            return -1;
        }
        return z;
    }

    void schluesselwort(Kennung k, int i, int e) {
        if (k == BedMark0 || k == BedMarkPlus || k == BedMarkMinus)
            return; // the rest of a marking condition is never read
        const int z = klammer(i, e, u"eine Bedingung"_s);
        if (z < 0)
            return;
        if (k == BedOder || k == BedUnd)
            liste(i + 1, z);
        else
            bedingung(i + 1, z);
        if (k != BedWenn) {
            rest(z + 1, e);
            return;
        }
        const Schluesselwort* dann = wort(z + 1, e, Wortart::Verbindung);
        if (!dann) {
            fehler(z + 1,
                   u"Nach „%1(…)“ muss „%2“ folgen."_s.arg(Wort(BedWenn, zWoerter), Wort(BedDann, zWoerter)));
            return;
        }
        const int danach = z + 1 + static_cast<int>(dann->wort.size());
        const int z2 = klammer(danach, e, u"eine Bedingung"_s);
        if (z2 < 0)
            return;
        bedingung(danach + 1, z2);
        rest(z2 + 1, e);
    }

    // Items separated by «;» at the top level of the bracket.
    void liste(int a, int e) {
        int start = a;
        int tiefe = 0;
        for (int i = a; i <= e; ++i) {
            const QChar c = i < e ? zT.at(i) : u';';
            if (c == u'(' || c == u'{' || c == u'[')
                ++tiefe;
            else if (c == u')' || c == u'}' || c == u']')
                --tiefe;
            else if (c == u';' && tiefe == 0) {
                bedingung(start, i);
                start = i + 1;
            }
        }
    }

    void vergleich(int a, int e) {
        int j = a;
        while (j < e && zT.at(j) == u'(')
            ++j;
        const bool menge = zeichen(j, e) == u'{';
        int i = menge ? mengenausdruck(a, e) : zahlausdruck(a, e);
        if (zAbbruch)
            return;
        const QChar c = zeichen(i, e);
        if (c != u'<' && c != u'=' && c != u'>') {
            if (c == u'{')
                fehler(i, u"Eine Menge gehört in einem Zahlenausdruck in eckige Klammern: „[{…}]“."_s);
            else
                unerwartet(i, e, u"Hier fehlt ein Vergleichszeichen („<“, „=“ oder „>“)."_s);
            return;
        }
        i = menge ? mengenausdruck(i + 1, e) : zahlausdruck(i + 1, e);
        rest(i, e);
    }

    int mengenausdruck(int i, int e) {
        while (!zAbbruch) {
            i = mengenfaktor(i, e);
            const QChar c = zeichen(i, e);
            if (c == u'*' || c == u'+' || c == u'-')
                ++i;
            else
                break;
        }
        return i;
    }

    // A course-grid code in any bracket but «(», which holds a set expression.
    int mengenfaktor(int i, int e) {
        const QChar c = zeichen(i, e);
        if (c == u'{' || c == u'[') {
            const int z = klammer(i, e, u"ein Rastercode"_s);
            return z < 0 ? e : z + 1;
        }
        if (c != u'(') {
            unerwartet(i, e, u"Hier wird ein Rastercode „{…}“ oder eine Menge in Klammern erwartet."_s);
            return e;
        }
        const int z = klammer(i, e, u"eine Menge"_s);
        if (z < 0)
            return e;
        rest(mengenausdruck(i + 1, z), z);
        return z + 1;
    }

    int zahlausdruck(int i, int e) {
        while (!zAbbruch) {
            i = zahlfaktor(i, e);
            const QChar c = zeichen(i, e);
            if (c == u'*' || c == u'/' || c == u'\\' || c == u'+' || c == u'-')
                ++i;
            else
                break;
        }
        return i;
    }

    // «punkte», «abipunkte», a bracket, a counted set «[…]», digits; an empty factor counts 0.
    int zahlfaktor(int i, int e) {
        if (const Schluesselwort* w = wort(i, e, Wortart::Zahlfaktor))
            return i + static_cast<int>(w->wort.size());
        const QChar c = zeichen(i, e);
        if (c == u'(' || c == u'[') {
            const int z = klammer(i, e, u"ein Ausdruck"_s);
            if (z < 0)
                return e;
            rest(c == u'(' ? zahlausdruck(i + 1, z) : mengenausdruck(i + 1, z), z);
            return z + 1;
        }
        while (i < e && zT.at(i).isDigit())
            ++i;
        if (i < e && zT.at(i).isLetter())
            unerwartet(i, e, {});
        return i;
    }

    const QString& zT;
    std::vector<Regelproblem>& zProbleme;
    Wortschatz zWoerter;
    bool zAbbruch = false;
};

} // namespace

void BedingungPruefen(const QString& text, int von, int bis, std::vector<Regelproblem>& probleme,
                      Wortschatz woerter) {
    Leser(text, probleme, woerter).bedingung(von, bis);
}

void ZahlausdruckPruefen(const QString& text, std::vector<Regelproblem>& probleme) {
    Leser(text, probleme, Schluesselwoerter).zahlausdruckGanz(0, static_cast<int>(text.size()));
}
