#include "rules/Laufliste.h"

#include "core/Hilfsmittel.h"
#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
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

// Every call is followed by the expansion of the called list and an "ende". The lists being
// expanded are kept on a stack of their own, so a chain of thousands of calls needs no more of the
// machine's stack than a single one.
void aufrufAusbreiten(Pruefliste& lauf, int n, const APOGost& version) {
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
        if (oben.naechste == static_cast<std::size_t>(oben.liste->PruefungMax()) + 1) {
            aufDemWeg.erase(kette.back());
            kette.pop_back();
            stapel.pop_back();
            if (!stapel.empty())
                lauf.PruefungEintragen(neuePruefung(u"ende"_s));
            continue;
        }
        const std::shared_ptr<Pruefung>& p = oben.liste->PruefungTeilen(oben.naechste++);
        if (static_cast<std::size_t>(lauf.PruefungMax()) + 1 > MaxLaufliste)
            throw Konfigurationsfehler(
                u"Die Prüfliste %1 ergibt mit ihren Aufrufen mehr als %2 Prüfungen."_s.arg(n).arg(
                    MaxLaufliste));
        QString text = p->Pruefbedingung;
        const int befehl = Pruefungen::WelcherBefehl(text);
        lauf.PruefungEintragen(p);
        if (befehl == Pruefungen::BefPruefeFrage || befehl == Pruefungen::BefPruefeAusruf)
            betreten(AufgerufeneListe(text));
    }
}

} // namespace

int AufgerufeneListe(const QString& restNachSchluesselwort) {
    const qsizetype auf = restNachSchluesselwort.indexOf(u'(');
    if (auf < 0)
        return 0;
    const qsizetype zu = restNachSchluesselwort.indexOf(u')', auf + 1);
    const qsizetype laenge = zu < 0 ? -1 : zu - auf - 1;
    return Hilfsmittel::ZahlWert(restNachSchluesselwort.mid(auf + 1, laenge));
}

std::unique_ptr<Pruefliste> LauflisteBauen(const QString& bezeichnung, int id, const Menge& start,
                                           const APOGost& version) {
    auto lauf = std::make_unique<Pruefliste>(bezeichnung, id);
    const int anzahl = start.Anzahl();
    for (int i = 1; i <= anzahl; ++i) {
        const int n = Hilfsmittel::ZahlWert(start.Element(i));
        lauf->PruefungEintragen(neuePruefung(u"PRUEFE?(%1)"_s.arg(n)));
        aufrufAusbreiten(*lauf, n, version);
        lauf->PruefungEintragen(neuePruefung(u"ende"_s));
    }
    return lauf;
}

void AufrufUeberspringen(const Pruefliste& liste, int& i) {
    int tiefe = 1;
    while (i < liste.PruefungMax()) {
        ++i;
        QString text = liste.PruefungZeigen(i)->Pruefbedingung;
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
