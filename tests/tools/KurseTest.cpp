/*
 * Runs the tool's kurse command on a hand-made year group and checks the CSV sections it writes:
 * course rows per half-year, subject combinations, pair matrices, courses below the minimum, and
 * files it could not count. Each test starts from a fresh Handjahrgang, runs the tool through
 * werkzeug::starten, and reads stdout or the written file back through csvAbschnitte, which maps
 * each section title to its rows. The two helpers key course rows by half-year, subject and course
 * type, and run kurse with only the size options changing. Exit status 0 means the choices were
 * counted; 2 means bad options or nothing to count.
 */
#include "Handjahrgang.h"

using namespace Qt::Literals::StringLiterals;
using jahrgangtest::csvAbschnitte;
using jahrgangtest::Handjahrgang;
using werkzeug::Lauf;

namespace {

// The course rows of `kurse` by "halbjahr|fach|kursart": students, written, courses, hint.
std::map<QString, QStringList> kurszeilen(const QList<QStringList>& kurse) {
    std::map<QString, QStringList> zeilen;
    // Skips the header row, and a later row with the same key replaces an earlier one. Column 2,
    // the subject's name, is left out of the key, and column 3 is the course type.
    for (const QStringList& z : kurse.mid(1))
        zeilen[z.value(0) + u'|' + z.value(1) + u'|' + z.value(3)] = z.mid(4);
    return zeilen;
}

std::map<QString, QList<QStringList>> kurseCsv(const Handjahrgang& j, const QStringList& groessen) {
    // The size options go between the configuration and the year folder, so an empty list runs
    // with the default sizes.
    const Lauf l = werkzeug::starten(QStringList{u"kurse"_s, u"--config"_s, j.konfig()} + groessen +
                                     QStringList{j.jahrgang()});
    // EXPECT rather than ASSERT, because ASSERT only works in functions returning void; after a
    // failed run the sections of whatever was printed are still returned.
    EXPECT_EQ(l.status, 0) << l.fehler.toStdString();
    return csvAbschnitte(l.ausgabe);
}

} // namespace

TEST(KurseTest, CountsOfAHandMadeYearGroupAndTheUnreadableFileListedNotCounted) {
    const Handjahrgang j;
    const QString ziel = j.ordner.filePath(u"kurse.csv"_s);
    // Two students a course and a minimum of one, so every course with a student forms; -o writes
    // the CSV to a file instead of stdout.
    const Lauf l = werkzeug::starten({u"kurse"_s, u"--config"_s, j.konfig(), u"--kursgroesse"_s, u"2"_s,
                                      u"--mindestgroesse"_s, u"1"_s, u"-o"_s, ziel, j.jahrgang()});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    // The unreadable file only shows up as a report on stderr, and the run still ends with status
    // 0.
    EXPECT_TRUE(l.fehler.contains(u"nicht gezählt"_s) && l.fehler.contains(u"kaputt.vkw"_s))
        << l.fehler.toStdString();
    const QByteArray csv = werkzeug::lesen(ziel);
    // A written file starts with the UTF-8 byte order mark, which the third test checks is absent
    // on stdout.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const auto abschnitte = csvAbschnitte(csv);

    const QList<QStringList>& kurse = abschnitte.at(u"Kurse je Halbjahr"_s);
    ASSERT_EQ(kurse.front(), (QStringList{u"Halbjahr"_s, u"Fach"_s, u"Bezeichnung"_s, u"Kursart"_s,
                                          u"Schüler"_s, u"davon schriftlich"_s, u"Kurse"_s, u"Hinweis"_s}));
    // Students, those with written exams, and the courses they make at two students a course.
    const struct {
        // The key is the one kurszeilen builds. The numbers are students;written;courses;hint with
        // the hint left empty, so "3;3;2;" splits into four fields, e.g. EF.1 BI GK: 3 students,
        // all written, so two courses at two a course.
        const char16_t* kurs;
        const char16_t* zahlen;
    } faelle[] = {
        {u"EF.1|BI|GK", u"3;3;2;"}, {u"Q1.1|BI|GK", u"2;2;1;"}, {u"Q1.1|BI|LK", u"1;1;1;"},
        {u"Q2.2|BI|GK", u"2;0;1;"}, {u"Q2.2|BI|LK", u"1;1;1;"}, {u"Q1.1|E|GK", u"1;0;1;"},
        {u"Q1.1|E|LK", u"3;3;2;"},  {u"Q2.1|M|LK", u"4;4;2;"},  {u"Q1.1|SW|GK", u"4;0;2;"},
        {u"Q2.1|SW|GK", u"3;0;2;"}, {u"Q2.1|SW|ZK", u"1;0;1;"}, {u"Q2.2|D|GK", u"4;0;2;"},
    };
    const auto zeilen = kurszeilen(kurse);
    for (const auto& f : faelle) {
        const auto it = zeilen.find(QString::fromUtf16(f.kurs));
        ASSERT_NE(it, zeilen.end()) << QString::fromUtf16(f.kurs).toStdString();
        EXPECT_EQ(it->second, QString::fromUtf16(f.zahlen).split(u';'))
            << QString::fromUtf16(f.kurs).toStdString();
    }
    // A subject nobody chose gets no row at all, not a row of zeros.
    EXPECT_EQ(zeilen.count(u"EF.1|PH|GK"_s), 0u) << "nobody takes physics";
    // kurse[1] is the first row after the header.
    EXPECT_EQ(kurse[1].mid(0, 4), (QStringList{u"EF.1"_s, u"D"_s, u"Deutsch"_s, u"GK"_s}))
        << "half-year, then catalogue order";

    EXPECT_EQ(abschnitte.at(u"Abiturfachkombinationen"_s),
              (QList<QStringList>{{u"1. Leistungsfach"_s, u"2. Leistungsfach"_s, u"3. Abiturfach"_s,
                                   u"4. Abiturfach"_s, u"Schüler"_s, u"vollständig"_s},
                                  {u"M"_s, u"E"_s, u"GE"_s, u"KR"_s, u"3"_s, u"ja"_s},
                                  {u"M"_s, u"BI"_s, u"GE"_s, u"KR"_s, u"1"_s, u"ja"_s}}));
    // These pairs count the same students as the combinations above: 3 with E and M, 1 with M and
    // BI.
    EXPECT_EQ(
        abschnitte.at(u"Leistungskurspaare"_s),
        (QList<QStringList>{{u"Leistungsfach A"_s, u"Leistungsfach B"_s, u"Schüler"_s, u"vollständig"_s},
                            {u"E"_s, u"M"_s, u"3"_s, u"ja"_s},
                            {u"M"_s, u"BI"_s, u"1"_s, u"ja"_s}}));
    const QList<QStringList>& nichtGezaehlt = abschnitte.at(u"Nicht gezählte Dateien"_s);
    // The header plus a single row, since only kaputt.vkw fails to be counted.
    ASSERT_EQ(nichtGezaehlt.size(), 2);
    EXPECT_TRUE(nichtGezaehlt[1][0].endsWith(u"kaputt.vkw"_s));
    // The fourth column of that row must not be empty.
    EXPECT_FALSE(nichtGezaehlt[1][3].isEmpty());

    // Q1.1: four students in M LK, three of them in E LK: 3 share both courses.
    const QList<QStringList>& q11 = abschnitte.at(u"Gemeinsame Schüler je Kurspaar Q1.1"_s);
    // indexOf gives -1 when a course is missing; column 0 holds the row labels, so a course column
    // must be above 0.
    const qsizetype m = q11.front().indexOf(u"Q1.1 M LK"_s), e = q11.front().indexOf(u"Q1.1 E LK"_s);
    ASSERT_GT(m, 0);
    ASSERT_GT(e, 0);
    for (const QStringList& z : q11.mid(1)) {
        // Only the M LK row is checked: it meets itself on the diagonal and E LK in its column.
        if (z[0] == u"Q1.1 M LK"_s) {
            EXPECT_EQ(z[m], u"4"_s) << "the diagonal is the course's size";
            EXPECT_EQ(z[e], u"3"_s);
        }
    }
}

