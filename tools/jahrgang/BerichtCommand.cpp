#include "tools/Befehle.h"
#include "tools/blockung/Blockungslauf.h"
#include "tools/blockung/Blockungsseite.h"
#include "tools/gemeinsam/Ausgabedatei.h"
#include "tools/jahrgang/Fehlervorschlaege.h"
#include "tools/jahrgang/Jahrgang.h"
#include "tools/jahrgang/Jahrgangsbericht.h"

#include <CLI/CLI.hpp>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

struct BerichtOptionen {
    JahrgangOptionen jahrgang;
    double stundengrenze = 34;
    bool vorschlaege = false;
    Blockungslauf blockung; // without a half-year no blocking
};

// The blocking's section of the report, empty without a half-year to block.
QString blockungsseite(const Jahrgang& j, const Blockungslauf& l, const Blockungswuensche& w) {
    if (l.halbjahr.empty())
        return {};
    return Blockungsseite(LaufBlocken(j, l, w));
}

void bericht(BerichtOptionen& o) {
    const Blockungswuensche wuensche = LaufwuenscheLesen(o.blockung);
    const Jahrgang j = JahrgangLesen(o.jahrgang);
    JahrgangMelden(j);
    const Kursgrenzen groessen = o.jahrgang.groessen.MitSchulvorgaben(j.konfiguration.vorgaben);
    o.blockung.vorgaben.hoechstgroesse = groessen.hoechstens;
    o.blockung.vorgaben.mindestgroesse = groessen.mindestens;
    Ausgabestrom datei(QString::fromStdString(o.jahrgang.ausgabe));
    Fehlervorschlaege vorschlaege;
    const auto gezaehlt = static_cast<std::size_t>(std::count_if(j.zeilen.begin(), j.zeilen.end(), Gezaehlt));
    if (o.vorschlaege && gezaehlt > GrosserJahrgang)
        std::fprintf(
            stderr,
            "vorka-tool: Ein Bericht über mehr als %zu Schüler nennt die Fehler nur mit ihrer Nummer; "
            "Vorschläge stehen in den Nachrichten (vorka-tool nachricht).\n",
            GrosserJahrgang);
    else if (o.vorschlaege)
        vorschlaege =
            FehlervorschlaegeSuchen(j.konfiguration, j.zeilen,
                                    Fortschrittszeile(u"Schülern mit Fehlern Vorschläge gesucht"_s, 20, 10));
    const Berichtsangaben a{QFileInfo(QString::fromStdString(o.jahrgang.config)).fileName(),
                            QDate::currentDate(),
                            groessen,
                            o.stundengrenze,
                            o.vorschlaege ? &vorschlaege : nullptr,
                            blockungsseite(j, o.blockung, wuensche)};
    JahrgangsberichtSchreiben(j, a, [&datei](const QByteArray& teil) { datei.schreiben(teil); });
    datei.abschliessen();
}

} // namespace

void registriereBericht(CLI::App& app) {
    auto o = std::make_shared<BerichtOptionen>();
    CLI::App* cmd = app.add_subcommand(
        "bericht",
        "Jahrgangsbericht als eine HTML-Datei: Überblick, Abgaben, Fehler, Kurse mit Mindestgröße und "
        "gemeinsamen Schülern, Abiturfächer und Wochenstunden als Diagramme, die ganze Übersicht; "
        "offline lesbar und für A4 gesetzt");
    JahrgangOptionenAnfuegen(*cmd, o->jahrgang, "der Bericht (.html)");
    cmd->get_option("--output")->required();
    KursgrenzenAnfuegen(*cmd, o->jahrgang.groessen);
    cmd->add_option(
           "--stundengrenze", o->stundengrenze,
           "so viele Wochenstunden verlangen die Regeln im Durchschnitt einer Phase mindestens; wer genau "
           "dort liegt, wird hervorgehoben")
        ->check(CLI::Range(0.0, 99.0).description("von 0 bis 99"))
        ->capture_default_str()
        ->type_name("ZAHL");
    cmd->add_flag(
        "--vorschlaege", o->vorschlaege,
        "zu jedem Fehler die kleinste Änderung suchen, die ihn behebt (dauert je Schüler mit Fehlern "
        "etwa eine Zehntelsekunde)");
    o->blockung.halbjahr.clear();
    cmd->add_option("--blockung", o->blockung.halbjahr,
                    "die Kurse dieses Halbjahrs in Schienen legen und die Blockung in den Bericht aufnehmen "
                    "(Schienen, Wünsche und Suchzeit wie bei „vorka-tool blockung“)")
        ->type_name("HALBJAHR");
    BlockungslaufAnfuegen(*cmd, o->blockung);
    cmd->callback([o] { bericht(*o); });
}
