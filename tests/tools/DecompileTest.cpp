/*
 * Tests the subcommand that turns a binary configuration back into TOML for "build". faelle
 * gathers every configuration the tests can make, both from code fixtures and from TOML sources
 * built by the tool. The round-trip test requires that this conversion followed by a build
 * reproduces each file byte for byte, including when the students go to a separate file. The other
 * tests pin the shape of the TOML output, refuse --students-out for single-student files, and
 * check that a template and course sizes survive only in list mode.
 */
#include "Werkzeug.h"

#include "config/Konfiguration.h"
#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "student/Schueler.h"
#include "support/KatalogFixture.h"
#include "support/RegelFixture.h"

#include <QTemporaryDir>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using werkzeug::Lauf;

namespace {

// The function receives the case's temporary directory because the build-based cases write their
// sources and output there.
struct Fall {
    const char* name;
    std::function<QByteArray(const QTemporaryDir&)> datei;
};

Konfiguration listeMitEigenenGuids() {
    // Each GUID becomes the fixed prefix plus the student's index, for example ABCDEFGHIJKLMNOP0,
    // then ABCDEFGHIJKLMNOP1.
    Konfiguration k = fixture::liste(3);
    for (int i = 0; i <= k.dieSchuelerliste->Max(); ++i)
        k.dieSchuelerliste->Zeigen(i)->GUID = u"ABCDEFGHIJKLMNOP%1"_s.arg(i);
    return k;
}

// Texts that TOML must escape, and sets that only stay as they are when written element by element.
// (Control characters other than a message's line breaks and tabs no file may hold.)
Konfiguration sonderzeichen() {
    Konfiguration k = fixture::einzel();
    APOGost& apo = *k.APODaten->APOZeigen(0);
    Pruefung& p = *apo.PrueflistenZeigen(0)->PruefungZeigen(0);
    // The condition mixes single quotes and a backslash. The message adds a line break, a tab,
    // double quotes, and a character outside the Basic Multilingual Plane, which UTF-16 stores as
    // a surrogate pair.
    p.Pruefbedingung = u"INTERN 'zitiert' \\ ende"_s;
    p.Fehlermeldung = u"Zeile 1\nZeile 2\t\"Anführung\" \\ Backslash ✓ 𝄞"_s;
    // The set holds leading zeros, signs, a non-number and an empty element.
    apo.MarkierungZeigen(0)->Folge = Menge(u",05,-0,,+3,x,"_s);
    // A set written as two commas with nothing between them.
    apo.MarkierungZeigen(0)->Blockade = Menge(u",,"_s);
    // Quotes and a backslash in a student's name and in a course note.
    k.derSchueler->Basis.Name = u"O'Neill \"Jo\""_s;
    k.derSchueler->Laufbahn.FachdatenZeigen(0)->KursZeigen(1)->ZusatzInfo = u"a'b\"c\\"_s;
    return k;
}

// Uses EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions that
// return void. On failure it still returns whatever lesen gives back. Every call writes the same
// quelle.vkl.
QByteArray gebaut(const QTemporaryDir& ordner, const QStringList& argumente) {
    const QString ziel = ordner.filePath(u"quelle.vkl"_s);
    const Lauf l = werkzeug::starten(QStringList{u"build"_s} + argumente + QStringList{u"-o"_s, ziel});
    EXPECT_EQ(l.status, 0) << l.fehler.toStdString();
    return werkzeug::lesen(ziel);
}

// Every configuration the tests know: built in code, and built from the TOML fixtures and the
// bundled catalogue.
std::vector<Fall> faelle() {
    std::vector<Fall> f = {
        {"einzel", [](const QTemporaryDir&) { return KonfigurationSchreiben(fixture::einzel()); }},
        {"liste", [](const QTemporaryDir&) { return KonfigurationSchreiben(listeMitEigenenGuids()); }},
        {"Sonderzeichen", [](const QTemporaryDir&) { return KonfigurationSchreiben(sonderzeichen()); }},
        {"leere Liste", [](const QTemporaryDir&) { return KonfigurationSchreiben(fixture::liste(0)); }},
        {"Regelwerk", [](const QTemporaryDir&) { return KonfigurationSchreiben(regel::konfiguration()); }},
        {"alle-satzarten.toml",
         [](const QTemporaryDir& o) { return gebaut(o, {werkzeug::daten(u"alle-satzarten.toml"_s)}); }},
        {"katalog.toml + schueler.toml",
         [](const QTemporaryDir& o) {
             return gebaut(o, {werkzeug::daten(u"katalog.toml"_s), u"--students"_s,
                               werkzeug::daten(u"schueler.toml"_s)});
         }},
    };
    // The bundled catalogue alone, with the demo school's list, and with the demo student appended
    // the way the build of data/ does it.
    const QDir daten(werkzeug::quelle(u"data"_s));
    const QString katalog = daten.filePath(u"apo-gost-nrw.toml"_s);
    // The lambdas capture the paths by value, since they run after faelle has returned.
    f.push_back({"apo-gost-nrw.toml", [katalog](const QTemporaryDir& o) { return gebaut(o, {katalog}); }});
    f.push_back({"apo-gost-nrw.toml + demo-school.toml", [katalog, daten](const QTemporaryDir& o) {
                     return gebaut(o, {katalog, u"--students"_s, daten.filePath(u"demo-school.toml"_s)});
                 }});
    f.push_back({"apo-gost-nrw.toml + demo-single.toml", [katalog, daten](const QTemporaryDir& o) {
                     const QString quelle = o.filePath(u"einzel.toml"_s);
                     // The catalogue and the demo student are joined into one TOML file, with a
                     // newline between them.
                     werkzeug::schreiben(quelle, werkzeug::lesen(katalog) + "\n" +
                                                     werkzeug::lesen(daten.filePath(u"demo-single.toml"_s)));
                     return gebaut(o, {quelle});
                 }});
    return f;
}

} // namespace

