#pragma once

#include <memory>
#include <mutex>

// A value worked out on first use and kept for the object that owns the slot, safe to ask for
// from several threads at once. A copy of the owner starts with an empty slot: the value belongs
// to the object it was worked out for.
template <typename T> class Einmalwert {
public:
    Einmalwert() = default;
    Einmalwert(const Einmalwert&) {}
    Einmalwert& operator=(const Einmalwert&) {
        verwerfen();
        return *this;
    }

    // The kept value if `gilt` accepts it; otherwise a new one from `erzeugen`, which is kept.
    template <typename Gilt, typename Erzeugen>
    std::shared_ptr<const T> holen(Gilt gilt, Erzeugen erzeugen) const {
        const std::lock_guard sperre(zSperre);
        if (!zWert || !gilt(*zWert))
            zWert = erzeugen();
        return zWert;
    }

    void verwerfen() {
        const std::lock_guard sperre(zSperre);
        zWert.reset();
    }

private:
    mutable std::mutex zSperre;
    mutable std::shared_ptr<const T> zWert;
};
