#pragma once

#include <QString>

class QFileDevice;

// Why a file could not be read or written, in German: the common causes by name, anything else
// in the operating system's words.
QString LesegrundVon(const QString& pfad, const QFileDevice& datei);
QString SchreibgrundVon(const QString& pfad, const QFileDevice& datei);
