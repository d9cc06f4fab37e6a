#include "tools/jahrgang/Auswege.h"

#include "config/Konfiguration.h"
#include "regulation/APODatei.h"
#include "rules/Auswertung.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Panels.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/Eingaben.h"
#include "vorschlag/Vorschlag.h"

#include <QSet>
#include <map>
#include <memory>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

using Art = Einzelaenderung::Art;

// One student's plan and the errors it raises already.
class Plan {
public:
    Plan(std::unique_ptr<Schueler> s, Panelpruefer& pruefer)
        : zSchueler(std::move(s)), zPruefer(pruefer), zFehler(fehler(*zSchueler)) {}

    // Whether the changes bring no error the plan did not raise before.
    bool traegt(const std::vector<Einzelaenderung>& aenderungen) {
        const auto kopie = zSchueler->Kopie();
        Anwenden(*kopie, aenderungen);
        for (const int nummer : fehler(*kopie))
            if (!zFehler.contains(nummer))
                return false;
        return true;
    }

    const Schueler& schueler() const { return *zSchueler; }

private:
    QSet<int> fehler(Schueler& s) {
        QSet<int> nummern;
        for (std::size_t i = 0; i < PanelListen.size(); ++i)
            for (const Pruefmeldung& m : zPruefer.Pruefen(s, AllePanels[i]))
                if (!m.warnung)
                    nummern.insert(m.nummer);
        return nummern;
    }

    std::unique_ptr<Schueler> zSchueler;
    Panelpruefer& zPruefer;
    QSet<int> zFehler;
};

// The student's subject of a course, from the first half-year below its minimum on.
struct Verlust {
    QString fach;
    Kursart art = Kursart::Grundkurs;
    int abHalbjahr = 0;
    int abiturfach = 0;
};

class Suche {
public:
    Suche(const Kurswahltabelle& t, const Konfiguration& k, const Kursgrenzen& g)
        : zTabelle(t), zKatalog(*k.APODaten), zGroessen(g) {}

    QString ausweg(Plan& p, const Verlust& v, bool& gefunden) {
        const QString fach = fachname(v.fach);
        const QString ab = zKatalog.HalbjahrKuerzel(v.abHalbjahr);
        if (v.art == Kursart::Leistungskurs)
            return leistungskurs(p, v, gefunden, fach);
        const std::vector<Einzelaenderung> weg = abwaehlen(p.schueler(), v);
        gefunden = true;
        if (p.traegt(weg))
            return u"%1 ab %2 ohne Ersatz abwählen"_s.arg(fach, ab);
        for (const QString& ersatz : ersatzfaecher(p.schueler(), v)) {
            std::vector<Einzelaenderung> tausch = weg;
            const bool neu = !p.schueler().Laufbahn.FachSchonGewaehlt(ersatz);
            if (neu)
                tausch.push_back({Art::Waehlen, ersatz, 0, 0});
            for (int h = v.abHalbjahr; h <= zKatalog.HalbjahrMax(); ++h)
                if (belegt(p.schueler(), v.fach, h))
                    tausch.push_back({Art::Belegen, ersatz, h, 0});
            if (p.traegt(tausch))
                return u"%1 ab %2 abwählen und dafür %3 belegen"_s.arg(fach, ab, fachname(ersatz));
        }
        gefunden = false;
        return u"kein Ersatz für %1 ab %2 gefunden, der die Laufbahn gültig hält; bitte beraten"_s.arg(fach,
                                                                                                       ab);
    }

private:
    QString leistungskurs(Plan& p, const Verlust& v, bool& gefunden, const QString& fach) {
        gefunden = true;
        if (v.abiturfach != 1 && v.abiturfach != 2)
            return leistungskursOhneErsatz(gefunden, fach);
        for (const QString& ersatz : laufendeLeistungskurse(p.schueler(), v)) {
            const std::vector<Einzelaenderung> tausch{{Art::Entmarkieren, v.fach, 0, v.abiturfach},
                                                      {Art::Markieren, ersatz, 0, v.abiturfach}};
            if (p.traegt(tausch))
                return u"%1 statt %2 als %3. Leistungsfach"_s.arg(fachname(ersatz), fach).arg(v.abiturfach);
        }
        return leistungskursOhneErsatz(gefunden, fach);
    }

    static QString leistungskursOhneErsatz(bool& gefunden, const QString& fach) {
        gefunden = false;
        return u"kein anderes Leistungsfach statt %1 gefunden, das die Laufbahn gültig hält; bitte beraten"_s
            .arg(fach);
    }

    std::vector<Einzelaenderung> abwaehlen(const Schueler& s, const Verlust& v) const {
        std::vector<Einzelaenderung> weg;
        for (int h = v.abHalbjahr; h <= zKatalog.HalbjahrMax(); ++h)
            if (belegt(s, v.fach, h))
                weg.push_back({Art::Abwaehlen, v.fach, h, 0});
        return weg;
    }

