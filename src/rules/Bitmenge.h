#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

// Sets of small numbers (the subjects and markings of a version, numbered from 0) as bits. A
// catalogue of at most 64 subjects and 64 markings fits one machine word (Bitmenge64); any larger
// one takes as many words as it needs (Bitvektor). Both offer the same operations, so the
// evaluation is written once for either. Masks are read from a pool of words.

class Bitmenge64 {
public:
    static constexpr int MaxElemente = 64;

    explicit Bitmenge64(int /*worte*/ = 1) {}
    static Bitmenge64 AusWorten(const std::uint64_t* w, int /*worte*/) {
        Bitmenge64 m;
        m.z = w[0];
        return m;
    }
    static void InWorte(const Bitmenge64& m, std::uint64_t* w) { w[0] = m.z; }

    void setzen(int i) { z |= std::uint64_t{1} << i; }
    bool enthaelt(int i) const { return (z >> i) & 1u; }
    void schneiden(const Bitmenge64& o) { z &= o.z; }
    void vereinigen(const Bitmenge64& o) { z |= o.z; }
    void abziehen(const Bitmenge64& o) { z &= ~o.z; }
    bool teilmengeVon(const Bitmenge64& o) const { return (z & ~o.z) == 0; }
    bool schneidet(const Bitmenge64& o) const { return (z & o.z) != 0; }
    int anzahl() const { return std::popcount(z); }
    template <typename F> void fuerJedes(F f) const {
        for (std::uint64_t r = z; r; r &= r - 1)
            f(std::countr_zero(r));
    }

private:
    std::uint64_t z = 0;
};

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
    int anzahl() const {
        int n = 0;
        for (std::uint64_t w : z)
            n += std::popcount(w);
        return n;
    }
    template <typename F> void fuerJedes(F f) const {
        for (std::size_t i = 0; i < z.size(); ++i)
            for (std::uint64_t r = z[i]; r; r &= r - 1)
                f(static_cast<int>(i * 64) + std::countr_zero(r));
    }

private:
    std::vector<std::uint64_t> z;
};
