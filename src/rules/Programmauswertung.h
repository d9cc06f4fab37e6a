#pragma once

#include "rules/Bitmenge.h"
#include "rules/Regelform.h"
#include "rules/Regelprogramm.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Menge;
class Schueler;

// What the prepared rules read from a student, taken once per evaluation: per subject entry its
// subject's number and its markings as bits, per half-year 1 to 6 whether the course is taken,
// its value and its markings; per lower secondary language its subject and years.
template <class B> struct Schuelerbild {
    struct Kurs {
        bool da = false;
        int wert = 0;
        B marken;
    };
    struct Fach {
        int klasse = -1;
        int grundfach = -1; // the class it counts as; its own unless it has a base subject
        B fachmarken;
        std::array<Kurs, 7> kurse;
    };
    struct Sprache {
        int klasse = -1;
        int von = 0;
        int bis = 0;
    };

    void fuellen(const Schueler& schueler, const Regelform::Programm& p);

    std::vector<Fach> faecher;
    std::vector<Sprache> sprachen;
};

// The buffers of evaluations, kept per thread so that evaluating again and again allocates
// nothing: the student's picture and the values of the grids evaluated so far (valid while their
// stamp is the evaluation's).
template <class B> struct Auswertungsspeicher {
    Schuelerbild<B> bild;
    std::vector<B> werte;
    std::vector<std::uint32_t> stand;
    std::uint32_t aktuell = 0;
    bool belegt = false;
};

// Evaluates prepared expressions of one program for one student, any number of them. The student
// must not change while the evaluation lives: a grid's value is worked out once per evaluation.
// The results equal those of the evaluator that reads the text (Textauswertung), failures
// included: a grid that names a missing subject group raises its configuration error when it is
// evaluated, so conditions that stop early never raise it.
template <class B> class Programmauswertung {
public:
    Programmauswertung(const Regelform::Programm& p, const Schueler& schueler);
    ~Programmauswertung();
    Programmauswertung(const Programmauswertung&) = delete;
    Programmauswertung& operator=(const Programmauswertung&) = delete;

    bool bedingung(int knoten);
    // How far the student is from meeting a condition: 0 when it holds, otherwise at least 1 and
    // the more the further away: for a comparison of numbers the difference, for one of sets the
    // elements on the wrong side; "und" adds its items up, "oder" takes its nearest item. A search
    // follows it where the condition alone only says yes or no.
    int abstand(int knoten);
    float zahl(int knoten);
    // The elements of a set expression in the order the text's evaluator lists them: by terms as
    // they are added, each in the order of the version's subjects.
    std::vector<int> mengeGeordnet(int knoten);

private:
    B menge(int knoten);
    int vergleichsabstand(const Regelform::Bedingung& b);
    B term(const Regelform::Mengenterm& t);
    B raster(int index);
    B rasterBerechnen(const Regelform::Raster& r);
    B halbjahr(const Regelform::Raster& r, const B& faecher, int h) const;
    B sekI(const Regelform::Raster& r, const B& faecher) const;
    bool markenPassen(const Regelform::Raster& r, const B& marken) const;
    static bool imRaster(const typename Schuelerbild<B>::Fach& f, const B& faecher);
    B maske(int i) const { return B::AusWorten(zP.maske(i), zP.worte); }
    B leer() const { return B(zP.worte); }

    const Regelform::Programm& zP;
    const Schueler& zSchueler;
    std::unique_ptr<Auswertungsspeicher<B>> zEigener; // when the thread's buffers are in use
    Auswertungsspeicher<B>& zSpeicher;
    bool zBildGefuellt = false;
};

// Calls f with an evaluation of the program for the student, in the width of set that the
// program's subjects and markings need.
template <typename F> decltype(auto) MitAuswertung(const Regelprogramm& p, const Schueler& schueler, F&& f) {
    if (p.Form().worte == 1) {
        Programmauswertung<Bitmenge64> a(p.Form(), schueler);
        return f(a);
    }
    if (p.Form().worte == 2) {
        Programmauswertung<Bitmenge128> a(p.Form(), schueler);
        return f(a);
    }
    Programmauswertung<Bitvektor> a(p.Form(), schueler);
    return f(a);
}

// A set of subjects as the evaluator that reads the text returns it, from class numbers in order.
Menge MengeAusKlassen(const Regelform::Programm& p, const std::vector<int>& klassen);
