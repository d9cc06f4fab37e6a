#include "regulation/APOGost.h"

#include "core/BinaryStream.h"
#include "core/Listenhilfen.h"
#include "regulation/APODatei.h"
#include "regulation/Berechnung.h"
#include "regulation/MarkListe.h"
#include "regulation/Markierung.h"
#include "regulation/Pruefliste.h"

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

template <typename T> void alleSpeichern(BinaryWriter& out, const std::vector<std::unique_ptr<T>>& liste) {
    out.writeHighestIndex(static_cast<int>(liste.size()) - 1);
    for (const auto& e : liste)
        e->Speichern(out);
}

template <typename T> const T* nachIndex(const std::vector<std::unique_ptr<T>>& liste, int i) {
    return (i >= 0 && i < static_cast<int>(liste.size())) ? liste[i].get() : nullptr;
}

template <typename T> const T* nachIndex(const std::vector<T*>& liste, int i) {
    return (i >= 0 && i < static_cast<int>(liste.size())) ? liste[i] : nullptr;
}
} // namespace

QString GrundfachDerGruppe(const QString& name) {
    static const QString vorsatz = u"Grundfach "_s;
    return name.startsWith(vorsatz, Qt::CaseInsensitive) ? name.mid(vorsatz.size()).trimmed() : QString();
}

APOGost::APOGost(int version, const QString& name) : APOName(name), APOVersion(version) {}

APOGost::APOGost(BinaryReader& in, const APODatei* katalog) : zKatalog(katalog) {
    APOVersion = in.readInt16();
    APOName = in.readPString();
    int n = in.readHighestIndex(Grenzen::Basisfachgruppen);
    for (int i = 0; i < n; ++i)
        BasisFachgruppeAnfuegen(std::make_unique<Fachgruppe>(in));
    n = in.readHighestIndex(Grenzen::Fachgruppen);
    for (int i = 0; i < n; ++i)
        FachgruppeAnfuegen(std::make_unique<Fachgruppe>(in));
    n = in.readHighestIndex(Grenzen::Markierungen);
    for (int i = 0; i < n; ++i)
        MarkierungAnfuegen(std::make_unique<Markierung>(in));
    n = in.readHighestIndex(Grenzen::Prueflisten);
    for (int i = 0; i < n; ++i)
        PrueflistenEintragen(std::make_unique<Pruefliste>(in));
    n = in.readHighestIndex(Grenzen::Markierungslisten);
    for (int i = 0; i < n; ++i)
        MarkListeEintragen(std::make_unique<MarkListe>(in));
    n = in.readHighestIndex(Grenzen::Berechnungen);
    for (int i = 0; i < n; ++i)
        BerechnungAnfuegen(std::make_unique<Berechnung>(in));
}

APOGost::~APOGost() = default;

void APOGost::SpeichernLite(BinaryWriter& out) const {
    out.writeInt16(APOVersion);
    out.writePString(APOName);
    alleSpeichern(out, zBasisFachgruppen);
    alleSpeichern(out, zFachgruppen);
    alleSpeichern(out, zMarkierungen);
    alleSpeichern(out, zPruefliste);
    alleSpeichern(out, zMarkliste);
    alleSpeichern(out, zBerechnung);
}

void APOGost::BasisFachgruppeAnfuegen(std::unique_ptr<Fachgruppe> gruppe) {
    zRegelprogramm.verwerfen();
    const QString& name = gruppe->Bezeichnung;
    const Menge* faecher = &gruppe->Faecher;
    if (GleichOhneGross(name, u"alle Fächer"_s))
        zAPOFaecher = faecher;
    else if (GleichOhneGross(name, u"Aufgabenfeld I"_s))
        zAPOAufgabenfeld[0] = faecher;
    else if (GleichOhneGross(name, u"Aufgabenfeld II"_s))
        zAPOAufgabenfeld[1] = faecher;
    else if (GleichOhneGross(name, u"Aufgabenfeld III"_s))
        zAPOAufgabenfeld[2] = faecher;
    else if (GleichOhneGross(name, u"Sonstige"_s))
        zAPOAufgabenfeld[3] = faecher;
    else if (GleichOhneGross(name, u"Fremdsprache fortgeführt"_s))
        zAPOFremdsprachenFort = faecher;
    else if (GleichOhneGross(name, u"Fremdsprache neu"_s))
        zAPOFremdsprachenNeu = faecher;
    else if (const QString grundfach = GrundfachDerGruppe(name); !grundfach.isEmpty())
        zGrundfaecher.emplace_back(gruppe.get(), grundfach);
    zBasisFachgruppen.push_back(std::move(gruppe));
}

