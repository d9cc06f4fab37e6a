/*
 * Checks the export command, which writes the year group to SchuelerLeistungsdaten.dat and
 * SchuelerSprachenfolgen.dat as pipe-separated rows. A school CSV is built with one student
 * matched by name and one matched by the ID that guidVon reads from kurswahl. A third row has no
 * birth date, and a fourth student of the year group is left out. The run must name the two
 * students it could not export and end with status 2, yet still write the rows of the other two.
 */
#include "Handjahrgang.h"

// vorka-tool export: the year group in the text interface of the school administration software.

using namespace Qt::Literals::StringLiterals;
using jahrgangtest::Handjahrgang;
using werkzeug::Lauf;

namespace {

QStringList zeilen(const QString& pfad) {
    QByteArray bytes = werkzeug::lesen(pfad);
    // Each export file must begin with the three-byte UTF-8 byte order mark, which is cut off
    // before the text is split at CRLF.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << pfad.toStdString();
    return QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
}

// The GUID the year group's file of the student carries, as kurswahl reports it.
QString guidVon(const Handjahrgang& j, const QString& vorname) {
    const Lauf l = werkzeug::starten({u"kurswahl"_s, u"--config"_s, j.konfig(), j.jahrgang()});
    // In kurswahl's rows, field 1 is the first name and field 2 the GUID. With no match the result
    // is an empty string.
    for (const QString& z : QString::fromUtf8(l.ausgabe).split(u"\r\n"_s))
        if (z.section(u';', 1, 1) == vorname)
            return z.section(u';', 2, 2);
    return {};
}

} // namespace

TEST(ExportTest, CoursesAndLanguagesPerStudentWithTheBirthDateFromTheSchoolsFile) {
    const Handjahrgang j;
    // The school's file: Lena by name, "Zusatz" by the school's ID under a name spelt otherwise,
    // "Leistung" without a date of birth; the fourth student is missing.
    const QString schueler = j.ordner.filePath(u"schueler.csv"_s);
    // The header plus three rows; the third has an empty birth date and an empty ID.
    werkzeug::schreiben(schueler, (u"Nachname;Vorname;Geburtsdatum;Schüler-ID\r\n"
                                   u"Beispiel;Lena;01.02.2009;4711\r\n"
                                   u"Beispiel-Zusatz;Z.;03.04.2009;"_s +
                                   guidVon(j, u"Zusatz"_s) + u"\r\nBeispiel;Leistung;;\r\n"_s)
                                      .toUtf8());
    const QString ziel = j.ordner.filePath(u"verwaltung"_s);
    const Lauf l = werkzeug::starten({u"export"_s, u"--config"_s, j.konfig(), u"--students"_s, schueler,
                                      u"--schuljahr"_s, u"2025"_s, u"-o"_s, ziel, j.jahrgang()});
    // Status 2 even though the export files are still written.
    EXPECT_EQ(l.status, 2) << "two students are missing from the export";
    EXPECT_TRUE(l.fehler.contains(u"nicht exportiert: Beispiel, Leistung: ohne Geburtsdatum"_s))
        << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(u"nicht exportiert: Beispiel, "_s + Handjahrgang::Skriptname))
        << l.fehler.toStdString();

    const QStringList leistung = zeilen(QDir(ziel).filePath(u"SchuelerLeistungsdaten.dat"_s));
    ASSERT_FALSE(leistung.isEmpty());
    // The header names nineteen fields.
    EXPECT_EQ(leistung.front(),
              u"Nachname|Vorname|Geburtsdatum|Jahr|Abschnitt|Fach|Fachlehrer|Kursart|Kurs|Note|"
              u"Abiturfach|Wochenstd.|Externe Schulnr.|Zusatzkraft|Wochenstd. ZK|Jahrgang|"
              u"Jahrgänge|Fehlstd.|unentsch. Fehlstd."_s);
    // Rows pair a year and a section with the Jahrgang: EF in 2025, Q1 in 2026 and Q2 in 2027. An
    // LK row also carries its Abitur subject number, as M does with LK1 and 1.
    const QStringList erwartet{
        u"Beispiel-Zusatz|Z.|03.04.2009|2025|1|BI||GKS||||||||EF|||"_s,
        u"Beispiel-Zusatz|Z.|03.04.2009|2025|1|SW||GKM||||||||EF|||"_s,
        u"Beispiel-Zusatz|Z.|03.04.2009|2025|1|M||GKS||||||||EF|||"_s,
        u"Beispiel-Zusatz|Z.|03.04.2009|2026|1|M||LK1|||1|||||Q1|||"_s,
        u"Beispiel-Zusatz|Z.|03.04.2009|2027|2|E||LK2|||2|||||Q2|||"_s,
        u"Beispiel-Zusatz|Z.|03.04.2009|2026|2|GE||AB3|||3|||||Q1|||"_s,
        u"Beispiel-Zusatz|Z.|03.04.2009|2027|2|KR||AB4|||4|||||Q2|||"_s,
        u"Beispiel-Zusatz|Z.|03.04.2009|2027|1|SW||ZK||||||||Q2|||"_s,
        u"Beispiel|Lena|01.02.2009|2027|1|SW||GKM||||||||Q2|||"_s,
    };
    for (const QString& zeile : erwartet)
        EXPECT_TRUE(leistung.contains(zeile)) << zeile.toStdString();
    for (const QString& zeile : leistung.mid(1)) {
        // Eighteen separators give nineteen fields on every row.
        EXPECT_EQ(zeile.count(u'|'), 18) << zeile.toStdString();
        // Only Lena and Zusatz appear; the student without a birth date and the one missing from
        // the school file have no rows.
        EXPECT_TRUE(zeile.startsWith(u"Beispiel|Lena|"_s) || zeile.startsWith(u"Beispiel-Zusatz|"_s))
            << zeile.toStdString();
    }

    // Equality of the lists also fixes the order: header first, then each student's languages by
    // Reihenfolge.
    EXPECT_EQ(
        zeilen(QDir(ziel).filePath(u"SchuelerSprachenfolgen.dat"_s)),
        (QStringList{u"Nachname|Vorname|Geburtsdatum|Fach|Reihenfolge|Jahrgang von|Abschnitt von|Jahrgang "
                     u"bis|Abschnitt bis"_s,
                     u"Beispiel|Lena|01.02.2009|E|1|05|1|10|2"_s, u"Beispiel|Lena|01.02.2009|F|2|07|1|10|2"_s,
                     u"Beispiel-Zusatz|Z.|03.04.2009|E|1|05|1|10|2"_s,
                     u"Beispiel-Zusatz|Z.|03.04.2009|F|2|07|1|10|2"_s}));
}
