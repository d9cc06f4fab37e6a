#include "core/Eingabedatei.h"
#include "core/Dateigrenzen.h"

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using Problem = Eingabedatei::Problem;

namespace {

QString datei(const QTemporaryDir& ordner, const QString& name, qint64 groesse, char zeichen = 'x') {
    const QString pfad = ordner.filePath(name);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(groesse, zeichen));
    return pfad;
}

} // namespace

// The buffer is sized by the size looked at before; what lies at and around the bound and what
// reports no size at all must still come in whole or be refused whole.
TEST(Eingabedatei, LiestGanzOderGarNicht) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    struct Fall {
        QString pfad;
        Problem problem;
        qint64 bytes;
    };
    const Fall faelle[] = {
        {datei(ordner, u"klein.vkw"_s, 1285), Problem::Keins, 1285},
        {datei(ordner, u"leer.vkw"_s, 0), Problem::Keins, 0},
        {datei(ordner, u"grenze.vkw"_s, Grenzen::DateiBytes), Problem::Keins, Grenzen::DateiBytes},
        {datei(ordner, u"darueber.vkw"_s, Grenzen::DateiBytes + 1), Problem::ZuGross, 0},
        {ordner.filePath(u"fehlt.vkw"_s), Problem::Fehlt, 0},
        {ordner.path(), Problem::Ordner, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        const Eingabedatei e = EingabedateiLesen(f.pfad);
        EXPECT_EQ(e.problem, f.problem);
        EXPECT_EQ(e.inhalt.size(), f.bytes);
        EXPECT_EQ(e.fehler().isEmpty(), f.problem == Problem::Keins);
    }
}

TEST(Eingabedatei, DateiOhneGroessenangabeKommtGanz) {
    // The kernel reports 0 bytes for it, yet it holds a few hundred.
    const Eingabedatei e = EingabedateiLesen(u"/proc/self/status"_s);
    ASSERT_EQ(e.problem, Problem::Keins);
    EXPECT_TRUE(e.inhalt.startsWith("Name:"));
    EXPECT_TRUE(e.inhalt.contains("\nPid:"));
}

// The name may have become a FIFO since anyone looked at it: opening does not wait for a writer, and
// what was opened is refused.
TEST(Eingabedatei, EineFifoLaesstNichtAufSichWarten) {
    QTemporaryDir ordner;
    const QString pipe = ordner.filePath(u"wahl.vkw"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    auto lesen = std::async(std::launch::async, [&] { return EingabedateiLesen(pipe); });
    if (lesen.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        QFile schreiber(pipe); // lets the blocked reader end, so the test can
        schreiber.open(QIODevice::WriteOnly);
        FAIL() << "reading a FIFO waited for a writer";
    }
    const Eingabedatei e = lesen.get();
    EXPECT_EQ(e.problem, Problem::KeineDatei);
    EXPECT_EQ(e.fehler(), u"Das ist keine gewöhnliche Datei, sondern etwa eine Pipe oder ein Gerät."_s);
}
