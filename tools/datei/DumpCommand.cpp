/*
 * Registers the dump subcommand, which prints a file's contents as indented JSON through Ausgeben.
 * A path ending in vkw, in any letter case, is read as a choice file against the APODaten of the
 * configuration named by --config, and its student is wrapped in an object with DateiVersion. Any
 * other path is read as a configuration and handed to KonfigurationAlsJsonAusgeben.
 */
#include "config/Konfiguration.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/Eingaben.h"
#include "tools/gemeinsam/JsonAusgabe.h"

#include <CLI/CLI.hpp>
#include <QFileInfo>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

struct DumpOptionen {
    std::string config;
    std::string datei;
};

bool istWahlDatei(const QString& pfad) {
    return QFileInfo(pfad).suffix().compare(u"vkw"_s, Qt::CaseInsensitive) == 0;
}

void dump(const DumpOptionen& o) {
    const QString pfad = Pfadargument(o.datei);
    QJsonObject json;
    if (istWahlDatei(pfad)) {
        if (o.config.empty())
            throw Abbruch{
                ExitEingabe,
                u"Eine Wahldatei lässt sich nur mit ihrer Konfiguration lesen: --config angeben."_s};
        const Konfiguration k = KonfigurationAusDatei(Pfadargument(o.config));
        const WahlDatei w = WahlDateiAusDatei(pfad, *k.APODaten);
        json = QJsonObject{{u"version"_s, DateiVersion},
                           {u"mitListe"_s, false},
                           {u"sprachenKorrekt"_s, w.sprachenKorrekt},
                           {u"derSchueler"_s, SchuelerAlsJson(*w.derSchueler)}};
    } else {
        // Returns early because the configuration branch prints through its own call, so the final
        // Ausgeben is reached only for choice files.
        KonfigurationAlsJsonAusgeben(KonfigurationAusDatei(pfad), Ausgeben);
        return;
    }
    Ausgeben(QJsonDocument(json).toJson(QJsonDocument::Indented));
}

} // namespace

void registriereDump(CLI::App& app) {
    auto o = std::make_shared<DumpOptionen>();
    CLI::App* cmd = app.add_subcommand("dump", "Inhalt einer .vkl- oder .vkw-Datei als JSON ausgeben");
    cmd->add_option("--config", o->config, "Konfigurationsdatei, mit der eine Wahldatei geschrieben wurde");
    cmd->add_option("FILE", o->datei, "die auszugebende Datei")->required();
    // The options sit in a shared_ptr captured by the callback, so the values CLI11 parses into
    // them stay alive after registriereDump returns.
    cmd->callback([o] { dump(*o); });
}
