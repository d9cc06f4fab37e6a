#pragma once

#include <QByteArray>
#include <QString>

// Mail headers are 7-bit lines. A text that is not plain printable ASCII is carried as a sequence
// of RFC 2047 encoded words (UTF-8, Base64), at most 75 characters each and never splitting a
// character, folded onto continuation lines. So no name can end a header line early and start a
// header of its own.
QByteArray KopfwertKodieren(const QString& text);

// The file name parameters of an attachment (for Content-Type's "name" and Content-Disposition):
// a quoted plain name where the name is plain ASCII, otherwise the RFC 2231 form
// "filename*=UTF-8''…" that carries the real name plus an ASCII stand-in for old readers.
QByteArray DateinameParameter(const QString& parameter, const QString& dateiname);
