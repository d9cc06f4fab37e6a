#include "vorschlag/Zuege.h"

#include "marking/MarkMenue.h"
#include "marking/Markierungsnamen.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "student/Schueler.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

using Art = Einzelaenderung::Art;

// The introductory phase is half-years 1 and 2, the qualification phase 3 to 6.
int phasenende(int halbjahr) {
    return halbjahr <= 2 ? 2 : 6;
}

// "Q2.1", "Q2.1 und Q2.2", "Q1.1, Q1.2 und Q2.1".
QString halbjahrliste(const APODatei& katalog, const std::vector<Einzelaenderung>& aenderungen) {
    QStringList namen;
    for (const Einzelaenderung& a : aenderungen)
        namen << katalog.HalbjahrKuerzel(a.halbjahr);
    const QString letzter = namen.takeLast();
    return namen.isEmpty() ? letzter : namen.join(u", "_s) + u" und "_s + letzter;
}

class Sammler {
public:
    explicit Sammler(const Schueler& s) : zKatalog(s.Katalog()), zApo(*s.AktuelleAPO()) {}

    void Fach(const FachDaten& fach) {
        for (int h = 1; h <= fach.HalbjahrMax(); ++h)
            kurs(fach, h);
        markierungen(fach);
    }

    void Neu(const QString& kuerzel) {
        zZuege.push_back({{{Art::Waehlen, kuerzel, 0, 0}}, name(kuerzel) + u" neu wählen"_s});
    }

    std::vector<Zug> Ergebnis() { return std::move(zZuege); }

private:
    QString name(const QString& kuerzel) const { return zKatalog.FachNameVonKuerzel(kuerzel); }

    void kurse(const QString& kuerzel, std::vector<Einzelaenderung> aenderungen, const QString& wie) {
        const QString text = name(kuerzel) + u" in "_s + halbjahrliste(zKatalog, aenderungen) + u" "_s + wie;
        zZuege.push_back({std::move(aenderungen), text});
    }

    void kurs(const FachDaten& fach, int h) {
        const QString& k = fach.Fachkuerzel;
        if (!fach.KursVorhanden(h)) {
            if (zKatalog.FachHalbjahrMoeglich(h, k)) {
                kurse(k, {{Art::Belegen, k, h, 0}}, u"belegen"_s);
                fortsetzen(fach, h);
            }
            return;
        }
        kurse(k, {{Art::Abwaehlen, k, h, 0}}, u"abwählen"_s);
        const auto klausur = Klausurkurs(zApo);
        if (!klausur)
            return;
        const Kurs& kurs = *fach.KursZeigen(h);
        if (kurs.IstMarkiert(*klausur))
            kurse(k, {{Art::Muendlich, k, h, 0}}, u"mündlich belegen"_s);
        else if (zApo.MarkierungMoeglich(*klausur, h, k, kurs.Markierung))
            kurse(k, {{Art::Schriftlich, k, h, 0}}, u"schriftlich belegen"_s);
    }

    // From an empty half-year on through the empty ones after it, to the end of the phase.
    void fortsetzen(const FachDaten& fach, int von) {
        const QString& k = fach.Fachkuerzel;
        std::vector<Einzelaenderung> lauf;
        for (int h = von; h <= std::min(phasenende(von), fach.HalbjahrMax()); ++h) {
            if (fach.KursVorhanden(h) || !zKatalog.FachHalbjahrMoeglich(h, k))
                break;
            lauf.push_back({Art::Belegen, k, h, 0});
        }
        if (lauf.size() >= 2)
            kurse(k, std::move(lauf), u"belegen"_s);
    }

    void markierungen(const FachDaten& fach) {
        MarkMenue menue;
        menue.FachMarkAnpassen(zApo, fach.Fachkuerzel, fach.Fachmarkierung, fach);
        for (const MarkMenueEintrag& e : menue.Eintraege()) {
            const int id = zApo.MarkIDSuchen(e.Titel);
            const Art art = e.markiert ? Art::Entmarkieren : Art::Markieren;
            const QString fachname = name(fach.Fachkuerzel);
            const QString text = e.markiert ? QString(fachname + u" nicht mehr als "_s + e.Titel)
                                            : QString(fachname + u" als "_s + e.Titel + u" wählen"_s);
            zZuege.push_back({{{art, fach.Fachkuerzel, 0, id}}, text});
        }
    }

    const APODatei& zKatalog;
    const APOGost& zApo;
    std::vector<Zug> zZuege;
};

} // namespace

std::vector<Zug> MoeglicheZuege(const Schueler& schueler) {
    if (!schueler.AktuelleAPO())
        return {};
    Sammler sammler(schueler);
    const LaufbahnDaten& laufbahn = schueler.Laufbahn;
    for (int i = 0; i <= laufbahn.FachdatenMax(); ++i)
        sammler.Fach(*laufbahn.FachdatenZeigen(i));
    for (const QString& k : schueler.AktuelleAPO()->ErlaubteFaecherOberstufe().Elemente())
        if (!laufbahn.FachSchonGewaehlt(k))
            sammler.Neu(k);
    return sammler.Ergebnis();
}
