#pragma once

#include "rules/Regelform.h"
#include "rules/Schluesselwoerter.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class APOGost;

// Rule texts that form one program.
struct Regeltexte {
    std::vector<QString> bedingungen;
    std::vector<QString> mengen;
    std::vector<QString> zahlen;
};

// Rule texts read once against a regulation version into a form that evaluates without reading
// them again (Programmauswertung). Built once, then only read, also from several threads.
class Regelprogramm {
public:
    Regelprogramm(const APOGost& version, const Regeltexte& texte,
                  Pruefungen::Wortschatz woerter = Pruefungen::Schluesselwoerter);

    // The program of the version's own rules: the conditions of its check lists, its calculations
    // and the conditions and subject descriptions of its marking lists. Made on first use and
    // kept with the version until its rules change.
    static std::shared_ptr<const Regelprogramm> Von(const APOGost& version);
    static Regeltexte TexteDerVersion(const APOGost& version);

    const APOGost& Version() const { return *zVersion; }
    const Regelform::Programm& Form() const { return zForm; }

    // The prepared condition of a text, -1 when the program lacks it.
    int Bedingung(const QString& text) const;
    // A prepared set or number expression, and the rest of the text behind it.
    struct Ausdruck {
        int knoten = 0;
        QString rest;
    };
    const Ausdruck* Menge(const QString& text) const;
    const Ausdruck* Zahl(const QString& text) const;

private:
    const APOGost* zVersion;
    Regelform::Programm zForm;
    QHash<QString, int> zBedingungen;
    QHash<QString, Ausdruck> zMengen;
    QHash<QString, Ausdruck> zZahlen;
};
