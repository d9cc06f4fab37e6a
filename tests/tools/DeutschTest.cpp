/*
 * Checks that the tool's help text, command-line errors, file errors and TOML syntax errors reach
 * the user in German. Each case runs the tool through werkzeug::starten and compares its stderr
 * with an expected German text. englisch looks for fragments of the English messages of the
 * underlying libraries. Usage errors must end with status 2 and one fixed line that points to the
 * help.
 */
#include "Werkzeug.h"

#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using werkzeug::Lauf;

namespace {

// Words of the command-line library and the TOML parser that must not reach a school.
bool englisch(const QString& text) {
    // Plain substring search, so a word only has to appear inside the text. The first hit returns
    // true.
    for (const QString& wort : {u"Options"_s, u"required"_s, u"expected"_s, u"Expected"_s, u"Error"_s,
                                u"Run with"_s, u"not in range"_s, u"while parsing"_s, u"saw"_s})
        if (text.contains(wort))
            return true;
    return false;
}

TEST(Deutsch, HilfeUndAufruffehlerDerKommandozeile) {
    const Lauf hilfe = werkzeug::starten({u"check"_s, u"--help"_s});
    EXPECT_EQ(hilfe.status, 0);
    const QString text = QString::fromUtf8(hilfe.ausgabe);
    EXPECT_TRUE(text.contains(u"Optionen:"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Aufruf: vorka-tool check"_s)) << text.toStdString();
    EXPECT_FALSE(englisch(text)) << text.toStdString();

    // Each pair holds the arguments and the exact message line; the loop below appends the help
    // hint.
    const std::pair<QStringList, QString> faelle[] = {
        {{}, u"vorka-tool: Es fehlt ein Befehl: dump, build, decompile, collect, check oder mark."_s},
        {{u"dump"_s}, u"vorka-tool: Die Angabe FILE fehlt."_s},
        {{u"dump"_s, u"a"_s, u"b"_s}, u"vorka-tool: Unerwartet: b"_s},
        {{u"check"_s, u"--student"_s, u"-3"_s, u"x.vkl"_s},
         u"vorka-tool: --student: „-3“ ist keine ganze Zahl ab 0."_s},
        {{u"check"_s, u"--student"_s, u"zwei"_s, u"x.vkl"_s},
         u"vorka-tool: --student: „zwei“ ist keine ganze Zahl ab 0."_s},
        {{u"mark"_s, u"--liste"_s, u"1"_s, u"--budget"_s, u"0"_s, u"x.vkw"_s},
         u"vorka-tool: --budget: „0“ ist keine ganze Zahl ab 1."_s},
        {{u"check"_s, u"x.vkl"_s, u"--config"_s}, u"vorka-tool: Nach --config fehlt der Wert."_s},
        {{u"build"_s, u"q.toml"_s, u"-o"_s, u"a.vkl"_s, u"-o"_s, u"b.vkl"_s},
         u"vorka-tool: --output nimmt nur einen Wert, nicht 2."_s},
        {{u"kurse"_s, u"--config"_s, u"x.vkl"_s, u"--kursgroesse"_s, u"0"_s, u"y.vkw"_s},
         u"vorka-tool: --kursgroesse: „0“ liegt nicht zwischen 1 und 999."_s},
    };
    for (const auto& [argumente, meldung] : faelle) {
        const Lauf l = werkzeug::starten(argumente);
        EXPECT_EQ(l.status, 2) << argumente.join(u' ').toStdString();
        // The whole of stderr is compared, so any extra or changed line fails the case.
        EXPECT_EQ(l.fehler, meldung + u"\nHilfe: vorka-tool --help\n"_s)
            << argumente.join(u' ').toStdString();
    }
}

TEST(Deutsch, GruendeFuerUnlesbareUndUnschreibbareDateien) {
    QTemporaryDir ordner;
    // Only the reason is checked, because the full message also carries the temporary path. For a
    // missing target folder, only the start "Den Ordner " is checked.
    const std::pair<QStringList, QString> faelle[] = {
        {{u"dump"_s, ordner.filePath(u"fehlt.vkl"_s)}, u"Es gibt sie nicht."_s},
        {{u"dump"_s, ordner.path()}, u"Das ist ein Ordner."_s},
        {{u"build"_s, werkzeug::daten(u"katalog.toml"_s), u"-o"_s, ordner.filePath(u"kein/ordner.vkl"_s)},
         u"Den Ordner "_s},
    };
    for (const auto& [argumente, grund] : faelle) {
        const Lauf l = werkzeug::starten(argumente);
        EXPECT_EQ(l.status, 2) << argumente.join(u' ').toStdString();
        EXPECT_TRUE(l.fehler.contains(grund)) << l.fehler.toStdString();
    }
}

// The parser's syntax errors with their position and in German; a table of broken sources.
TEST(Deutsch, SyntaxfehlerDerTomlQuelle) {
    QTemporaryDir ordner;
    const std::pair<QByteArray, QString> faelle[] = {
        {"a = 1\nb\n",
         u"2:2: Die Datei ist kein gültiges TOML (beim Lesen einer Zuweisung „Schlüssel = Wert“): "
         u"„=“ erwartet, aber das Zeilenende gefunden."_s},
        {"a = [1, 2\n", u"Die Datei ist kein gültiges TOML (beim Lesen einer Liste): die Datei endet hier "
                        u"unerwartet."_s},
        {"a = {x = 1,}\n", u"nach dem letzten Komma fehlt eine Zuweisung vor „}“."_s},
        {"[t]\n[t]\n",
         u"2:1: Die Datei ist kein gültiges TOML (beim Lesen einer Tabellenüberschrift): die Tabelle "
         u"„t“ ist bereits festgelegt."_s},
        {"a = 1979-13-01\n",
         u"(beim Lesen eines Datums): ein Wert zwischen 1 und 12 erwartet, aber 13 gefunden."_s},
        {"a = \"abc\\q\"\n", u"(beim Lesen eines Textes): unbekannte Escape-Folge „\\q“."_s},
        {"a = tru\n", u"(beim Lesen eines Wahrheitswerts): „true“ erwartet, aber „tru“ gefunden."_s},
        {"a = 99999999999999999999\n", u"„99999999999999999999“ ist zu groß für 64 Bit."_s},
        {"= 1\n",
         u"1:1: Die Datei ist kein gültiges TOML (beim Lesen der Datei): ein Schlüssel, eine Tabelle, "
         u"Leerraum oder ein Kommentar erwartet, aber „=“ gefunden."_s},
        {"a = 01\n", u"(beim Lesen einer ganzen Zahl): führende Nullen sind nicht erlaubt."_s},
    };
    int n = 0;
    for (const auto& [quelle, meldung] : faelle) {
        // Each source gets its own file (quelle1.toml, quelle2.toml, and so on), numbered in table
        // order.
        const QString pfad = ordner.filePath(u"quelle%1.toml"_s.arg(++n));
        werkzeug::schreiben(pfad, quelle);
        // Every case names the same output x.vkl. Each build is expected to fail with status 2.
        const Lauf l = werkzeug::starten({u"build"_s, pfad, u"-o"_s, ordner.filePath(u"x.vkl"_s)});
        EXPECT_EQ(l.status, 2) << quelle.toStdString();
        EXPECT_TRUE(l.fehler.contains(meldung)) << l.fehler.toStdString();
        EXPECT_FALSE(englisch(l.fehler)) << l.fehler.toStdString();
    }
}

} // namespace
