#include "Werkzeug.h"

#include "config/Konfiguration.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"

#include <QDateTime>
#include <QTemporaryDir>

// One submission per student: resubmissions, copies and files named twice count once; with the
// school's list the students without a file and the files of students not on the list are named.
// The demo school's list (data/demo-school.toml: 13 students) and the demo career.

using namespace Qt::Literals::StringLiterals;
using werkzeug::Lauf;

namespace {

class EinreichungenTest : public ::testing::Test {
protected:
    void SetUp() override { QDir(ordner.path()).mkpath(u"jahrgang/nachgereicht"_s); }

    // The demo career under a student's name and ID, written at the given time.
    void wahl(const QString& datei, const QString& name, const QString& vorname, const QString& guid,
              const QDateTime& zeit, bool neu = false) {
        auto s = WahlDateiLesen(WahlDateiSchreiben(*demo.derSchueler, true), *demo.APODaten).derSchueler;
        s->Basis.Name = name;
        s->Basis.Vorname = vorname;
        s->GUID = guid;
        s->Neu = neu;
        schreiben(datei, WahlDateiSchreiben(*s, true), zeit);
    }

    void schreiben(const QString& datei, const QByteArray& bytes, const QDateTime& zeit) {
        const QString pfad = ordner.filePath(u"jahrgang/"_s + datei);
        werkzeug::schreiben(pfad, bytes);
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }

    QString jahrgang() const { return ordner.filePath(u"jahrgang"_s); }

    Konfiguration demo = KonfigurationLesen(werkzeug::lesen(QString::fromUtf8(VORKA_DEMO_EINZEL)));
    QString liste = QString::fromUtf8(VORKA_DEMO_LISTE);
    QDateTime montag = QDateTime(QDate(2025, 3, 3), QTime(9, 0));
    QTemporaryDir ordner;
};

} // namespace

