#include "rules/Aktualisieren.h"

#include "rules/Auswertung.h"
#include "rules/Fehlertexte.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefungen.h"
#include "student/Schueler.h"

using namespace Qt::Literals::StringLiterals;

std::vector<Pruefmeldung> Aktualisieren(Schueler& schueler, const Pruefliste& laufliste,
                                        Rasterspeicher* speicher) {
    FehlermengeLeeren(schueler);
    schueler.Basis.GeprueftMenge.Leeren();
    Pruefen(schueler, laufliste, speicher);
    std::vector<Pruefmeldung> meldungen;
    const Menge fehler = Fehlermenge(schueler);
    for (int i = 1; i <= fehler.Anzahl(); ++i) {
        const int nummer = Pruefungen::ZahlWert(fehler.Element(i));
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
    return std::make_unique<Pruefliste>(u"Hauptliste"_s, HauptlisteId, start, apo);
}

std::array<std::unique_ptr<Pruefliste>, 4> PanelLauflisten(const APOGost& apo) {
    std::array<std::unique_ptr<Pruefliste>, 4> listen;
    for (std::size_t i = 0; i < PanelListen.size(); ++i)
        listen[i] = Hauptliste(apo, PanelListen[i]);
    return listen;
}
