#include "tools/gemeinsam/Ausgabedatei.h"

#include "core/AtomaresSchreiben.h"
#include "core/Dateipfad.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/Eingaben.h"

using namespace Qt::Literals::StringLiterals;

void AusgabedateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    if (IstEingabe(pfad))
        throw Abbruch{ExitEingabe,
                      u"%1 ist eine der gelesenen Dateien und wird nicht überschrieben; bitte eine "
                      u"andere Ausgabedatei angeben."_s.arg(Anzeigbar(pfad))};
    if (const Schreibergebnis e = AtomarSchreiben(pfad, inhalt); !e)
        throw Abbruch{ExitEingabe, e.fehler};
}
