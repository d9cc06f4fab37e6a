#include "core/Eingabedatei.h"

#include "core/Dateigrenzen.h"
#include "core/Hilfsmittel.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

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

// Reads what the file holds, at most one byte past the bound, straight into one buffer sized by the
// size looked at before: the device's own buffer and a buffer of the whole bound cost far more than
// reading a small file. A file may grow between the look and the read, and some report no size at
// all; the buffer then grows as the bytes come.
QByteArray begrenztLesen(QFile& datei, qint64 erwartet) {
    constexpr qint64 hoechstens = Grenzen::DateiBytes + 1;
    QByteArray inhalt(std::min(erwartet + 1, hoechstens), Qt::Uninitialized);
    qint64 gelesen = 0;
    for (;;) {
        if (gelesen == inhalt.size()) {
            if (gelesen == hoechstens)
                break;
            inhalt.resize(std::min(2 * gelesen + 64 * 1024, hoechstens));
        }
        const qint64 n = datei.read(inhalt.data() + gelesen, inhalt.size() - gelesen);
        if (n <= 0)
            break;
        gelesen += n;
    }
    inhalt.truncate(gelesen);
    return inhalt;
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
    const QFileInfo info(pfad);
    if (const Problem p = artPruefen(info); p != Problem::Keins)
        return {p, {}};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {Problem::NichtLesbar, {}};
    QByteArray inhalt = begrenztLesen(datei, info.size());
    if (inhalt.size() > Grenzen::DateiBytes)
        return {Problem::ZuGross, {}};
    if (datei.error() != QFileDevice::NoError)
        return {Problem::NichtLesbar, {}};
    return {Problem::Keins, std::move(inhalt)};
}
