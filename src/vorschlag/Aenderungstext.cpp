#include "vorschlag/Aenderungstext.h"

#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Markierung.h"
#include "student/Schueler.h"

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

using Art = Einzelaenderung::Art;

// The changes of one subject, sorted by what they do.
struct Fachaenderung {
    QString fach;
    bool neu = false;
    std::vector<int> belegt, abgewaehlt, schriftlich, muendlich;
    std::vector<int> markiert, entmarkiert;
};

void hinzu(std::vector<int>& liste, int x) {
    if (std::find(liste.begin(), liste.end(), x) == liste.end())
        liste.push_back(x);
}

std::vector<Fachaenderung> nachFaechern(const std::vector<Einzelaenderung>& aenderungen) {
    std::vector<Fachaenderung> faecher;
    for (const Einzelaenderung& a : aenderungen) {
        auto f = std::find_if(faecher.begin(), faecher.end(), [&](const Fachaenderung& x) {
            return x.fach.compare(a.fach, Qt::CaseInsensitive) == 0;
        });
        if (f == faecher.end())
            f = faecher.insert(faecher.end(), Fachaenderung{a.fach, false, {}, {}, {}, {}, {}, {}});
        switch (a.art) {
        case Art::Waehlen:
            f->neu = true;
            break;
        case Art::Belegen:
            hinzu(f->belegt, a.halbjahr);
            break;
        case Art::Abwaehlen:
            hinzu(f->abgewaehlt, a.halbjahr);
            break;
        case Art::Schriftlich:
            hinzu(f->schriftlich, a.halbjahr);
            break;
        case Art::Muendlich:
            hinzu(f->muendlich, a.halbjahr);
            break;
        case Art::Markieren:
            hinzu(f->markiert, a.markierung);
            break;
        case Art::Entmarkieren:
            hinzu(f->entmarkiert, a.markierung);
            break;
        }
    }
    return faecher;
}

// A subject that comes new has the courses the palette gives it, less those taken away again.
void neuBelegt(const APODatei& katalog, Fachaenderung& f) {
    std::vector<int> belegt = f.belegt;
    for (int h = 1; h <= katalog.HalbjahrMax(); ++h)
        if (katalog.FachHalbjahrMoeglich(h, f.fach) &&
            std::find(f.abgewaehlt.begin(), f.abgewaehlt.end(), h) == f.abgewaehlt.end())
            hinzu(belegt, h);
    f.belegt = std::move(belegt);
    f.abgewaehlt.clear();
}

bool gleich(std::vector<int> a, std::vector<int> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

QString markenname(const APOGost* apo, int m) {
    const Markierung* markierung = apo ? apo->MarkierungSuchen(m) : nullptr;
    return markierung ? markierung->Bezeichnung : QString::number(m);
}

// How the courses are taken: with exams in all of them, or, for a subject that comes new without
// any, orally; otherwise the exams follow on their own.
QString belegart(const Fachaenderung& f) {
    if (gleich(f.belegt, f.schriftlich))
        return u" mit Klausuren belegen"_s;
    return f.neu && f.schriftlich.empty() ? u" mündlich belegen"_s : u" belegen"_s;
}

// What happens to the subject, without its name: "in Q2.1 und Q2.2 belegen, ...". A subject that
// comes new is named with the half-years it is taken in, never only as "chosen".
QString was(const Schueler& schueler, Fachaenderung f) {
    const APODatei& katalog = schueler.Katalog();
    if (f.neu)
        neuBelegt(katalog, f);
    QStringList teile;
    if (!f.belegt.empty())
        teile << Halbjahrtext(katalog, f.belegt) + belegart(f);
    if (!f.schriftlich.empty() && !gleich(f.belegt, f.schriftlich))
        teile << (f.belegt.empty() ? Halbjahrtext(katalog, f.schriftlich) + u" schriftlich belegen"_s
                                   : u"mit Klausuren "_s + Halbjahrtext(katalog, f.schriftlich));
    if (!f.muendlich.empty())
        teile << Halbjahrtext(katalog, f.muendlich) + u" mündlich belegen"_s;
    if (!f.abgewaehlt.empty())
        teile << Halbjahrtext(katalog, f.abgewaehlt) + u" abwählen"_s;
    for (int m : f.markiert)
        teile << u"als "_s + markenname(schueler.AktuelleAPO(), m) + u" wählen"_s;
    for (int m : f.entmarkiert)
        teile << u"nicht mehr als "_s + markenname(schueler.AktuelleAPO(), m);
    if (teile.isEmpty() && f.neu)
        teile << u"wählen"_s;
    return teile.join(u", "_s);
}

QString namenliste(QStringList namen) {
    const QString letzter = namen.takeLast();
    return namen.isEmpty() ? letzter : namen.join(u", "_s) + u" und "_s + letzter;
}

// "Latein statt Französisch": one subject leaves the career whole and another comes new.
std::optional<QString> ersetzung(const Schueler& schueler, const std::vector<Einzelaenderung>& aenderungen) {
    const std::vector<Fachaenderung> faecher = nachFaechern(aenderungen);
    if (faecher.size() != 2 || faecher[0].neu || !faecher[1].neu)
        return std::nullopt;
    const FachDaten* alt = schueler.Laufbahn.FindeFachdaten(faecher[0].fach);
    if (!alt || static_cast<int>(faecher[0].abgewaehlt.size()) != alt->Anzahl())
        return std::nullopt;
    const APODatei& katalog = schueler.Katalog();
    return katalog.FachNameVonKuerzel(faecher[1].fach) + u" statt "_s +
           katalog.FachNameVonKuerzel(faecher[0].fach) + u" wählen"_s;
}

} // namespace

