/*
 * Exercises the diff command on choice files from a Handjahrgang fixture. The cases are: a file
 * against itself, a file changed by dreiAenderungen, the configuration's own student against a
 * renamed choice file, and unusable inputs. The fixture's diff helper always passes the fixture's
 * configuration through --config. datei writes bytes into the fixture folder and returns the path.
 * Status 0 means no differences, 1 means differences and 2 means bad input, and both the text form
 * and the --json form are checked.
 */
#include "Handjahrgang.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;
using jahrgangtest::Handjahrgang;
using werkzeug::Lauf;

namespace {

class DiffTest : public ::testing::Test {
protected:
    Lauf diff(const QStringList& argumente) {
        // Prepends "diff --config <configuration>" to the given arguments.
        return werkzeug::starten(QStringList{u"diff"_s, u"--config"_s, j.konfig()} + argumente);
    }

    QString datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = j.ordner.filePath(name);
        werkzeug::schreiben(pfad, inhalt);
        return pfad;
    }

    Handjahrgang j;
};

// One course dropped, one written course made oral, the fourth Abitur subject changed.
void dreiAenderungen(Schueler& s) {
    // The current APO is needed by the marking calls below.
    const APOGost& apo = *s.AktuelleAPO();
    // Half-year 6 shows up as Q2.2 in the expected output.
    s.Laufbahn.FindeFachdaten(u"KU"_s)->KursAus(6);
    // Half-year 3 is Q1.1; in the JSON the Klausurkurs mark appears as markierung 5.
    s.Laufbahn.FindeFachdaten(u"BI"_s)->KursMarkierungLoeschen(3, *Klausurkurs(apo), apo);
    // Moving the fourth Abitur subject from KR to SW shows as "KR → SW". It also gives SW its
    // Klausurkurs marks in Q1.1, Q1.2 and Q2.1.
    s.Laufbahn.FindeFachdaten(u"KR"_s)->FachmarkierungLoeschen(4, apo);
    s.Laufbahn.FindeFachdaten(u"SW"_s)->FachmarkierungSetzen(4, apo);
}

} // namespace

TEST_F(DiffTest, AChoiceAgainstItselfHasNoDifferences) {
    const QString a = j.pfad(u"beispiel.vkw"_s);
    // The same path on both sides must give status 0 and the fixed sentence.
    const Lauf text = diff({a, a});
    EXPECT_EQ(text.status, 0) << text.fehler.toStdString();
    EXPECT_EQ(text.ausgabe, "Keine Unterschiede.\n");
    const Lauf json = diff({u"--json"_s, a, a});
    EXPECT_EQ(json.status, 0);
    EXPECT_FALSE(json.json()[u"unterschiede"_s].toBool());
    EXPECT_TRUE(json.json()[u"kurse"_s].toArray().isEmpty());
}

