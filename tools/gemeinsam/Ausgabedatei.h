#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file atomically (core/AtomaresSchreiben.h): either the new content is there
// completely, or the old file (if any) is untouched. Throws Abbruch naming the file and the cause when
// it cannot be written, and before anything is written when the path names something other than a
// regular file or, also through a link, a file this run has read.
void AusgabedateiSchreiben(const QString& pfad, const QByteArray& inhalt);
