#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

struct Konfiguration;

// One row of the counsellor's overview: one choice file.
struct Uebersichtszeile {
    QString datei;
    QString lesefehler; // why the file could not be read or checked; empty when all went well
    QString name;
    QString vorname;
    QString guid;
    std::array<QString, 4> abiturfaecher; // 1 and 2 are the advanced subjects
    double stundenEF = 0;
    double stundenQ1 = 0;
    double stundenQ2 = 0;
    std::array<int, 4> fehler{};    // per panel, in the order of PanelListen
    std::array<int, 4> warnungen{}; // per panel
    QStringList meldungen;          // «Panel: text», in panel order
};

// The short names of the four panels, in the order of PanelListen.
inline const std::array<QString, 4> PanelNamen{QStringLiteral("Fächer"), QStringLiteral("Klausuren"),
                                               QStringLiteral("Laufbahn"), QStringLiteral("Abitur")};

// Reads every choice file with the configuration, runs the wizard's four panels on it and
// returns the rows sorted by surname (German order, umlauts as their base letters), unreadable
// files last. A file that cannot be read or checked becomes a row with its error; nothing aborts.
// `fortschritt` hears (done, total) after each file.
std::vector<Uebersichtszeile> WahldateienSammeln(const Konfiguration& k, const QStringList& dateien,
                                                 const std::function<void(int, int)>& fortschritt = {});
