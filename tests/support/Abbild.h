#pragma once

#include "core/BinaryStream.h"
#include "student/Schueler.h"

#include <QBuffer>
#include <QByteArray>

// A student's whole state as bytes: the record with names and languages, the career with every
// course and marking, and the Abitur subjects. Two students with the same bytes are the same
// choice.
inline QByteArray Abbild(const Schueler& schueler) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    BinaryWriter out(&puffer);
    schueler.SpeichernOhneLaufbahn(out);
    schueler.Laufbahn.Speichern(out);
    schueler.Abitur.Speichern(out);
    return puffer.data();
}
