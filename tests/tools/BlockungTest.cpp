#include "Handjahrgang.h"

using namespace Qt::Literals::StringLiterals;
using jahrgangtest::Handjahrgang;
using werkzeug::Lauf;

// `vorka-tool blockung` on small year groups made from the demo student, whose advanced courses
// are Mathematik and Englisch.

namespace {

QList<QStringList> tabelle(QByteArray csv) {
    if (csv.startsWith("\xEF\xBB\xBF"))
        csv = csv.mid(3);
    QList<QStringList> t;
    for (const QString& z : QString::fromUtf8(csv).split(u"\r\n"_s, Qt::SkipEmptyParts))
        t << z.split(u';');
    return t;
}

// Six students of their own names; Ben and Cem take Biologie instead of Englisch as advanced
// course.
struct Sechs : Handjahrgang {
    Sechs() {
        QDir(ordner.path()).mkpath(u"sechs"_s);
        for (int i = 0; i < static_cast<int>(vornamen.size()); ++i)
            aendern(i, {});
    }
    static inline const QStringList vornamen{u"Anna"_s, u"Ben"_s,  u"Cem"_s,
                                             u"Dana"_s, u"Emil"_s, u"Fritzi"_s};
    // Writes the file of student i anew, changed.
    void aendern(int i, const std::function<void(Schueler&)>& aenderung) const {
        werkzeug::schreiben(
            ordner.filePath(u"sechs/%1.vkw"_s.arg(i)), wahl(vornamen[i], [&](Schueler& s) {
                s.Basis.Name = u"Muster"_s;
                s.GUID = u"Kennung%1"_s.arg(i);
                if (i == 1 || i == 2) {
                    s.Laufbahn.FindeFachdaten(u"E"_s)->FachmarkierungLoeschen(2, *s.AktuelleAPO());
                    s.Laufbahn.FindeFachdaten(u"BI"_s)->FachmarkierungSetzen(2, *s.AktuelleAPO());
                }
                if (aenderung)
                    aenderung(s);
            }));
    }
    QString sechs() const { return ordner.filePath(u"sechs"_s); }
    QString datei(const QString& name) const { return ordner.filePath(name); }

    Lauf blocken(const QStringList& weitere) const {
        return werkzeug::starten(QStringList{u"blockung"_s, u"--config"_s, konfig(), u"--kursgroesse"_s,
                                             u"3"_s, u"--mindestgroesse"_s, u"2"_s, u"--gk-schienen"_s,
                                             u"10"_s, u"-o"_s, datei(u"schienen.csv"_s), u"--schueler"_s,
                                             datei(u"schueler.csv"_s)} +
                                 weitere + QStringList{sechs()});
    }
    Lauf mitWuenschen(const QByteArray& toml) const {
        werkzeug::schreiben(datei(u"wuensche.toml"_s), toml);
        return blocken({u"--wuensche"_s, datei(u"wuensche.toml"_s)});
    }
};

// The row of a course in the rails' table.
QStringList kursZeile(const QList<QStringList>& schienen, const QString& kurs) {
    for (const QStringList& z : schienen)
        if (z.value(3) == kurs)
            return z;
    return {};
}

} // namespace

