/*
 * Registers the «blockung» subcommand and runs it. The callback reads the wishes and the year
 * group, fills in course sizes from the school's settings, and blocks the first half-year and any
 * later ones. It then reports each result and every student with a collision on standard error,
 * and finally writes the rail tables, the optional student tables and the optional HTML page.
 * Output paths are checked for clashes twice: once as given before anything is read, and again
 * after each half-year's file names have been derived. The options live in a shared
 * BlockungOptionen that the callback captures, which is how the parsed values reach blockung.
 */
#include "config/Schulvorgaben.h"
#include "tools/Befehle.h"
#include "tools/blockung/Blockungsaufgabe.h"
#include "tools/blockung/Blockungslauf.h"
#include "tools/blockung/Blockungsseite.h"
#include "tools/blockung/Blockungssuche.h"
#include "tools/blockung/Blockungstabellen.h"
#include "tools/blockung/Blockungswuensche.h"
#include "tools/blockung/Wunschwirkung.h"
#include "tools/gemeinsam/Ausgabedatei.h"
#include "tools/gemeinsam/Eingaben.h"
#include "tools/jahrgang/Jahrgang.h"

#include <CLI/CLI.hpp>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

struct BlockungOptionen {
    JahrgangOptionen jahrgang;
    Blockungslauf lauf;
    std::string schuelerCsv;
    std::string html;
    // Set in the callback from the parser's count, because the option's value alone cannot tell a
    // typed value from its default.
    bool mindestgroesseAngegeben = false;
};

// The command line's sizes, else the school's.
void groessenEinsetzen(BlockungOptionen& o, const Schulvorgaben& schule) {
    // The largest size always comes from the merged sizes. The smallest size takes the school's
    // value only when --mindestgroesse was not given and the school's value is above 0.
    o.lauf.vorgaben.hoechstgroesse = o.jahrgang.groessen.MitSchulvorgaben(schule).hoechstens;
    if (!o.mindestgroesseAngegeben && schule.mindestgroesse > 0)
        o.lauf.vorgaben.mindestgroesse = schule.mindestgroesse;
}

QString name(const std::string& s) {
    return QString::fromStdString(s);
}

// With several half-years, each gets a file of its own: the half-year's code before the extension
// («schienen.csv» → «schienen-Q1.2.csv»).
std::string ausgabeFuer(const std::string& pfad, const QString& halbjahr, bool mehrere) {
    // A single half-year keeps the path unchanged, and so does an empty path, which means standard
    // output or no file.
    if (!mehrere || pfad.empty())
        return pfad;
    const QFileInfo f(name(pfad));
    // completeBaseName keeps everything up to the last dot, so «a.b.csv» with Q1.2 gives
    // «a.b-Q1.2.csv». A path without a suffix gets no dot.
    QString datei = f.completeBaseName() + u"-"_s + halbjahr;
    if (!f.suffix().isEmpty())
        datei += u"."_s + f.suffix();
    return f.dir().filePath(datei).toStdString();
}

// The outputs are distinct files.
void ausgabenPruefen(const std::vector<std::string>& ausgaben) {
    // Every pair is compared once, and empty entries are skipped because they write no file.
    // GleicheDatei decides whether two paths are the same file, and the first clash aborts with an
    // input error.
    for (std::size_t i = 0; i < ausgaben.size(); ++i)
        for (std::size_t j = i + 1; j < ausgaben.size(); ++j)
            if (!ausgaben[i].empty() && !ausgaben[j].empty() &&
                GleicheDatei(name(ausgaben[i]), name(ausgaben[j])))
                throw Abbruch{ExitEingabe,
                              u"Zwei Ausgaben sollen in dieselbe Datei %1."_s.arg(name(ausgaben[i]))};
}