// Each case gets its own directory. The bytes written there are converted to TOML, rebuilt, and
// compared with the bytes the case produced.
TEST(DecompileTest, RoundTripGivesTheSameBytes) {
    for (const Fall& fall : faelle()) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir ordner;
        const QByteArray original = fall.datei(ordner);
        ASSERT_FALSE(original.isEmpty());
        const QString vkl = ordner.filePath(u"original.vkl"_s);
        werkzeug::schreiben(vkl, original);
        const QString toml = ordner.filePath(u"zurueck.toml"_s);
        const Lauf l = werkzeug::starten({u"decompile"_s, vkl, u"-o"_s, toml});
        ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
        EXPECT_EQ(gebaut(ordner, {toml}), original) << werkzeug::lesen(toml).toStdString();

        // Single-student files have no list to split out, so the second pass runs for lists only.
        if (!KonfigurationLesen(original).mitListe)
            continue;
        const QString schueler = ordner.filePath(u"schueler.toml"_s);
        // With --students-out the students go to their own file and the main TOML has no
        // [[Schueler]] tables. Building from both files must still give the same bytes.
        const Lauf getrennt =
            werkzeug::starten({u"decompile"_s, vkl, u"-o"_s, toml, u"--students-out"_s, schueler});
        ASSERT_EQ(getrennt.status, 0) << getrennt.fehler.toStdString();
        EXPECT_FALSE(werkzeug::lesen(toml).contains("[[Schueler]]"));
        EXPECT_EQ(gebaut(ordner, {toml, u"--students"_s, schueler}), original);
    }
}

// The TOML made from alle-satzarten.toml leaves out values that match the defaults.
TEST(DecompileTest, OutputLeavesDefaultsOutAndKeepsDeviatingCheckNumbers) {
    QTemporaryDir ordner;
    const QString vkl = ordner.filePath(u"a.vkl"_s);
    werkzeug::schreiben(vkl, gebaut(ordner, {werkzeug::daten(u"alle-satzarten.toml"_s)}));
    const QString toml = ordner.filePath(u"a.toml"_s);
    ASSERT_EQ(werkzeug::starten({u"decompile"_s, vkl, u"-o"_s, toml}).status, 0);
    const QString text = QString::fromUtf8(werkzeug::lesen(toml));
    // Exactly one check is written with an explicit ID, and 31001 never appears, so numbers that
    // follow the default stay implicit.
    EXPECT_EQ(text.count(u"[[APO.Pruefliste.Pruefung]]\nID = "_s), 1)
        << "only the check whose number deviates";
    EXPECT_FALSE(text.contains(u"ID = 31001"_s));
    // Rule texts use single-quoted literal strings, so the backslash stays as it is.
    EXPECT_TRUE(text.contains(u"Formel = '[{1-2,?,?,?}]*2\\3'"_s)) << "rule texts as literal strings";
    EXPECT_TRUE(text.contains(u"Faecher = [\"E\", \"F\", \"e\"]"_s));
    // An absent entry is written as an inline table with an empty marking list.
    EXPECT_TRUE(text.contains(u"{ vorhanden = false, Markierung = [] }"_s));
}

