#pragma once

#include "rules/Panels.h"
#include "tools/jahrgang/Belegung.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Konfiguration;

// One message of a panel, without the two leading characters of its text. Equal texts share one
// copy, however many students have them.
struct Zeilenmeldung {
    std::size_t panel = 0; // index into PanelListen
    QString text;
    bool warnung = false;
};

// A foreign language of lower secondary school, from class `von` to class `bis` (0: not given).
struct Sprachfolge {
    QString fach;
    int von = 0;
    int bis = 0;
};

// One row of the counsellor's overview: one choice file.
struct Uebersichtszeile {
    std::size_t nummer = 0; // the file's place among the files read, whatever the rows' order
    QString datei;          // as it is opened
    QString anzeige;        // as the counsellor knows it: the path below the folder given, or the file's name
    qint64 geaendert = 0;   // the file's modification time, in ms since the epoch
    QString lesefehler;     // why the file could not be read or checked; empty when all went well
    bool ganzGelesen = false; // the whole file was read, whether or not it could be checked
    QString name;
    QString vorname;
    QString guid;
    bool neu = false; // the student was created in the program, not taken from the school's list
    std::array<QString, 4> abiturfaecher; // 1 and 2 are the advanced subjects
    double stundenEF = 0;
    double stundenQ1 = 0;
    double stundenQ2 = 0;
    std::array<int, PanelAnzahl> fehler{};    // per panel, in the order of PanelListen
    std::array<int, PanelAnzahl> warnungen{}; // per panel
    std::vector<Zeilenmeldung> meldungen;     // in panel order
    std::vector<Fachbelegung> belegung;
    std::vector<Sprachfolge> sprachen; // in the order the student learnt them
    // Set when a newer file of the same student counts instead: that file's `anzeige`.
    QString ersetztDurch;
    // The configuration holds the school's list and this student is not on it.
    bool nichtInListe = false;
};

// Whether the row counts in the year group: read, checked and not replaced by a newer file.
bool Gezaehlt(const Uebersichtszeile& z);

// The four Abitur subjects by position; 1 and 2 are the advanced subjects.
inline const std::array<QString, 4> AbiturfachNamen{
    QStringLiteral("1. Leistungsfach"), QStringLiteral("2. Leistungsfach"), QStringLiteral("3. Abiturfach"),
    QStringLiteral("4. Abiturfach")};

// «Panel: text», as the overview lists a message.
QString Meldungstext(const Zeilenmeldung& m);

// A choice file to read, and how the counsellor knows it.
struct Fundstelle {
    QString pfad;
    QString anzeige;
};

struct Funde {
    std::vector<Fundstelle> dateien;
    int doppelt = 0; // files named more than once (a folder and its subfolder, a file and its folder)
};

// Files as given; folders are searched, with their subfolders, for choice files. Each file counts
// once however often it is named, also through a link. A path that does not exist stays in the
// list and becomes a row with its error.
Funde WahldateienFinden(const std::vector<std::string>& pfade);

// How much of every file the returned rows keep. Ninety thousand careers do not fit into memory
// side by side: a command that needs less than the whole row says so and takes what it needs as
// each file is read.
enum class Umfang : std::uint8_t {
    Ganz,       // checked by the panels, with the career (belegung, sprachen) and the messages
    Uebersicht, // checked, with the messages; the career is dropped
    Kurse,      // not checked (no messages, no counts); the career is dropped
};

struct Sammelweise {
    Umfang umfang = Umfang::Ganz;
    // Hears every row, whole, as soon as its file is read, before the row is cut to its Umfang:
    // one call at a time, in no fixed order (Uebersichtszeile::nummer tells the file).
    std::function<void(const Uebersichtszeile&)> nehmen;
};

// Reads every choice file with the configuration, runs the wizard's four panels on it and
// returns the rows sorted by surname (German order, umlauts as their base letters), unreadable
// files last. A file that cannot be read or checked becomes a row with its error, said so that a
// counsellor understands it, and with the student's name where the file still shows it; nothing
// aborts. `fortschritt` hears (done, total) after each file.
std::vector<Uebersichtszeile> WahldateienSammeln(const Konfiguration& k,
                                                 const std::vector<Fundstelle>& dateien,
                                                 const std::function<void(int, int)>& fortschritt = {},
                                                 const Sammelweise& weise = {});

// German order of names: letter case and umlauts do not count first (Ö sorts with O, ß as ss).
QString Sortierschluessel(const QString& s);
