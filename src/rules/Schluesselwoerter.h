#pragma once

#include <QStringView>
#include <array>
#include <span>

namespace Pruefungen {

// What a word of the rule language, or a statement without one, means to the readers: the lexer
// (Pruefungen), the compiler (Uebersetzer), the evaluator that reads the text (Textauswertung)
// and the source tool's grammar all switch on these.
enum Kennung : int {
    BedWenn,
    BedDann,
    BedOder,
    BedUnd,
    BedMark0,
    BedMarkPlus,
    BedMarkMinus,
    BedNicht,
    BedMengenVergleich, // no word: a condition that starts with a set, «{» behind any «(»
    BedZahlenVergleich, // no word: any other condition
    AnwKeine,           // no word: a number factor that is none of the words
    AnwPunkte,
    AnwAbipunkte,
    BefPruefung, // no word: an ordinary check
    BefPruefeFrage,
    BefPruefeAusruf,
    BefIntern,
    BefSprung,
    BefEnde,
};

// Where a word may stand: at the front of a condition, between the brackets of «wenn(…)dann(…)»,
// as a factor of a number expression, or at the front of a check's statement.
enum class Wortart { Bedingung, Verbindung, Zahlfaktor, Befehl };

struct Schluesselwort {
    QStringView wort; // matched at the front of a text, ignoring letter case
    Wortart art;
    Kennung kennung;
};

// A table of words; the readers take the language's own unless a test hands them another.
using Wortschatz = std::span<const Schluesselwort>;

// The words of the rule language. A new word is one line here and its meaning in the readers'
// switches. Within a kind the first word that fits wins, so a word must come before any word that
// it begins with.
inline constexpr std::array Schluesselwoerter{
    Schluesselwort{u"wenn", Wortart::Bedingung, BedWenn},
    Schluesselwort{u"oder", Wortart::Bedingung, BedOder},
    Schluesselwort{u"und", Wortart::Bedingung, BedUnd},
    Schluesselwort{u"mark0", Wortart::Bedingung, BedMark0},
    Schluesselwort{u"mark+", Wortart::Bedingung, BedMarkPlus},
    Schluesselwort{u"mark-", Wortart::Bedingung, BedMarkMinus},
    Schluesselwort{u"nicht", Wortart::Bedingung, BedNicht},
    Schluesselwort{u"dann", Wortart::Verbindung, BedDann},
    Schluesselwort{u"punkte", Wortart::Zahlfaktor, AnwPunkte},
    Schluesselwort{u"abipunkte", Wortart::Zahlfaktor, AnwAbipunkte},
    Schluesselwort{u"PRUEFE?", Wortart::Befehl, BefPruefeFrage},
    Schluesselwort{u"PRUEFE!", Wortart::Befehl, BefPruefeAusruf},
    Schluesselwort{u"INTERN", Wortart::Befehl, BefIntern},
    Schluesselwort{u"sprung", Wortart::Befehl, BefSprung},
    Schluesselwort{u"ende", Wortart::Befehl, BefEnde},
};

} // namespace Pruefungen