const QString& APOGost::Grundfach(const QString& fach) const {
    if (zGrundfaecher.empty() || !zAPOFaecher->Enthalten(fach))
        return fach;
    for (const auto& [gruppe, grundfach] : zGrundfaecher)
        if (gruppe->Faecher.Enthalten(fach) && zAPOFaecher->Enthalten(grundfach))
            return grundfach;
    return fach;
}

const Fachgruppe* APOGost::BasisFachgruppeZeigen(int i) const {
    return nachIndex(zBasisFachgruppen, i);
}

void APOGost::FachgruppeAnfuegen(std::unique_ptr<Fachgruppe> gruppe) {
    zRegelprogramm.verwerfen();
    zFachgruppen.push_back(std::move(gruppe));
}

const Fachgruppe* APOGost::FachgruppeZeigen(int id) const {
    for (const auto& g : zFachgruppen)
        if (g->ID == id)
            return g.get();
    return nullptr;
}

const Fachgruppe* APOGost::FachgruppeZeigenIndex(int i) const {
    return nachIndex(zFachgruppen, i);
}

void APOGost::MarkierungAnfuegen(std::unique_ptr<Markierung> m) {
    (m->FachMarkierung ? zFachmarkierung : zKursmarkierung).push_back(m.get());
    zMarkierungen.push_back(std::move(m));
}

const Markierung* APOGost::MarkierungZeigen(int i) const {
    return nachIndex(zMarkierungen, i);
}

const Markierung* APOGost::FachMarkierungZeigen(int i) const {
    return nachIndex(zFachmarkierung, i);
}

const Markierung* APOGost::KursMarkierungZeigen(int i) const {
    return nachIndex(zKursmarkierung, i);
}

void APOGost::PrueflistenEintragen(std::unique_ptr<Pruefliste> liste) {
    zRegelprogramm.verwerfen();
    if (liste->Anzeigen)
        zAllePruefungen.Einfuegen(liste->Id);
    zPruefliste.push_back(std::move(liste));
}

const Pruefliste* APOGost::PrueflistenZeigen(int i) const {
    return nachIndex(zPruefliste, i);
}

const Pruefliste* APOGost::PrueflistenZeigenByID(int id) const {
    for (const auto& l : zPruefliste)
        if (l->Id == id)
            return l.get();
    return nullptr;
}

void APOGost::PrueflisteLoeschen(int i) {
    zRegelprogramm.verwerfen();
    zPruefliste.erase(zPruefliste.begin() + i);
}

void APOGost::MarkListeEintragen(std::unique_ptr<MarkListe> liste) {
    zRegelprogramm.verwerfen();
    zMarkliste.push_back(std::move(liste));
}

const MarkListe* APOGost::MarklisteZeigen(int i) const {
    return nachIndex(zMarkliste, i);
}

void APOGost::BerechnungAnfuegen(std::unique_ptr<Berechnung> b) {
    zRegelprogramm.verwerfen();
    zBerechnung.push_back(std::move(b));
}

const Berechnung* APOGost::BerechnungZeigen(int i) const {
    return nachIndex(zBerechnung, i);
}

const Berechnung* APOGost::BerechnungZeigenbyID(int id) const {
    for (const auto& b : zBerechnung)
        if (b->ID == id)
            return b.get();
    return nullptr;
}

Menge APOGost::ErlaubteFaecherImHalbjahr(int halbjahr) const {
    Menge m = zKatalog ? zKatalog->ErlaubteFaecherImHalbjahr(halbjahr) : Menge();
    m.Schnitt(APOFaecher());
    return m;
}

Menge APOGost::ErlaubteFaecherSekundar() const {
    return ErlaubteFaecherImHalbjahr(0);
}

Menge APOGost::ErlaubteFaecherOberstufe() const {
    Menge m = zKatalog ? zKatalog->ErlaubteFaecherOberstufe() : Menge();
    m.Schnitt(APOFaecher());
    return m;
}

const MarkListe* APOGost::MarkListeZeigenByID(int id) const {
    for (const auto& liste : zMarkliste)
        if (liste->ID == id)
            return liste.get();
    return nullptr;
}

MarkListe* APOGost::MarkListeZeigenByID(int id) {
    return const_cast<MarkListe*>(std::as_const(*this).MarkListeZeigenByID(id));
}
