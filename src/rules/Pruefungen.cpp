#include "rules/Pruefungen.h"

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace Pruefungen {

namespace {
bool istOeffnend(QChar c) {
    return c == u'(' || c == u'{' || c == u'[';
}

bool istSchliessend(QChar c) {
    return c == u')' || c == u'}' || c == u']';
}
} // namespace

bool BeginntMit(const QString& s, const QString& w) {
    return !w.isEmpty() && s.startsWith(w, Qt::CaseInsensitive);
}

const Schluesselwort* WortAmAnfang(QStringView s, Wortart art, Wortschatz woerter) {
    for (const Schluesselwort& w : woerter)
        if (w.art == art && !w.wort.isEmpty() && s.startsWith(w.wort, Qt::CaseInsensitive))
            return &w;
    return nullptr;
}

QStringView Wort(Kennung kennung, Wortschatz woerter) {
    for (const Schluesselwort& w : woerter)
        if (w.kennung == kennung)
            return w.wort;
    return {};
}

namespace {
Kennung nehmen(QString& s, const Schluesselwort& w) {
    s.remove(0, w.wort.size());
    return w.kennung;
}
} // namespace

Kennung WelcheBedingung(QString& s, Wortschatz woerter) {
    if (const Schluesselwort* w = WortAmAnfang(s, Wortart::Bedingung, woerter))
        return nehmen(s, *w);
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == u'(')
        ++i;
    return (i < s.size() && s.at(i) == u'{') ? BedMengenVergleich : BedZahlenVergleich;
}

Kennung WelcheAnweisung(QString& s, Wortschatz woerter) {
    const Schluesselwort* w = WortAmAnfang(s, Wortart::Zahlfaktor, woerter);
    return w ? nehmen(s, *w) : AnwKeine;
}

Kennung WelcherBefehl(QString& s, Wortschatz woerter) {
    const Schluesselwort* w = WortAmAnfang(s, Wortart::Befehl, woerter);
    return w ? nehmen(s, *w) : BefPruefung;
}

bool Eingeklammert(QString& s, QString& teil) {
    int tiefe = 0;
    qsizetype p = 0;
    for (; p < s.size(); ++p) {
        const QChar c = s.at(p);
        if (istOeffnend(c))
            ++tiefe;
        else if (istSchliessend(c))
            --tiefe;
        else if (c == u';' && tiefe == 1)
            tiefe = 0;
        if (tiefe == 0)
            break;
    }
    if (p >= s.size()) {
        // The closing bracket never comes: the rest is the item, and nothing is left.
        teil = s.mid(1);
        s.clear();
        return true;
    }
    if (p == 0) {
        // Not a bracketed list at all: drop the one character so that every caller moves on.
        teil.clear();
        s.remove(0, 1);
        return true;
    }
    teil = s.mid(1, p - 1);
    if (s.at(p) == u';') {
        s = s.left(1) + s.mid(p + 1);
        return false;
    }
    s = s.mid(p + 1);
    return true;
}

int LiesZahl(QString& s) {
    qsizetype n = 0;
    while (n < s.size() && s.at(n) >= u'0' && s.at(n) <= u'9')
        ++n;
    // Very long digit runs saturate instead of overflowing.
    qint64 wert = 0;
    for (qsizetype i = 0; i < n; ++i)
        wert = std::min<qint64>(wert * 10 + (s.at(i).unicode() - u'0'), std::numeric_limits<int>::max());
    s.remove(0, n);
    return static_cast<int>(wert);
}

QString rest(const QString& s) {
    const qsizetype i = s.indexOf(u',');
    return i < 0 ? s : s.mid(i + 1);
}

bool IstWarnung(const QString& s) {
    return !s.isEmpty() && (s.at(0) == u'W' || s.at(0) == u'w');
}

int InternKennung(const QString& s) {
    if (s.isEmpty() || s.at(0) != u'>')
        return -1;
    QString r = s.mid(2);
    return LiesZahl(r);
}

QString omit(const QString& s, int a, int n) {
    return s.left(a) + s.mid(a + n);
}

QString strPos(const QString& s, int i) {
    return (i >= 0 && i < s.size()) ? QString(s.at(i)) : QString();
}

bool BeginntMitZeichen(const QString& s, QChar c) {
    return !s.isEmpty() && s.front() == c;
}

QChar ErstesZeichenNehmen(QString& s) {
    if (s.isEmpty())
        return {};
    const QChar c = s.front();
    s.remove(0, 1);
    return c;
}

bool IstAdditiv(QChar c) {
    return c == u'+' || c == u'-';
}

bool IstMultiplikativ(QChar c) {
    return c == u'*' || c == u'/' || c == u'\\';
}

QString NachDoppelpunkt(const QString& s) {
    const qsizetype i = s.indexOf(u':');
    return i < 0 ? s : s.mid(i + 1);
}

} // namespace Pruefungen
