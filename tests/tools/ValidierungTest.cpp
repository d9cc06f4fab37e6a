#include "Werkzeug.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using werkzeug::Lauf;

namespace {

// Builds a faulty source into a file that already exists: the build must fail with status 2, name
// exactly the expected errors and leave the old file as it was.
class ValidierungTest : public ::testing::Test {
protected:
    Lauf bauenMitAlterDatei(const QString& quelle, const QStringList& weitere = {}) {
        const QString ziel = ausgabe.filePath(u"VORKAlite.vkl"_s);
        werkzeug::schreiben(ziel, "alt");
        Lauf l = werkzeug::starten(QStringList{u"build"_s, quelle} + weitere + QStringList{u"-o"_s, ziel});
        EXPECT_EQ(l.status, 2) << l.fehler.toStdString();
        EXPECT_EQ(werkzeug::lesen(ziel), "alt");
        EXPECT_EQ(QDir(ausgabe.path()).entryList(QDir::Files), QStringList{u"VORKAlite.vkl"_s})
            << "no temporary file left";
        return l;
    }
    // The error lines of one file («datei:zeile:spalte: Meldung»).
    static QStringList fehlerzeilen(const Lauf& l, const QString& datei) {
        return l.fehler.split(u'\n').filter(
            QRegularExpression(u"^"_s + QRegularExpression::escape(datei) + u":\\d+:\\d+: "_s));
    }
    QTemporaryDir ordner;
    QTemporaryDir ausgabe;
};

// Each fixture names its expected errors in its first lines: «# Fehler: zeile:spalte: Meldungsanfang».
TEST_F(ValidierungTest, EveryFixtureNamesItsErrorsWithLineAndColumn) {
    QDirIterator it(werkzeug::daten(u"fehler"_s), {u"*.toml"_s}, QDir::Files);
    int dateien = 0;
    while (it.hasNext()) {
        const QString pfad = it.next();
        SCOPED_TRACE(pfad.toStdString());
        ++dateien;
        QStringList erwartet;
        for (const QString& zeile : QString::fromUtf8(werkzeug::lesen(pfad)).split(u'\n')) {
            if (zeile.startsWith(u"# Fehler: "_s))
                erwartet << pfad + u":"_s + zeile.mid(10);
        }
        ASSERT_FALSE(erwartet.isEmpty());
        const Lauf l = bauenMitAlterDatei(pfad);
        const QStringList gemeldet = fehlerzeilen(l, pfad);
        EXPECT_EQ(gemeldet.size(), erwartet.size()) << l.fehler.toStdString();
        for (const QString& e : erwartet) {
            EXPECT_TRUE(std::any_of(gemeldet.begin(), gemeldet.end(),
                                    [&](const QString& g) { return g.startsWith(e); }))
                << "expected: " << e.toStdString() << "\ngot:\n"
                << l.fehler.toStdString();
        }
        EXPECT_TRUE(l.fehler.contains(u"es wurde nichts geschrieben"_s));
    }
    EXPECT_GE(dateien, 10);
}

TEST_F(ValidierungTest, AListWithMessagesHoldsAtMost99Checks) {
    const QString kopf = u"[[Fach]]\nKuerzel = \"D\"\nBezeichnung = \"Deutsch\"\n[[Halbjahr]]\nID = 0\n"
                         "[[APO]]\nAPOVersion = 1\n[[APO.Pruefliste]]\nId = 310\n"_s;
    const auto quelle = [&](int anzahl, bool meldung) {
        QString text = kopf;
        for (int i = 1; i <= anzahl; ++i)
            text += u"[[APO.Pruefliste.Pruefung]]\nPruefbedingung = '1<2'\n"_s;
        if (meldung)
            text += u"Fehlermeldung = \"letzte\"\n"_s;
        const QString pfad = ordner.filePath(u"liste-%1-%2.toml"_s.arg(anzahl).arg(meldung));
        werkzeug::schreiben(pfad, text.toUtf8());
        return pfad;
    };
    const QString hundert = quelle(100, true);
    const Lauf l = bauenMitAlterDatei(hundert);
    const QStringList gemeldet = fehlerzeilen(l, hundert);
    ASSERT_EQ(gemeldet.size(), 1) << l.fehler.toStdString();
    EXPECT_TRUE(gemeldet.front().startsWith(
        hundert + u":%1:1: Die Prüfliste 310 trägt Meldungen und hat 100"_s.arg(10 + 2 * 99)))
        << gemeldet.front().toStdString();

    for (const auto& [anzahl, meldung] : {std::pair(99, true), std::pair(100, false)}) {
        const Lauf ok =
            werkzeug::starten({u"build"_s, quelle(anzahl, meldung), u"-o"_s, ordner.filePath(u"ok.vkl"_s)});
        EXPECT_EQ(ok.status, 0) << anzahl << meldung << ok.fehler.toStdString();
    }
}

TEST_F(ValidierungTest, StudentsTwiceOrInTheWrongPlace) {
    const QString katalog = werkzeug::daten(u"katalog.toml"_s);
    const QString einzeln = werkzeug::daten(u"alle-satzarten.toml"_s);
    const Lauf doppelt = bauenMitAlterDatei(einzeln, {u"--students"_s, werkzeug::daten(u"schueler.toml"_s)});
    EXPECT_TRUE(doppelt.fehler.contains(u"Mit --students darf die Quelle selbst keine Schüler enthalten."_s));
    const QString guid = ordner.filePath(u"guid.toml"_s);
    werkzeug::schreiben(guid, "[[Schueler]]\nName = \"A\"\nVorname = \"B\"\nGUID = \"X\"\n"
                              "[[Schueler]]\nName = \"C\"\nVorname = \"D\"\nGUID = \"X\"\n");
    const Lauf l = bauenMitAlterDatei(katalog, {u"--students"_s, guid});
    EXPECT_EQ(fehlerzeilen(l, guid),
              QStringList{guid + u":8:8: Die GUID „X“ hat schon der Schüler in Zeile 4."_s});
}

} // namespace