TEST_F(DiffTest, ACourseAnExamAndAnAbiturSubjectChanged) {
    const QString alt = j.pfad(u"beispiel.vkw"_s);
    const QString neu = datei(u"neu.vkw"_s, j.wahl({}, dreiAenderungen));
    const Lauf text = diff({alt, neu});
    ASSERT_EQ(text.status, 1) << text.fehler.toStdString();
    const QString t = QString::fromUtf8(text.ausgabe);
    for (const QString& zeile :
         {u"Abiturfächer\n  4. Abiturfach: KR → SW\n"_s, u"Kurse\n  KU Kunst: entfallen in Q2.2\n"_s,
          u"  BI Biologie: „Klausurkurs“ entfernt in Q1.1\n"_s,
          u"  SW Sozialwissenschaften: „Klausurkurs“ gesetzt in Q1.1, Q1.2, Q2.1\n"_s})
        EXPECT_TRUE(t.contains(zeile)) << zeile.toStdString() << "\nin\n" << t.toStdString();
    // Marks that follow from the Abitur subject are not listed as separate changes.
    EXPECT_FALSE(t.contains(u"„4. Abiturfach“"_s)) << "the Abitur subject's course marks go with it";
    EXPECT_FALSE(t.contains(u"Namen"_s)) << t.toStdString();

    const Lauf json = diff({u"--json"_s, alt, neu});
    ASSERT_EQ(json.status, 1);
    const QJsonObject o = json.json();
    EXPECT_TRUE(o[u"unterschiede"_s].toBool());
    EXPECT_EQ(o[u"abiturfaecher"_s].toArray(),
              (QJsonArray{QJsonObject{
                  {u"position"_s, u"4. Abiturfach"_s}, {u"alt"_s, u"KR"_s}, {u"neu"_s, u"SW"_s}}}));
    EXPECT_EQ(o[u"kurse"_s].toArray(), (QJsonArray{QJsonObject{{u"fach"_s, u"KU"_s},
                                                               {u"aenderung"_s, u"entfallen"_s},
                                                               {u"halbjahre"_s, QJsonArray{u"Q2.2"_s}}}}));
    // contains, not equality, because the SW marks are in the same array.
    EXPECT_TRUE(
        o[u"markierungen"_s].toArray().contains(QJsonObject{{u"fach"_s, u"BI"_s},
                                                            {u"markierung"_s, 5},
                                                            {u"bezeichnung"_s, u"Klausurkurs"_s},
                                                            {u"aenderung"_s, u"entfernt"_s},
                                                            {u"halbjahre"_s, QJsonArray{u"Q1.1"_s}}}));
    EXPECT_TRUE(o[u"namen"_s].toArray().isEmpty());
}

TEST_F(DiffTest, TheConfigurationsStudentAgainstAChoiceFileWithOtherNameAndLanguages) {
    // Three changes against the configuration's student: the first name Lena becomes Lea, French
    // now starts in class 6, and art is removed in every half-year.
    const QString neu = datei(u"lea.vkw"_s, j.wahl(u"Lea"_s, [](Schueler& s) {
        s.Basis.Sprachen->FindeSprache(u"F"_s)->SetzeSIVon(6);
        s.Laufbahn.FachdatenLoeschen(s.Laufbahn.FindeFachdatenNummer(u"KU"_s));
    }));
    // The configuration file itself is the old side, so its student is compared with the choice
    // file.
    const Lauf l = diff({j.konfig(), neu});
    ASSERT_EQ(l.status, 1) << l.fehler.toStdString();
    const QString t = QString::fromUtf8(l.ausgabe);
    EXPECT_TRUE(t.startsWith(u"Namen\n  Vorname: Lena → Lea\n"_s)) << t.toStdString();
    EXPECT_TRUE(t.contains(u"Sprachen der Sekundarstufe I\n  F: Klasse 7 bis 10 → Klasse 6 bis 10\n"_s))
        << t.toStdString();
    EXPECT_TRUE(t.contains(u"KU Kunst: entfallen in EF.1, EF.2, Q1.1, Q1.2, Q2.1, Q2.2"_s))
        << t.toStdString();
    // Removing art breaks a rule, so the new side gets a Meldungen section.
    EXPECT_TRUE(t.contains(u"Meldungen\n  neu ("_s)) << "without art the career breaks a rule";
}

TEST_F(DiffTest, BadInputEndsWithStatusTwo) {
    const QString a = j.pfad(u"beispiel.vkw"_s);
    // The cases are a missing file, a broken file, a configuration where a choice file belongs,
    // and a single file where two are needed.
    const QStringList faelle[] = {
        {a, j.ordner.filePath(u"fehlt.vkw"_s)},
        {a, j.pfad(u"kaputt.vkw"_s)},
        {a, QString::fromUtf8(VORKA_DEMO_LISTE)},
        {a},
    };
    for (const QStringList& argumente : faelle) {
        const Lauf l = diff(argumente);
        EXPECT_EQ(l.status, 2) << argumente.join(u' ').toStdString();
        EXPECT_FALSE(l.fehler.isEmpty());
    }
    // Without --config the run fails, and the message names the option.
    const Lauf ohneKonfiguration = werkzeug::starten({u"diff"_s, a, a});
    EXPECT_EQ(ohneKonfiguration.status, 2);
    EXPECT_TRUE(ohneKonfiguration.fehler.contains(u"--config"_s)) << ohneKonfiguration.fehler.toStdString();
}
