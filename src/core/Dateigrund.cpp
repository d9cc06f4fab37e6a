/*
 * Turns errno values into the German sentences that Dateigrund.h promises. Lesegrund and
 * Schreibgrund each name the causes proper to their direction and hand every other value to
 * systemfehler. systemfehler first tries the causes both share and then falls back to the system's
 * symbolic name. NichtGeschrieben puts such a cause behind the file's name.
 */
#include "core/Dateigrund.h"

#include "core/Dateipfad.h"

#include <QDir>
#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// The causes that reading and writing share; empty for the others.
QString gemeinsamerGrund(int fehler) {
    // The empty result tells systemfehler to fall back to the system's name of the error.
    switch (fehler) {
    case ELOOP:
        return u"Die Verweise auf die Datei führen im Kreis."_s;
    case ENAMETOOLONG:
        return u"Der Dateiname ist zu lang."_s;
    case EMFILE:
    case ENFILE:
        return u"Es sind zu viele Dateien geöffnet."_s;
    default:
        return {};
    }
}

QString systemfehler(int fehler) {
    if (QString grund = gemeinsamerGrund(fehler); !grund.isEmpty())
        return grund;
    // strerrorname_np gives the symbolic name of a known errno value and null for an unknown one;
    // then the bare number is shown, as in «Das Betriebssystem meldet den Fehler 9999.»
    const char* name = strerrorname_np(fehler);
    return u"Das Betriebssystem meldet den Fehler %1."_s.arg(name ? QString::fromLatin1(name)
                                                                  : QString::number(fehler));
}

} // namespace

QString Lesegrund(int fehler) {
    switch (fehler) {
    case EACCES:
    case EPERM:
        return u"Die Leseberechtigung fehlt."_s;
    case ENOENT:
    // A path part that is not a folder is reported to the reader just like a missing path.
    case ENOTDIR:
        return u"Den Pfad gibt es nicht."_s;
    case EIO:
        return u"Der Datenträger meldet einen Fehler beim Lesen."_s;
    default:
        return systemfehler(fehler);
    }
}

QString Schreibgrund(int fehler, const QString& ordner) {
    switch (fehler) {
    case ENOSPC:
        return u"Auf dem Datenträger ist kein Platz mehr frei."_s;
    case EDQUOT:
        return u"Der Speicherplatz, der dir auf dem Datenträger zusteht, ist aufgebraucht."_s;
    case EFBIG:
        return u"Die Datei ist zu groß für den Datenträger."_s;
    case EROFS:
        return u"Der Datenträger ist schreibgeschützt."_s;
    case EACCES:
    case EPERM:
        return u"Die Schreibberechtigung fehlt."_s;
    case ENOENT:
        // The folder is shown with native separators and through Anzeigbar, so raw bytes and
        // control characters in its name appear as \x escapes.
        return u"Den Ordner %1 gibt es nicht."_s.arg(Anzeigbar(QDir::toNativeSeparators(ordner)));
    case ENOTDIR:
        return u"Ein Teil des Pfads ist kein Ordner."_s;
    case EISDIR:
        return u"Das ist ein Ordner."_s;
    case EIO:
        return u"Der Datenträger meldet einen Fehler beim Schreiben."_s;
    case EBUSY:
    case ETXTBSY:
        return u"Die Datei wird gerade benutzt."_s;
    default:
        return systemfehler(fehler);
    }
}

QString NichtGeschrieben(const QString& pfad, const QString& grund) {
    // The path, too, goes through Anzeigbar before it is shown.
    return u"Die Datei %1 kann nicht geschrieben werden: %2"_s.arg(Anzeigbar(pfad), grund);
}
