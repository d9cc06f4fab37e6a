// Feeds arbitrary rule texts to the evaluator against a fixed student: the whole input as a
// condition, as a number expression and as a set expression, and each of its lines as a check of a
// run list (so calls, jumps, labels and "INTERN" meet arbitrary neighbours). Any outcome but a
// result or a configuration error is a fault.
#include "../tests/support/RegelFixture.h"

#include "rules/Auswertung.h"
#include "rules/Konfigurationsfehler.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Stand {
    std::unique_ptr<APODatei> katalog = regel::katalog();
    std::unique_ptr<Schueler> schueler = regel::schueler(*katalog);
};

Pruefliste laufliste(const QString& text) {
    Pruefliste liste(QStringLiteral("Hauptliste"), 9999);
    int id = 0;
    for (const QString& zeile : text.split(u'\n'))
        liste.PruefungEintragen(std::make_shared<Pruefung>(++id, zeile));
    return liste;
}

template <typename F> void erlaubt(F&& f) {
    try {
        f();
    } catch (const Konfigurationsfehler&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stand stand;
    Schueler& s = *stand.schueler;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    erlaubt([&] { (void)Pruefe(s, text); });
    erlaubt([&] {
        QString zahl = text;
        (void)Ganzzahl(ErmittleZahl(s, zahl));
    });
    erlaubt([&] {
        QString menge = text;
        (void)ErmittleMenge(s, menge);
    });
    const Pruefliste liste = laufliste(text);
    s.Geaendert();
    erlaubt([&] { Pruefen(s, liste); });
    return 0;
}