// --students-out on a single-student file is refused with a message about list mode, and the main
// TOML is not written either. A missing input also ends with status 2.
TEST(DecompileTest, StudentsOutOnlyForLists) {
    QTemporaryDir ordner;
    const QString vkl = ordner.filePath(u"a.vkl"_s);
    werkzeug::schreiben(vkl, KonfigurationSchreiben(fixture::einzel()));
    const Lauf l = werkzeug::starten({u"decompile"_s, vkl, u"-o"_s, ordner.filePath(u"a.toml"_s),
                                      u"--students-out"_s, ordner.filePath(u"s.toml"_s)});
    EXPECT_EQ(l.status, 2);
    EXPECT_TRUE(l.fehler.contains(u"Listenmodus"_s)) << l.fehler.toStdString();
    EXPECT_FALSE(QFile::exists(ordner.filePath(u"a.toml"_s)));
    const Lauf kaputt = werkzeug::starten(
        {u"decompile"_s, ordner.filePath(u"fehlt.vkl"_s), u"-o"_s, ordner.filePath(u"a.toml"_s)});
    EXPECT_EQ(kaputt.status, 2);
}

// The demo school's course sizes and a template travel in the file; a file that holds them carries
// the version that older programs refuse, and a single student's file cannot hold them. The demo
// itself has no template (its journeys start from an empty career), so the test adds one.
TEST(DecompileTest, TheSchoolsTemplateAndSizesTravelInTheListsFile) {
    // A copy of the demo school file with a template for D, M and SP appended, each subject with
    // six course entries.
    QTemporaryDir ordner;
    const QDir daten(werkzeug::quelle(u"data"_s));
    const QString schule = ordner.filePath(u"schule.toml"_s);
    werkzeug::schreiben(schule, werkzeug::lesen(daten.filePath(u"demo-school.toml"_s)) + R"(
[[Vorlage.Fach]]
Fachkuerzel = "D"
Kurse = [{ Markierung = [0, 5] }, { Markierung = [0, 5] }, { Markierung = [0, 5] }, { Markierung = [0, 5] }, { Markierung = [0, 5] }, {}]

[[Vorlage.Fach]]
Fachkuerzel = "M"
Kurse = [{ Markierung = [0, 5] }, { Markierung = [0, 5] }, { Markierung = [0, 5] }, { Markierung = [0, 5] }, { Markierung = [0, 5] }, {}]

[[Vorlage.Fach]]
Fachkuerzel = "SP"
Kurse = [{}, {}, {}, {}, {}, {}]
)");
    const QByteArray datei =
        gebaut(ordner, {daten.filePath(u"apo-gost-nrw.toml"_s), u"--students"_s, schule});
    ASSERT_GE(datei.size(), 2);
    // The leading two bytes are compared with a fixed pair, as the comment above requires.
    EXPECT_EQ(datei.left(2), QByteArray("\x00\x0d", 2));
    const Konfiguration k = KonfigurationLesen(datei);
    // The course sizes from the demo school file survive the build.
    EXPECT_EQ(k.vorgaben.kursgroesse, 22);
    EXPECT_EQ(k.vorgaben.mindestgroesse, 10);
    EXPECT_EQ(k.vorgaben.mindestgroesseLK, 15);
    ASSERT_TRUE(k.vorgaben.vorlage);
    QStringList faecher;
    for (int i = 0; i <= k.vorgaben.vorlage->FachdatenMax(); ++i)
        faecher << k.vorgaben.vorlage->FachdatenZeigen(i)->Fachkuerzel;
    // The template keeps its subjects in the order they were written.
    EXPECT_EQ(faecher, (QStringList{u"D"_s, u"M"_s, u"SP"_s}));

    const QString einzeln = ordner.filePath(u"einzeln.toml"_s);
    // The same catalogue with a single [Schueler] table plus a template must be refused.
    werkzeug::schreiben(einzeln, werkzeug::lesen(daten.filePath(u"apo-gost-nrw.toml"_s)) +
                                     "\n[Schueler]\nName = \"A\"\nVorname = \"B\"\n" +
                                     "\n[[Vorlage.Fach]]\nFachkuerzel = \"D\"\n");
    const Lauf l = werkzeug::starten({u"build"_s, einzeln, u"-o"_s, ordner.filePath(u"e.vkl"_s)});
    EXPECT_EQ(l.status, 2);
    EXPECT_TRUE(l.fehler.contains(u"„Vorlage“ gilt nur im Listenmodus"_s)) << l.fehler.toStdString();
}
