#include "rules/Pruefliste.h"

#include "core/BinaryStream.h"
#include "core/Listenhilfen.h"
#include "regulation/APOGost.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Pruefungen.h"

#include <QHash>
#include <algorithm>
#include <unordered_set>

using namespace Qt::Literals::StringLiterals;

namespace {
std::shared_ptr<Pruefung> neuePruefung(const QString& bedingung) {
    return std::make_shared<Pruefung>(0, bedingung);
}

// The lists of a cycle, from the list that is called again back to it; a long cycle is shown by
// its ends.
QString kreis(const std::vector<int>& kette, std::size_t ab, int n) {
    constexpr std::size_t Ende = 4;
    QStringList teile;
    const std::size_t anzahl = kette.size() - ab;
    for (std::size_t i = ab; i < kette.size(); ++i) {
        if (anzahl > 2 * Ende + 1 && i == ab + Ende) {
            teile << u"…"_s;
            i = kette.size() - Ende;
        }
        teile << QString::number(kette[i]);
    }
    teile << QString::number(n);
    return teile.join(u" → "_s);
}

// The lists of a version by identifier; the first list of an identifier counts, as
// PrueflistenZeigenByID finds it.
QHash<int, const Pruefliste*> listenNachId(const APOGost& version) {
    QHash<int, const Pruefliste*> listen;
    for (int i = version.PruefListenMax(); i >= 0; --i)
        listen.insert(version.PrueflistenZeigen(i)->Id, version.PrueflistenZeigen(i));
    return listen;
}

} // namespace

int AufgerufeneListe(const QString& restNachSchluesselwort) {
    const qsizetype auf = restNachSchluesselwort.indexOf(u'(');
    if (auf < 0)
        return 0;
    const qsizetype zu = restNachSchluesselwort.indexOf(u')', auf + 1);
    const qsizetype laenge = zu < 0 ? -1 : zu - auf - 1;
    return Pruefungen::ZahlWert(restNachSchluesselwort.mid(auf + 1, laenge));
}

Pruefliste::Pruefliste(const QString& bezeichnung, int id) : Bezeichnung(bezeichnung), Id(id) {}

Pruefliste::Pruefliste(BinaryReader& in) {
    Id = in.readInt16();
    Bezeichnung = in.readPString();
    Anzeigen = in.readBoolean();
    const int n = in.readHighestIndex(Grenzen::Pruefungen);
    zPruefung.reserve(n);
    for (int i = 0; i < n; ++i)
        PruefungEintragen(std::make_shared<Pruefung>(in));
}

Pruefliste::Pruefliste(const QString& bezeichnung, int id, const Menge& start, const APOGost& version)
    : Bezeichnung(bezeichnung), Id(id) {
    const int anzahl = start.Anzahl();
    for (int i = 1; i <= anzahl; ++i) {
        const int n = Pruefungen::ZahlWert(start.Element(i));
        PruefungEintragen(neuePruefung(u"PRUEFE?(%1)"_s.arg(n)));
        PruefungAuswerten(n, version);
        PruefungEintragen(neuePruefung(u"ende"_s));
    }
}

void Pruefliste::PruefungEintragen(std::shared_ptr<Pruefung> p) {
    zPruefung.push_back(std::move(p));
    zLaufprogramm.verwerfen();
}

Pruefung* Pruefliste::PruefungZeigen(int i) const {
    if (i < 0 || i > PruefungMax())
        return nullptr;
    return zPruefung[i].get();
}

std::unique_ptr<Pruefliste> Pruefliste::Clone() const {
    auto kopie = std::make_unique<Pruefliste>(Bezeichnung, Id);
    kopie->Anzeigen = Anzeigen;
    for (const auto& p : zPruefung)
        kopie->PruefungEintragen(p->Clone());
    return kopie;
}

void Pruefliste::PruefungVerschieben(int von, int nach) {
    Verschieben(zPruefung, von, nach);
    zLaufprogramm.verwerfen();
}

void Pruefliste::PruefungLoeschen(int i) {
    zPruefung.erase(zPruefung.begin() + i);
    zLaufprogramm.verwerfen();
}

void Pruefliste::Speichern(BinaryWriter& out) const {
    out.writeInt16(Id);
    out.writePString(Bezeichnung);
    out.writeBoolean(Anzeigen);
    out.writeHighestIndex(PruefungMax());
    for (const auto& p : zPruefung)
        p->Speichern(out);
}

// Every call is followed by the expansion of the called list and an "ende". The lists being
// expanded are kept on a stack of their own, so a chain of thousands of calls needs no more of the
// machine's stack than a single one.
void Pruefliste::PruefungAuswerten(int n, const APOGost& version) {
    struct Rahmen {
        const Pruefliste* liste;
        std::size_t naechste;
    };
    const QHash<int, const Pruefliste*> listen = listenNachId(version);
    std::vector<Rahmen> stapel;
    std::vector<int> kette;
    std::unordered_set<int> aufDemWeg;
    const auto betreten = [&](int id) {
        if (aufDemWeg.contains(id)) {
            const auto ab = std::find(kette.begin(), kette.end(), id) - kette.begin();
            throw Konfigurationsfehler(u"Die Prüflisten rufen sich im Kreis auf: %1."_s.arg(
                kreis(kette, static_cast<std::size_t>(ab), id)));
        }
        const Pruefliste* liste = listen.value(id);
        if (liste == nullptr) {
            throw Konfigurationsfehler(
                kette.empty()
                    ? u"Die Prüfliste %1 gibt es in der APO-Version %2 nicht."_s.arg(id).arg(
                          version.APOVersion)
                    : u"Die Prüfliste %1 ruft die Prüfliste %2 auf, die es in der APO-Version %3 nicht gibt."_s
                          .arg(kette.back())
                          .arg(id)
                          .arg(version.APOVersion));
        }
        stapel.push_back({liste, 0});
        kette.push_back(id);
        aufDemWeg.insert(id);
    };
    betreten(n);
    while (!stapel.empty()) {
        Rahmen& oben = stapel.back();
        if (oben.naechste == oben.liste->zPruefung.size()) {
            aufDemWeg.erase(kette.back());
            kette.pop_back();
            stapel.pop_back();
            if (!stapel.empty())
                zPruefung.push_back(neuePruefung(u"ende"_s));
            continue;
        }
        const std::shared_ptr<Pruefung> p = oben.liste->zPruefung[oben.naechste++];
        if (zPruefung.size() > MaxLaufliste)
            throw Konfigurationsfehler(
                u"Die Prüfliste %1 ergibt mit ihren Aufrufen mehr als %2 Prüfungen."_s.arg(n).arg(
                    MaxLaufliste));
        QString text = p->Pruefbedingung;
        const int befehl = Pruefungen::WelcherBefehl(text);
        zPruefung.push_back(p);
        if (befehl == Pruefungen::BefPruefeFrage || befehl == Pruefungen::BefPruefeAusruf)
            betreten(AufgerufeneListe(text));
    }
    zLaufprogramm.verwerfen();
}

void Pruefliste::AufrufUeberspringen(int& i) const {
    int tiefe = 1;
    while (i < PruefungMax()) {
        ++i;
        QString text = zPruefung[i]->Pruefbedingung;
        const int befehl = Pruefungen::WelcherBefehl(text);
        if (befehl == Pruefungen::BefPruefeFrage || befehl == Pruefungen::BefPruefeAusruf)
            ++tiefe;
        else if (befehl == Pruefungen::BefEnde)
            --tiefe;
        if (tiefe == 0) {
            --i;
            return;
        }
    }
}
