#include "Handjahrgang.h"

using namespace Qt::Literals::StringLiterals;
using jahrgangtest::csvAbschnitte;
using jahrgangtest::Handjahrgang;
using werkzeug::Lauf;

namespace {

// The counting row of a subject in a half-year, without the subject's name.
QStringList zeile(const QList<QStringList>& kurse, const QString& fach, const QString& halbjahr) {
    for (const QStringList& z : kurse)
        if (z.value(0) == fach && z.value(2) == halbjahr)
            return z.mid(3);
    return {};
}

} // namespace

TEST(KurseTest, CountsOfAHandMadeYearGroupAndTheUnreadableFileListedNotCounted) {
    const Handjahrgang j;
    const QString ziel = j.ordner.filePath(u"kurse.csv"_s);
    const Lauf l = werkzeug::starten(
        {u"kurse"_s, u"--config"_s, j.konfig(), u"--kursgroesse"_s, u"2"_s, u"-o"_s, ziel, j.jahrgang()});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(u"nicht gezählt"_s) && l.fehler.contains(u"kaputt.vkw"_s))
        << l.fehler.toStdString();
    const QByteArray csv = werkzeug::lesen(ziel);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const auto abschnitte = csvAbschnitte(csv);
    ASSERT_EQ(abschnitte.size(), 4u) << csv.toStdString();

    const QList<QStringList>& kurse = abschnitte.at(u"Kurswahlen je Fach und Halbjahr"_s);
    ASSERT_EQ(kurse.front(), (QStringList{u"Fach"_s, u"Bezeichnung"_s, u"Halbjahr"_s, u"Schüler GK"_s,
                                          u"Schüler LK"_s, u"Schüler schriftlich"_s, u"Schüler ZK"_s,
                                          u"Kurse GK"_s, u"Kurse LK"_s, u"Kurse ZK"_s}));
    // Students with a basic course, an advanced course, written exams, a Zusatzkurs; then the
    // courses they make at two students a course.
    const struct {
        const char16_t* fach;
        const char16_t* halbjahr;
        const char16_t* zahlen;
    } faelle[] = {
        {u"BI", u"EF.1", u"3;0;3;0;2;0;0"}, {u"BI", u"Q1.1", u"2;1;3;0;1;1;0"},
        {u"BI", u"Q2.2", u"2;1;1;0;1;1;0"}, {u"E", u"Q1.1", u"1;3;3;0;1;2;0"},
        {u"M", u"Q2.1", u"0;4;4;0;0;2;0"},  {u"SW", u"Q1.1", u"4;0;0;0;2;0;0"},
        {u"SW", u"Q2.1", u"3;0;0;1;2;0;1"}, {u"D", u"Q2.2", u"4;0;0;0;2;0;0"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(zeile(kurse, QString::fromUtf16(f.fach), QString::fromUtf16(f.halbjahr)),
                  QString::fromUtf16(f.zahlen).split(u';'))
            << QString::fromUtf16(f.fach).toStdString() << " "
            << QString::fromUtf16(f.halbjahr).toStdString();
    EXPECT_TRUE(zeile(kurse, u"PH"_s, u"EF.1"_s).isEmpty()) << "nobody takes physics";
    EXPECT_EQ(kurse[1].mid(0, 3), (QStringList{u"D"_s, u"Deutsch"_s, u"EF.1"_s})) << "catalogue order";

    EXPECT_EQ(abschnitte.at(u"Abiturfachkombinationen"_s),
              (QList<QStringList>{{u"1. Leistungsfach"_s, u"2. Leistungsfach"_s, u"3. Abiturfach"_s,
                                   u"4. Abiturfach"_s, u"Schüler"_s},
                                  {u"M"_s, u"E"_s, u"GE"_s, u"KR"_s, u"3"_s},
                                  {u"M"_s, u"BI"_s, u"GE"_s, u"KR"_s, u"1"_s}}));
    EXPECT_EQ(abschnitte.at(u"Leistungskurspaare"_s),
              (QList<QStringList>{{u"Leistungsfach A"_s, u"Leistungsfach B"_s, u"Schüler"_s},
                                  {u"E"_s, u"M"_s, u"3"_s},
                                  {u"M"_s, u"BI"_s, u"1"_s}}));
    const QList<QStringList>& nichtGezaehlt = abschnitte.at(u"Nicht gezählte Dateien"_s);
    ASSERT_EQ(nichtGezaehlt.size(), 2);
    EXPECT_TRUE(nichtGezaehlt[1][0].endsWith(u"kaputt.vkw"_s));
    EXPECT_FALSE(nichtGezaehlt[1][1].isEmpty());
}

TEST(KurseTest, DefaultCourseSizeToStandardOutputAndBadInput) {
    const Handjahrgang j;
    const Lauf l = werkzeug::starten({u"kurse"_s, u"--config"_s, j.konfig(), j.pfad(u"beispiel.vkw"_s)});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_FALSE(l.ausgabe.startsWith("\xEF\xBB\xBF")) << "the mark is for files only";
    EXPECT_TRUE(
        l.ausgabe.startsWith("Kurswahlen je Fach und Halbjahr (1 Wahldateien gezählt, Kursgröße 22)"));
    EXPECT_TRUE(l.fehler.isEmpty());

    EXPECT_EQ(
        werkzeug::starten({u"kurse"_s, u"--config"_s, j.konfig(), u"--kursgroesse"_s, u"0"_s, j.jahrgang()})
            .status,
        2);
    QDir(j.ordner.path()).mkdir(u"leer"_s);
    const Lauf leer =
        werkzeug::starten({u"kurse"_s, u"--config"_s, j.konfig(), j.ordner.filePath(u"leer"_s)});
    EXPECT_EQ(leer.status, 2);
    EXPECT_TRUE(leer.fehler.contains(u"keine Wahldateien"_s)) << leer.fehler.toStdString();
    const Lauf kaputt = werkzeug::starten(
        {u"kurse"_s, u"--config"_s, j.konfig(), j.pfad(u"kaputt.vkw"_s), j.ordner.filePath(u"fehlt.vkw"_s)});
    EXPECT_EQ(kaputt.status, 2) << "nothing to count is no result";
    EXPECT_TRUE(kaputt.ausgabe.isEmpty());
}
