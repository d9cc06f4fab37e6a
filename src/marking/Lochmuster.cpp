#include "marking/Lochmuster.h"

#include "core/Hilfsmittel.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

Lochmuster::Lochmuster(int n, int halbjahrMax)
    : zFaecherZahl(std::max(n, -1)), zSpalten(std::max(halbjahrMax, 0) + 1),
      zMuster(static_cast<std::size_t>(zFaecherZahl + 1) * static_cast<std::size_t>(zSpalten), 0),
      zKurszahlen(static_cast<std::size_t>(zFaecherZahl + 1), 0) {}

bool Lochmuster::imRaster(int i, int j) const {
    return i >= 0 && i <= zFaecherZahl && j >= 1 && j < zSpalten;
}

namespace {
// The cell of row i, column j; the row's product in the index type, not in int.
std::size_t stelle(int i, int j, int spalten) {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(spalten) + static_cast<std::size_t>(j);
}
} // namespace

bool Lochmuster::hatLoch(int i, int j) const {
    return imRaster(i, j) && zMuster[stelle(i, j, zSpalten)];
}

void Lochmuster::NeuesLoch(int i, int j) {
    if (!imRaster(i, j) || hatLoch(i, j))
        return;
    zMuster[stelle(i, j, zSpalten)] = 1;
    ++zKurszahlen[static_cast<std::size_t>(i)];
}

void Lochmuster::LochSchliessen(int i, int j) {
    if (!hatLoch(i, j))
        return;
    zMuster[stelle(i, j, zSpalten)] = 0;
    --zKurszahlen[static_cast<std::size_t>(i)];
}

int Lochmuster::KursAnzahl() const {
    int summe = 0;
    for (int c : zKurszahlen)
        summe += c;
    return summe;
}

void Lochmuster::zeileLeeren(int i) {
    for (int j = 0; j < zSpalten; ++j)
        LochSchliessen(i, j);
}

bool Lochmuster::PruefeFachzahl(int f, int k) {
    int zeilen = 0;
    for (int i = 0; i <= zFaecherZahl; ++i) {
        if (KurszahlZeile(i) < k)
            zeileLeeren(i);
        else
            ++zeilen;
    }
    return zeilen >= f;
}

Lochmuster Lochmuster::Mische(const Lochmuster& w) const {
    Lochmuster ergebnis(zFaecherZahl, HalbjahrMax());
    for (int i = 0; i <= zFaecherZahl; ++i)
        for (int j = 0; j < zSpalten; ++j)
            if (hatLoch(i, j) && w.hatLoch(i, j))
                ergebnis.NeuesLoch(i, j);
    return ergebnis;
}

int Lochmuster::gemeinsam(const Lochmuster& w, int i) const {
    int s = 0;
    for (int j = 1; j < zSpalten; ++j)
        s += hatLoch(i, j) && w.hatLoch(i, j);
    return s;
}

// The number of rows i for which zaehlt(i) holds.
template <typename Zeilentest> int Lochmuster::zeilenZaehlen(Zeilentest zaehlt) const {
    int zeilen = 0;
    for (int i = 0; i <= zFaecherZahl; ++i)
        zeilen += zaehlt(i) ? 1 : 0;
    return zeilen;
}

bool Lochmuster::FachzahlGroesserErledigt(const Lochmuster& w, int f, int k) const {
    return zeilenZaehlen([&](int i) {
               const int c = KurszahlZeile(i);
               return c >= k ? gemeinsam(w, i) >= k : k <= 0;
           }) >= f;
}

bool Lochmuster::FachzahlGleichErledigt(const Lochmuster& w, int f, int k) const {
    return zeilenZaehlen([&](int i) {
               const int c = KurszahlZeile(i);
               return c == k ? gemeinsam(w, i) == k : k == 0;
           }) >= f;
}

bool Lochmuster::FachzahlGleichErfuellt(const Lochmuster& w, int f, int k) const {
    return zeilenZaehlen([&](int i) {
               const int c = KurszahlZeile(i);
               return c >= k ? gemeinsam(w, i) == k : k == 0;
           }) >= f;
}

bool Lochmuster::FachzahlKleinerErfuellt(const Lochmuster& w, int f, int k) const {
    return zeilenZaehlen([&](int i) {
               const int c = KurszahlZeile(i);
               return c >= k ? gemeinsam(w, i) <= k : k >= 0;
           }) >= f;
}

// Rows without holes share none with the trial, so every row may be summed.
int Lochmuster::gemeinsameKurse(const Lochmuster& w) const {
    int summe = 0;
    for (int i = 0; i <= zFaecherZahl; ++i)
        if (KurszahlZeile(i) > 0)
            summe += gemeinsam(w, i);
    return summe;
}

bool Lochmuster::KurszahlGroesserErledigt(const Lochmuster& w, int k) const {
    return gemeinsameKurse(w) >= k;
}

bool Lochmuster::KurszahlGleichErledigt(const Lochmuster& w, int k) const {
    return KursAnzahl() == k && gemeinsameKurse(w) == k;
}

bool Lochmuster::KurszahlGleichErfuellt(const Lochmuster& w, int k) const {
    return gemeinsameKurse(w) == k;
}

bool Lochmuster::KurszahlKleinerErfuellt(const Lochmuster& w, int k) const {
    return k >= gemeinsameKurse(w);
}

bool Lochmuster::FachzahlDirektMoeglich(int f, int k) const {
    int genau = 0;
    for (int i = 0; i <= zFaecherZahl; ++i) {
        if (KurszahlZeile(i) > k)
            return false;
        genau += KurszahlZeile(i) == k ? 1 : 0;
    }
    return genau == f;
}

void Lochmuster::MarkiereDirekt(Lochmuster& w) const {
    for (int i = 0; i <= zFaecherZahl; ++i)
        for (int j = 0; j < zSpalten; ++j)
            if (hatLoch(i, j))
                w.NeuesLoch(i, j);
}

void Lochmuster::Uebernehmen(const Lochmuster& w) {
    for (int i = 0; i <= zFaecherZahl; ++i)
        for (int j = 0; j < zSpalten; ++j) {
            if (w.hatLoch(i, j))
                NeuesLoch(i, j);
            else
                LochSchliessen(i, j);
        }
}

QString Lochmuster::MusterAusgeben() const {
    QString text;
    for (int i = 0; i <= zFaecherZahl; ++i)
        for (int j = 0; j < zSpalten; ++j)
            text += Hilfsmittel::BoolToStr(hatLoch(i, j)) + u" "_s;
    return text;
}
