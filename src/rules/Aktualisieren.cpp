#include "rules/Aktualisieren.h"

#include "regulation/Pruefliste.h"
#include "rules/Auswertung.h"
#include "rules/Fehlertexte.h"
#include "rules/Laufliste.h"
#include "rules/Laufprogramm.h"
#include "rules/Pruefungen.h"
#include "student/Schueler.h"

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// An error number as it is read back from the error set: numbers beyond the integer range
// saturate.
int alsFehlernummer(qint64 x) {
    constexpr qint64 grenze = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(x, -grenze, grenze));
}

} // namespace

// The walk's numbers are the error set's elements in order: the set was empty before it.
std::vector<Pruefmeldung> Aktualisieren(Schueler& schueler, const Pruefliste& laufliste) {
    FehlermengeLeeren(schueler);
    schueler.Basis.GeprueftMenge.Leeren();
    const std::vector<qint64> nummern = Laufprogramm::Fuer(laufliste, VersionVon(schueler))->Laufen(schueler);
    std::vector<Pruefmeldung> meldungen;
    for (const qint64 x : nummern) {
        const int nummer = alsFehlernummer(x);
        QString text = FehlerText(schueler, nummer);
        if (text.isEmpty())
            continue;
        const bool warnung = Pruefungen::IstWarnung(text);
        meldungen.push_back({nummer, std::move(text), warnung});
    }
    return meldungen;
}

std::unique_ptr<Pruefliste> Hauptliste(const APOGost& apo, int startliste) {
    Menge start;
    start.Einfuegen(startliste);
    auto lauf = LauflisteBauen(u"Hauptliste"_s, HauptlisteId, start, apo);
    Laufprogramm::Fuer(*lauf, apo);
    return lauf;
}
