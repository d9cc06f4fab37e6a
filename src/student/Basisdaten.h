#pragma once

#include "core/Menge.h"
#include "student/Fremdsprachen.h"

#include <QString>
#include <memory>

class BinaryReader;

// A student's base data: regulation version, names, languages and the state of the checks.
class Basisdaten {
public:
    // A new student: the given regulation version, no names, no languages.
    explicit Basisdaten(int apoVersion);
    Basisdaten(BinaryReader& in, int halbjahrMax);
    // A deep copy: both language histories of its own.
    Basisdaten(const Basisdaten& andere);
    Basisdaten& operator=(const Basisdaten&) = delete;

    QString NameKorrigiert() const;
    QString VornameKorrigiert() const;
    bool FremdSprachenGeaendert() const;
    void FremdsprachenReset();

    int APOVersion = 0;
    QString Name;
    QString Vorname;
    std::unique_ptr<Fremdsprachen> Sprachen;
    std::unique_ptr<Fremdsprachen> SprachenAlt;
    Menge Fehlermenge;
    Menge GeprueftMenge;
};

// Replaces umlauts and ß for file names and mail texts; every other character stays.
QString Transliteriert(const QString& name);
