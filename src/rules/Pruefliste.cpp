#include "rules/Pruefliste.h"

#include "core/BinaryStream.h"
#include "core/Listenhilfen.h"
#include "regulation/APOGost.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Pruefungen.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
std::shared_ptr<Pruefung> neuePruefung(const QString& bedingung) {
    return std::make_shared<Pruefung>(0, bedingung);
}

QString kette(const std::vector<int>& ids, int n) {
    QStringList teile;
    for (int id : ids)
        teile << QString::number(id);
    teile << QString::number(n);
    return teile.join(u" → "_s);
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
}

void Pruefliste::PruefungLoeschen(int i) {
    zPruefung.erase(zPruefung.begin() + i);
}

void Pruefliste::Speichern(BinaryWriter& out) const {
    out.writeInt16(Id);
    out.writePString(Bezeichnung);
    out.writeBoolean(Anzeigen);
    out.writeHighestIndex(PruefungMax());
    for (const auto& p : zPruefung)
        p->Speichern(out);
}

void Pruefliste::PruefungAuswerten(int n, const APOGost& version) {
    std::vector<int> aufrufKette;
    Auswerten(n, version, aufrufKette);
}

void Pruefliste::Auswerten(int n, const APOGost& version, std::vector<int>& aufrufKette) {
    if (std::find(aufrufKette.begin(), aufrufKette.end(), n) != aufrufKette.end())
        throw Konfigurationsfehler(
            u"Die Prüflisten rufen sich im Kreis auf: %1."_s.arg(kette(aufrufKette, n)));
    const Pruefliste* liste = version.PrueflistenZeigenByID(n);
    if (liste == nullptr) {
        throw Konfigurationsfehler(
            aufrufKette.empty()
                ? u"Die Prüfliste %1 gibt es in der APO-Version %2 nicht."_s.arg(n).arg(version.APOVersion)
                : u"Die Prüfliste %1 ruft die Prüfliste %2 auf, die es in der APO-Version %3 nicht gibt."_s
                      .arg(aufrufKette.back())
                      .arg(n)
                      .arg(version.APOVersion));
    }
    aufrufKette.push_back(n);
    for (const auto& p : liste->zPruefung) {
        if (zPruefung.size() > MaxLaufliste)
            throw Konfigurationsfehler(
                u"Die Prüfliste %1 ergibt mit ihren Aufrufen mehr als %2 Prüfungen."_s.arg(Id).arg(
                    MaxLaufliste));
        QString text = p->Pruefbedingung;
        const int befehl = Pruefungen::WelcherBefehl(text);
        zPruefung.push_back(p);
        if (befehl == Pruefungen::BefPruefeFrage || befehl == Pruefungen::BefPruefeAusruf) {
            Auswerten(AufgerufeneListe(text), version, aufrufKette);
            zPruefung.push_back(neuePruefung(u"ende"_s));
        }
    }
    aufrufKette.pop_back();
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
