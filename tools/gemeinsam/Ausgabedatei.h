#pragma once

#include "core/AtomaresSchreiben.h"

#include <QByteArray>
#include <QString>

// Writes a whole file atomically (core/AtomaresSchreiben.h): either the new content is there
// completely, or the old file (if any) is untouched. Throws Abbruch naming the file and the cause when
// it cannot be written, and before anything is written when the path names something other than a
// regular file or, also through a link, a file this run has read.
void AusgabedateiSchreiben(const QString& pfad, const QByteArray& inhalt);

// The same, piece by piece, for an output too big to build in memory first: the file appears
// whole with abschliessen(), and an object destroyed before that leaves the old file as it was.
class Ausgabestrom {
public:
    // Throws Abbruch as AusgabedateiSchreiben does.
    explicit Ausgabestrom(const QString& pfad);

    void schreiben(const QByteArray& teil);
    void abschliessen();

private:
    AtomareDatei zDatei;
};
