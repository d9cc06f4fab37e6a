#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// File names are bytes to the system, and they need not be UTF-8: a name from a Windows share or a
// zip archive is often Latin-1 ("B\xE4cker.vkw"). Such a name must still reach open() unchanged, so a
// byte that is not part of valid UTF-8 is kept in the QString as one of the code points
// U+DC80..U+DCFF (which no valid UTF-8 decodes to) and turned back into that very byte on the way
// out. Every name handed to the system goes through DateipfadBytes, never through QFile.

QString DateipfadAusBytes(QByteArrayView bytes);
QByteArray DateipfadBytes(QStringView pfad);

// The text as it may be shown on a terminal, in a table or in a dialog: such a byte of a file name
// as «\xE4», a control character other than the line break and the tab as «\x1B», so that nothing
// reaches a terminal as a command and every name can still be told apart.
QString Anzeigbar(QStringView text);
