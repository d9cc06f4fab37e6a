#include "Handjahrgang.h"

#include "regulation/APODatei.h"

#include <set>

// vorka-tool kurswahl: who takes which course, against a reading of the files of its own.

using namespace Qt::Literals::StringLiterals;
using jahrgangtest::Handjahrgang;
using werkzeug::Lauf;

namespace {

// The courses of a choice file as the career holds them: "fach|halbjahr" for every course taken.
std::set<QString> kurseDerDatei(const Handjahrgang& j, const QString& datei) {
    const auto s = WahlDateiLesen(werkzeug::lesen(j.pfad(datei)), *j.demo.APODaten).derSchueler;
    std::set<QString> kurse;
    for (int f = 0; f <= s->Laufbahn.FachdatenMax(); ++f) {
        const FachDaten& fd = *s->Laufbahn.FachdatenZeigen(f);
        for (int h = 1; h <= fd.HalbjahrMax(); ++h)
            if (const Kurs* k = fd.KursZeigen(h); k && k->vorhanden)
                kurse.insert(fd.Fachkuerzel + u'|' + j.demo.APODaten->HalbjahrKuerzel(h));
    }
    return kurse;
}

} // namespace

TEST(KurswahlTest, EveryCourseOfEveryStudentWithItsKindExamAndAbiturSubject) {
    const Handjahrgang j;
    const QString ziel = j.ordner.filePath(u"kurswahl.csv"_s);
    const Lauf l = werkzeug::starten({u"kurswahl"_s, u"--config"_s, j.konfig(), u"-o"_s, ziel, j.jahrgang()});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(u"kaputt.vkw"_s)) << "the broken file is named";
    const QList<QStringList> t = werkzeug::csvTabelle(werkzeug::lesen(ziel));
    ASSERT_EQ(t.front(), (QStringList{u"Name"_s, u"Vorname"_s, u"GUID"_s, u"Fach"_s, u"Bezeichnung"_s,
                                      u"Halbjahr"_s, u"Kursart"_s, u"schriftlich"_s, u"Abiturfach"_s}));
    // "vorname|fach|halbjahr" → kind, written, Abitur subject.
    std::map<QString, QStringList> zeilen;
    std::map<QString, std::set<QString>> jeSchueler;
    for (const QStringList& z : t.mid(1)) {
        ASSERT_EQ(z.size(), 9) << z.join(u';').toStdString();
        EXPECT_TRUE(zeilen.emplace(z[1] + u'|' + z[3] + u'|' + z[5], z.mid(6)).second) << "each course once";
        jeSchueler[z[1]].insert(z[3] + u'|' + z[5]);
    }
    ASSERT_EQ(jeSchueler.size(), 4u) << "four students, the broken file counts nowhere";
    EXPECT_EQ(jeSchueler.at(u"Leistung"_s), kurseDerDatei(j, u"bi-lk.vkw"_s));
    EXPECT_EQ(jeSchueler.at(u"Zusatz"_s), kurseDerDatei(j, u"zusatz.vkw"_s));
    EXPECT_EQ(jeSchueler.at(Handjahrgang::Skriptname), kurseDerDatei(j, u"ohne-bi.vkw"_s));

    const struct {
        const char16_t* wer;
        const char16_t* erwartet; // kind;written;Abitur subject
    } faelle[] = {
        {u"Zusatz|M|Q1.1", u"LK;ja;1"},    {u"Zusatz|E|Q2.2", u"LK;ja;2"},
        {u"Zusatz|GE|Q2.1", u"GK;ja;3"},   {u"Zusatz|KR|Q1.2", u"GK;ja;4"},
        {u"Zusatz|SW|Q1.1", u"GK;nein;"},  {u"Zusatz|SW|Q2.1", u"ZK;nein;"},
        {u"Zusatz|BI|Q2.1", u"GK;ja;"},    {u"Zusatz|BI|Q2.2", u"GK;nein;"},
        {u"Leistung|BI|Q1.1", u"LK;ja;2"}, {u"Leistung|E|Q1.1", u"GK;nein;"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(zeilen[QString::fromUtf16(f.wer)], QString::fromUtf16(f.erwartet).split(u';'))
            << QString::fromUtf16(f.wer).toStdString();

    // The same courses, course by course.
    const Lauf listen =
        werkzeug::starten({u"kurswahl"_s, u"--config"_s, j.konfig(), u"--kurslisten"_s, j.jahrgang()});
    ASSERT_EQ(listen.status, 0) << listen.fehler.toStdString();
    const QList<QStringList> k = werkzeug::csvTabelle(listen.ausgabe);
    EXPECT_EQ(k.size(), t.size()) << "one row per course and student, as many as per student and course";
    std::map<QString, QStringList> kurse;
    for (const QStringList& z : k.mid(1))
        kurse[z[0] + u' ' + z[1] + u' ' + z[3]] << z[6];
    EXPECT_EQ(kurse[u"Q2.1 SW ZK"_s], QStringList{u"Zusatz"_s});
    EXPECT_EQ(kurse[u"Q1.1 BI LK"_s], QStringList{u"Leistung"_s});
    EXPECT_EQ(kurse[u"Q1.1 M LK"_s].size(), 4);
}

TEST(KurswahlTest, AResubmissionCountsWithItsOwnCoursesTheReplacedFileWithNone) {
    const Handjahrgang j;
    // An older file of the student of bi-lk.vkw, still with English as advanced course and without
    // Biology: a table that took the wrong file of the two, or mixed up whose courses are whose,
    // shows it.
    const QString alt = j.pfad(u"leistung-alt.vkw"_s);
    werkzeug::schreiben(alt, j.wahl(u"Leistung"_s, [](Schueler& s) {
        s.Laufbahn.FachdatenLoeschen(s.Laufbahn.FindeFachdatenNummer(u"BI"_s));
    }));
    QFile datei(alt);
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        datei.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(8, 0)), QFileDevice::FileModificationTime));
    datei.close();

    const Lauf l = werkzeug::starten({u"kurswahl"_s, u"--config"_s, j.konfig(), j.jahrgang()});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(u"ersetzt: jahrgang/leistung-alt.vkw"_s)) << l.fehler.toStdString();
    std::map<QString, std::set<QString>> jeSchueler;
    const QList<QStringList> t = werkzeug::csvTabelle(l.ausgabe);
    for (const QStringList& z : t.mid(1))
        jeSchueler[z[1]].insert(z[3] + u'|' + z[5]);
    ASSERT_EQ(jeSchueler.size(), 4u);
    EXPECT_EQ(jeSchueler.at(u"Leistung"_s), kurseDerDatei(j, u"bi-lk.vkw"_s));
    EXPECT_EQ(jeSchueler.at(Handjahrgang::Skriptname), kurseDerDatei(j, u"ohne-bi.vkw"_s));

    const Lauf listen =
        werkzeug::starten({u"kurswahl"_s, u"--config"_s, j.konfig(), u"--kurslisten"_s, j.jahrgang()});
    ASSERT_EQ(listen.status, 0) << listen.fehler.toStdString();
    const QList<QStringList> k = werkzeug::csvTabelle(listen.ausgabe);
    EXPECT_EQ(k.size(), t.size());
    std::map<QString, QString> groesse;
    for (const QStringList& z : k.mid(1))
        groesse[z[0] + u' ' + z[1] + u' ' + z[3]] = z[4];
    EXPECT_EQ(groesse[u"Q1.1 BI LK"_s], u"1"_s);
    EXPECT_EQ(groesse[u"Q1.1 E LK"_s], u"3"_s) << "the replaced file's English course counts nowhere";
}
