#pragma once

#include "core/Einmalwert.h"
#include "core/Menge.h"
#include "regulation/Fachgruppe.h"

#include <QString>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class APODatei;
class Berechnung;
class BinaryReader;
class BinaryWriter;
class MarkListe;
class Markierung;
class Pruefliste;
class Regelprogramm;

// The base subject that a base group's name gives, X of "Grundfach X" (letter case ignored);
// empty for any other name.
QString GrundfachDerGruppe(const QString& name);

// One version of the regulation: its subject groups, marking rules, check lists and calculations.
class APOGost {
public:
    APOGost(int version, const QString& name);
    // Reads a version; the catalogue is needed for the allowed-subject queries later on.
    APOGost(BinaryReader& in, const APODatei* katalog);
    ~APOGost();
    APOGost(const APOGost&) = delete;
    APOGost& operator=(const APOGost&) = delete;

    void SpeichernLite(BinaryWriter& out) const;

    // Base groups and further groups.
    void BasisFachgruppeAnfuegen(std::unique_ptr<Fachgruppe> gruppe);
    int BasisFachgruppeMax() const { return static_cast<int>(zBasisFachgruppen.size()) - 1; }
    const Fachgruppe* BasisFachgruppeZeigen(int i) const;
    void FachgruppeAnfuegen(std::unique_ptr<Fachgruppe> gruppe);
    int FachgruppeMax() const { return static_cast<int>(zFachgruppen.size()) - 1; }
    const Fachgruppe* FachgruppeZeigen(int id) const;
    const Fachgruppe* FachgruppeZeigenIndex(int i) const;

    // Marking rules.
    void MarkierungAnfuegen(std::unique_ptr<Markierung> m);
    int MarkierungMax() const { return static_cast<int>(zMarkierungen.size()) - 1; }
    const Markierung* MarkierungZeigen(int i) const;
    Markierung* MarkierungZeigen(int i) { return veraenderbar(std::as_const(*this).MarkierungZeigen(i)); }
    int FachMarkMax() const { return static_cast<int>(zFachmarkierung.size()) - 1; }
    const Markierung* FachMarkierungZeigen(int i) const;
    int KursMarkMax() const { return static_cast<int>(zKursmarkierung.size()) - 1; }
    const Markierung* KursMarkierungZeigen(int i) const;

    // Check lists.
    void PrueflistenEintragen(std::unique_ptr<Pruefliste> liste);
    int PruefListenMax() const { return static_cast<int>(zPruefliste.size()) - 1; }
    const Pruefliste* PrueflistenZeigen(int i) const;
    Pruefliste* PrueflistenZeigen(int i) { return veraenderbar(std::as_const(*this).PrueflistenZeigen(i)); }
    const Pruefliste* PrueflistenZeigenByID(int id) const;
    Pruefliste* PrueflistenZeigenByID(int id) {
        return veraenderbar(std::as_const(*this).PrueflistenZeigenByID(id));
    }
    void PrueflisteLoeschen(int i);

    // Marking lists.
    void MarkListeEintragen(std::unique_ptr<MarkListe> liste);
    int MarkListenMax() const { return static_cast<int>(zMarkliste.size()) - 1; }
    const MarkListe* MarklisteZeigen(int i) const;
    MarkListe* MarklisteZeigen(int i) { return veraenderbar(std::as_const(*this).MarklisteZeigen(i)); }

    // Calculations.
    void BerechnungAnfuegen(std::unique_ptr<Berechnung> b);
    int BerechnungMax() const { return static_cast<int>(zBerechnung.size()) - 1; }
    const Berechnung* BerechnungZeigen(int i) const;
    Berechnung* BerechnungZeigen(int i) { return veraenderbar(std::as_const(*this).BerechnungZeigen(i)); }
    const Berechnung* BerechnungZeigenbyID(int id) const;
    Berechnung* BerechnungZeigenbyID(int id) {
        return veraenderbar(std::as_const(*this).BerechnungZeigenbyID(id));
    }

    // Allowed subjects: the catalogue's answer cut down to this version's subjects.
    Menge ErlaubteFaecherImHalbjahr(int halbjahr) const;
    Menge ErlaubteFaecherSekundar() const;
    Menge ErlaubteFaecherOberstufe() const;

