#include "Handjahrgang.h"

// The report's text from files: isolated from the text around it, each message once.

using namespace Qt::Literals::StringLiterals;
using jahrgangtest::Handjahrgang;
using werkzeug::Lauf;

TEST(BerichtTest, NamesFromFilesAreIsolatedAndEachMessageTextStandsOnce) {
    Handjahrgang j;
    // A right-to-left override that would turn the text after it around, and a name of 120 letters.
    const QString umgekehrt = u"\u202Eteb"_s;
    const QString lang = QString(120, u'x');
    werkzeug::schreiben(j.pfad(u"rtl.vkw"_s), j.wahl(umgekehrt, [](Schueler& s) {
        s.Laufbahn.FindeFachdaten(u"D"_s)->KursAus(4);
    }));
    werkzeug::schreiben(j.pfad(u"lang.vkw"_s),
                        j.wahl(lang, [](Schueler& s) { s.Laufbahn.FindeFachdaten(u"D"_s)->KursAus(4); }));
    const QString ziel = j.ordner.filePath(u"bericht.html"_s);
    const Lauf l = werkzeug::starten(
        {u"bericht"_s, u"--config"_s, j.konfig(), u"--vorschlaege"_s, u"-o"_s, ziel, j.jahrgang()});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const QString html = QString::fromUtf8(werkzeug::lesen(ziel));

    EXPECT_TRUE(html.contains(u"<bdi>Beispiel, "_s + umgekehrt + u"</bdi>"_s));
    EXPECT_TRUE(html.contains(u"<bdi>Beispiel, "_s + lang + u"</bdi>"_s));
    EXPECT_EQ(html.count(umgekehrt),
              html.count(u"<bdi>Beispiel, "_s + umgekehrt) + html.count(u"<td dir=\"auto\">"_s + umgekehrt))
        << "never outside <bdi> or a cell of its own direction";
    EXPECT_TRUE(html.contains(u"overflow-wrap: anywhere"_s)) << "a long name wraps";
    EXPECT_FALSE(html.contains(j.ordner.path())) << "no path above the folder given";

    // Both students lack German in Q1.2: the same texts, each once in full, referred to twice.
    const QString deutsch = u"Deutsch musst du bis zur Q2.2 durchgehend belegen."_s;
    const qsizetype wortlaut = html.indexOf(u"id=\"meldungstexte\""_s);
    ASSERT_GT(wortlaut, 0);
    EXPECT_EQ(html.mid(wortlaut).count(deutsch), 1);
    EXPECT_EQ(html.left(wortlaut).count(deutsch), 2) << "once with each student";
    EXPECT_GE(html.count(u"Vorschlag: <bdi>Deutsch in Q1.2 belegen</bdi>"_s), 2) << "and where the error is";
}
