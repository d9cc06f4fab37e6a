#include "Handjahrgang.h"

#include <QRegularExpression>
#include <QUrl>
#include <unistd.h>

// The year-group report rendered by a real browser (headless Chromium): the numbers the browser
// shows are the numbers of `kurse`, a student's name stays text, the page runs no script. The
// rendered DOM, the report and a screenshot stay in the build tree for a look
// (tests/bericht-im-browser/).

using namespace Qt::Literals::StringLiterals;
using jahrgangtest::csvAbschnitte;
using jahrgangtest::Handjahrgang;
using werkzeug::Lauf;

namespace {

Lauf chromium(const QStringList& argumente, const QString& profil) {
    // The machine has no network; nothing may try to reach one. As root Chromium only runs
    // without its sandbox.
    QStringList a{u"--headless"_s,
                  u"--disable-gpu"_s,
                  u"--no-first-run"_s,
                  u"--disable-background-networking"_s,
                  u"--disable-component-update"_s,
                  u"--disable-sync"_s,
                  u"--disable-quic"_s,
                  u"--user-data-dir="_s + profil};
    if (geteuid() == 0)
        a << u"--no-sandbox"_s;
    QProcess p;
    p.start(QString::fromUtf8(VORKA_CHROMIUM), a + argumente);
    p.waitForFinished(180000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

QString text(QString html) {
    static const QRegularExpression markup(u"<[^>]*>"_s);
    html.remove(markup);
    return html.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&amp;"_s, u"&"_s).trimmed();
}

// The rows of the report's course tables: "halbjahr|fach|kursart" → the cells as the browser shows
// them.
std::map<QString, QStringList> kurszeilen(const QString& dom) {
    static const QRegularExpression zeile(uR"re(<tr ([^>]*data-kursart[^>]*)>(.*?)</tr>)re"_s);
    static const QRegularExpression zelle(u"<t[dh][^>]*>(.*?)</t[dh]>"_s);
    const auto attribut = [](const QString& attribute, const QString& name) {
        return QRegularExpression(name + uR"re(="([^"]*)")re"_s).match(attribute).captured(1);
    };
    std::map<QString, QStringList> zeilen;
    for (const auto& z : zeile.globalMatch(dom)) {
        QStringList zellen;
        for (const auto& c : zelle.globalMatch(z.captured(2)))
            zellen << text(c.captured(1));
        const QString a = z.captured(1);
        zeilen[attribut(a, u"data-halbjahr"_s) + u'|' + attribut(a, u"data-fach"_s) + u'|' +
               attribut(a, u"data-kursart"_s)] = zellen;
    }
    return zeilen;
}

int kachel(const QString& dom, const QString& schluessel) {
    const QRegularExpression r(u"data-wert=\"%1\">(\\d+)<"_s.arg(schluessel));
    const auto m = r.match(dom);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

TEST(BerichtImBrowserTest, TheBrowserShowsTheCountsOfKurseTheNameAsTextAndRunsNoScript) {
    if (QString::fromUtf8(VORKA_CHROMIUM).isEmpty())
        GTEST_SKIP() << "chromium is not installed (scripts/setup.sh installs it)";
    const Handjahrgang j;
    const QDir ausgabe(QString::fromUtf8(VORKA_BROWSER_AUSGABE));
    ASSERT_TRUE(ausgabe.mkpath(u"."_s));
    const QString bericht = ausgabe.filePath(u"bericht.html"_s);
    const Lauf erzeugt =
        werkzeug::starten({u"bericht"_s, u"--config"_s, j.konfig(), u"-o"_s, bericht, j.jahrgang()});
    ASSERT_EQ(erzeugt.status, 0) << erzeugt.fehler.toStdString();
    const Lauf kurse = werkzeug::starten({u"kurse"_s, u"--config"_s, j.konfig(), j.jahrgang()});
    ASSERT_EQ(kurse.status, 0) << kurse.fehler.toStdString();

    const QString url = QUrl::fromLocalFile(bericht).toString();
    const Lauf dom = chromium({u"--enable-logging=stderr"_s, u"--v=0"_s, u"--dump-dom"_s, url},
                              j.ordner.filePath(u"profil-dom"_s));
    ASSERT_EQ(dom.status, 0) << dom.fehler.toStdString();
    werkzeug::schreiben(ausgabe.filePath(u"dom.html"_s), dom.ausgabe);
    const QString html = QString::fromUtf8(dom.ausgabe);
    ASSERT_TRUE(html.contains(u"Jahrgangsbericht"_s)) << html.left(500).toStdString();
    for (const QString& zeile : dom.fehler.split(u'\n'))
        EXPECT_FALSE(zeile.contains(u":CONSOLE"_s)) << "the page logged: " << zeile.toStdString();
    EXPECT_FALSE(html.contains(u"<script"_s, Qt::CaseInsensitive)) << "no script, not even from a name";
    EXPECT_TRUE(text(html).contains(Handjahrgang::Skriptname)) << "the name is shown as text";
    EXPECT_TRUE(html.contains(u"<title>Jahrgangsbericht</title>"_s));

    const auto zeilen = kurszeilen(html);
    const QList<QStringList> csv = csvAbschnitte(kurse.ausgabe).at(u"Kurse je Halbjahr"_s);
    ASSERT_GT(csv.size(), 20);
    EXPECT_EQ(zeilen.size(), static_cast<std::size_t>(csv.size() - 1));
    for (const QStringList& z : csv.mid(1)) {
        const auto it = zeilen.find(z[0] + u'|' + z[1] + u'|' + z[3]);
        ASSERT_NE(it, zeilen.end()) << z.join(u';').toStdString();
        EXPECT_EQ(it->second, z) << z.join(u';').toStdString();
    }
    // The glance at the year group against the overview of `collect`.
    const Lauf collect = werkzeug::starten({u"collect"_s, u"--config"_s, j.konfig(), j.jahrgang()});
    ASSERT_EQ(collect.status, 0);
    std::map<QString, int> erwartet{{u"dateien"_s, 0}, {u"fehler"_s, 0},       {u"warnungen"_s, 0},
                                    {u"ohne"_s, 0},    {u"nicht-lesbar"_s, 0}, {u"ersetzt"_s, 0}};
    const QStringList collectZeilen = QString::fromUtf8(collect.ausgabe).split(u"\r\n"_s, Qt::SkipEmptyParts);
    const QStringList kopf = collectZeilen.front().split(u';');
    for (const QString& z : collectZeilen.mid(1)) {
        const QStringList f = z.split(u';');
        int fehler = 0, warnungen = 0;
        for (const QString& panel : {u"Fächer"_s, u"Klausuren"_s, u"Laufbahn"_s, u"Abitur"_s}) {
            fehler += f[kopf.indexOf(u"Fehler "_s + panel)].toInt();
            warnungen += f[kopf.indexOf(u"Warnungen "_s + panel)].toInt();
        }
        const QString stand = f[kopf.indexOf(u"Stand"_s)];
        ++erwartet[u"dateien"_s];
        ++erwartet[stand == u"nicht lesbar"_s       ? u"nicht-lesbar"_s
                   : stand.startsWith(u"ersetzt"_s) ? u"ersetzt"_s
                   : fehler > 0                     ? u"fehler"_s
                   : warnungen > 0                  ? u"warnungen"_s
                                                    : u"ohne"_s];
    }
    EXPECT_EQ(erwartet[u"dateien"_s], 5);
    EXPECT_EQ(erwartet[u"nicht-lesbar"_s], 1);
    for (const auto& [schluessel, anzahl] : erwartet)
        EXPECT_EQ(kachel(html, schluessel), anzahl) << schluessel.toStdString();

    const QString bild = ausgabe.filePath(u"bericht.png"_s);
    QFile::remove(bild);
    const Lauf foto =
        chromium({u"--hide-scrollbars"_s, u"--window-size=1100,2400"_s, u"--screenshot="_s + bild, url},
                 j.ordner.filePath(u"profil-foto"_s));
    ASSERT_EQ(foto.status, 0) << foto.fehler.toStdString();
    EXPECT_TRUE(werkzeug::lesen(bild).startsWith("\x89PNG"));
    std::printf("Bericht, DOM und Bildschirmfoto: %s\n", qUtf8Printable(ausgabe.path()));
}
