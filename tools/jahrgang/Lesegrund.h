#pragma once

#include <QByteArray>
#include <QString>

class Lesefehler;

// Why a choice file could not be read, as a counsellor understands it: not a choice file at all
// (and what it seems to be instead), written by another version of the program, cut off, or
// broken inside. The reader's own sentence with the byte offset follows only where it helps.
QString Lesegrund(const QByteArray& bytes, const Lesefehler& fehler);
