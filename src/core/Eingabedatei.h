#pragma once

#include <QByteArray>
#include <QString>

// A file handed to us by name: by the school, by mail, on a USB stick, in a folder of choice files.
// Only a regular file is read, and only up to Grenzen::DateiBytes: a FIFO would block forever, a
// device or a huge file would fill the memory.
struct Eingabedatei {
    enum class Problem { Keins, Fehlt, Ordner, KeineDatei, ZuGross, KeineLeserechte, NichtLesbar };

    Problem problem = Problem::Keins;
    QByteArray inhalt;

    // One German sentence why the file was not read; empty when it was.
    QString fehler() const;
};

Eingabedatei EingabedateiLesen(const QString& pfad);