TEST(BlockungTest, YearGroupWithoutCollisionTheSameOnEveryRun) {
    const Sechs j;
    const Lauf l = j.blocken({u"--html"_s, j.datei(u"blockung.html"_s)});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(u"6 Schüler"_s) && l.fehler.contains(u"0 Schüler mit Kollision"_s))
        << l.fehler.toStdString();
    const QByteArray schienenCsv = werkzeug::lesen(j.datei(u"schienen.csv"_s));
    const QByteArray schuelerCsv = werkzeug::lesen(j.datei(u"schueler.csv"_s));
    const QList<QStringList> schienen = tabelle(schienenCsv);
    // Six students of Mathematik as advanced course make two courses of three; Biologie as
    // advanced course has two students, Englisch four.
    for (const auto& [kurs, schueler] :
         {std::pair{u"M-LK1"_s, u"3"_s}, std::pair{u"M-LK2"_s, u"3"_s}, std::pair{u"BI-LK1"_s, u"2"_s}})
        EXPECT_EQ(kursZeile(schienen, kurs).value(5), schueler) << kurs.toStdString();
    EXPECT_EQ(kursZeile(schienen, u"E-LK1"_s).value(5).toInt() +
                  kursZeile(schienen, u"E-LK2"_s).value(5).toInt(),
              4);
    EXPECT_TRUE(kursZeile(schienen, u"M-LK3"_s).isEmpty());
    EXPECT_TRUE(kursZeile(schienen, u"M-LK1"_s).value(0).startsWith(u'L'));
    EXPECT_TRUE(kursZeile(schienen, u"D-GK1"_s).value(0).startsWith(u'G'));

    const QList<QStringList> schueler = tabelle(schuelerCsv);
    ASSERT_EQ(schueler.size(), 7);
    EXPECT_EQ(schueler[1].mid(0, 4), (QStringList{u"Muster"_s, u"Anna"_s, u"Kennung0"_s, QString()}));
    for (const QStringList& z : schueler.mid(1))
        EXPECT_FALSE(z.join(u';').contains(u" + "_s)) << z.join(u';').toStdString();

    const QByteArray html = werkzeug::lesen(j.datei(u"blockung.html"_s));
    EXPECT_TRUE(html.contains("Blockung Q1.1") && html.contains("M-LK1"));

    ASSERT_EQ(j.blocken({}).status, 0);
    EXPECT_EQ(werkzeug::lesen(j.datei(u"schienen.csv"_s)), schienenCsv);
    EXPECT_EQ(werkzeug::lesen(j.datei(u"schueler.csv"_s)), schuelerCsv);
}

TEST(BlockungTest, PinnedCourseAndFixedStudentRespected) {
    const Sechs j;
    const Lauf l = j.mitWuenschen("[kurse]\n\"bi-lk\" = 2\n[schiene]\n\"M-LK2\" = \"L3\"\n"
                                  "[[fest]]\nschueler = \"Muster, Cem\"\nkurs = \"BI-LK2\"\n"
                                  "[[fest]]\nschueler = \"Kennung0\"\nkurs = \"M-LK2\"\n");
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const QList<QStringList> schienen = tabelle(werkzeug::lesen(j.datei(u"schienen.csv"_s)));
    EXPECT_EQ(kursZeile(schienen, u"M-LK2"_s).value(0), u"L3"_s);
    const QList<QStringList> schueler = tabelle(werkzeug::lesen(j.datei(u"schueler.csv"_s)));
    EXPECT_EQ(schueler[1][1], u"Anna"_s);
    EXPECT_EQ(schueler[1][4 + 2], u"M-LK2"_s) << "Anna in M-LK2, in L3";
    EXPECT_EQ(schueler[3][1], u"Cem"_s);
    EXPECT_TRUE(schueler[3].contains(u"BI-LK2"_s)) << schueler[3].join(u';').toStdString();
}

TEST(BlockungTest, CollisionForcedByWishesNamesTheStudentAndTheWishes) {
    const Sechs j;
    const Lauf l = j.mitWuenschen("[schiene]\n\"M-LK1\" = \"L1\"\n\"E-LK1\" = \"L1\"\n"
                                  "[[fest]]\nschueler = \"Muster, Anna\"\nkurs = \"M-LK1\"\n"
                                  "[[fest]]\nschueler = \"Muster, Anna\"\nkurs = \"E-LK1\"\n");
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(u"1 Schüler mit Kollision"_s)) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(u"Kollision: Muster, Anna (L1: E-LK1 + M-LK1)"_s))
        << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(u"Ohne die Wünsche hätten 0 Schüler eine Kollision."_s));
    // Either pin alone or either fixing alone forces the collision.
    for (const char16_t* stelle :
         {u"wuensche.toml:2:11", u"wuensche.toml:3:11", u"wuensche.toml:4:1", u"wuensche.toml:7:1"})
        EXPECT_TRUE(l.fehler.contains(QString::fromUtf16(stelle) + u": ohne diesen Wunsch"_s))
            << QString::fromUtf16(stelle).toStdString() << "\n"
            << l.fehler.toStdString();
    const QList<QStringList> schueler = tabelle(werkzeug::lesen(j.datei(u"schueler.csv"_s)));
    EXPECT_EQ(schueler[1].mid(1, 6),
              (QStringList{u"Anna"_s, u"Kennung0"_s, u"ja"_s, u"E-LK1 + M-LK1"_s, QString(), QString()}));
}

