#pragma once

#include <QString>

namespace CLI {
class App;
}

// Exit codes of the tool: success, an internal failure, bad input.
inline constexpr int ExitOk = 0;
inline constexpr int ExitIntern = 1;
inline constexpr int ExitEingabe = 2;

// Thrown by a subcommand to end the run with a German message on standard error.
struct Abbruch {
    int status;
    QString meldung;
};

// Each subcommand registers itself on the application.
void registriereDump(CLI::App& app);
void registriereBuild(CLI::App& app);
void registriereDecompile(CLI::App& app);
void registriereCollect(CLI::App& app);
void registriereCheck(CLI::App& app);
void registriereMark(CLI::App& app);

// Shared by the subcommands; reading is in Eingaben.h.
void Ausgeben(const QByteArray& text);
