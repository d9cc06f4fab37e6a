/*
 * Adds the blocking run's options to a command and carries out the run. The wishes file is read
 * first and its course counts go into the settings. Then the first half-year's problem is built,
 * checked, given the wishes and searched. Each later half-year up to --bis is built from the
 * previous problem and its blocking, then searched in turn. Input problems become Abbruch with
 * ExitEingabe; this includes a separation the search finds impossible, reported with its place in
 * the wishes file.
 */
#include "tools/blockung/Blockungslauf.h"

#include "regulation/APODatei.h"
#include "tools/Befehle.h"
#include "tools/blockung/Folgehalbjahr.h"
#include "tools/jahrgang/Jahrgang.h"

#include <CLI/CLI.hpp>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// The progress goes to standard error, since a table may go to standard output.
void fortschritt(const Suchstand& s) {
    // «\r» returns to the start of the line, so each report overwrites the last one, and the
    // trailing spaces clear what a longer earlier report left behind.
    std::fprintf(
        stderr,
        "\rBlockung: %.1f s, %lld von %lld Schritten, beste: %d Kollisionen, Ungleichheit %d, %d Schienen  ",
        s.sekunden, static_cast<long long>(s.schritte), static_cast<long long>(s.schritteGesamt),
        s.beste.kollisionen, s.beste.ungleichheit, s.beste.schienen);
    std::fflush(stderr);
}

// Refuses what the search cannot block before it starts.
void aufgabePruefen(const Blockungsaufgabe& a) {
    if (a.schueler.empty())
        throw Abbruch{ExitEingabe,
                      u"In %1 hat kein Schüler einen Kurs; es gibt nichts zu blocken."_s.arg(a.halbjahr)};
    // Runs before the search, so a course size that is far too small fails here with a hint.
    for (std::size_t i = 0; i < a.modell.gruppen.size(); ++i)
        if (a.modell.gruppen[i].kurse > MeisteKurseJeGruppe)
            throw Abbruch{ExitEingabe,
                          u"%1 ergäbe %2 Kurse; mehr als %3 Kurse eines Fachs bildet die Blockung nicht. "
                          u"Ist die Kursgröße zu klein?"_s.arg(a.gruppenname[i])
                              .arg(a.modell.gruppen[i].kurse)
                              .arg(MeisteKurseJeGruppe)};
    // A group whose kind of rail has a count of 0 could never be placed.
    for (const Kursgruppe& g : a.modell.gruppen)
        if ((g.leistungskurs ? a.modell.schienenLK : a.modell.schienenGK) == 0)
            throw Abbruch{ExitEingabe,
                          g.leistungskurs
                              ? u"Es gibt Leistungskurse, aber keine Schiene für sie (--lk-schienen)."_s
                              : u"Es gibt Grundkurse, aber keine Schiene für sie (--gk-schienen)."_s};
}

int halbjahrNummer(const APODatei& katalog, const std::string& kuerzel) {
    const int h = HalbjahrNummer(katalog, QString::fromStdString(kuerzel));
    if (h == 0)
        throw Abbruch{ExitEingabe,
                      u"Das Halbjahr %1 gibt es im Regelwerk nicht."_s.arg(QString::fromStdString(kuerzel))};
    return h;
}

Suchergebnis blocken(const Blockungsaufgabe& a, const Blockungslauf& l, const Blockungswuensche& w) {
    try {
        Suchergebnis e = Blocken(a.modell, l.suche, fortschritt);
        // Ends the progress line so that the result messages start on a fresh line.
        std::fputc('\n', stderr);
        return e;
    } catch (const GetrenntUnmoeglich& g) {
        // g.getrennt indexes the wishes' separations and so gives the file, line and column of the
        // offending wish.
        const auto& p = w.getrennt[g.getrennt];
        throw Abbruch{ExitEingabe,
                      u"%1:%2:%3: Die getrennt zu legenden Kurse brauchen mehr Schienen, als es gibt."_s
                          .arg(p.ort.datei)
                          .arg(p.ort.zeile)
                          .arg(p.ort.spalte)};
    }
}

} // namespace

