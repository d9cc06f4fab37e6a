#include "core/AtomaresSchreiben.h"
#include "core/Dateipfad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList temporaere(const QString& ordner) {
    return QDir(ordner).entryList({u".vorka-*"_s}, QDir::Files | QDir::Hidden);
}

// A run that the kernel kills half-way through writing, as `kill -9` or a power cut would: the file
// may grow to 1 KB, and the signal for more is left at its default, which ends the process.
void abgebrochenSchreiben(const QString& pfad) {
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit grenze{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &grenze);
        (void)AtomarSchreiben(pfad, QByteArray(64 * 1024, 'n'));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
}

} // namespace

// A killed run leaves its temporary file; the next save of the same file removes it, unless the
// writer that holds it is still at work.
TEST(AtomaresSchreiben, ResteEinesAbgebrochenenLaufsVerschwindenBeimNaechstenSpeichern) {
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(u"VORKAlite Becker,Anna.vkw"_s);
    ASSERT_TRUE(AtomarSchreiben(ziel, "alt"));
    abgebrochenSchreiben(ziel);
    EXPECT_EQ(lesen(ziel), QByteArray("alt"));
    const QStringList reste = temporaere(ordner.path());
    ASSERT_EQ(reste.size(), 1);

    // Another writer at work on it: its file stays.
    QFile rest(QDir(ordner.path()).filePath(reste.front()));
    ASSERT_TRUE(rest.open(QIODevice::ReadOnly));
    ASSERT_EQ(flock(rest.handle(), LOCK_EX | LOCK_NB), 0);
    ASSERT_TRUE(AtomarSchreiben(ziel, "neu"));
    EXPECT_EQ(temporaere(ordner.path()), reste);
    rest.close();

    // A save of another file in the folder leaves it too; the next save of this one removes it.
    ASSERT_TRUE(AtomarSchreiben(ordner.filePath(u"andere.vkw"_s), "x"));
    EXPECT_EQ(temporaere(ordner.path()), reste);
    ASSERT_TRUE(AtomarSchreiben(ziel, "neuer"));
    EXPECT_TRUE(temporaere(ordner.path()).isEmpty());
    EXPECT_EQ(lesen(ziel), QByteArray("neuer"));
}

// Writing goes where the link points, also when it points nowhere yet; the link stays a link, and
// a replaced file keeps its permissions.
TEST(AtomaresSchreiben, VerweiseWerdenVerfolgtUndRechteBleiben) {
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(u"quelle.toml"_s);
    const QString verweis = ordner.filePath(u"verweis.toml"_s);
    ASSERT_TRUE(QFile::link(u"quelle.toml"_s, verweis));
    EXPECT_EQ(Schreibziel(verweis), Schreibziel(ziel));
    ASSERT_TRUE(AtomarSchreiben(verweis, "eins"));
    EXPECT_TRUE(QFileInfo(verweis).isSymLink());
    EXPECT_EQ(lesen(ziel), QByteArray("eins"));

    ASSERT_EQ(chmod(QFile::encodeName(ziel).constData(), 0640), 0);
    ASSERT_TRUE(AtomarSchreiben(ziel, "zwei"));
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(ziel).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// What cannot take a file's place is left alone, and the sentence names the file and the cause.
TEST(AtomaresSchreiben, WasKeineDateiIstBleibtUnberuehrt) {
    QTemporaryDir ordner;
    const QString pipe = ordner.filePath(u"pipe"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Fall {
        QString pfad;
        QString grund;
    };
    const Fall faelle[] = {
        {pipe, u"Das ist keine gewöhnliche Datei, sondern etwa eine Pipe oder ein Gerät; dorthin wird nichts "
               u"geschrieben."_s},
        {ordner.path(), u"Das ist ein Ordner; dorthin wird nichts geschrieben."_s},
        {ordner.filePath(u"fehlt/x.vkw"_s),
         u"Den Ordner %1 gibt es nicht."_s.arg(ordner.filePath(u"fehlt"_s))},
        {ordner.filePath(QString(300, u'x')), u"Der Dateiname ist zu lang."_s},
    };
    for (const Fall& f : faelle) {
        const Schreibergebnis e = AtomarSchreiben(f.pfad, "x");
        EXPECT_EQ(e.fehler, u"Die Datei %1 kann nicht geschrieben werden: %2"_s.arg(f.pfad, f.grund));
    }
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_TRUE(temporaere(ordner.path()).isEmpty());
}

// A name that is not UTF-8 is written under exactly its bytes.
TEST(AtomaresSchreiben, EinLatin1NameBleibtSeineBytes) {
    QTemporaryDir ordner;
    const QByteArray name = QFile::encodeName(ordner.path()) + "/B\xE4"
                                                               "cker.vkw";
    ASSERT_TRUE(AtomarSchreiben(DateipfadAusBytes(name), "wahl"));
    struct stat info {};
    EXPECT_EQ(stat(name.constData(), &info), 0);
    EXPECT_EQ(info.st_size, 4);
    unlink(name.constData()); // QTemporaryDir cannot name it
}

// Written piece by piece: the file appears only whole; a writer given up half-way, or whose target
// cannot take a file, leaves the old file and no temporary behind.
TEST(AtomaresSchreiben, StueckweiseErstVollstaendigSichtbar) {
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(u"bericht.html"_s);
    ASSERT_TRUE(AtomarSchreiben(ziel, "alt"));
    {
        AtomareDatei datei(ziel);
        ASSERT_TRUE(datei.schreiben("neu, "));
        EXPECT_EQ(lesen(ziel), QByteArray("alt"));
        EXPECT_EQ(temporaere(ordner.path()).size(), 1);
    }
    EXPECT_EQ(lesen(ziel), QByteArray("alt"));
    EXPECT_TRUE(temporaere(ordner.path()).isEmpty());

    AtomareDatei datei(ziel);
    EXPECT_TRUE(datei.schreiben("neu, "));
    EXPECT_TRUE(datei.schreiben("ganz"));
    EXPECT_TRUE(datei.abschliessen());
    EXPECT_EQ(lesen(ziel), QByteArray("neu, ganz"));

    AtomareDatei inDenOrdner(ordner.path());
    EXPECT_FALSE(inDenOrdner.schreiben("x"));
    EXPECT_EQ(inDenOrdner.abschliessen().fehler,
              u"Die Datei %1 kann nicht geschrieben werden: Das ist ein Ordner; dorthin wird nichts "
              u"geschrieben."_s.arg(ordner.path()));
    EXPECT_TRUE(temporaere(ordner.path()).isEmpty());
}
