#pragma once

#include <QString>
#include <vector>

// A grid of holes over a student's subject entries (rows) and half-years (columns 1 to the
// catalogue's highest half-year; column 0 exists but is never used). A hole stands for one course.
// The marking search describes with it which courses a mark grid could mark, which the current
// trial selected and which selection is the best so far.
//
// Cells outside the grid, and those of column 0, are never holes: opening or closing them changes
// nothing, so a pattern may be compared with one of another size.
class Lochmuster {
public:
    // Rows 0 to n; n = -1 makes a pattern without rows.
    explicit Lochmuster(int n = -1, int halbjahrMax = 0);

    void NeuesLoch(int i, int j);
    void LochSchliessen(int i, int j);
    bool hatLoch(int i, int j) const;
    int KursAnzahl() const;
    // Clears every row with fewer than k holes; true when at least f rows have k or more.
    bool PruefeFachzahl(int f, int k);
    bool PruefeKurszahl(int k) const { return KursAnzahl() >= k; }
    // The holes of both patterns.
    Lochmuster Mische(const Lochmuster& w) const;

    // Comparisons with the selection w of a trial; see Lochmuster.cpp for what each row counts.
    bool FachzahlGroesserErledigt(const Lochmuster& w, int f, int k) const;
    bool FachzahlGleichErledigt(const Lochmuster& w, int f, int k) const;
    bool FachzahlKleinerErfuellt(const Lochmuster& w, int f, int k) const;
    bool KurszahlGroesserErledigt(const Lochmuster& w, int k) const;
    bool KurszahlGleichErledigt(const Lochmuster& w, int k) const;
    bool KurszahlKleinerErfuellt(const Lochmuster& w, int k) const;
    bool FachzahlGleichErfuellt(const Lochmuster& w, int f, int k) const;
    bool KurszahlGleichErfuellt(const Lochmuster& w, int k) const;

    // No row above k holes and exactly f rows with exactly k: the grid's holes are the only choice.
    bool FachzahlDirektMoeglich(int f, int k) const;
    // Opens every hole of this pattern in w as well.
    void MarkiereDirekt(Lochmuster& w) const;
    void Uebernehmen(const Lochmuster& w);
    QString MusterAusgeben() const;

    int FaecherZahl() const { return zFaecherZahl; }
    int HalbjahrMax() const { return zSpalten - 1; }
    int KurszahlZeile(int i) const { return zKurszahlen.at(i); }

private:
    bool imRaster(int i, int j) const;
    // The holes of row i that are holes of w too.
    int gemeinsam(const Lochmuster& w, int i) const;
    template <typename Zeilentest> int zeilenZaehlen(Zeilentest zaehlt) const;
    int gemeinsameKurse(const Lochmuster& w) const;
    void zeileLeeren(int i);

    int zFaecherZahl;
    int zSpalten;
    std::vector<char> zMuster; // row-major, zSpalten cells per row
    std::vector<int> zKurszahlen;
};
