/*
 * Implements the mark subcommand. It reads one student, either from a choice file read with its
 * configuration or from a configuration holding a single student. It looks up the requested
 * marking list in that student's APO version and runs Markierungssuche on it within a node budget.
 * The result is printed as JSON before the exit status is decided, so a search that finds nothing
 * still reports its status and node count and then aborts with exit 3. Only a found selection with
 * -o set is written out as a choice file.
 */
#include "config/Konfiguration.h"
#include "marking/Markierungssuche.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/MarkListe.h"
#include "rules/Auswertung.h"
#include "rules/Konfigurationsfehler.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/Ausgabedatei.h"
#include "tools/gemeinsam/DeutscheKommandozeile.h"
#include "tools/gemeinsam/Eingaben.h"

#include <CLI/CLI.hpp>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace {

// The search ran but found no selection: the result is printed, nothing is written.
constexpr int ExitKeineAuswahl = 3;

struct MarkOptionen {
    std::string config;
    int liste = 0;
    std::string datei;
    std::string ausgabe;
    long long budget = Markierungssuche::StandardBudget;
};

// Keeps the configuration alive as long as the student taken from it.
struct Quelle {
    Konfiguration konfiguration;
    std::unique_ptr<Schueler> wahl;
    // Non-owning pointer to the student held either by wahl or by konfiguration.derSchueler. It
    // stays valid only while the owning member lives, which is why both sit in the same Quelle.
    Schueler* schueler = nullptr;
    bool sprachenKorrekt = false;
};

bool istWahlDatei(const QString& pfad) {
    return QFileInfo(pfad).suffix().compare(u"vkw"_s, Qt::CaseInsensitive) == 0;
}

Quelle wahlDateiLesen(const QString& config, const QString& pfad) {
    if (config.isEmpty())
        throw Abbruch{
            ExitEingabe,
            u"Eine Wahldatei lässt sich nur mit ihrer Konfiguration markieren: --config angeben."_s};
    Quelle q;
    q.konfiguration = KonfigurationAusDatei(config);
    WahlDatei wahl = WahlDateiAusDatei(pfad, *q.konfiguration.APODaten);
    // The student is moved out of the local WahlDatei because that object is destroyed when this
    // function returns.
    q.wahl = std::move(wahl.derSchueler);
    q.schueler = q.wahl.get();
    q.sprachenKorrekt = wahl.sprachenKorrekt;
    return q;
}

Quelle konfigurationLesen(const QString& config, const QString& pfad) {
    if (!config.isEmpty())
        throw Abbruch{ExitEingabe,
                      u"--config gilt nur für eine Wahldatei; %1 ist selbst eine Konfiguration."_s.arg(pfad)};
    Quelle q;
    q.konfiguration = KonfigurationAusDatei(pfad);
    if (q.konfiguration.mitListe)
        throw Abbruch{
            ExitEingabe,
            u"%1 enthält eine Schülerliste ohne Laufbahnen; markiert wird die Wahldatei eines Schülers."_s
                .arg(pfad)};
    q.schueler = q.konfiguration.derSchueler.get();
    q.sprachenKorrekt = q.konfiguration.sprachenKorrekt;
    return q;
}

Quelle lesen(const MarkOptionen& o) {
    const QString pfad = Pfadargument(o.datei);
    const QString config = Pfadargument(o.config);
    // Each reader rejects a --config that does not fit the file kind with ExitEingabe, so such
    // misuse fails before any search runs.
    return istWahlDatei(pfad) ? wahlDateiLesen(config, pfad) : konfigurationLesen(config, pfad);
}

const MarkListe& markListe(const Schueler& schueler, int id) {
    const APOGost* apo = nullptr;
    try {
        // VersionVon reports an unusable version by throwing Konfigurationsfehler. It is turned
        // into Abbruch so the command ends with ExitEingabe and the error's message.
        apo = &VersionVon(schueler);
    } catch (const Konfigurationsfehler& e) {
        throw Abbruch{ExitEingabe, e.meldung()};
    }
    // A null result means this APO version has no marking list with the given ID.
    const MarkListe* liste = apo->MarkListeZeigenByID(id);
    if (!liste)
        throw Abbruch{ExitEingabe,
                      u"Die APO-Version %1 hat keine Markierungsliste %2."_s.arg(apo->APOVersion).arg(id)};
    return *liste;
}

QString ergebnisText(Suchergebnis::Status status) {
    switch (status) {
    case Suchergebnis::Status::Gefunden:
        return u"gefunden"_s;
    case Suchergebnis::Status::NichtErfuellbar:
        return u"nicht erfüllbar"_s;
    case Suchergebnis::Status::BudgetErschoepft:
        return u"Budget erschöpft"_s;
    }
    // Reached only for a status outside the three enumerators, and then yields an empty string.
    return {};
}

