/*
 * Runs the demo year-group generator twice, into two temporary folders, and checks that both runs
 * write the same set of files. It then feeds the first folder's jahrgang to the tool's collect
 * command to count the students with errors and the distinct career combinations. Last, it diffs
 * one student's file from jahrgang against the same name in nachreichung. The helper erzeugen
 * returns a Lauf whose status is the exit code, or -1 unless the process exited normally.
 */
#include "Werkzeug.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <set>

// The demo school's year group that the build writes (tools/demojahrgang): always the same files,
// sixty students with varied careers, every fourth with errors.

using namespace Qt::Literals::StringLiterals;
using werkzeug::Lauf;

namespace {

Lauf erzeugen(const QString& ordner) {
    QProcess p;
    p.start(QString::fromUtf8(VORKA_DEMOJAHRGANG_PATH),
            {QString::fromUtf8(VORKA_DEMO_LISTE), QString::fromUtf8(VORKA_DEMO_EINZEL),
             ordner + u"/jahrgang"_s, ordner + u"/nachreichung"_s});
    // Waits at most 300000 ms, five minutes, before the exit status and output are read.
    p.waitForFinished(300000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

std::map<QString, QByteArray> dateien(const QString& ordner) {
    std::map<QString, QByteArray> inhalt;
    for (QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString pfad = it.next();
        // Keys are paths relative to ordner, so the maps of two different temporary folders
        // compare equal when their contents match.
        inhalt[QDir(ordner).relativeFilePath(pfad)] = werkzeug::lesen(pfad);
    }
    return inhalt;
}

} // namespace

TEST(DemojahrgangTest, SixtyStudentsTheSameOnEveryRunEveryFourthWithErrors) {
    QTemporaryDir eins, zwei;
    const Lauf l = erzeugen(eins.path());
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    ASSERT_EQ(erzeugen(zwei.path()).status, 0);
    const auto a = dateien(eins.path());
    // 61 is the sixty files in jahrgang plus the one file in nachreichung.
    EXPECT_EQ(a.size(), 61u) << "sixty students and one later choice";
    EXPECT_TRUE(a == dateien(zwei.path())) << "the same inputs make the same files";
    EXPECT_TRUE(a.contains(u"jahrgang/VORKAlite Becker,Anna.vkw"_s)) << "the school's list comes first";
    EXPECT_TRUE(a.contains(u"nachreichung/VORKAlite Becker,Anna.vkw"_s));

    const Lauf collect = werkzeug::starten(
        {u"collect"_s, u"--config"_s, QString::fromUtf8(VORKA_DEMO_LISTE), eins.filePath(u"jahrgang"_s)});
    ASSERT_EQ(collect.status, 0) << collect.fehler.toStdString();
    // collect writes CRLF lines, and SkipEmptyParts drops the empty piece after the last CRLF, so
    // 61 means one header line plus sixty students.
    const QStringList zeilen = QString::fromUtf8(collect.ausgabe).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 61);
    int mitFehlern = 0;
    std::set<QString> kombinationen;
    // The column is found by its header name, not by a fixed index.
    const qsizetype lesefehler = zeilen.front().split(u';').indexOf(u"Lesefehler"_s);
    for (const QString& zeile : zeilen.mid(1)) {
        const QStringList f = zeile.split(u';');
        EXPECT_TRUE(f[lesefehler].isEmpty()) << "every file reads: " << zeile.toStdString();
        int fehler = 0;
        // Sums the fields at indices 10, 12, 14 and 16. A sum such as 0+2+0+1 = 3 counts the row
        // once in mitFehlern.
        for (int panel = 10; panel < 18; panel += 2)
            fehler += f[panel].toInt();
        mitFehlern += fehler > 0 ? 1 : 0;
        // Fields 3 to 6, joined with commas, form one key, and the set keeps each distinct key
        // once.
        kombinationen.insert(f.mid(3, 4).join(u','));
    }
    EXPECT_EQ(mitFehlern, 15);
    EXPECT_GE(kombinationen.size(), 15u) << "the careers differ";

    const Lauf diff = werkzeug::starten({u"diff"_s, u"--config"_s, QString::fromUtf8(VORKA_DEMO_LISTE),
                                         eins.filePath(u"jahrgang/VORKAlite Becker,Anna.vkw"_s),
                                         eins.filePath(u"nachreichung/VORKAlite Becker,Anna.vkw"_s)});
    // diff ends with 1 when the two files differ.
    EXPECT_EQ(diff.status, 1) << "the later choice differs: " << diff.fehler.toStdString();
}
