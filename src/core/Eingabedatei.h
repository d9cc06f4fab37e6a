#pragma once

#include <QByteArray>
#include <QString>

// A file handed to us by name: by the school, by mail, on a USB stick, in a folder of choice files.
// Only a regular file is read, and only up to Grenzen::DateiBytes: a FIFO would block forever, a
// device or a huge file would fill the memory. The file is opened first, without waiting for a
// writer, and then what was opened is looked at: a name that is swapped for a FIFO between a look
// and the open cannot make us block.
struct Eingabedatei {
    enum class Problem { Keins, Fehlt, Ordner, KeineDatei, ZuGross, KeineLeserechte, NichtLesbar };

    Problem problem = Problem::Keins;
    QByteArray inhalt;

    // One German sentence why the file was not read; empty when it was.
    QString fehler() const;
};

// The name as Dateipfad.h keeps it.
Eingabedatei EingabedateiLesen(const QString& pfad);