TEST(KurseTest, CoursesBelowTheMinimumWithEachStudentsWayOut) {
    const Handjahrgang j;
    // Courses of at most 3; 2 make a course, 3 an advanced course.
    const auto abschnitte = kurseCsv(
        j, {u"--kursgroesse"_s, u"3"_s, u"--mindestgroesse"_s, u"2"_s, u"--mindestgroesse-lk"_s, u"3"_s});
    const auto zeilen = kurszeilen(abschnitte.at(u"Kurse je Halbjahr"_s));
    // 4 students with at most 3 a course would need two courses of 2, both below the advanced
    // minimum of 3, so one course is kept and the hint reports the excess.
    EXPECT_EQ(zeilen.at(u"Q1.1|M|LK"_s),
              (QStringList{u"4"_s, u"4"_s, u"1"_s,
                           u"über der Kursgröße: 1 Kurs(e) für 4 Schüler, höchstens 3 je Kurs"_s}))
        << "two courses of two would be advanced courses below their minimum";
    EXPECT_EQ(zeilen.at(u"Q1.1|E|LK"_s).mid(0, 3), (QStringList{u"3"_s, u"3"_s, u"1"_s}));
    // A single student is below the advanced minimum of 3, so no course forms.
    EXPECT_EQ(zeilen.at(u"Q1.1|BI|LK"_s),
              (QStringList{u"1"_s, u"1"_s, u"0"_s, u"kommt nicht zustande: weniger als 3 Schüler"_s}));

    std::map<QString, QString> auswege;
    for (const QStringList& z : abschnitte.at(u"Kurse unter der Mindestgröße"_s).mid(1))
        auswege[z[0] + u'|' + z[1] + u'|' + z[2] + u'|' + z[5]] = z[7];
    EXPECT_EQ(auswege[u"Q1.1|BI|LK|Leistung"_s], u"Englisch statt Biologie als 2. Leistungsfach"_s)
        << "the demo career itself: English as the second advanced subject";
    EXPECT_TRUE(auswege[u"Q2.1|SW|ZK|Zusatz"_s].contains(u"Sozialwissenschaften ab Q2.1"_s))
        << auswege[u"Q2.1|SW|ZK|Zusatz"_s].toStdString();
    // Every course below the minimum must offer each of its students some way out.
    for (const auto& [wer, ausweg] : auswege)
        EXPECT_FALSE(ausweg.isEmpty()) << wer.toStdString();

    const QList<QStringList>& summen = abschnitte.at(u"Zu bildende Kurse"_s);
    EXPECT_EQ(summen.front(),
              (QStringList{u"Halbjahr"_s, u"Kurse GK"_s, u"Kurse LK"_s, u"Kurse ZK"_s, u"Kurse PK"_s,
                           u"Kurse VK"_s, u"kommen nicht zustande"_s, u"Schüler darin"_s}));
}