TEST(BlockungTest, AdvancedCoursesWithoutRailsRefused) {
    const Sechs j;
    const Lauf l = j.blocken({u"--lk-schienen"_s, u"0"_s});
    EXPECT_EQ(l.status, 2);
    EXPECT_TRUE(l.fehler.contains(u"keine Schiene für sie (--lk-schienen)"_s)) << l.fehler.toStdString();
}

TEST(BlockungTest, CourseSizeTooSmallForTheYearGroupRefused) {
    Sechs j;
    for (int i = 6; i < 22; ++i)
        werkzeug::schreiben(j.ordner.filePath(u"sechs/%1.vkw"_s.arg(i)),
                            j.wahl(u"Nr%1"_s.arg(i), [&](Schueler& s) { s.GUID = u"Kennung%1"_s.arg(i); }));
    const Lauf l = werkzeug::starten({u"blockung"_s, u"--config"_s, j.konfig(), u"--kursgroesse"_s, u"1"_s,
                                      u"-o"_s, j.datei(u"schienen.csv"_s), j.sechs()});
    EXPECT_EQ(l.status, 2);
    EXPECT_TRUE(l.fehler.contains(u"ergäbe 22 Kurse"_s)) << l.fehler.toStdString();
}

TEST(BlockungTest, WishesThatCannotBeKeptNamedWithTheirLine) {
    const struct {
        const char* toml;
        const char16_t* meldung;
    } faelle[] = {
        {"[schiene]\n\"M-LK1\" = \"G2\"\n", u"wuensche.toml:2:11: Diese Schiene nimmt den Kurs nicht auf"},
        {"[schiene]\n\"M-LK1\" = \"L9\"\n", u"wuensche.toml:2:11: Die Schiene »L9« gibt es nicht"},
        {"getrennt = [[\"D-GK1\", \"KR-GK1\"]]\nzusammen = [[\"D-GK1\", \"KR-GK1\"]]\n",
         u"wuensche.toml:1:13: Die Kurse sollen getrennt liegen"},
        {"zusammen = [[\"M-LK1\", \"D-GK1\"]]\n", u"wuensche.toml:1:13: Ein Leistungskurs und ein Grundkurs"},
        {"getrennt = [[\"D-GK1\", \"XY-GK1\"]]\n",
         u"wuensche.toml:1:13: Den Kurs »XY-GK1« gibt es in Q1.1 nicht"},
        {"[[fest]]\nschueler = \"Muster, Ben\"\nkurs = \"E-LK1\"\n",
         u"wuensche.toml:1:1: Der Schüler hat dieses Fach in dieser Kursart nicht gewählt"},
        {"[[fest]]\nschueler = \"Niemand, Nora\"\nkurs = \"D-GK1\"\n",
         u"wuensche.toml:1:1: Einen Schüler »Niemand, Nora«"},
        {"[kurse]\n\"M-LK\" = 0\n", u"wuensche.toml:2:10: Die Zahl der Kurse muss zwischen 1 und 20 liegen"},
        {"farbe = \"blau\"\n", u"wuensche.toml:1:9: Unbekannter Schlüssel »farbe«"},
        {"[schiene\n", u"wuensche.toml:1:"},
        {"getrennt = [[\"M-LK1\", \"M-LK2\"], [\"M-LK2\", \"E-LK1\"], [\"M-LK1\", \"E-LK1\"],\n"
         "[\"M-LK1\", \"BI-LK1\"], [\"M-LK2\", \"BI-LK1\"], [\"E-LK1\", \"BI-LK1\"]]\n",
         u"Die getrennt zu legenden Kurse brauchen mehr Schienen, als es gibt."},
    };
    const Sechs j;
    for (const auto& f : faelle) {
        const Lauf l = j.mitWuenschen(f.toml);
        EXPECT_EQ(l.status, 2) << f.toml;
        EXPECT_TRUE(l.fehler.contains(QString::fromUtf16(f.meldung))) << l.fehler.toStdString();
        EXPECT_FALSE(QFile::exists(j.datei(u"schienen.csv"_s))) << f.toml;
    }
}

