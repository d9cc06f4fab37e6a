#include "tools/jahrgang/Einreichungen.h"

#include "student/Schueler.h"

#include <QHash>
#include <QSet>
#include <numeric>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

QString namensschluessel(const QString& name, const QString& vorname) {
    return Sortierschluessel(name.trimmed()) + u'\n' + Sortierschluessel(vorname.trimmed());
}

bool kenntlich(const Uebersichtszeile& z) {
    return !z.guid.isEmpty() || !z.name.isEmpty();
}

class Gruppen {
public:
    explicit Gruppen(std::size_t n) : zEltern(n) {
        std::iota(zEltern.begin(), zEltern.end(), std::size_t{0});
    }

    std::size_t wurzel(std::size_t i) {
        while (zEltern[i] != i)
            i = zEltern[i] = zEltern[zEltern[i]];
        return i;
    }
    void vereinen(std::size_t a, std::size_t b) { zEltern[wurzel(a)] = wurzel(b); }

private:
    std::vector<std::size_t> zEltern;
};

// Rows with the same ID belong together; rows with the same name too, unless that name stands for
// several students of the school's list (rows of new students, whose ID the program drew, then
// stay apart as well: whose resubmission they are cannot be told).
void gruppieren(const std::vector<Uebersichtszeile>& zeilen, Gruppen& g) {
    QHash<QString, std::size_t> nachId;
    QHash<QString, std::vector<std::size_t>> nachName;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Uebersichtszeile& z = zeilen[i];
        if (!kenntlich(z))
            continue;
        if (!z.guid.isEmpty()) {
            if (const auto it = nachId.constFind(z.guid); it != nachId.constEnd())
                g.vereinen(i, *it);
            else
                nachId.insert(z.guid, i);
        }
        if (!z.name.isEmpty())
            nachName[namensschluessel(z.name, z.vorname)].push_back(i);
    }
    for (const std::vector<std::size_t>& gleichnamig : std::as_const(nachName)) {
        QSet<QString> schulIds;
        for (const std::size_t i : gleichnamig)
            if (!zeilen[i].neu && !zeilen[i].guid.isEmpty() && zeilen[i].lesefehler.isEmpty())
                schulIds.insert(zeilen[i].guid);
        if (schulIds.size() > 1)
            continue;
        for (const std::size_t i : gleichnamig)
            g.vereinen(i, gleichnamig.front());
    }
}

bool neuer(const Uebersichtszeile& a, const Uebersichtszeile& b) {
    return std::tie(a.geaendert, a.datei) > std::tie(b.geaendert, b.datei);
}

} // namespace

// A file that cannot be read counts nowhere, so it replaces nothing: the newest readable file of
// the student counts.
void EineWahlJeSchueler(std::vector<Uebersichtszeile>& zeilen) {
    Gruppen g(zeilen.size());
    gruppieren(zeilen, g);
    const auto lesbar = [&](std::size_t i) { return kenntlich(zeilen[i]) && zeilen[i].lesefehler.isEmpty(); };
    QHash<std::size_t, std::size_t> neueste;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (!lesbar(i))
            continue;
        const auto it = neueste.find(g.wurzel(i));
        if (it == neueste.end())
            neueste.insert(g.wurzel(i), i);
        else if (neuer(zeilen[i], zeilen[*it]))
            *it = i;
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (const std::size_t gilt = neueste.value(g.wurzel(i)); lesbar(i) && gilt != i)
            zeilen[i].ersetztDurch = zeilen[gilt].anzeige;
}

std::vector<Listenschueler> MitListeAbgleichen(std::vector<Uebersichtszeile>& zeilen,
                                               const Schuelerliste& liste) {
    QSet<QString> ids;
    QSet<QString> namen;
    for (int i = 0; i <= liste.Max(); ++i) {
        const Schueler& s = *liste.Zeigen(i);
        ids.insert(s.GUID);
        namen.insert(namensschluessel(s.Basis.Name, s.Basis.Vorname));
    }
    QSet<QString> abgegebenIds;
    QSet<QString> abgegebenNamen;
    for (Uebersichtszeile& z : zeilen) {
        if (!kenntlich(z))
            continue;
        const QString name = namensschluessel(z.name, z.vorname);
        if (!z.guid.isEmpty())
            abgegebenIds.insert(z.guid);
        if (!z.name.isEmpty())
            abgegebenNamen.insert(name);
        z.nichtInListe = Gezaehlt(z) && !ids.contains(z.guid) && !namen.contains(name);
    }
    std::vector<Listenschueler> fehlen;
    for (int i = 0; i <= liste.Max(); ++i) {
        const Schueler& s = *liste.Zeigen(i);
        if (!abgegebenIds.contains(s.GUID) &&
            !abgegebenNamen.contains(namensschluessel(s.Basis.Name, s.Basis.Vorname)))
            fehlen.push_back({s.Basis.Name, s.Basis.Vorname, s.GUID});
    }
    return fehlen;
}
