#pragma once

#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Markierung.h"
#include "student/Schueler.h"

#include <QStringList>
#include <memory>
#include <random>

// Random students of a catalogue, to hold the prepared rules against the rules read as text: any
// subjects of the catalogue (now and then in another letter case, with spaces, or one the
// catalogue lacks), courses taken or not at random, random course and subject markings out of the
// version's markings and a few it lacks, entries with fewer courses than half-years, and lower
// secondary languages with random years.
namespace zufall {

using namespace Qt::Literals::StringLiterals;

inline int zahl(std::mt19937& rng, int von, int bis) {
    return std::uniform_int_distribution<int>(von, bis)(rng);
}

inline bool ja(std::mt19937& rng, double p) {
    return std::bernoulli_distribution(p)(rng);
}

inline QString auswahl(std::mt19937& rng, const QStringList& vorrat) {
    return vorrat.isEmpty() ? QString() : vorrat.at(zahl(rng, 0, static_cast<int>(vorrat.size()) - 1));
}

// A set of some of the texts, each with probability p.
inline Menge menge(std::mt19937& rng, const QStringList& vorrat, double p) {
    Menge m;
    for (const QString& e : vorrat)
        if (ja(rng, p))
            m.Einfuegen(e);
    return m;
}

inline QStringList markierungen(const APOGost& apo) {
    QStringList nummern{u"0"_s, u"9"_s, u"12"_s};
    for (int i = 0; i <= apo.MarkierungMax(); ++i)
        nummern << QString::number(apo.MarkierungZeigen(i)->ID);
    nummern.removeDuplicates();
    return nummern;
}

// The abbreviation of a random subject, now and then spelt differently or unknown.
inline QString kuerzel(std::mt19937& rng, const APODatei& k) {
    const QString f = k.FachZeigen(zahl(rng, 0, k.FaecherMax()))->Kuerzel;
    switch (zahl(rng, 0, 30)) {
    case 0:
        return f.toLower();
    case 1:
        return u" "_s + f;
    case 2:
        return u"ZZ"_s;
    default:
        return f;
    }
}

inline std::unique_ptr<FachDaten> fach(std::mt19937& rng, const Schueler& s, const QString& kuerzel,
                                       const QStringList& marken, double belegt) {
    const int halbjahre = s.Katalog().HalbjahrMax();
    // Now and then an entry read from a short record: the last half-years have no course.
    const int mitKurs = ja(rng, 0.05) ? zahl(rng, 0, halbjahre) : halbjahre;
    auto fd = std::make_unique<FachDaten>(kuerzel, menge(rng, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"6"_s}, 0.1),
                                          halbjahre);
    for (int h = 1; h <= mitKurs; ++h) {
        auto kurs = std::make_unique<Kurs>();
        kurs->vorhanden = ja(rng, belegt);
        kurs->Markierung = ja(rng, 0.03) ? Menge() : menge(rng, marken, 0.25);
        fd->KursEintragen(h, std::move(kurs));
    }
    return fd;
}

inline std::unique_ptr<Schueler> schueler(std::mt19937& rng, const APODatei& k, int apoVersion) {
    auto s = std::make_unique<Schueler>(k, apoVersion);
    const APOGost* apo = s->AktuelleAPO();
    const QStringList marken = apo ? markierungen(*apo) : QStringList{u"0"_s};
    const double gewaehlt = std::uniform_real_distribution<double>(0.2, 0.95)(rng);
    const double belegt = std::uniform_real_distribution<double>(0.3, 0.95)(rng);
    for (int i = 0; i <= k.FaecherMax(); ++i)
        if (ja(rng, gewaehlt))
            s->Laufbahn.FachdatenAnfuegen(fach(rng, *s, k.FachZeigen(i)->Kuerzel, marken, belegt));
    for (int i = zahl(rng, 0, 2); i > 0; --i)
        s->Laufbahn.FachdatenAnfuegen(fach(rng, *s, kuerzel(rng, k), marken, belegt));
    const QStringList sprachen = k.AlleFremdsprachenFort.Elemente() + k.AlleFremdsprachenNeu.Elemente();
    for (int i = zahl(rng, 0, 4); i > 0; --i) {
        auto sprache = std::make_unique<SprachKurs>(ja(rng, 0.8) ? auswahl(rng, sprachen) : kuerzel(rng, k),
                                                    k.HalbjahrMax());
        sprache->Von = zahl(rng, 1, 11);
        sprache->Bis = zahl(rng, sprache->Von - 1, 13);
        s->Basis.Sprachen->Anfuegen(std::move(sprache));
    }
    s->AktualisiereAbiturDaten();
    s->ErmittleStundenStatistik();
    return s;
}

// Random edits as a student makes them in the wizard: a course switched on or off, a course or
// subject marking toggled through the regulation's marking rules, a subject dropped or added.
inline void bearbeiten(std::mt19937& rng, Schueler& s, int schritte) {
    const APOGost* apo = s.AktuelleAPO();
    if (!apo)
        return;
    const QStringList marken = markierungen(*apo);
    LaufbahnDaten& laufbahn = s.Laufbahn;
    for (int i = 0; i < schritte; ++i) {
        if (laufbahn.FachdatenMax() < 0 || ja(rng, 0.05)) {
            const QString f = kuerzel(rng, s.Katalog());
            if (!laufbahn.FachSchonGewaehlt(f))
                laufbahn.FachdatenAnfuegen(laufbahn.NeuesFach(f));
            continue;
        }
        FachDaten& fd = *laufbahn.FachdatenZeigen(zahl(rng, 0, laufbahn.FachdatenMax()));
        const int h = zahl(rng, 1, 6);
        const int m = auswahl(rng, marken).toInt();
        switch (zahl(rng, 0, 9)) {
        case 0:
            laufbahn.FachdatenLoeschen(laufbahn.FindeFachdatenNummer(fd.Fachkuerzel));
            break;
        case 1:
        case 2:
            fd.FachmarkierungSwitchen(m, *apo);
            break;
        case 3:
        case 4:
        case 5:
            fd.KursMarkierungSwitchen(h, m, *apo);
            break;
        default:
            if (fd.KursVorhanden(h))
                fd.KursAus(h);
            else
                fd.KursAn(h);
        }
    }
    s.AktualisiereAbiturDaten();
    s.Geaendert();
}

} // namespace zufall