    const Menge& APOFaecher() const { return *zAPOFaecher; }
    // Slot 0 to 3: field of study I, II, III, "Sonstige"; none when the version lacks that base group.
    const Menge* APOAufgabenfeld(int slot) const { return zAPOAufgabenfeld.at(slot); }
    const Menge& APOFremdsprachenFort() const { return *zAPOFremdsprachenFort; }
    const Menge& APOFremdsprachenNeu() const { return *zAPOFremdsprachenNeu; }
    // The subject the rules take a subject for: X for a subject of a base group named
    // "Grundfach X" (a bilingual course is its subject taught in another language), when both are
    // subjects of the version; any other subject stands for itself.
    const QString& Grundfach(const QString& fach) const;
    const Menge& AllePruefungen() const { return zAllePruefungen; }

    const APODatei* Katalog() const { return zKatalog; }
    void SetzeKatalog(const APODatei* katalog) { zKatalog = katalog; }

    // The version's rules as the rules layer prepares them on first use (Regelprogramm::Von);
    // every change of the groups, lists or calculations drops them.
    const Einmalwert<Regelprogramm>& VorbereiteteRegeln() const { return zRegelprogramm; }

    // ---- Marking queries (Markierungsabfragen.cpp) ----
    // Lookups walk the lists from the front and take the first match; none when nothing matches.
    const Markierung* MarkierungSuchen(int id) const;
    Markierung* MarkierungSuchen(int id) { return veraenderbar(std::as_const(*this).MarkierungSuchen(id)); }
    const Markierung* FachMarkierungSuchen(int id) const;
    // False for a number that names no marking.
    bool IstFachmarkierung(int id) const;
    // 0 when no marking carries the name.
    int MarkIDSuchen(const QString& name) const;
    // The first marking list with the identifier; none when no list has it.
    const MarkListe* MarkListeZeigenByID(int id) const;
    MarkListe* MarkListeZeigenByID(int id);

    bool MarkierungMoeglich(int id, int halbjahr, const QString& fach, const Menge& marken) const;
    bool MarkierungMoeglich(int id, int halbjahr, const QString& fach) const;
    bool MarkierungMoeglich(int id, int halbjahr) const;
    bool FachMarkierungMoeglich(int id, const QString& fach, const Menge& marken) const;
    Menge MoeglicheMarkierungen(int halbjahr, const QString& fach, const Menge& marken) const;
    Menge MoeglicheFachmarkierungen(const QString& fach, const Menge& marken) const;
    Menge HalbjahrMark(int halbjahr) const;
    // FolgeMark, FolgeFachMark and MarkUeber of a number that names no marking are empty.
    Menge FolgeMark(int id, const QString& fach, int halbjahr) const;
    Menge FolgeMarkZuMenge(const Menge& marken, const QString& fach, int halbjahr) const;
    Menge FolgeFachMark(int id, const QString& fach) const;
    Menge FolgeFachMarkZuMenge(const Menge& marken, const QString& fach) const;
    Menge MarkUeber(int id) const;
    Menge MarkMengeUeber(const Menge& marken) const;
    Menge MarkLoesch(int id) const;
    // Removes every marking that the set blocks, as the set stands at that moment.
    void BlockadenEntfernen(Menge& marken) const;
    // ---- end of the marking queries ----

    QString APOName;
    int APOVersion = 0;

private:
    // The changeable form of what the const lookups find: this version is changeable itself.
    template <typename T> static T* veraenderbar(const T* p) { return const_cast<T*>(p); }

    const APODatei* zKatalog = nullptr;
    std::vector<std::unique_ptr<Pruefliste>> zPruefliste;
    std::vector<std::unique_ptr<Markierung>> zMarkierungen;
    std::vector<Markierung*> zFachmarkierung;
    std::vector<Markierung*> zKursmarkierung;
    std::vector<std::unique_ptr<MarkListe>> zMarkliste;
    std::vector<std::unique_ptr<Fachgruppe>> zFachgruppen;
    std::vector<std::unique_ptr<Fachgruppe>> zBasisFachgruppen;
    std::vector<std::unique_ptr<Berechnung>> zBerechnung;
    Menge zAllePruefungen;
    // The version's subject sets are the very sets of its base groups; until a base group names
    // them they point at these empty sets.
    Menge zLeerFaecher, zLeerFort, zLeerNeu;
    const Menge* zAPOFaecher = &zLeerFaecher;
    std::array<const Menge*, 4> zAPOAufgabenfeld{};
    const Menge* zAPOFremdsprachenFort = &zLeerFort;
    const Menge* zAPOFremdsprachenNeu = &zLeerNeu;
    // The base groups that name a base subject, with that subject.
    std::vector<std::pair<const Fachgruppe*, QString>> zGrundfaecher;
    Einmalwert<Regelprogramm> zRegelprogramm;
};