void ergebnisMelden(const Blockungsaufgabe& a, const Suchergebnis& e) {
    QString zusammenfassung =
        u"Blockung %1: %2 Schüler, %3 Kurse in %4 Schienen, %5 Schüler mit Kollision"_s.arg(
            a.halbjahr, QString::number(a.schueler.size()), QString::number(a.kursname.size()),
            QString::number(e.bewertung.schienen), QString::number(e.bewertung.kollisionen));
    // Course changes are reported only when the model carries earlier courses in bisher.
    if (!a.modell.bisher.empty())
        zusammenfassung += u", %1 Kurswechsel"_s.arg(e.bewertung.wechsel);
    if (e.optimal)
        zusammenfassung += u"; besser geht es nicht"_s;
    else if (e.zeitAbgelaufen)
        zusammenfassung += u"; die Zeit lief ab, das ist die beste bis dahin gefundene Blockung"_s;
    std::fprintf(stderr, "%s.\n", qUtf8Printable(zusammenfassung));
    const Tabelle schueler = Schuelertabelle(a, e.blockung);
    for (const int s : Kollidierende(a.modell, e.blockung)) {
        const Blockungsaufgabe::Person& p = a.schueler[static_cast<std::size_t>(s)];
        QStringList doppelt;
        // The table's row for student s is one past s, after its first row. Its columns from 4 on
        // follow the rails in order, and a cell containing « + » holds two courses in the same
        // rail.
        const QStringList& zeile = schueler[static_cast<std::size_t>(s) + 1];
        for (int r = 0; r < a.modell.Schienen(); ++r)
            if (zeile[4 + r].contains(u" + "_s))
                doppelt << a.Schienenname(r) + u": "_s + zeile[4 + r];
        std::fprintf(stderr, "Kollision: %s, %s (%s)\n", qUtf8Printable(p.name), qUtf8Printable(p.vorname),
                     qUtf8Printable(doppelt.join(u"; "_s)));
    }
}

QString ort(const Fundort& o) {
    return u"%1:%2:%3"_s.arg(o.datei).arg(o.zeile).arg(o.spalte);
}

// With collisions that the students' choices alone do not force, the wishes may be the cause.
void wunschwirkungMelden(const Blockungswuensche& w, const Blockungsaufgabe& a, const Suchoptionen& o,
                         const Suchergebnis& e) {
    const Blockungsmodell& m = a.modell;
    // Nothing is explained when the collisions already reach the lower bound of the model, or when
    // there are no pinned, separated, joined or fixed courses.
    if (e.bewertung.kollisionen <= Untergrenze(m).kollisionen ||
        m.gepinnt.size() + m.getrennt.size() + m.zusammen.size() + m.fest.size() == 0)
        return;
    const Wunschwirkung wirkung = WunschwirkungPruefen(m, o, e.bewertung.kollisionen);
    // Hindering wishes are listed, with their place in the wishes file, only when blocking without
    // any wishes would give fewer collisions.
    if (wirkung.kollisionenOhneAlle >= e.bewertung.kollisionen)
        return;
    std::fprintf(stderr, "Ohne die Wünsche hätten %d Schüler eine Kollision.\n", wirkung.kollisionenOhneAlle);
    for (const Wunschwirkung::Wunsch& h : wirkung.hinderlich)
        std::fprintf(stderr, "%s: ohne diesen Wunsch hätten %d Schüler eine Kollision.\n",
                     qUtf8Printable(ort(WunschOrt(w, h.art, h.index))), h.kollisionenOhne);
}

