/*
 * Answers the version's questions about markings: finding one by number or name, whether it may be
 * set, and which markings follow, stand above or are cleared by others. Every lookup is a linear
 * search of zMarkierungen or zFachmarkierung. The results combine the half-year, blockade and
 * subject tests of Markierung. Subject tests use the version's catalogue, or an empty one when the
 * version has none.
 */
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Markierung.h"

namespace {

// A version without catalogue offers no advanced-course subjects.
const APODatei& katalogVon(const APOGost& apo) {
    // A function-local static is built on first use and kept, so the returned reference stays
    // valid after the call.
    static const APODatei ohneKatalog;
    return apo.Katalog() ? *apo.Katalog() : ohneKatalog;
}

// Returns the first element with the ID, so with duplicate IDs the earlier one wins, and nullptr
// when none matches; &*k yields a plain pointer from either a smart or a raw pointer.
template <typename Liste> const Markierung* suchen(const Liste& liste, int id) {
    for (const auto& k : liste)
        if (k->ID == id)
            return &*k;
    return nullptr;
}

} // namespace

const Markierung* APOGost::MarkierungSuchen(int id) const {
    return suchen(zMarkierungen, id);
}

const Markierung* APOGost::FachMarkierungSuchen(int id) const {
    return suchen(zFachmarkierung, id);
}

// Looks only in zMarkierungen, not in the subject-marking list; an unknown ID gives false.
bool APOGost::IstFachmarkierung(int id) const {
    const Markierung* k = MarkierungSuchen(id);
    return k && k->FachMarkierung;
}

// Returns the first marking whose name matches without regard to letter case; 0 when no name
// matches.
int APOGost::MarkIDSuchen(const QString& name) const {
    for (const auto& k : zMarkierungen)
        if (k->Bezeichnung.compare(name, Qt::CaseInsensitive) == 0)
            return k->ID;
    return 0;
}

// The tests are joined with &&, so an unknown ID gives false before any test runs; the two
// overloads below drop the blockade test, then the subject test as well.
bool APOGost::MarkierungMoeglich(int id, int halbjahr, const QString& fach, const Menge& marken) const {
    const Markierung* k = MarkierungSuchen(id);
    return k && k->HalbjahrMoeglich(halbjahr) && !k->Blockiert(marken) &&
           k->FachMoeglich(fach, katalogVon(*this));
}

bool APOGost::MarkierungMoeglich(int id, int halbjahr, const QString& fach) const {
    const Markierung* k = MarkierungSuchen(id);
    return k && k->HalbjahrMoeglich(halbjahr) && k->FachMoeglich(fach, katalogVon(*this));
}

bool APOGost::MarkierungMoeglich(int id, int halbjahr) const {
    const Markierung* k = MarkierungSuchen(id);
    return k && k->HalbjahrMoeglich(halbjahr);
}

// Subject markings have no half-year test; only the blockade and the subject are checked.
bool APOGost::FachMarkierungMoeglich(int id, const QString& fach, const Menge& marken) const {
    const Markierung* k = FachMarkierungSuchen(id);
    return k && !k->Blockiert(marken) && k->FachMoeglich(fach, katalogVon(*this));
}

// Collects the IDs in list order, each passing the same three tests as the full
// MarkierungMoeglich.
Menge APOGost::MoeglicheMarkierungen(int halbjahr, const QString& fach, const Menge& marken) const {
    Menge ergebnis;
    for (const auto& k : zMarkierungen)
        if (k->HalbjahrMoeglich(halbjahr) && !k->Blockiert(marken) &&
            k->FachMoeglich(fach, katalogVon(*this)))
            ergebnis.Einfuegen(k->ID);
    return ergebnis;
}

Menge APOGost::MoeglicheFachmarkierungen(const QString& fach, const Menge& marken) const {
    Menge ergebnis;
    for (const Markierung* k : zFachmarkierung)
        if (!k->Blockiert(marken) && k->FachMoeglich(fach, katalogVon(*this)))
            ergebnis.Einfuegen(k->ID);
    return ergebnis;
}

