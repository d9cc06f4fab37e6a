#include "core/Dateipfad.h"
#include "regulation/APODatei.h"
#include "student/Schueler.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/Eingaben.h"
#include "tools/gemeinsam/Schuelerdatei.h"
#include "tools/jahrgang/Laufbahnvergleich.h"
#include "tools/jahrgang/Sammeln.h"

#include <CLI/CLI.hpp>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace {

struct DiffOptionen {
    std::string config;
    std::string alt;
    std::string neu;
    bool json = false;
};

Schuelerdatei seite(const std::string& pfad, const std::string& config) {
    Schuelerdatei q = SchuelerdateiLesen(Pfadargument(pfad), Pfadargument(config));
    if (!q.wahl && q.konfiguration.mitListe)
        throw Abbruch{ExitEingabe,
                      u"Die Konfiguration %1 enthält eine Schülerliste ohne Laufbahnen. Verglichen werden "
                      u"Wahldateien oder Konfigurationen mit einem Schüler."_s.arg(Pfadargument(pfad))};
    return q;
}

// Names the catalogue gives subjects and half-years, for the readable form.
class Namen {
public:
    explicit Namen(const APODatei& katalog) : zKatalog(katalog) {}

    QString fach(const QString& kuerzel) const {
        const QString name = zKatalog.FachNameVonKuerzel(kuerzel);
        return name.isEmpty() ? kuerzel : kuerzel + u" "_s + name;
    }

    QStringList halbjahre(const std::vector<int>& h) const {
        QStringList k;
        for (const int i : h)
            k << zKatalog.HalbjahrKuerzel(i);
        return k;
    }

private:
    const APODatei& zKatalog;
};

QString felderText(const QString& titel, const std::vector<Feldaenderung>& felder) {
    if (felder.empty())
        return {};
    QString text = titel + u"\n"_s;
    for (const Feldaenderung& f : felder) {
        if (f.alt.isEmpty())
            text += u"  %1: neu (%2)\n"_s.arg(f.feld, f.neu);
        else if (f.neu.isEmpty())
            text += u"  %1: entfallen (vorher %2)\n"_s.arg(f.feld, f.alt);
        else
            text += u"  %1: %2 → %3\n"_s.arg(f.feld, f.alt, f.neu);
    }
    return text;
}

QString alsText(const Laufbahnvergleich& v, const Namen& n) {
    QString text = felderText(u"Namen"_s, v.namen) +
                   felderText(u"Sprachen der Sekundarstufe I"_s, v.sprachen) +
                   felderText(u"Abiturfächer"_s, v.abiturfaecher);
    if (!v.kurse.empty()) {
        text += u"Kurse\n"_s;
        for (const Kursaenderung& k : v.kurse)
            text += u"  %1: %2 in %3\n"_s.arg(n.fach(k.fach), k.neu ? u"neu"_s : u"entfallen"_s,
                                              n.halbjahre(k.halbjahre).join(u", "_s));
    }
    if (!v.markierungen.empty()) {
        text += u"Markierungen\n"_s;
        for (const Markierungsaenderung& m : v.markierungen)
            text += u"  %1: „%2“ %3 %4\n"_s.arg(
                n.fach(m.fach), m.bezeichnung, m.gesetzt ? u"gesetzt"_s : u"entfernt"_s,
                m.halbjahre.empty() ? u"am Fach"_s : u"in "_s + n.halbjahre(m.halbjahre).join(u", "_s));
    }
    if (!v.meldungen.empty()) {
        text += u"Meldungen\n"_s;
        for (const Meldungsaenderung& m : v.meldungen)
            text += u"  %1 (%2, %3): %4\n"_s.arg(m.neu ? u"neu"_s : u"entfallen"_s, PanelNamen.at(m.panel),
                                                 m.warnung ? u"Warnung"_s : u"Fehler"_s, m.text);
    }
    return text;
}

QJsonValue leerAlsNull(const QString& s) {
    return s.isEmpty() ? QJsonValue() : QJsonValue(s);
}

