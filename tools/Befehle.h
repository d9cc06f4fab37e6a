#pragma once

#include <QString>

namespace CLI {
class App;
}

// Exit codes of the tool: success, an internal failure, bad input.
inline constexpr int ExitOk = 0;
inline constexpr int ExitIntern = 1;
inline constexpr int ExitEingabe = 2;
// diff: the two files differ.
inline constexpr int ExitUnterschiede = 1;

// Thrown by a subcommand to end the run with a German message on standard error; without a
// message the run ends quietly with the status (diff: 1 when the files differ).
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
void registriereKurse(CLI::App& app);
void registriereKurswahl(CLI::App& app);
void registriereNachricht(CLI::App& app);
void registriereExport(CLI::App& app);
void registriereBericht(CLI::App& app);
void registriereDiff(CLI::App& app);
void registriereBlockung(CLI::App& app);

// Shared by the subcommands; reading is in Eingaben.h.
void Ausgeben(const QByteArray& text);