// The year-group report lays the blocking of a half-year into its pages with the same rails,
// wishes and search as the command; without a half-year it has no blocking.
TEST(BlockungTest, ReportHoldsTheBlockingWithItsCollision) {
    const Sechs j;
    werkzeug::schreiben(j.datei(u"wuensche.toml"_s),
                        "[schiene]\n\"M-LK1\" = \"L1\"\n\"E-LK1\" = \"L1\"\n"
                        "[[fest]]\nschueler = \"Muster, Anna\"\nkurs = \"M-LK1\"\n"
                        "[[fest]]\nschueler = \"Muster, Anna\"\nkurs = \"E-LK1\"\n");
    const auto bericht = [&](const QStringList& blockung) {
        const Lauf l = werkzeug::starten(QStringList{u"bericht"_s, u"--config"_s, j.konfig(),
                                                     u"--kursgroesse"_s, u"3"_s, u"--mindestgroesse"_s,
                                                     u"2"_s, u"-o"_s, j.datei(u"bericht.html"_s)} +
                                         blockung + QStringList{j.sechs()});
        EXPECT_EQ(l.status, 0) << l.fehler.toStdString();
        return QString::fromUtf8(werkzeug::lesen(j.datei(u"bericht.html"_s)));
    };
    const QString html = bericht({u"--blockung"_s, u"q1.1"_s, u"--gk-schienen"_s, u"10"_s, u"--wuensche"_s,
                                  j.datei(u"wuensche.toml"_s)});
    const qsizetype seite = html.indexOf(u"<section id=\"blockung\">"_s);
    ASSERT_GT(seite, html.indexOf(u"<section id=\"kurse\">"_s)) << "after the courses";
    const QString blockung = html.mid(seite, html.indexOf(u"</section>"_s, seite) - seite);
    EXPECT_TRUE(blockung.contains(u"<h2>Blockung Q1.1</h2>"_s));
    EXPECT_TRUE(blockung.contains(u"6 Schüler"_s) && blockung.contains(u"1 mit Kollision"_s))
        << blockung.toStdString();
    for (const QString& schiene : {u"L1"_s, u"L3"_s, u"G1"_s, u"G10"_s})
        EXPECT_TRUE(blockung.contains(u"<th>"_s + schiene)) << schiene.toStdString();
    EXPECT_EQ(blockung.count(u"class=\"kurs lk kollision\""_s), 2) << "E-LK1 and M-LK1 marked";
    EXPECT_TRUE(blockung.contains(u"<bdi>Muster, Anna</bdi> – L1: E-LK1 und M-LK1"_s))
        << blockung.toStdString();
    EXPECT_TRUE(html.contains(u"section#blockung"_s)) << "with its style";

    EXPECT_FALSE(bericht({}).contains(u"id=\"blockung\""_s));
}

