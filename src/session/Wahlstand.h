#pragma once

#include "student/Abiturdaten.h"
#include "student/Fremdsprachen.h"
#include "student/LaufbahnDaten.h"

#include <QString>
#include <QStringList>
#include <memory>

class Schueler;

// The part of a choice that edits change, as the pages hand it to an edit: the student and the
// confirmation of the languages, which belongs to the choice file but not to the student record.
struct Wahl {
    Schueler& schueler;
    bool& sprachenBestaetigt;
};

// Everything an edit can change, copied out of the choice: names, languages, career with all its
// markings, Abitur subjects and the confirmation of the languages. Taken before and after each
// edit, it is what undo and redo put back exactly.
class Wahlstand {
public:
    explicit Wahlstand(const Wahl& wahl);
    Wahlstand(const Wahlstand& anderer);
    Wahlstand& operator=(const Wahlstand&) = delete;
    Wahlstand(Wahlstand&&) noexcept = default;
    Wahlstand& operator=(Wahlstand&&) noexcept = default;

    // Puts this state back into the choice. The student's change flag and the results of the last
    // evaluation are not part of it.
    void Einsetzen(const Wahl& wahl) const;

private:
    friend struct Aenderung;

    QString zName;
    QString zVorname;
    std::unique_ptr<Fremdsprachen> zSprachen;
    LaufbahnDaten zLaufbahn;
    Abiturdaten zAbitur;
    bool zSprachenBestaetigt;
};

// What differs between two states of a choice, so that every view redraws what shows it.
struct Aenderung {
    bool namen = false;
    // The languages of lower secondary school or their confirmation.
    bool sprachen = false;
    // Which subjects the career holds.
    bool faecher = false;
    // Courses taken and the markings of subjects and courses.
    bool kurse = false;
    // With the same subjects as before: the codes of those whose courses or markings changed.
    QStringList geaenderteFaecher;

    static Aenderung Zwischen(const Wahlstand& vorher, const Wahlstand& nachher);
    bool Irgendwas() const { return namen || sprachen || faecher || kurse; }
};