QJsonArray gewaehlteKurse(const Schueler& schueler, const Lochmuster& auswahl) {
    QJsonArray kurse;
    // Subject index i runs from 0 to FaecherZahl inclusive and half-year j from 1 to HalbjahrMax.
    // Each hole becomes one entry, taking the subject abbreviation from the career's subject i.
    // For example, a hole at (2, 3) lists the third half-year of the career's third subject.
    for (int i = 0; i <= auswahl.FaecherZahl(); ++i)
        for (int j = 1; j <= auswahl.HalbjahrMax(); ++j)
            if (auswahl.hatLoch(i, j))
                kurse.append(QJsonObject{{u"Fach"_s, schueler.Laufbahn.FachdatenZeigen(i)->Fachkuerzel},
                                         {u"Halbjahr"_s, j},
                                         {u"Kuerzel"_s, schueler.Katalog().HalbjahrKuerzel(j)}});
    return kurse;
}

QJsonObject alsJson(const MarkListe& liste, const Suchergebnis& r, const Markierungssuche& suche,
                    const Schueler& schueler, long long budget) {
    const bool gefunden = r.status == Suchergebnis::Status::Gefunden;
    return QJsonObject{{u"Liste"_s, liste.ID},
                       {u"Bezeichnung"_s, liste.Bezeichnung},
                       {u"Markierung"_s, liste.mark},
                       {u"Ergebnis"_s, ergebnisText(r.status)},
                       {u"vollstaendig"_s, r.vollstaendig},
                       {u"Knoten"_s, r.Knoten},
                       {u"Budget"_s, budget},
                       {u"Kurse"_s, gefunden ? gewaehlteKurse(schueler, suche.zOptLoesung) : QJsonArray()}};
}

QString keineAuswahl(const MarkListe& liste, Suchergebnis::Status status, long long budget) {
    const QString grund =
        status == Suchergebnis::Status::BudgetErschoepft
            ? u"Innerhalb des Budgets von %1 Knoten wurde keine vollständige Auswahl gefunden."_s.arg(budget)
            : u"Die Markierungsliste %1 lässt sich für diesen Schüler nicht erfüllen."_s.arg(liste.ID);
    return grund + u" Es wurde nichts markiert."_s;
}

void mark(const MarkOptionen& o) {
    Quelle q = lesen(o);
    const MarkListe& liste = markListe(*q.schueler, o.liste);
    Markierungssuche suche(*q.schueler, o.budget);
    const Suchergebnis r = suche.Markieren(liste);
    Ausgeben(QJsonDocument(alsJson(liste, r, suche, *q.schueler, o.budget)).toJson(QJsonDocument::Indented));
    // An unsuccessful search aborts with exit 3 after its JSON has been printed. The message tells
    // a used-up budget apart from a list that cannot be fulfilled.
    if (r.status != Suchergebnis::Status::Gefunden)
        throw Abbruch{ExitKeineAuswahl, keineAuswahl(liste, r.status, o.budget)};
    // Writes the student's career as it stands after the search ran on it, and only when -o was
    // given.
    if (!o.ausgabe.empty())
        AusgabedateiSchreiben(Pfadargument(o.ausgabe), WahlDateiSchreiben(*q.schueler, q.sprachenKorrekt));
}

} // namespace

void registriereMark(CLI::App& app) {
    auto o = std::make_shared<MarkOptionen>();
    CLI::App* cmd = app.add_subcommand(
        "mark",
        "die Kurse eines Schülers mit der Markierung einer Markierungsliste versehen (Markierungssuche)");
    cmd->add_option("--config", o->config, "Konfigurationsdatei, mit der eine Wahldatei geschrieben wurde");
    cmd->add_option("--liste", o->liste, "Nummer der Markierungsliste")->required();
    cmd->add_option("-o,--output", o->ausgabe,
                    "die markierte Laufbahn als Wahldatei (.vkw) hierhin schreiben; ohne Auswahl wird nichts "
                    "geschrieben");
    // AbEins rejects budgets below one, and the help text shows the StandardBudget default.
    cmd->add_option("--budget", o->budget, "höchstens so viele Suchschritte (Knoten)")
        ->check(DeutscheKommandozeile::AbEins())
        ->capture_default_str();
    cmd->add_option("FILE", o->datei, "Wahldatei (.vkw) oder Konfiguration mit einem Schüler (.vkl)")
        ->required();
    cmd->footer("Gibt die gewählten Kurse als JSON aus. Exit-Status 3: keine vollständige Auswahl gefunden.");
    cmd->callback([o] { mark(*o); });
}
