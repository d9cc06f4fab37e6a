#pragma once

#include <memory>

class APODatei;
class BinaryReader;
class BinaryWriter;
class LaufbahnDaten;
class Schueler;

// What a school sets for its year group besides the rules: the career every new student starts
// from (Deutsch, Mathematik and Sport with the exams it asks for, say) and the course sizes its
// counsellors plan with. A size of 0 is not set; the tools then keep their own defaults.
struct Schulvorgaben {
    Schulvorgaben();
    ~Schulvorgaben();
    Schulvorgaben(Schulvorgaben&&) noexcept;
    Schulvorgaben& operator=(Schulvorgaben&&) noexcept;

    // The largest course size a school can set, as the tools' options allow it.
    static constexpr int GroesseMax = 999;

    std::unique_ptr<LaufbahnDaten> vorlage;
    int kursgroesse = 0;
    int mindestgroesse = 0;   // every course; advanced courses too unless mindestgroesseLK is set
    int mindestgroesseLK = 0; // advanced courses

    // Nothing set: a file without them is the one older programs read.
    bool Leer() const;
    // The section of a configuration file that follows the student list. Throws Lesefehler.
    static Schulvorgaben Lesen(BinaryReader& in, const APODatei& katalog);
    void Speichern(BinaryWriter& out) const;
};

// A student who has not chosen anything yet starts from the school's template; a career with a
// single subject in it is the student's own and stays as it is.
void VorlageAnwenden(const Schulvorgaben& vorgaben, Schueler& schueler);
