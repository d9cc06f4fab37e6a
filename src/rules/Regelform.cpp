#include "rules/Regelform.h"

#include <algorithm>

QString Gefaltet(QStringView text) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(f)) {
            ergebnis.append(QChar(QChar::highSurrogate(f)));
            ergebnis.append(QChar(QChar::lowSurrogate(f)));
        } else {
            ergebnis.append(QChar(static_cast<char16_t>(f)));
        }
    }
    return ergebnis;
}

bool Textklassen::kurzSchluessel(QStringView text, std::uint64_t& schluessel) {
    if (text.size() > 7)
        return false;
    schluessel = static_cast<std::uint64_t>(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c >= 128)
            return false;
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        schluessel |= static_cast<std::uint64_t>(c) << (8 * (i + 1));
    }
    return true;
}

int Textklassen::klasse(QStringView text) const {
    if (text.size() == 1 && text[0].unicode() < 128) {
        const char16_t c = text[0].unicode();
        return zEinzeln[(c >= u'A' && c <= u'Z') ? c - u'A' + u'a' : c];
    }
    std::uint64_t schluessel = 0;
    if (kurzSchluessel(text, schluessel)) {
        const auto it =
            std::lower_bound(zKurz.begin(), zKurz.end(), std::pair<std::uint64_t, int>{schluessel, -1});
        return (it != zKurz.end() && it->first == schluessel) ? it->second : -1;
    }
    return zNachFaltung.value(Gefaltet(text), -1);
}

int Textklassen::hinzufuegen(QStringView text) {
    const QString gefaltet = Gefaltet(text);
    const auto it = zNachFaltung.constFind(gefaltet);
    if (it != zNachFaltung.constEnd())
        return it.value();
    const int k = anzahl();
    zNachFaltung.insert(gefaltet, k);
    zTexte.push_back(text.toString());
    // A text whose folding is short ASCII (also one like the Kelvin sign, folded to "k") is found
    // by the packed key of any ASCII spelling.
    if (gefaltet.size() == 1 && gefaltet[0].unicode() < 128)
        zEinzeln[gefaltet[0].unicode()] = k;
    std::uint64_t schluessel = 0;
    if (kurzSchluessel(gefaltet, schluessel))
        zKurz.insert(
            std::lower_bound(zKurz.begin(), zKurz.end(), std::pair<std::uint64_t, int>{schluessel, -1}),
            {schluessel, k});
    return k;
}