TEST(KurseTest, DefaultSizesToStandardOutputAndBadInput) {
    const Handjahrgang j;
    // A single file instead of a folder, with no size options and no -o, so the result goes to
    // stdout with the built-in sizes.
    const Lauf l = werkzeug::starten({u"kurse"_s, u"--config"_s, j.konfig(), j.pfad(u"beispiel.vkw"_s)});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_FALSE(l.ausgabe.startsWith("\xEF\xBB\xBF")) << "the mark is for files only";
    EXPECT_TRUE(
        l.ausgabe.startsWith("Kurse je Halbjahr (1 Wahldateien gezählt, Kursgröße 22, Mindestgröße 10, "
                             "für Leistungskurse 15)"))
        << l.ausgabe.left(200).toStdString();
    EXPECT_TRUE(l.fehler.isEmpty());

    // Zero for any of the three size options is a usage error with status 2.
    for (const char16_t* falsch : {u"--kursgroesse", u"--mindestgroesse", u"--mindestgroesse-lk"})
        EXPECT_EQ(werkzeug::starten({u"kurse"_s, u"--config"_s, j.konfig(), QString::fromUtf16(falsch),
                                     u"0"_s, j.jahrgang()})
                      .status,
                  2);
    // A folder without any choice files is also status 2.
    QDir(j.ordner.path()).mkdir(u"leer"_s);
    const Lauf leer =
        werkzeug::starten({u"kurse"_s, u"--config"_s, j.konfig(), j.ordner.filePath(u"leer"_s)});
    EXPECT_EQ(leer.status, 2);
    EXPECT_TRUE(leer.fehler.contains(u"keine Wahldateien"_s)) << leer.fehler.toStdString();
    // One unreadable and one missing file leave nothing to count, so the run fails instead of
    // printing empty tables.
    const Lauf kaputt = werkzeug::starten(
        {u"kurse"_s, u"--config"_s, j.konfig(), j.pfad(u"kaputt.vkw"_s), j.ordner.filePath(u"fehlt.vkw"_s)});
    EXPECT_EQ(kaputt.status, 2) << "nothing to count is no result";
    EXPECT_TRUE(kaputt.ausgabe.isEmpty());
}

// The school's sizes from its configuration are the defaults; each option on the command line
// goes before them, --mindestgroesse for advanced courses too.
TEST(KurseTest, TheSchoolsSizesUnlessTheCommandLineSaysOtherwise) {
    const Handjahrgang j;
    // A copy of the fixture's configuration with its own default sizes, written to a new file that
    // the runs below use.
    Konfiguration schule = KonfigurationLesen(werkzeug::lesen(j.konfig()));
    schule.mitListe = true;
    schule.dieSchuelerliste = std::make_unique<Schuelerliste>();
    schule.derSchueler.reset();
    // Sizes 7, 3 and 5 in the configuration, so each case below shows which value came from the
    // command line.
    schule.vorgaben.kursgroesse = 7;
    schule.vorgaben.mindestgroesse = 3;
    schule.vorgaben.mindestgroesseLK = 5;
    const QString konfig = j.ordner.filePath(u"schule.vkl"_s);
    werkzeug::schreiben(konfig, KonfigurationSchreiben(schule));

    const struct {
        QStringList optionen;
        const char* groessen;
    } faelle[] = {
        {{}, "Kursgröße 7, Mindestgröße 3, für Leistungskurse 5"},
        {{u"--kursgroesse"_s, u"9"_s}, "Kursgröße 9, Mindestgröße 3, für Leistungskurse 5"},
        {{u"--mindestgroesse"_s, u"4"_s}, "Kursgröße 7, Mindestgröße 4, für Leistungskurse 4"},
        {{u"--mindestgroesse-lk"_s, u"6"_s}, "Kursgröße 7, Mindestgröße 3, für Leistungskurse 6"},
    };
    for (const auto& f : faelle) {
        const Lauf l = werkzeug::starten(QStringList{u"kurse"_s, u"--config"_s, konfig} + f.optionen +
                                         QStringList{j.pfad(u"beispiel.vkw"_s)});
        ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
        // Only the heading's size part is checked, so the counted-files number in front of it does
        // not matter.
        EXPECT_TRUE(l.ausgabe.contains(f.groessen)) << f.optionen.join(u' ').toStdString() << "\n"
                                                    << l.ausgabe.left(120).toStdString();
    }
}