    // Subjects whose basic course runs in every half-year the lost course had, the student's own
    // subjects of those half-years excepted.
    QStringList ersatzfaecher(const Schueler& s, const Verlust& v) const {
        QStringList faecher;
        for (std::size_t k = 0; k < zTabelle.kurse().size(); ++k) {
            const Jahrgangskurs& kurs = zTabelle.kurse()[k];
            if (kurs.halbjahr != v.abHalbjahr || kurs.art != Kursart::Grundkurs || kurs.fach == v.fach ||
                belegt(s, kurs.fach, kurs.halbjahr) || !KommtZustande(zTabelle, k, zGroessen) ||
                !laeuftWeiter(s, v, kurs.fach))
                continue;
            faecher << kurs.fach;
        }
        return faecher;
    }

    bool laeuftWeiter(const Schueler& s, const Verlust& v, const QString& fach) const {
        for (int h = v.abHalbjahr + 1; h <= zKatalog.HalbjahrMax(); ++h)
            if (belegt(s, v.fach, h) && !laeuft(fach, h, Kursart::Grundkurs))
                return false;
        return true;
    }

    QStringList laufendeLeistungskurse(const Schueler& s, const Verlust& v) const {
        QStringList faecher;
        for (int i = 0; i <= s.Laufbahn.FachdatenMax(); ++i) {
            const QString& fach = s.Laufbahn.FachdatenZeigen(i)->Fachkuerzel;
            if (fach != v.fach && laeuft(fach, v.abHalbjahr, Kursart::Leistungskurs))
                faecher << fach;
        }
        return faecher;
    }

    bool laeuft(const QString& fach, int halbjahr, Kursart art) const {
        for (std::size_t k = 0; k < zTabelle.kurse().size(); ++k) {
            const Jahrgangskurs& kurs = zTabelle.kurse()[k];
            if (kurs.halbjahr == halbjahr && kurs.art == art &&
                kurs.fach.compare(fach, Qt::CaseInsensitive) == 0)
                return KommtZustande(zTabelle, k, zGroessen);
        }
        return false;
    }

    static bool belegt(const Schueler& s, const QString& fach, int h) {
        const FachDaten* fd = s.Laufbahn.FindeFachdaten(fach);
        const Kurs* k = fd ? fd->KursZeigen(h) : nullptr;
        return k && k->vorhanden;
    }

    QString fachname(const QString& fach) const {
        const QString name = zKatalog.FachNameVonKuerzel(fach);
        return name.isEmpty() ? fach : name;
    }

    const Kurswahltabelle& zTabelle;
    const APODatei& zKatalog;
    const Kursgrenzen& zGroessen;
};

// The file was read a moment ago; it may have changed or gone since.
QString nichtLesbar() {
    return u"die Wahldatei ließ sich nicht noch einmal lesen; bitte beraten"_s;
}

} // namespace

bool KommtZustande(const Kurswahltabelle& t, std::size_t k, const Kursgrenzen& g) {
    return KurseBilden(static_cast<int>(t.teilnehmer(k).size()), t.kurse()[k].art, g).kurse > 0;
}

std::vector<Ausweg> AuswegeSuchen(const Kurswahltabelle& t, const Konfiguration& k, const Kursgrenzen& g) {
    // Each student loses a subject from its first small course on; later small courses of the same
    // subject and kind share the answer.
    std::map<std::pair<std::uint32_t, std::pair<QString, Kursart>>, std::vector<std::size_t>> verluste;
    for (std::size_t kurs = 0; kurs < t.kurse().size(); ++kurs) {
        if (t.teilnehmer(kurs).empty() || KommtZustande(t, kurs, g))
            continue;
        for (const Kursteilnehmer& s : t.teilnehmer(kurs))
            verluste[{s.schueler, {t.kurse()[kurs].fach, t.kurse()[kurs].art}}].push_back(kurs);
    }
    Suche suche(t, k, g);
    std::map<const APOGost*, std::unique_ptr<Panelpruefer>> pruefer;
    std::vector<Ausweg> auswege;
    for (const auto& [wer, kurse] : verluste) {
        const Uebersichtszeile& zeile = *t.schueler()[wer.first];
        QString text;
        bool gefunden = false;
        try {
            auto s = WahlDateiLesen(DateiLesen(zeile.datei), *k.APODaten).derSchueler;
            const APOGost* apo = &VersionVon(*s);
            auto& p = pruefer[apo];
            if (!p)
                p = std::make_unique<Panelpruefer>(*apo);
            int abiturfach = 0;
            for (const Kurswahl& w : t.kurseVon(wer.first))
                if (w.kurs == kurse.front())
                    abiturfach = w.abiturfach;
            Plan plan(std::move(s), *p);
            text = suche.ausweg(
                plan, {wer.second.first, wer.second.second, t.kurse()[kurse.front()].halbjahr, abiturfach},
                gefunden);
        } catch (const Abbruch&) {
            text = nichtLesbar();
        } catch (const std::exception&) {
            text = nichtLesbar();
        }
        for (const std::size_t kurs : kurse)
            auswege.push_back({kurs, wer.first, text, gefunden});
    }
    return auswege;
}
