#pragma once

#include "RegelFixture.h"

#include <initializer_list>

// Small regulation versions for the marking tests, added to the rule fixture's catalogue so that
// the advanced-course subjects are those of the catalogue (D, E, M ... but not L or SP).
namespace markfixture {

using namespace Qt::Literals::StringLiterals;

struct Mark {
    int id;
    QString name;
    bool fach;
    QString halbjahre;
    QString folge = {};
    QString blockade = {};
    QString ueber = {};
    QString loesch = {};
    bool manuell = true;
    QString faecher = u"D,E,L,SP"_s;
};

inline APOGost& version(APODatei& katalog, int nummer, std::initializer_list<Mark> marken) {
    auto apo = std::make_unique<APOGost>(nummer, u"Markierungen %1"_s.arg(nummer));
    regel::gruppenAnfuegen(*apo);
    for (const Mark& m : marken) {
        auto k = regel::markierung(m.id, m.name, m.fach, m.faecher, m.halbjahre, m.folge, m.blockade, m.ueber,
                                   m.loesch);
        k->manuell = m.manuell;
        apo->MarkierungAnfuegen(std::move(k));
    }
    katalog.APOAnfuegen(std::move(apo));
    return *katalog.LiefereAktuelleAPO(nummer);
}

// Advanced courses 1 and 2 (written in Q1.1 only, marking 5), their follower 9, a marking 6 whose
// follower 7 it also replaces, and a marking 8 that 6 blocks.
inline APOGost& abiturVersion(APODatei& katalog, int nummer = 9) {
    return version(katalog, nummer,
                   {{0, u"Grundkurs"_s, false, u"1,2,3,4,5,6"_s},
                    {1, u"1. Leistungsfach"_s, true, u"3,4,5,6"_s, u"5,9"_s, u"2"_s, u"0"_s, u"5,9"_s},
                    {2, u"2. Leistungsfach"_s, true, u"3,4,5,6"_s, u"5"_s, u"1"_s, u"0"_s, u"5"_s},
                    {5, u"Schriftlich"_s, false, u"3"_s},
                    {6, u"Zusatzkurs"_s, false, u"1,2,3,4,5,6"_s, u"7"_s, {}, u"7,0"_s},
                    {7, u"Begleitkurs"_s, false, u"1,2,3,4,5,6"_s},
                    {8, u"Sperrkurs"_s, false, u"1,2,3,4,5,6"_s, {}, u"6"_s},
                    {9, u"Abiturfach"_s, true, {}, {}, {}, {}, {}, false}});
}

} // namespace markfixture
