#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file with the bytes, or leaves it exactly as it was: the bytes go to a temporary file
// beside it, which takes the file's place only once everything is on disk. A crash or a full disk
// half-way therefore never leaves a truncated configuration or choice file behind.
bool AtomarSchreiben(const QString& pfad, const QByteArray& bytes);
