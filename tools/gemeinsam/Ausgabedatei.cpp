#include "tools/gemeinsam/Ausgabedatei.h"

#include "core/Dateipfad.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/Eingaben.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Checked before the output is opened: writing over an input would lose it.
const QString& KeineEingabe(const QString& pfad) {
    if (IstEingabe(pfad))
        throw Abbruch{ExitEingabe,
                      u"%1 ist eine der gelesenen Dateien und wird nicht überschrieben; bitte eine "
                      u"andere Ausgabedatei angeben."_s.arg(Anzeigbar(pfad))};
    return pfad;
}

} // namespace

void AusgabedateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    Ausgabestrom datei(pfad);
    datei.schreiben(inhalt);
    datei.abschliessen();
}

Ausgabestrom::Ausgabestrom(const QString& pfad) : zDatei(KeineEingabe(pfad)) {
    if (!zDatei.ergebnis())
        throw Abbruch{ExitEingabe, zDatei.ergebnis().fehler};
}

void Ausgabestrom::schreiben(const QByteArray& teil) {
    if (!zDatei.schreiben(teil))
        throw Abbruch{ExitEingabe, zDatei.ergebnis().fehler};
}

void Ausgabestrom::abschliessen() {
    if (const Schreibergebnis e = zDatei.abschliessen(); !e)
        throw Abbruch{ExitEingabe, e.fehler};
}
