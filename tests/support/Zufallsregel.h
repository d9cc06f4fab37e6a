/*
 * Builds random rule texts from one shared random engine, so that evaluators can be compared on
 * well-formed, slightly broken and meaningless input. The public calls bedingung, zahl and menge
 * descend through one another: a condition compares numbers or sets, and numbers and sets are sums
 * of products of factors that are grid codes, literals or deeper bracketed expressions, each step
 * passing tiefe plus one. The depth bounds the recursion: past 4 a condition is only a number
 * comparison, past 3 a number factor is only a literal or grid, and from 4 on a set factor is only
 * a grid. The same seed gives the same texts.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <random>

// Random rule texts: mostly well-formed conditions, set and number expressions over course-grid
// codes, now and then broken by a stray token, and plain token soup.
namespace zufallsregel {

using namespace Qt::Literals::StringLiterals;

// Holds a reference to the caller's engine, so every call advances that engine's stream and the
// engine must outlive the generator.
class Erzeuger {
public:
    // `gruppen` are subject group numbers of the version (one the version lacks may be among them).
    Erzeuger(std::mt19937& rng, QStringList gruppen) : zRng(rng), zGruppen(std::move(gruppen)) {}

    QString bedingung(int tiefe = 0) {
        // At depth 5 or more the comparison's factors can only be a literal or a grid code, so no
        // further call returns here and the recursion ends.
        if (tiefe > 4)
            return zahl(tiefe) + vergleich() + zahl(tiefe);
        // Of the twelve outcomes, set comparisons take three and number comparisons three (cases 9
        // to 11 fall to default), the rest one or two each.
        switch (wahl(12)) {
        case 0:
            // In a quarter of cases the keyword after the condition is XXXX instead of dann.
            return u"wenn("_s + bedingung(tiefe + 1) + u")"_s + (wahl(4) ? u"dann"_s : u"XXXX"_s) + u"("_s +
                   bedingung(tiefe + 1) + u")"_s;
        case 1:
        case 2:
            return (wahl(2) ? u"oder("_s : u"und("_s) + glieder(tiefe) + u")"_s;
        case 3:
            return u"nicht("_s + bedingung(tiefe + 1) + u")"_s;
        case 4:
            // One of the four choices is the empty text.
            return QStringList{u"mark0"_s, u"mark+x"_s, u"mark-"_s, QString()}.at(wahl(4));
        case 5:
        case 6:
        case 7:
            return menge(tiefe) + vergleich() + menge(tiefe);
        case 8:
            // The condition is built one level deeper and then gets one character removed or one
            // token inserted.
            return stoerung(bedingung(tiefe + 1));
        default:
            return zahl(tiefe) + vergleich() + zahl(tiefe);
        }
    }

    QString zahl(int tiefe = 0) {
        QString z = zahlTerm(tiefe);
        // Zero to two more terms, each joined with + or -.
        for (int i = wahl(3); i > 0; --i)
            z += (wahl(2) ? u"+"_s : u"-"_s) + zahlTerm(tiefe);
        return z;
    }

    QString menge(int tiefe = 0) {
        QString m = mengenTerm(tiefe);
        for (int i = wahl(3); i > 0; --i)
            m += (wahl(2) ? u"+"_s : u"-"_s) + mengenTerm(tiefe);
        return m;
    }

    QString raster() {
        static const QStringList halbjahre{u"?"_s,   u"1"_s, u"2"_s,   u"3-6"_s, u"1-2"_s, u"0"_s,
                                           u"5-6"_s, u"7"_s, u"5-2"_s, u"12"_s,  u"0-1"_s, u"x"_s};
        static const QStringList marken{
            u"?"_s,          u"[1]"_s,  u"[0]"_s, u"[1][2]"_s,     u"[5,*0]"_s, u"[*5]"_s, u"[7,9]"_s,
            u"[1,7][2,7]"_s, u"[ 1]"_s, u"[]"_s,  u"[3][4][*6]"_s, u"[5,10]"_s, u"[12]"_s, u"[1,"_s};
        static const QStringList werte{u"?"_s, u"?"_s, u"-100"_s, u"1:15"_s, u"-200:0"_s, u"5"_s};
        // The subject field is ? in two thirds of cases, a group in four fifteenths and (x) in one
        // fifteenth.
        const QString faecher = wahl(3) ? u"?"_s : (wahl(5) ? auswahl(zGruppen) : u"(x)"_s);
        return u"{"_s + auswahl(halbjahre) + u","_s + faecher + u","_s + auswahl(marken) + u","_s +
               auswahl(werte) + u"}"_s;
    }

    // Tokens of the language in any order.
    QString suppe() {
        static const QStringList token{u"{1,?,?,?}"_s, u"{?,?,[1],?}"_s, u"{0,10,[5,9],?}"_s,
                                       u"["_s,         u"]"_s,           u"("_s,
                                       u")"_s,         u"{"_s,           u"}"_s,
                                       u";"_s,         u"+"_s,           u"-"_s,
                                       u"*"_s,         u"/"_s,           u"\\"_s,
                                       u"<"_s,         u"="_s,           u">"_s,
                                       u"#"_s,         u":"_s,           u"wenn"_s,
                                       u"dann"_s,      u"oder"_s,        u"und"_s,
                                       u"nicht"_s,     u"mark0"_s,       u"punkte"_s,
                                       u"abipunkte"_s, u"0"_s,           u"7"_s,
                                       u"12"_s,        u"99999999999"_s, u","_s,
                                       u"?"_s,         u" "_s,           u"."_s};
        QString s;
        // Between 1 and 25 tokens, drawn with repetition.
        for (int i = zufallszahl(1, 25); i > 0; --i)
            s += auswahl(token);
        return s;
    }

private:
    // Returns 0 to n-1; n must be at least 1.
    int wahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zRng); }
    int zufallszahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zRng); }
    QString auswahl(const QStringList& l) { return l.at(wahl(static_cast<int>(l.size()))); }

    // < is listed twice, so it is drawn in two of five cases.
    QString vergleich() { return QStringList{u"<"_s, u"="_s, u">"_s, u"<"_s, u"#"_s}.at(wahl(5)); }

    QString glieder(int tiefe) {
        QString g = bedingung(tiefe + 1);
        for (int i = wahl(4); i > 0; --i)
            g += u";"_s + bedingung(tiefe + 1);
        return g;
    }

    QString zahlTerm(int tiefe) {
        QString t = zahlFaktor(tiefe);
        for (int i = wahl(3); i > 0; --i)
            t += QStringList{u"*"_s, u"/"_s, u"\\"_s}.at(wahl(3)) + zahlFaktor(tiefe);
        return t;
    }

    QString zahlFaktor(int tiefe) {
        // Past depth 3 only cases 0 and 1 can come up, a literal or a grid code, which keeps the
        // depth from growing.
        switch (tiefe > 3 ? wahl(2) : wahl(7)) {
        case 0:
            return QString::number(zufallszahl(0, 40));
        case 1:
            return u"["_s + raster() + u"]"_s;
        case 2:
        case 3:
            return u"["_s + menge(tiefe + 1) + u"]"_s;
        case 4:
            return u"("_s + zahl(tiefe + 1) + u")"_s;
        case 5:
            return wahl(2) ? u"punkte"_s : u"abipunkteS"_s;
        default:
            return u"0"_s;
        }
    }

    QString mengenTerm(int tiefe) {
        QString t = mengenFaktor(tiefe);
        for (int i = wahl(3); i > 0; --i)
            t += u"*"_s + mengenFaktor(tiefe);
        return t;
    }

    QString mengenFaktor(int tiefe) {
        // Below depth 4 one factor in five is a parenthesised set expression.
        if (tiefe < 4 && wahl(5) == 0)
            return u"("_s + menge(tiefe + 1) + u")"_s;
        return raster();
    }

    // A well-formed text with one token too many or too few.
    QString stoerung(const QString& s) {
        // An empty text has no position to change, so token soup is returned instead.
        if (s.isEmpty())
            return suppe();
        // For example with mark0 and stelle 2, deletion gives mak0, while insertion of ( gives
        // ma(rk0.
        const int stelle = wahl(static_cast<int>(s.size()));
        if (wahl(2))
            return s.left(stelle) + s.mid(stelle + 1);
        return s.left(stelle) + QStringList{u"("_s, u")"_s, u";"_s, u"{"_s, u"]"_s}.at(wahl(5)) +
               s.mid(stelle);
    }

    std::mt19937& zRng;
    QStringList zGruppen;
};

} // namespace zufallsregel
