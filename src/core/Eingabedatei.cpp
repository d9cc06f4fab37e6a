#include "core/Eingabedatei.h"

#include "core/Dateigrenzen.h"
#include "core/Dateipfad.h"
#include "core/Deskriptor.h"
#include "core/Hilfsmittel.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

using Problem = Eingabedatei::Problem;

namespace {

Problem oeffnungsproblem(int fehler) {
    switch (fehler) {
    case ENOENT:
    case ENOTDIR:
        return Problem::Fehlt;
    case EACCES:
    case EPERM:
        return Problem::KeineLeserechte;
    case ENXIO: // a socket, or a device without its driver
    case ENODEV:
        return Problem::KeineDatei;
    default:
        return Problem::NichtLesbar;
    }
}

Problem artPruefen(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return Problem::Ordner;
    if (!S_ISREG(info.st_mode))
        return Problem::KeineDatei;
    if (info.st_size > Grenzen::DateiBytes)
        return Problem::ZuGross;
    return Problem::Keins;
}

// Reads what the file holds, at most one byte past the bound, straight into one buffer sized by the
// size looked at before: a buffer of the whole bound costs far more than reading a small file. A
// file may grow after the look, and some report no size at all; the buffer then grows as the bytes
// come. False when the system reports an error.
bool begrenztLesen(int fd, qint64 erwartet, QByteArray& inhalt) {
    constexpr qint64 hoechstens = Grenzen::DateiBytes + 1;
    inhalt = QByteArray(std::min(erwartet + 1, hoechstens), Qt::Uninitialized);
    qint64 gelesen = 0;
    for (;;) {
        if (gelesen == inhalt.size()) {
            if (gelesen == hoechstens)
                break;
            inhalt.resize(std::min(2 * gelesen + 64 * 1024, hoechstens));
        }
        const ssize_t n = ::read(fd, inhalt.data() + gelesen, static_cast<size_t>(inhalt.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        gelesen += n;
    }
    inhalt.truncate(gelesen);
    return true;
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
    // Without O_NONBLOCK, opening a FIFO waits for a writer; a regular file does not care.
    const Deskriptor datei(
        ::open(DateipfadBytes(pfad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!datei.offen())
        return {oeffnungsproblem(errno), {}};
    struct stat info {};
    if (::fstat(datei.fd(), &info) != 0)
        return {Problem::NichtLesbar, {}};
    if (const Problem p = artPruefen(info); p != Problem::Keins)
        return {p, {}};
    Eingabedatei e;
    if (!begrenztLesen(datei.fd(), info.st_size, e.inhalt))
        return {Problem::NichtLesbar, {}};
    if (e.inhalt.size() > Grenzen::DateiBytes)
        return {Problem::ZuGross, {}};
    return e;
}
