#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// Sets of small numbers (the subjects and markings of a version, numbered from 0) as bits. A
// catalogue of at most 64 subjects and 64 markings fits one machine word (Bitmenge64), the bundled
// one with its bilingual subjects and exam languages two (Bitmenge128); both keep their words in
// place, so that no set operation allocates. Any larger catalogue takes as many words as it needs
// (Bitvektor). All offer the same operations, so the evaluation is written once for each. Masks
// are read from a pool of words.

// The later words of a career's sets are mostly empty; counting only the others spares the
// library's bit count where the processor has none.
template <typename Worte> int GesetzteBits(const Worte& worte) {
    int n = 0;
    for (std::uint64_t w : worte)
        if (w != 0)
            n += std::popcount(w);
    return n;
}

template <int N> class Bitfeld {
public:
    explicit Bitfeld(int /*worte*/ = N) {}
    static Bitfeld AusWorten(const std::uint64_t* w, int /*worte*/) {
        Bitfeld m;
        std::copy(w, w + N, m.z.begin());
        return m;
    }
    static void InWorte(const Bitfeld& m, std::uint64_t* w) { std::copy(m.z.begin(), m.z.end(), w); }

    void setzen(int i) { wort(i) |= bit(i); }
    bool enthaelt(int i) const { return (wort(i) & bit(i)) != 0; }
    bool leer() const {
        std::uint64_t alle = 0;
        for (std::uint64_t w : z)
            alle |= w;
        return alle == 0;
    }
    void schneiden(const Bitfeld& o) {
        for (int i = 0; i < N; ++i)
            z[i] &= o.z[i];
    }
    void vereinigen(const Bitfeld& o) {
        for (int i = 0; i < N; ++i)
            z[i] |= o.z[i];
    }
    void abziehen(const Bitfeld& o) {
        for (int i = 0; i < N; ++i)
            z[i] &= ~o.z[i];
    }
    bool teilmengeVon(const Bitfeld& o) const {
        std::uint64_t rest = 0;
        for (int i = 0; i < N; ++i)
            rest |= z[i] & ~o.z[i];
        return rest == 0;
    }
    bool schneidet(const Bitfeld& o) const {
        std::uint64_t gemeinsam = 0;
        for (int i = 0; i < N; ++i)
            gemeinsam |= z[i] & o.z[i];
        return gemeinsam != 0;
    }
    int anzahl() const { return GesetzteBits(z); }
    template <typename F> void fuerJedes(F f) const {
        for (int i = 0; i < N; ++i)
            for (std::uint64_t r = z[i]; r; r &= r - 1)
                f(i * 64 + std::countr_zero(r));
    }

private:
    static std::uint64_t bit(int i) { return std::uint64_t{1} << (static_cast<unsigned>(i) % 64); }
    std::uint64_t& wort(int i) { return z[N == 1 ? 0 : static_cast<unsigned>(i) / 64]; }
    const std::uint64_t& wort(int i) const { return z[N == 1 ? 0 : static_cast<unsigned>(i) / 64]; }

    std::array<std::uint64_t, N> z{};
};

using Bitmenge64 = Bitfeld<1>;
using Bitmenge128 = Bitfeld<2>;

class Bitvektor {
public:
    explicit Bitvektor(int worte = 1) : z(static_cast<std::size_t>(worte)) {}
    static Bitvektor AusWorten(const std::uint64_t* w, int worte) {
        Bitvektor m(0);
        m.z.assign(w, w + worte);
        return m;
    }
    static void InWorte(const Bitvektor& m, std::uint64_t* w) { std::copy(m.z.begin(), m.z.end(), w); }

    void setzen(int i) { z[static_cast<std::size_t>(i) / 64] |= std::uint64_t{1} << (i % 64); }
    bool enthaelt(int i) const { return (z[static_cast<std::size_t>(i) / 64] >> (i % 64)) & 1u; }
    bool leer() const {
        return std::all_of(z.begin(), z.end(), [](std::uint64_t w) { return w == 0; });
    }
    void schneiden(const Bitvektor& o) {
        for (std::size_t i = 0; i < z.size(); ++i)
            z[i] &= o.z[i];
    }
    void vereinigen(const Bitvektor& o) {
        for (std::size_t i = 0; i < z.size(); ++i)
            z[i] |= o.z[i];
    }
    void abziehen(const Bitvektor& o) {
        for (std::size_t i = 0; i < z.size(); ++i)
            z[i] &= ~o.z[i];
    }
    bool teilmengeVon(const Bitvektor& o) const {
        for (std::size_t i = 0; i < z.size(); ++i)
            if (z[i] & ~o.z[i])
                return false;
        return true;
    }
    bool schneidet(const Bitvektor& o) const {
        for (std::size_t i = 0; i < z.size(); ++i)
            if (z[i] & o.z[i])
                return true;
        return false;
    }
    int anzahl() const { return GesetzteBits(z); }
    template <typename F> void fuerJedes(F f) const {
        for (std::size_t i = 0; i < z.size(); ++i)
            for (std::uint64_t r = z[i]; r; r &= r - 1)
                f(static_cast<int>(i * 64) + std::countr_zero(r));
    }

private:
    std::vector<std::uint64_t> z;
};
