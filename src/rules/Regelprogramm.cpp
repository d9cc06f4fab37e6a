#include "rules/Regelprogramm.h"

#include "regulation/APOGost.h"
#include "regulation/Berechnung.h"
#include "regulation/MarkListe.h"
#include "regulation/Pruefliste.h"
#include "rules/Anweisung.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/MarkElement.h"
#include "rules/Uebersetzer.h"

#include <optional>

namespace {

// An element that cannot be decoded is left to the marking search, which names it.
std::optional<MarkElement> decodiert(const APOGost& version, const MarkListe& liste, int i) {
    try {
        return MarkElement(version, liste.mark, liste.MarkElementText(i));
    } catch (const Konfigurationsfehler&) {
        return std::nullopt;
    }
}

// The marking lists' conditions and the subject descriptions of their grids, in list order.
void markierungstexte(const APOGost& version, Regeltexte& t) {
    for (int l = 0; l <= version.MarkListenMax(); ++l) {
        const MarkListe& liste = *version.MarklisteZeigen(l);
        for (int i = 0; i <= liste.MarkElementMax(); ++i) {
            const std::optional<MarkElement> e = decodiert(version, liste, i);
            if (!e)
                continue;
            if (!e->Bedingung.isEmpty())
                t.bedingungen.push_back(e->Bedingung);
            for (int r = 0; r <= e->RasterMax(); ++r)
                if (!e->ZeigeRaster(r)->Fachbeschreibung.isEmpty())
                    t.mengen.push_back(e->ZeigeRaster(r)->Fachbeschreibung);
        }
    }
}

} // namespace

Regelprogramm::Regelprogramm(const APOGost& version, const Regeltexte& texte, Pruefungen::Wortschatz woerter)
    : zVersion(&version) {
    Uebersetzer u(version, zForm, woerter);
    for (const QString& t : texte.bedingungen)
        if (!zBedingungen.contains(t))
            zBedingungen.insert(t, u.bedingung(t));
    const auto ausdruecke = [&](const std::vector<QString>& quellen, QHash<QString, Ausdruck>& ziel,
                                auto lesen) {
        for (const QString& t : quellen) {
            if (ziel.contains(t))
                continue;
            Ausdruck a;
            a.rest = t;
            a.knoten = lesen(a.rest);
            ziel.insert(t, a);
        }
    };
    ausdruecke(texte.mengen, zMengen, [&](QString& s) { return u.menge(s); });
    ausdruecke(texte.zahlen, zZahlen, [&](QString& s) { return u.zahl(s); });
    u.abschliessen();
}

std::shared_ptr<const Regelprogramm> Regelprogramm::Von(const APOGost& version) {
    return version.VorbereiteteRegeln().holen(
        [](const Regelprogramm&) { return true; },
        [&] { return std::make_shared<const Regelprogramm>(version, TexteDerVersion(version)); });
}

Regeltexte Regelprogramm::TexteDerVersion(const APOGost& version) {
    Regeltexte t;
    for (int l = 0; l <= version.PruefListenMax(); ++l) {
        const Pruefliste& liste = *version.PrueflistenZeigen(l);
        for (int i = 0; i <= liste.PruefungMax(); ++i) {
            const Anweisung a = AnweisungLesen(liste.PruefungZeigen(i)->Pruefbedingung);
            if (!a.bedingung.isEmpty())
                t.bedingungen.push_back(a.bedingung);
            if (!a.nachMarke.isEmpty() && a.nachMarke != a.bedingung)
                t.bedingungen.push_back(a.nachMarke);
        }
    }
    for (int i = 0; i <= version.BerechnungMax(); ++i)
        t.zahlen.push_back(version.BerechnungZeigen(i)->Formel);
    markierungstexte(version, t);
    return t;
}

int Regelprogramm::Bedingung(const QString& text) const {
    return zBedingungen.value(text, -1);
}

const Regelprogramm::Ausdruck* Regelprogramm::Menge(const QString& text) const {
    const auto it = zMengen.constFind(text);
    return it == zMengen.constEnd() ? nullptr : &it.value();
}

const Regelprogramm::Ausdruck* Regelprogramm::Zahl(const QString& text) const {
    const auto it = zZahlen.constFind(text);
    return it == zZahlen.constEnd() ? nullptr : &it.value();
}