void BlockungslaufAnfuegen(CLI::App& befehl, Blockungslauf& l) {
    // The lambda captures befehl by reference and is used only inside this function.
    const auto zahl = [&](const std::string& name, int& wert, int bis, const std::string& text) {
        befehl.add_option(name, wert, text)
            ->check(CLI::Range(0, bis).description("von 0 bis " + std::to_string(bis)))
            ->capture_default_str()
            ->type_name("ZAHL");
    };
    zahl("--lk-schienen", l.vorgaben.schienenLK, 40, "Schienen für Leistungskurse");
    zahl("--lk-stunden", l.vorgaben.stundenLK, 10, "Wochenstunden einer Leistungskursschiene");
    zahl("--gk-schienen", l.vorgaben.schienenGK, 40, "Schienen für Grund- und Zusatzkurse");
    zahl("--gk-stunden", l.vorgaben.stundenGK, 10, "Wochenstunden einer Grundkursschiene");
    befehl
        .add_option(
            "--bis", l.bis,
            "auch die folgenden Halbjahre bis zu diesem blocken (Q2.2: die ganze Qualifikationsphase); "
            "jedes übernimmt die Kurse, ihre Schienen und ihre Schüler aus dem vorigen und blockt "
            "nur, was sich ändert")
        ->type_name("HALBJAHR");
    befehl
        .add_option("--wuensche", l.wuensche,
                    "Wünsche als TOML: Kurszahlen, Kurse in Schienen, getrennte und gemeinsame Kurse, "
                    "Schüler in Kursen (docs/blockung.md)")
        ->type_name("DATEI");
    befehl.add_option("--zeit", l.suche.sekunden, "so viele Sekunden sucht die Blockung höchstens")
        ->check(CLI::Range(0.0, 86400.0).description("von 0 bis 86400"))
        ->capture_default_str()
        ->type_name("SEKUNDEN");
    befehl.add_option("--saat", l.suche.saat, "Startwert des Zufalls: derselbe Wert gibt dieselbe Blockung")
        ->capture_default_str()
        ->type_name("ZAHL");
    // Unlike the other numbers, steps take a 64-bit value starting at 1 and show no default.
    befehl
        .add_option("--schritte", l.suche.schritte,
                    "so viele Schritte sucht die Blockung (sonst nach Jahrgangsgröße)")
        ->check(CLI::Range(std::int64_t{1}, std::int64_t{1'000'000'000}).description("von 1 bis 1000000000"))
        ->type_name("ZAHL");
}

Blockungswuensche LaufwuenscheLesen(Blockungslauf& l) {
    Blockungswuensche w =
        l.wuensche.empty() ? Blockungswuensche{} : WuenscheLesen(QString::fromStdString(l.wuensche));
    // Counts from the wishes overwrite any count already set for the same group. Keys are stored
    // in capitals to match the lookup in AufgabeBilden. This must run before LaufBlocken copies
    // l.vorgaben, as blockung arranges.
    for (const auto& k : w.kurse)
        l.vorgaben.kursanzahl[k.gruppe.toUpper()] = k.kurse;
    return w;
}

std::vector<Blockungsausgang> LaufBlocken(const Jahrgang& j, const Blockungslauf& l,
                                          const Blockungswuensche& w) {
    const APODatei& katalog = *j.konfiguration.APODaten;
    Blockungsvorgaben v = l.vorgaben;
    v.halbjahr = halbjahrNummer(katalog, l.halbjahr);
    // Without --bis only one half-year is blocked, because the loop below then runs zero times.
    const int bis = l.bis.empty() ? v.halbjahr : halbjahrNummer(katalog, l.bis);
    if (bis < v.halbjahr)
        throw Abbruch{ExitEingabe, u"Das Halbjahr %1 (--bis) liegt vor %2."_s.arg(
                                       QString::fromStdString(l.bis), QString::fromStdString(l.halbjahr))};
    std::vector<Blockungsausgang> aus;
    Blockungsaufgabe erste = AufgabeBilden(j.zeilen, katalog, v);
    aufgabePruefen(erste);
    // Only the first problem gets the wishes; later ones start from the previous blocking.
    WuenscheEinsetzen(w, erste);
    Suchergebnis e = blocken(erste, l, w);
    aus.push_back({std::move(erste), std::move(e)});
    for (int h = v.halbjahr + 1; h <= bis; ++h) {
        // Each half-year is built from the last element's problem and blocking, so the half-years
        // must be blocked in order.
        Blockungsaufgabe a =
            FolgeaufgabeBilden(j.zeilen, katalog, aus.back().aufgabe, aus.back().ergebnis.blockung);
        aufgabePruefen(a);
        Suchergebnis folge = blocken(a, l, w);
        aus.push_back({std::move(a), std::move(folge)});
    }
    return aus;
}