// Per half-year its two tables; on standard output the rails' tables one after another, an empty
// line between them.
void tabellenAusgeben(const BlockungOptionen& o, const std::vector<Blockungsausgang>& halbjahre) {
    const bool mehrere = halbjahre.size() > 1;
    // Index layout: 0 is the HTML page, then for half-year i the rails file sits at 1+2i and the
    // student file at 2+2i. The writes below depend on this layout.
    std::vector<std::string> ausgaben{o.html};
    for (const Blockungsausgang& h : halbjahre) {
        ausgaben.push_back(ausgabeFuer(o.jahrgang.ausgabe, h.aufgabe.halbjahr, mehrere));
        ausgaben.push_back(ausgabeFuer(o.schuelerCsv, h.aufgabe.halbjahr, mehrere));
    }
    ausgabenPruefen(ausgaben);
    QString standard;
    for (std::size_t i = 0; i < halbjahre.size(); ++i) {
        const auto& [a, e] = halbjahre[i];
        const QString schienen = CsvText(Schienentabelle(a, e.blockung));
        if (o.jahrgang.ausgabe.empty())
            standard += (i > 0 ? u"\r\n"_s : QString()) + schienen;
        else
            CsvAusgeben(schienen, ausgaben[1 + 2 * i]);
        if (!o.schuelerCsv.empty())
            CsvAusgeben(CsvText(Schuelertabelle(a, e.blockung)), ausgaben[2 + 2 * i]);
    }
    if (o.jahrgang.ausgabe.empty())
        CsvAusgeben(standard, {});
}

void blockung(BlockungOptionen& o) {
    // Checked before anything is read, using the paths as given. tabellenAusgeben checks again
    // with the derived per-half-year names.
    ausgabenPruefen({o.jahrgang.ausgabe, o.schuelerCsv, o.html});
    const Blockungswuensche wuensche = LaufwuenscheLesen(o.lauf);
    const Jahrgang j = JahrgangLesen(o.jahrgang);
    JahrgangMelden(j);
    groessenEinsetzen(o, j.konfiguration.vorgaben);
    const std::vector<Blockungsausgang> halbjahre = LaufBlocken(j, o.lauf, wuensche);
    for (const auto& [a, e] : halbjahre)
        ergebnisMelden(a, e);
    // The wishes belong to the first half-year; later ones keep what it settled.
    const auto& [a, e] = halbjahre.front();
    wunschwirkungMelden(wuensche, a, o.lauf.suche, e);
    tabellenAusgeben(o, halbjahre);
    if (!o.html.empty())
        AusgabedateiSchreiben(name(o.html), Blockungsdokument(halbjahre, QDate::currentDate()).toUtf8());
}

} // namespace

void registriereBlockung(CLI::App& app) {
    auto o = std::make_shared<BlockungOptionen>();
    CLI::App* cmd = app.add_subcommand(
        "blockung", "Kurse eines Halbjahrs in Schienen legen und die Schüler auf die Kurse verteilen: "
                    "möglichst ohne Kollision, mit gleich großen Kursen und wenigen Schienen");
    JahrgangOptionenAnfuegen(
        *cmd, o->jahrgang,
        "die Schienen mit ihren Kursen als CSV in diese Datei; sonst auf die Standardausgabe");
    KursgroesseAnfuegen(*cmd, o->jahrgang.groessen);
    cmd->add_option("--mindestgroesse", o->lauf.vorgaben.mindestgroesse, "kleinere Kurse werden markiert")
        ->check(CLI::Range(0, 999).description("von 0 bis 999"))
        ->capture_default_str()
        ->type_name("ZAHL");
    BlockungslaufAnfuegen(*cmd, o->lauf);
    cmd->add_option("--halbjahr", o->lauf.halbjahr,
                    "das Halbjahr, dessen Kurse geblockt werden (mit --bis: das erste)")
        ->capture_default_str()
        ->type_name("HALBJAHR");
    cmd->add_option("--schueler", o->schuelerCsv,
                    "die Kurse jedes Schülers je Schiene als CSV in diese Datei")
        ->type_name("DATEI");
    cmd->add_option("--html", o->html, "die Blockung als Seite zum Ansehen und Drucken (.html)")
        ->type_name("DATEI");
    cmd->callback([o, cmd] {
        // count tells whether the option was typed; groessenEinsetzen relies on this flag.
        o->mindestgroesseAngegeben = cmd->count("--mindestgroesse") > 0;
        blockung(*o);
    });
}
