#include "tools/Befehle.h"
#include "tools/gemeinsam/DeutscheKommandozeile.h"

#include "core/BinaryStream.h"
#include "core/Dateipfad.h"
#include "rules/Konfigurationsfehler.h"

#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

void Ausgeben(const QByteArray& text) {
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
}

namespace {
void fehler(const QString& meldung) {
    // A message may quote a file name or a stranger's text: nothing of it reaches the terminal as a
    // command.
    std::fprintf(stderr, "vorka-tool: %s\n", Anzeigbar(meldung).toUtf8().constData());
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    CLI::App app{"vorka-tool: Konfigurationsdateien und Wahldateien von VORKAlite bearbeiten"};
    app.name("vorka-tool");
    app.require_subcommand(1);
    DeutscheKommandozeile::Einrichten(app);
    app.set_version_flag("--version", std::string("vorka-tool ") + VORKA_VERSION,
                         "Die Version anzeigen und beenden");
    registriereDump(app);
    registriereBuild(app);
    registriereDecompile(app);
    registriereCollect(app);
    registriereCheck(app);
    registriereMark(app);
    registriereKurse(app);
    registriereKurswahl(app);
    registriereNachricht(app);
    registriereExport(app);
    registriereBericht(app);
    registriereDiff(app);
    registriereBlockung(app);
    DeutscheKommandozeile::BefehleEinrichten(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? ExitOk : ExitEingabe;
    } catch (const Abbruch& a) {
        if (!a.meldung.isEmpty())
            fehler(a.meldung);
        return a.status;
    } catch (const Lesefehler& e) {
        fehler(e.meldung());
        return ExitEingabe;
    } catch (const Konfigurationsfehler& e) {
        fehler(e.meldung());
        return ExitEingabe;
    } catch (const Schreibfehler& e) {
        fehler(e.meldung());
        return ExitEingabe;
    } catch (const std::exception& e) {
        fehler(u"Interner Fehler: %1"_s.arg(QString::fromUtf8(e.what())));
        return ExitIntern;
    }
    return ExitOk;
}
