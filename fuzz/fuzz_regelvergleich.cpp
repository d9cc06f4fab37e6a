// Feeds the same random rule texts and careers to the rules read once (Regelprogramm,
// Laufprogramm) and to the rules read as text (Textauswertung); any difference is a fault. The
// input's first four bytes choose the career on the test catalogue: a random student, or the
// example student edited at random as in the wizard. The rest is the rule text: whole as a
// condition, a number and a set expression, and line by line as a run list whose checks carry
// the numbers of list 55, so that their messages, the computed hour messages among them, are
// compared too.
#include "../tests/support/RegelFixture.h"
#include "../tests/support/Regelvergleich.h"
#include "../tests/support/Zufallslaufbahn.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<APODatei> katalog = regel::katalog();
    if (size < 4)
        return 0;
    std::uint32_t startwert = 0;
    std::memcpy(&startwert, data, sizeof startwert);
    std::mt19937 rng(startwert);
    std::unique_ptr<Schueler> s;
    if (startwert % 2) {
        s = zufall::schueler(rng, *katalog, 1);
    } else {
        s = regel::schueler(*katalog);
        zufall::bearbeiten(rng, *s, zufall::zahl(rng, 0, 8));
    }
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 4, static_cast<qsizetype>(size - 4));
    QString unterschied = vergleich::text(*s, text);
    Pruefliste liste(QStringLiteral("Hauptliste"), HauptlisteId);
    int nummer = 5500;
    for (const QString& zeile : text.split(u'\n'))
        liste.PruefungEintragen(std::make_shared<Pruefung>(++nummer, zeile));
    unterschied += vergleich::lauf(*s, liste);
    if (!unterschied.isEmpty()) {
        std::fprintf(stderr, "Die vorbereiteten Regeln weichen ab: %s\n", qUtf8Printable(unterschied));
        std::abort();
    }
    return 0;
}
