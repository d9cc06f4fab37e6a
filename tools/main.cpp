#include "tools/Befehle.h"

#include "core/BinaryStream.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Pruefungen.h"

#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

QByteArray DateiLesen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw Abbruch{ExitEingabe,
                      u"Die Datei %1 kann nicht gelesen werden: %2"_s.arg(pfad, datei.errorString())};
    return datei.readAll();
}

void Ausgeben(const QByteArray& text) {
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
}

namespace {
void fehler(const QString& meldung) {
    std::fprintf(stderr, "vorka-tool: %s\n", meldung.toUtf8().constData());
}
// CLI11 writes its own headings in English; the tool speaks German throughout. Subcommands take
// the help flag and the formatter from the application, so this comes before they are added.
void deutscheHilfe(CLI::App& app) {
    app.option_defaults()->group("Optionen");
    app.set_help_flag("-h,--help", "Diese Hilfe anzeigen und beenden");
    const auto formatter = app.get_formatter();
    formatter->label("Usage", "Aufruf");
    formatter->label("OPTIONS", "OPTIONEN");
    formatter->label("SUBCOMMAND", "BEFEHL");
    formatter->label("SUBCOMMANDS", "BEFEHLE");
    formatter->label("REQUIRED", "PFLICHT");
    formatter->label("Positionals", "Argumente");
    formatter->label("TEXT", "TEXT");
    formatter->label("INT", "ZAHL");
    formatter->label("UINT", "ZAHL");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    Pruefungen::Init();
    CLI::App app{"vorka-tool: Konfigurationsdateien und Wahldateien von VORKAlite bearbeiten"};
    app.require_subcommand(1);
    deutscheHilfe(app);
    registriereDump(app);
    registriereBuild(app);
    registriereDecompile(app);
    registriereCollect(app);
    registriereCheck(app);
    registriereMark(app);
    registriereKurse(app);
    registriereBericht(app);
    registriereDiff(app);
    for (CLI::App* befehl : app.get_subcommands({}))
        befehl->group("Befehle");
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