// Q1.1 to Q2.2, each half-year carried over from the one before. Fritzi joins Kunst in Q1.2, Dana
// drops Französisch in Q2.1, and Emil takes Sozialwissenschaften as Zusatzkurs in Q2, a new course.
TEST(BlockungTest, LaterHalfYearsKeepTheCoursesInTheirRails) {
    Sechs j;
    j.aendern(3, [](Schueler& s) {
        for (const int h : {5, 6})
            s.Laufbahn.FindeFachdaten(u"F"_s)->KursAus(h);
    });
    j.aendern(4, [](Schueler& s) {
        s.Laufbahn.FindeFachdaten(u"SW"_s)->FachmarkierungSetzen(*Zusatzkurs(*s.AktuelleAPO()),
                                                                 *s.AktuelleAPO());
    });
    j.aendern(5, [](Schueler& s) { s.Laufbahn.FindeFachdaten(u"KU"_s)->KursAus(3); });
    const Lauf l = j.blocken({u"--bis"_s, u"q2.2"_s});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const auto lesen = [&](const QString& datei, const QString& halbjahr) {
        return werkzeug::lesen(j.datei(datei + u"-"_s + halbjahr + u".csv"_s));
    };
    const QStringList halbjahre{u"Q1.1"_s, u"Q1.2"_s, u"Q2.1"_s, u"Q2.2"_s};
    for (const QString& h : halbjahre)
        EXPECT_TRUE(l.fehler.contains(u"Blockung %1: 6 Schüler"_s.arg(h))) << l.fehler.toStdString();
    EXPECT_EQ(l.fehler.count(u"0 Schüler mit Kollision, 0 Kurswechsel"_s), 3) << l.fehler.toStdString();
    EXPECT_FALSE(l.fehler.contains(u"Kollision:"_s)) << l.fehler.toStdString();

    // Every course of Q1.2 goes on in Q2.1 in its rail, and every student who goes on in a subject
    // stays in their course there. SW-ZK1 may take the rail Emil's SW-GK leaves.
    const QList<QStringList> schienen12 = tabelle(lesen(u"schienen"_s, u"Q1.2"_s));
    const QList<QStringList> schienen21 = tabelle(lesen(u"schienen"_s, u"Q2.1"_s));
    for (const QStringList& kurs : schienen12.mid(1))
        EXPECT_EQ(kursZeile(schienen21, kurs.value(3)).value(0), kurs.value(0))
            << kurs.value(3).toStdString();
    EXPECT_EQ(schienen21.size(), schienen12.size() + 1) << "SW-ZK1 begins";
    const QList<QStringList> schueler12 = tabelle(lesen(u"schueler"_s, u"Q1.2"_s));
    const QList<QStringList> schueler21 = tabelle(lesen(u"schueler"_s, u"Q2.1"_s));
    ASSERT_EQ(schueler21.size(), 7);
    for (int s = 1; s < 7; ++s)
        for (int r = 4; r < schueler12[s].size(); ++r) {
            if (schueler12[s][r].isEmpty() || !schueler21[s].contains(schueler12[s][r]))
                continue;
            EXPECT_EQ(schueler21[s][r], schueler12[s][r]) << schueler12[s][1].toStdString();
        }
    EXPECT_FALSE(schueler21[4].join(u';').contains(u"F-GK"_s));
    EXPECT_TRUE(schueler21[5].join(u';').contains(u"SW-ZK1"_s));
    EXPECT_FALSE(tabelle(lesen(u"schueler"_s, u"Q1.1"_s))[6].join(u';').contains(u"KU-GK"_s));
    EXPECT_TRUE(schueler12[6].join(u';').contains(u"KU-GK"_s));

    std::map<QString, QByteArray> erster;
    for (const QString& h : halbjahre)
        erster[h] = lesen(u"schienen"_s, h) + lesen(u"schueler"_s, h);
    ASSERT_EQ(j.blocken({u"--bis"_s, u"Q2.2"_s}).status, 0);
    for (const QString& h : halbjahre)
        EXPECT_EQ(lesen(u"schienen"_s, h) + lesen(u"schueler"_s, h), erster[h]) << h.toStdString();
}