QJsonArray felderJson(const std::vector<Feldaenderung>& felder, const QString& schluessel) {
    QJsonArray a;
    for (const Feldaenderung& f : felder)
        a.append(QJsonObject{
            {schluessel, f.feld}, {u"alt"_s, leerAlsNull(f.alt)}, {u"neu"_s, leerAlsNull(f.neu)}});
    return a;
}

QJsonObject alsJson(const Laufbahnvergleich& v, const Namen& n, const DiffOptionen& o) {
    QJsonArray kurse, markierungen, meldungen;
    for (const Kursaenderung& k : v.kurse)
        kurse.append(QJsonObject{{u"fach"_s, k.fach},
                                 {u"aenderung"_s, k.neu ? u"neu"_s : u"entfallen"_s},
                                 {u"halbjahre"_s, QJsonArray::fromStringList(n.halbjahre(k.halbjahre))}});
    for (const Markierungsaenderung& m : v.markierungen)
        markierungen.append(
            QJsonObject{{u"fach"_s, m.fach},
                        {u"markierung"_s, m.markierung},
                        {u"bezeichnung"_s, m.bezeichnung},
                        {u"aenderung"_s, m.gesetzt ? u"gesetzt"_s : u"entfernt"_s},
                        {u"halbjahre"_s, QJsonArray::fromStringList(n.halbjahre(m.halbjahre))}});
    for (const Meldungsaenderung& m : v.meldungen)
        meldungen.append(QJsonObject{{u"panel"_s, PanelNamen.at(m.panel)},
                                     {u"text"_s, m.text},
                                     {u"warnung"_s, m.warnung},
                                     {u"aenderung"_s, m.neu ? u"neu"_s : u"entfallen"_s}});
    return QJsonObject{{u"alt"_s, Anzeigbar(Pfadargument(o.alt))},
                       {u"neu"_s, Anzeigbar(Pfadargument(o.neu))},
                       {u"unterschiede"_s, !v.leer()},
                       {u"namen"_s, felderJson(v.namen, u"feld"_s)},
                       {u"sprachen"_s, felderJson(v.sprachen, u"fach"_s)},
                       {u"abiturfaecher"_s, felderJson(v.abiturfaecher, u"position"_s)},
                       {u"kurse"_s, kurse},
                       {u"markierungen"_s, markierungen},
                       {u"meldungen"_s, meldungen}};
}

void diff(const DiffOptionen& o) {
    const Schuelerdatei alt = seite(o.alt, o.config);
    const Schuelerdatei neu = seite(o.neu, o.config);
    const Laufbahnvergleich v = LaufbahnenVergleichen(*alt.schueler, *neu.schueler);
    const Namen namen(neu.schueler->Katalog());
    if (o.json)
        Ausgeben(QJsonDocument(alsJson(v, namen, o)).toJson(QJsonDocument::Indented));
    else
        Ausgeben((v.leer() ? u"Keine Unterschiede.\n"_s : alsText(v, namen)).toUtf8());
    if (!v.leer())
        throw Abbruch{ExitUnterschiede, {}};
}

} // namespace

void registriereDiff(CLI::App& app) {
    auto o = std::make_shared<DiffOptionen>();
    CLI::App* cmd = app.add_subcommand(
        "diff", "zwei Stände einer Wahl vergleichen: Kurse, Markierungen, Abiturfächer, Sprachen, Namen und "
                "Meldungen; Status 0 ohne Unterschiede, 1 mit Unterschieden, 2 bei fehlerhafter Eingabe");
    cmd->add_option("--config", o->config,
                    "die Konfigurationsdatei (.vkl), mit der die Wahldateien entstanden");
    cmd->add_flag("--json", o->json, "JSON für Programme statt lesbarer deutscher Zeilen ausgeben");
    cmd->add_option("ALT", o->alt, "der frühere Stand: Wahldatei (.vkw) oder Konfiguration mit einem Schüler")
        ->required();
    cmd->add_option("NEU", o->neu, "der spätere Stand: Wahldatei (.vkw) oder Konfiguration mit einem Schüler")
        ->required();
    cmd->callback([o] { diff(*o); });
}