QString Halbjahrtext(const APODatei& katalog, std::vector<int> halbjahre) {
    std::sort(halbjahre.begin(), halbjahre.end());
    halbjahre.erase(std::unique(halbjahre.begin(), halbjahre.end()), halbjahre.end());
    if (halbjahre.empty())
        return {};
    const bool zusammenhaengend =
        halbjahre.back() - halbjahre.front() + 1 == static_cast<int>(halbjahre.size());
    if (zusammenhaengend && halbjahre.size() >= 3)
        return u"von der "_s + katalog.HalbjahrKuerzel(halbjahre.front()) + u" bis zur "_s +
               katalog.HalbjahrKuerzel(halbjahre.back());
    QStringList namen;
    for (int h : halbjahre)
        namen << katalog.HalbjahrKuerzel(h);
    return u"in "_s + namenliste(namen);
}

QStringList Aenderungszeilen(const Schueler& schueler, const std::vector<Einzelaenderung>& aenderungen) {
    QStringList zeilen;
    for (const Fachaenderung& f : nachFaechern(aenderungen))
        zeilen << schueler.Katalog().FachNameVonKuerzel(f.fach) + u" "_s + was(schueler, f);
    return zeilen;
}

QString Aenderungstext(const Schueler& schueler, const std::vector<Einzelaenderung>& aenderungen) {
    if (const auto text = ersetzung(schueler, aenderungen))
        return *text;
    if (aenderungen.size() == 2 && aenderungen[0].art == Art::Entmarkieren &&
        aenderungen[1].art == Art::Markieren && aenderungen[0].markierung == aenderungen[1].markierung) {
        const APODatei& katalog = schueler.Katalog();
        return katalog.FachNameVonKuerzel(aenderungen[1].fach) + u" statt "_s +
               katalog.FachNameVonKuerzel(aenderungen[0].fach) + u" als "_s +
               markenname(schueler.AktuelleAPO(), aenderungen[1].markierung) + u" wählen"_s;
    }
    // Subjects with the same changes, in the order they first come up.
    std::vector<std::pair<QString, QStringList>> gruppen;
    for (const Fachaenderung& f : nachFaechern(aenderungen)) {
        const QString w = was(schueler, f);
        auto g = std::find_if(gruppen.begin(), gruppen.end(), [&](const auto& x) { return x.first == w; });
        if (g == gruppen.end())
            g = gruppen.insert(gruppen.end(), {w, {}});
        g->second << schueler.Katalog().FachNameVonKuerzel(f.fach);
    }
    QStringList saetze;
    for (const auto& [w, namen] : gruppen)
        saetze << namenliste(namen) + u" "_s + w;
    return saetze.join(u"; "_s);
}