Menge APOGost::HalbjahrMark(int halbjahr) const {
    Menge ergebnis;
    for (const auto& k : zMarkierungen)
        if (k->HalbjahrMoeglich(halbjahr))
            ergebnis.Einfuegen(k->ID);
    return ergebnis;
}

// The source's Folge set names candidates, which must still pass the half-year and subject tests.
// For example, with Folge {3,5} and marking 5 not allowed in the half-year, the result is {3}. An
// unknown source gives the empty set.
Menge APOGost::FolgeMark(int id, const QString& fach, int halbjahr) const {
    Menge ergebnis;
    const Markierung* quelle = MarkierungSuchen(id);
    if (!quelle)
        return ergebnis;
    for (const auto& k : zMarkierungen)
        if (quelle->Folge.Enthalten(k->ID) && k->HalbjahrMoeglich(halbjahr) &&
            k->FachMoeglich(fach, katalogVon(*this)))
            ergebnis.Einfuegen(k->ID);
    return ergebnis;
}

// Starts with 0 in the result, so it is never empty, even when marken holds no known marking.
Menge APOGost::FolgeMarkZuMenge(const Menge& marken, const QString& fach, int halbjahr) const {
    Menge ergebnis;
    ergebnis.Einfuegen(0);
    for (const auto& k : zMarkierungen)
        if (marken.Enthalten(k->ID))
            ergebnis.MengeEinfuegen(FolgeMark(k->ID, fach, halbjahr));
    return ergebnis;
}

// The source is looked up among the ordinary markings, while the followers come from the
// subject-marking list, with no half-year test.
Menge APOGost::FolgeFachMark(int id, const QString& fach) const {
    Menge ergebnis;
    const Markierung* quelle = MarkierungSuchen(id);
    if (!quelle)
        return ergebnis;
    for (const Markierung* k : zFachmarkierung)
        if (quelle->Folge.Enthalten(k->ID) && k->FachMoeglich(fach, katalogVon(*this)))
            ergebnis.Einfuegen(k->ID);
    return ergebnis;
}

// Unlike FolgeMarkZuMenge, the result does not start with 0 and stays empty when marken holds no
// ID of the subject-marking list.
Menge APOGost::FolgeFachMarkZuMenge(const Menge& marken, const QString& fach) const {
    Menge ergebnis;
    for (const Markierung* k : zFachmarkierung)
        if (marken.Enthalten(k->ID))
            ergebnis.MengeEinfuegen(FolgeFachMark(k->ID, fach));
    return ergebnis;
}

// Returns a copy of the marking's Ueber set, or an empty set for an unknown ID.
Menge APOGost::MarkUeber(int id) const {
    const Markierung* k = MarkierungSuchen(id);
    return k ? k->Ueber : Menge();
}

// Unites the Ueber sets of every known marking whose ID is in marken.
Menge APOGost::MarkMengeUeber(const Menge& marken) const {
    Menge ergebnis;
    for (const auto& k : zMarkierungen)
        if (marken.Enthalten(k->ID))
            ergebnis.MengeEinfuegen(k->Ueber);
    return ergebnis;
}

// Returns a copy of the marking's loesch set, or an empty set for an unknown ID.
Menge APOGost::MarkLoesch(int id) const {
    const Markierung* k = MarkierungSuchen(id);
    return k ? k->loesch : Menge();
}

// marken shrinks during the loop, so a later marking is tested against the reduced set. For
// example, with marking 1 blocked by {2} and marking 2 by {1}, the set {1,2} loses 1 and then
// keeps 2.
void APOGost::BlockadenEntfernen(Menge& marken) const {
    for (const auto& k : zMarkierungen)
        if (k->Blockiert(marken))
            marken.Entnehmen(k->ID);
}
