#include "config/Konfiguration.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/Ausgabedatei.h"
#include "tools/gemeinsam/Eingaben.h"
#include "tools/quelle/QuellSchreiber.h"

#include <CLI/CLI.hpp>

using namespace Qt::Literals::StringLiterals;

namespace {

struct DecompileOptionen {
    std::string datei;
    std::string ausgabe;
    std::string schuelerAusgabe;
};

void decompile(const DecompileOptionen& o) {
    const Konfiguration k = KonfigurationAusDatei(Pfadargument(o.datei));
    const bool getrennt = !o.schuelerAusgabe.empty();
    if (getrennt && !k.mitListe)
        throw Abbruch{ExitEingabe,
                      u"--students-out gibt es nur für Dateien im Listenmodus; diese Datei enthält einen "
                      "einzelnen Schüler mit Laufbahn."_s};
    if (getrennt && GleicheDatei(Pfadargument(o.schuelerAusgabe), Pfadargument(o.ausgabe)))
        throw Abbruch{ExitEingabe, u"-o und --students-out nennen dieselbe Datei; die eine würde die andere "
                                   u"ersetzen."_s};
    const Quelltexte texte = QuelleSchreiben(k, getrennt);
    if (getrennt)
        AusgabedateiSchreiben(Pfadargument(o.schuelerAusgabe), texte.schueler.toUtf8());
    AusgabedateiSchreiben(Pfadargument(o.ausgabe), texte.quelle.toUtf8());
}

} // namespace

void registriereDecompile(CLI::App& app) {
    auto o = std::make_shared<DecompileOptionen>();
    CLI::App* cmd =
        app.add_subcommand("decompile", "Konfigurationsdatei (.vkl) in eine TOML-Quelle zurückwandeln");
    cmd->add_option("FILE", o->datei, "die Konfigurationsdatei")->required();
    cmd->add_option("-o,--output", o->ausgabe, "die zu schreibende TOML-Quelle")->required();
    cmd->add_option(
        "--students-out", o->schuelerAusgabe,
        "Schülerliste und Listeneinstellungen in diese eigene TOML-Datei schreiben (für build --students)");
    cmd->callback([o] { decompile(*o); });
}
