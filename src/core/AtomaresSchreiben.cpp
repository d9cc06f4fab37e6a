#include "core/AtomaresSchreiben.h"

#include "core/Dateigrund.h"
#include "core/Dateipfad.h"
#include "core/Deskriptor.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// As many links in a row as the kernel follows before it gives up.
constexpr int MaxVerweise = 40;

QByteArray ordnerVon(const QByteArray& pfad) {
    const qsizetype schnitt = pfad.lastIndexOf('/');
    if (schnitt < 0)
        return ".";
    return schnitt == 0 ? QByteArray("/") : pfad.left(schnitt);
}

QByteArray nameVon(const QByteArray& pfad) {
    return pfad.mid(pfad.lastIndexOf('/') + 1);
}

QByteArray verweisAufloesen(QByteArray pfad) {
    for (int i = 0; i < MaxVerweise; ++i) {
        char ziel[PATH_MAX];
        const ssize_t n = ::readlink(pfad.constData(), ziel, sizeof ziel);
        if (n <= 0 || n == static_cast<ssize_t>(sizeof ziel))
            break;
        const QByteArray verweis(ziel, n);
        pfad = verweis.startsWith('/') ? verweis : ordnerVon(pfad) + '/' + verweis;
    }
    return pfad;
}

QByteArray zielBytes(const QString& pfad) {
    QByteArray ziel = verweisAufloesen(DateipfadBytes(pfad));
    const std::unique_ptr<char, decltype(&std::free)> ordner(::realpath(ordnerVon(ziel).constData(), nullptr),
                                                             &std::free);
    if (!ordner)
        return ziel;
    const QByteArray o(ordner.get());
    return (o.endsWith('/') ? o : o + '/') + nameVon(ziel);
}

// Temporary files of one target share a prefix that no user names a file with, and that stays short
// whatever the target's name: a name of 255 bytes leaves no room for an ending.
QByteArray temporaerPraefix(const QByteArray& name) {
    return ".vorka-" + QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(16) + '-';
}

// A writer holds a lock on its temporary file until it has renamed it; one whose lock is free was
// left by a run that was killed (the kernel drops the locks of a dead process).
void verwaisteEntfernen(int ordnerFd, const QByteArray& praefix) {
    const int kopie = ::dup(ordnerFd);
    if (kopie < 0)
        return;
    const Ordnerliste ordner(::fdopendir(kopie));
    if (!ordner) {
        ::close(kopie);
        return;
    }
    while (const dirent* eintrag = ::readdir(ordner.get())) {
        const QByteArray name(eintrag->d_name);
        if (!name.startsWith(praefix) || !name.endsWith(".tmp"))
            continue;
        const Deskriptor alt(
            ::openat(ordnerFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (alt.offen() && ::fstat(alt.fd(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::flock(alt.fd(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(ordnerFd, name.constData(), 0);
    }
}

bool allesSchreiben(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qint64 rest = bytes.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(rest));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        rest -= n;
    }
    return true;
}

class Schreiben {
public:
    Schreiben(const QString& pfad, const QByteArray& ziel)
        : zPfad(pfad), zOrdner(ordnerVon(ziel)), zName(nameVon(ziel)) {}

    Schreibergebnis ausfuehren(const QByteArray& bytes) {
        const Deskriptor ordner(::open(zOrdner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!ordner.offen())
            return fehlschlag(errno);
        struct stat alt {};
        const bool ersetzen = ::fstatat(ordner.fd(), zName.constData(), &alt, AT_SYMLINK_NOFOLLOW) == 0;
        if (!ersetzen && errno != ENOENT)
            return fehlschlag(errno);
        if (ersetzen && S_ISDIR(alt.st_mode))
            return fehlschlag(u"Das ist ein Ordner; dorthin wird nichts geschrieben."_s);
        if (ersetzen && S_ISLNK(alt.st_mode))
            return fehlschlag(ELOOP);
        if (ersetzen && !S_ISREG(alt.st_mode))
            return fehlschlag(u"Das ist keine gewöhnliche Datei, sondern etwa eine Pipe oder ein Gerät; "
                              u"dorthin wird nichts geschrieben."_s);
        const QByteArray praefix = temporaerPraefix(zName);
        verwaisteEntfernen(ordner.fd(), praefix);
        return temporaerSchreiben(ordner.fd(), praefix, bytes, ersetzen ? &alt : nullptr);
    }

private:
    Schreibergebnis temporaerSchreiben(int ordner, const QByteArray& praefix, const QByteArray& bytes,
                                       const struct stat* alt) {
        QByteArray temporaer;
        int fd = -1;
        for (int versuch = 0; fd < 0 && versuch < 100; ++versuch) {
            temporaer = praefix + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
            fd = ::openat(ordner, temporaer.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0666);
            if (fd < 0 && errno != EEXIST)
                return fehlschlag(errno);
        }
        const Deskriptor datei(fd);
        if (!datei.offen())
            return fehlschlag(EEXIST);
        ::flock(datei.fd(), LOCK_EX | LOCK_NB);
        const bool ok = (!alt || ::fchmod(datei.fd(), alt->st_mode & 07777) == 0 || errno == EPERM) &&
                        allesSchreiben(datei.fd(), bytes) && ::fsync(datei.fd()) == 0 &&
                        ::renameat(ordner, temporaer.constData(), ordner, zName.constData()) == 0;
        if (!ok) {
            const int fehler = errno;
            ::unlinkat(ordner, temporaer.constData(), 0);
            return fehlschlag(fehler);
        }
        // The new name on the disk, too: without it a power cut can bring back the old file.
        ::fsync(ordner);
        return {};
    }

    Schreibergebnis fehlschlag(int fehler) const {
        return fehlschlag(Schreibgrund(fehler, DateipfadAusBytes(zOrdner)));
    }
    Schreibergebnis fehlschlag(const QString& grund) const { return {NichtGeschrieben(zPfad, grund)}; }

    QString zPfad;
    QByteArray zOrdner;
    QByteArray zName;
};

} // namespace

Schreibergebnis AtomarSchreiben(const QString& pfad, const QByteArray& bytes) {
    return Schreiben(pfad, zielBytes(pfad)).ausfuehren(bytes);
}

QString Schreibziel(const QString& pfad) {
    return DateipfadAusBytes(zielBytes(pfad));
}