TEST_F(EinreichungenTest, NewestFileOfAStudentCountsCopiesAndTwiceNamedFilesOnceListComparedBothWays) {
    // Becker hands in three times: the oldest, a newer one, and the newer one again below.
    wahl(u"z-becker-alt.vkw"_s, u"Becker"_s, u"Anna"_s, u"DemoBeckerAnna001"_s, montag);
    wahl(u"a-becker-neu.vkw"_s, u"Becker"_s, u"Anna"_s, u"DemoBeckerAnna001"_s, montag.addDays(2));
    schreiben(u"nachgereicht/becker-kopie.vkw"_s,
              werkzeug::lesen(ordner.filePath(u"jahrgang/a-becker-neu.vkw"_s)), montag.addDays(1));
    // Hoffmann once, and an exact copy under another name.
    wahl(u"hoffmann.vkw"_s, u"Hoffmann"_s, u"Clara"_s, u"DemoHoffmannCl003"_s, montag);
    schreiben(u"hoffmann-kopie.vkw"_s, werkzeug::lesen(ordner.filePath(u"jahrgang/hoffmann.vkw"_s)), montag);
    // Yılmaz made a new student in the program instead of picking himself from the list: another
    // ID, the same name.
    wahl(u"yilmaz.vkw"_s, u"Yılmaz"_s, u"Ben"_s, u"NeuXYZ12345678901"_s, montag, true);
    // Someone who is not on the school's list.
    wahl(u"fremd.vkw"_s, u"Fremd"_s, u"Otto"_s, u"FremdOtto00000001"_s, montag, true);

    // The folder twice, once with a trailing slash, and a file of it by name.
    const Lauf l = werkzeug::starten({u"collect"_s, u"--config"_s, liste, jahrgang(), jahrgang() + u"/"_s,
                                      ordner.filePath(u"jahrgang/hoffmann.vkw"_s)});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const QList<QStringList> t = werkzeug::csvTabelle(l.ausgabe);
    const QStringList& kopf = t.front();
    const qsizetype stand = kopf.indexOf(u"Stand"_s), inListe = kopf.indexOf(u"in der Schülerliste"_s),
                    name = kopf.indexOf(u"Name"_s), datei = kopf.indexOf(u"Datei"_s);
    ASSERT_GE(stand, 0);
    ASSERT_GE(inListe, 0);
    std::map<QString, int> staende;
    QStringList gezaehlt, ohneDatei, fremd;
    for (const QStringList& z : t.mid(1)) {
        const QString s = z[stand].section(u' ', 0, 1);
        ++staende[s];
        if (s == u"gezählt"_s)
            gezaehlt << z[name] + u':' + QFileInfo(z[datei]).fileName();
        if (s == u"keine Wahldatei"_s)
            ohneDatei << z[name];
        if (z[inListe] == u"nein"_s)
            fremd << z[name];
    }
    EXPECT_EQ(t.size() - 1, 7 + 10) << "seven files, each once, and ten students of the list without one";
    EXPECT_EQ(staende[u"gezählt"_s], 4);
    EXPECT_EQ(staende[u"ersetzt durch"_s], 3);
    EXPECT_EQ(staende[u"keine Wahldatei"_s], 10);
    EXPECT_TRUE(gezaehlt.contains(u"Becker:a-becker-neu.vkw"_s))
        << gezaehlt.join(u' ').toStdString() << ": the newest by its file time";
    EXPECT_TRUE(gezaehlt.contains(u"Yılmaz:yilmaz.vkw"_s)) << "matched to the list by name";
    EXPECT_FALSE(ohneDatei.contains(u"Yılmaz"_s));
    EXPECT_FALSE(ohneDatei.contains(u"Becker"_s));
    EXPECT_TRUE(ohneDatei.contains(u"Krüger"_s));
    EXPECT_EQ(fremd, QStringList{u"Fremd"_s});
    EXPECT_TRUE(l.fehler.contains(u"ersetzt: jahrgang/z-becker-alt.vkw"_s)) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(u"keine Wahldatei: Krüger, Finn"_s)) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(u"nicht in der Schülerliste: jahrgang/fremd.vkw (Fremd, Otto)"_s));
    EXPECT_TRUE(l.fehler.contains(u"8 Wahldateien waren mehrfach genannt"_s)) << l.fehler.toStdString();

    // The counts of kurse and the table of kurswahl take the same four students.
    const Lauf kurse = werkzeug::starten({u"kurse"_s, u"--config"_s, liste, jahrgang(), jahrgang()});
    ASSERT_EQ(kurse.status, 0) << kurse.fehler.toStdString();
    EXPECT_TRUE(kurse.ausgabe.contains("(4 Wahldateien gezählt")) << kurse.ausgabe.left(200).toStdString();
    const Lauf kurswahl = werkzeug::starten({u"kurswahl"_s, u"--config"_s, liste, jahrgang()});
    ASSERT_EQ(kurswahl.status, 0) << kurswahl.fehler.toStdString();
    QSet<QString> schueler;
    for (const QStringList& z : werkzeug::csvTabelle(kurswahl.ausgabe).mid(1))
        schueler.insert(z[2]);
    EXPECT_EQ(schueler.size(), 4);
}

TEST_F(EinreichungenTest, TwoStudentsOfOneNameOnTheListStayTwo) {
    wahl(u"a.vkw"_s, u"Becker"_s, u"Anna"_s, u"DemoBeckerAnna001"_s, montag);
    wahl(u"b.vkw"_s, u"Becker"_s, u"Anna"_s, u"AndereBeckerAnna2"_s, montag.addDays(1));
    const Lauf l =
        werkzeug::starten({u"kurse"_s, u"--config"_s, QString::fromUtf8(VORKA_DEMO_EINZEL), jahrgang()});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.ausgabe.contains("(2 Wahldateien gezählt")) << l.ausgabe.left(200).toStdString();
}
