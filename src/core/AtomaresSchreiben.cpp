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

} // namespace

// The folder stays open from start to rename, so the new file lands where the checks were made even
// when the folder is moved meanwhile.
AtomareDatei::AtomareDatei(const QString& pfad) : zPfad(pfad) {
    const QByteArray ziel = zielBytes(pfad);
    zOrdnerpfad = ordnerVon(ziel);
    zName = nameVon(ziel);
    zOrdner = ::open(zOrdnerpfad.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (zOrdner < 0) {
        scheitern(errno);
        return;
    }
    struct stat alt {};
    const bool ersetzen = ::fstatat(zOrdner, zName.constData(), &alt, AT_SYMLINK_NOFOLLOW) == 0;
    if (!ersetzen && errno != ENOENT)
        scheitern(errno);
    else if (ersetzen && S_ISDIR(alt.st_mode))
        scheitern(u"Das ist ein Ordner; dorthin wird nichts geschrieben."_s);
    else if (ersetzen && S_ISLNK(alt.st_mode))
        scheitern(ELOOP);
    else if (ersetzen && !S_ISREG(alt.st_mode))
        scheitern(u"Das ist keine gewöhnliche Datei, sondern etwa eine Pipe oder ein Gerät; dorthin wird "
                  u"nichts geschrieben."_s);
    else
        temporaerAnlegen(ersetzen ? std::optional<unsigned>(alt.st_mode & 07777) : std::nullopt);
}

AtomareDatei::~AtomareDatei() {
    verwerfen();
    if (zOrdner >= 0)
        ::close(zOrdner);
}

void AtomareDatei::temporaerAnlegen(std::optional<unsigned> rechte) {
    const QByteArray praefix = temporaerPraefix(zName);
    verwaisteEntfernen(zOrdner, praefix);
    for (int versuch = 0; zDatei < 0 && versuch < 100; ++versuch) {
        zTemporaer = praefix + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        zDatei = ::openat(zOrdner, zTemporaer.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (zDatei < 0 && errno != EEXIST) {
            scheitern(errno);
            return;
        }
    }
    if (zDatei < 0) {
        scheitern(EEXIST);
        return;
    }
    ::flock(zDatei, LOCK_EX | LOCK_NB);
    if (rechte && ::fchmod(zDatei, *rechte) != 0 && errno != EPERM)
        scheitern(errno);
}

bool AtomareDatei::schreiben(const QByteArray& teil) {
    if (zDatei < 0)
        return false;
    if (!allesSchreiben(zDatei, teil))
        scheitern(errno);
    return zDatei >= 0;
}

Schreibergebnis AtomareDatei::abschliessen() {
    if (zDatei < 0)
        return zErgebnis;
    if (::fsync(zDatei) != 0 ||
        ::renameat(zOrdner, zTemporaer.constData(), zOrdner, zName.constData()) != 0) {
        scheitern(errno);
        return zErgebnis;
    }
    ::close(zDatei);
    zDatei = -1;
    // The new name on the disk, too: without it a power cut can bring back the old file.
    ::fsync(zOrdner);
    return zErgebnis;
}

void AtomareDatei::verwerfen() {
    if (zDatei < 0)
        return;
    ::close(zDatei);
    zDatei = -1;
    ::unlinkat(zOrdner, zTemporaer.constData(), 0);
}

void AtomareDatei::scheitern(int fehler) {
    scheitern(Schreibgrund(fehler, DateipfadAusBytes(zOrdnerpfad)));
}

void AtomareDatei::scheitern(const QString& grund) {
    verwerfen();
    if (zErgebnis)
        zErgebnis = {NichtGeschrieben(zPfad, grund)};
}

Schreibergebnis AtomarSchreiben(const QString& pfad, const QByteArray& bytes) {
    AtomareDatei datei(pfad);
    datei.schreiben(bytes);
    return datei.abschliessen();
}

QString Schreibziel(const QString& pfad) {
    return DateipfadAusBytes(zielBytes(pfad));
}
