#include "rules/Regelprogramm.h"

#include "regulation/APOGost.h"
#include "regulation/Berechnung.h"
#include "regulation/Pruefliste.h"
#include "rules/Anweisung.h"
#include "rules/Uebersetzer.h"

Regelprogramm::Regelprogramm(const APOGost& version, const Regeltexte& texte) : zVersion(&version) {
    Uebersetzer u(version, zForm);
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
    version.MarkierungsRegeltexte(t.bedingungen, t.mengen);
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
