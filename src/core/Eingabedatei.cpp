#include "core/Eingabedatei.h"

#include "core/Dateigrenzen.h"
#include "core/Hilfsmittel.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

using Problem = Eingabedatei::Problem;

namespace {

// Looked at before opening: opening a FIFO already blocks until someone writes into it.
Problem artPruefen(const QFileInfo& info) {
    if (!info.exists())
        return Problem::Fehlt;
    if (info.isDir())
        return Problem::Ordner;
    if (!info.isFile())
        return Problem::KeineDatei;
    if (info.size() > Grenzen::DateiBytes)
        return Problem::ZuGross;
    if (!info.isReadable())
        return Problem::KeineLeserechte;
    return Problem::Keins;
}

} // namespace

QString Eingabedatei::fehler() const {
    switch (problem) {
    case Problem::Keins:
        break;
    case Problem::Fehlt:
        return u"Es gibt sie nicht."_s;
    case Problem::Ordner:
        return u"Das ist ein Ordner."_s;
    case Problem::KeineDatei:
        return u"Das ist keine gewöhnliche Datei, sondern etwa eine Pipe oder ein Gerät."_s;
    case Problem::ZuGross:
        return u"Die Datei ist größer als %1 MB; so große Dateien liest VORKAlite nicht."_s.arg(
            Hilfsmittel::Zahl(Grenzen::DateiBytes / (1024 * 1024)));
    case Problem::KeineLeserechte:
        return u"Die Leseberechtigung fehlt."_s;
    case Problem::NichtLesbar:
        return u"Die Datei lässt sich nicht öffnen oder nicht zu Ende lesen."_s;
    }
    return {};
}

Eingabedatei EingabedateiLesen(const QString& pfad) {
    if (const Problem p = artPruefen(QFileInfo(pfad)); p != Problem::Keins)
        return {p, {}};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {Problem::NichtLesbar, {}};
    // A file may grow between the look and the read, and some report no size at all.
    QByteArray inhalt = datei.read(Grenzen::DateiBytes + 1);
    if (inhalt.size() > Grenzen::DateiBytes)
        return {Problem::ZuGross, {}};
    if (datei.error() != QFileDevice::NoError)
        return {Problem::NichtLesbar, {}};
    return {Problem::Keins, std::move(inhalt)};
}
