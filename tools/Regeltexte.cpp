#include "tools/Regeltexte.h"

#include "regulation/APOGost.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefungen.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

bool oeffnend(QChar c) {
    return c == u'(' || c == u'{' || c == u'[';
}

bool schliessend(QChar c) {
    return c == u')' || c == u'}' || c == u']';
}

// Brackets of any kind close each other in the rule language, so only the depth counts.
void klammernPruefen(const QString& s, int basis, std::vector<Regelproblem>& probleme) {
    std::vector<int> offen;
    for (int i = 0; i < s.size(); ++i) {
        if (oeffnend(s.at(i))) {
            offen.push_back(i);
        } else if (schliessend(s.at(i))) {
            if (offen.empty()) {
                probleme.push_back(
                    {basis + i, u"Die Klammer „%1“ schließt keine offene Klammer."_s.arg(s.at(i))});
                return;
            }
            offen.pop_back();
        }
    }
    if (!offen.empty())
        probleme.push_back(
            {basis + offen.back(), u"Die Klammer „%1“ wird nicht geschlossen."_s.arg(s.at(offen.back()))});
}

bool bekanntesWort(const QString& wort, QChar danach) {
    static const QStringList woerter{u"wenn"_s,       u"dann"_s,      u"oder"_s,      u"und"_s,
                                     u"nicht"_s,      u"punkte"_s,    u"abipunkte"_s, u"abipunktes"_s,
                                     u"abipunktem"_s, u"abipunktel"_s};
    if (wort.compare(u"mark"_s, Qt::CaseInsensitive) == 0)
        return danach == u'0' || danach == u'+' || danach == u'-';
    return woerter.contains(wort, Qt::CaseInsensitive);
}

// Outside the course-grid codes a rule text holds numbers, operators and keywords only; labels
// («#weiter») may be any word.
void woerterPruefen(const QString& s, int basis, std::vector<Regelproblem>& probleme) {
    std::vector<QChar> offen;
    int i = 0;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (oeffnend(c)) {
            offen.push_back(c);
        } else if (schliessend(c) && !offen.empty()) {
            offen.pop_back();
        }
        const bool imCode = std::find(offen.begin(), offen.end(), u'{') != offen.end();
        if (!c.isLetter() || imCode) {
            ++i;
            continue;
        }
        int ende = i;
        while (ende < s.size() && s.at(ende).isLetter())
            ++ende;
        const QString wort = s.mid(i, ende - i);
        const bool marke = i > 0 && s.at(i - 1) == u'#';
        const QChar danach = ende < s.size() ? s.at(ende) : QChar();
        if (!marke && !bekanntesWort(wort, danach))
            probleme.push_back({basis + i, u"Unbekanntes Schlüsselwort „%1“."_s.arg(wort)});
        i = ende;
    }
}

void bedingungPruefen(const QString& s, int basis, std::vector<Regelproblem>& probleme) {
    klammernPruefen(s, basis, probleme);
    woerterPruefen(s, basis, probleme);
}

QString vorKomma(const QString& t) {
    const qsizetype i = t.indexOf(u',');
    return i < 0 ? t : t.left(i);
}

// Mirrors the course-grid decoder: the subject field is the text behind the first comma.
void codePruefen(const QString& inhalt, int basis, const APOGost& version,
                 std::vector<Regelproblem>& probleme) {
    const qsizetype komma = inhalt.indexOf(u',');
    const int start = komma < 0 ? 0 : static_cast<int>(komma) + 1;
    const QString feld = vorKomma(inhalt.mid(start));
    if (feld.startsWith(u'(') || feld.startsWith(u'?') || feld.trimmed().isEmpty())
        return;
    static const QRegularExpression zahl(u"^\\s*[+-]?\\d+\\s*$"_s);
    if (!zahl.match(feld).hasMatch()) {
        probleme.push_back(
            {basis + start, u"Das Fächerfeld „%1“ eines Rastercodes muss „?“, eine Fachgruppennummer oder "
                            "eine Beschreibung in Klammern sein."_s.arg(feld)});
        return;
    }
    const int n = Pruefungen::ZahlWert(feld);
    if (!version.FachgruppeZeigen(n))
        probleme.push_back(
            {basis + start,
             u"Der Rastercode nennt die Fachgruppe %1, die es in der APO-Version %2 nicht gibt."_s.arg(n).arg(
                 version.APOVersion)});
}

void codesPruefen(const QString& text, const APOGost& version, std::vector<Regelproblem>& probleme) {
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'{')
            continue;
        int tiefe = 0;
        for (int j = i; j < text.size(); ++j) {
            if (oeffnend(text.at(j)))
                ++tiefe;
            else if (schliessend(text.at(j)) && --tiefe == 0) {
                codePruefen(text.mid(i + 1, j - i - 1), i + 1, version, probleme);
                break;
            }
        }
    }
}

void aufrufPruefen(const QString& s, int basis, Regelbefund& befund) {
    klammernPruefen(s, basis, befund.probleme);
    static const QRegularExpression form(u"^\\(\\s*\\d"_s);
    if (!form.match(s).hasMatch()) {
        befund.probleme.push_back(
            {basis, u"Ein Aufruf braucht die Nummer der Prüfliste in Klammern, z. B. „PRUEFE?(12)“."_s});
        return;
    }
    befund.aufruf = AufgerufeneListe(s);
}

// An ordinary check, perhaps behind a label «#weiter:».
void bedingungMitMarkePruefen(const QString& s, std::vector<Regelproblem>& probleme) {
    if (!s.startsWith(u'#')) {
        bedingungPruefen(s, 0, probleme);
        return;
    }
    const qsizetype doppelpunkt = s.indexOf(u':');
    if (doppelpunkt < 0) {
        probleme.push_back({0, u"Nach der Sprungmarke fehlt „:“ vor der Bedingung."_s});
        return;
    }
    bedingungPruefen(s.mid(doppelpunkt + 1), static_cast<int>(doppelpunkt) + 1, probleme);
}

void sprungPruefen(const QString& s, int basis, std::vector<Regelproblem>& probleme) {
    if (!s.startsWith(u"(#"_s)) {
        probleme.push_back({basis, u"Nach „sprung“ muss „(#Marke)“ oder „(#Marke;Bedingung)“ folgen."_s});
        return;
    }
    bedingungPruefen(s, basis, probleme);
}

// Everything after «INTERN» and «ende» is never read, so it is not checked either.
void anweisungPruefen(const QString& text, const APOGost& version, Regelbefund& befund) {
    QString s = text;
    const int befehl = Pruefungen::WelcherBefehl(s);
    const int basis = static_cast<int>(text.size() - s.size());
    switch (befehl) {
    case Pruefungen::BefIntern:
    case Pruefungen::BefEnde:
        return;
    case Pruefungen::BefPruefeFrage:
    case Pruefungen::BefPruefeAusruf:
        aufrufPruefen(s, basis, befund);
        return;
    case Pruefungen::BefSprung:
        sprungPruefen(s, basis, befund.probleme);
        break;
    default:
        bedingungMitMarkePruefen(s, befund.probleme);
        break;
    }
    codesPruefen(text, version, befund.probleme);
}

} // namespace

Regelbefund RegeltextPruefen(const QString& text, Regelart art, const APOGost& version) {
    Regelbefund befund;
    if (art == Regelart::Anweisung) {
        anweisungPruefen(text, version, befund);
    } else {
        bedingungPruefen(text, 0, befund.probleme);
        codesPruefen(text, version, befund.probleme);
    }
    return befund;
}
