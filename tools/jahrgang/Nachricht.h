#pragma once

#include "tools/gemeinsam/Csv.h"
#include "tools/jahrgang/Fehlervorschlaege.h"
#include "tools/jahrgang/Sammeln.h"

#include <QSet>
#include <QString>
#include <vector>

// A note to a student whose choice still has errors, for the school's mail program: each error
// once, on which page of the program it shows, and what would remove it.
struct Nachricht {
    struct Fehler {
        QStringList seiten; // the pages of the program that show it
        QString text;
        QString vorschlag; // empty where the search found none
    };

    QString name;
    QString vorname;
    QString guid;
    QString datei; // the choice file as the counsellor knows it
    std::vector<Fehler> fehler;
};

// For every counted student with errors, in the order of the rows.
std::vector<Nachricht> NachrichtenBilden(const std::vector<Uebersichtszeile>& zeilen,
                                         const Fehlervorschlaege& v);

QString Nachrichtenbetreff();
// "Hallo Anna," (the first name, or the whole name where it is missing).
QString Nachrichtenanrede(const Nachricht& n);
// The errors as numbered lines, each with its page and, below it, its suggestion.
QString Nachrichtenfehler(const Nachricht& n);
// The whole note in the student's words: greeting, the errors, what to do next.
QString Nachrichtentext(const Nachricht& n);

// A row per note, a column per part: Name, Vorname, GUID, Datei, Betreff, Anrede, Fehler, Text.
Tabelle Nachrichtentabelle(const std::vector<Nachricht>& nachrichten);

// "Nachricht Becker, Anna.txt": the names without path separators or control characters, at most
// a file system's length; a name already `vergeben` (compared in lower case) gets " (2)", " (3)", ….
QString Nachrichtendateiname(const Nachricht& n, const QSet<QString>& vergeben);
