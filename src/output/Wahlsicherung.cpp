#include "output/Wahlsicherung.h"

#include "config/Einstellungen.h"
#include "config/Konfiguration.h"
#include "core/BinaryStream.h"
#include "core/Dateigrund.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"

#include <QFileInfo>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The student counts as saved only once the bytes are really on disk.
Schreibergebnis Sichern(const QString& pfad, Schueler& schueler,
                        const std::function<QByteArray()>& serialisieren) {
    const bool warGeaendert = schueler.istGeaendert;
    Schreibergebnis ergebnis;
    try {
        ergebnis = AtomarSchreiben(pfad, serialisieren());
    } catch (const Schreibfehler& e) {
        ergebnis = {NichtGeschrieben(pfad, e.meldung())};
    }
    schueler.istGeaendert = ergebnis ? false : warGeaendert;
    return ergebnis;
}

} // namespace

Zwischenergebnis KonfigurationSichern(const Einstellungen& einstellungen, Schueler& schueler,
                                      bool sprachenBestaetigt) {
    if (einstellungen.mehrfachNutzung)
        return {Zwischenstand::GemeinsameNutzung, {}};
    const QString& datei = einstellungen.datei;
    if (datei.isEmpty())
        return {Zwischenstand::DateiFehlt, {}};
    if (!QFileInfo(datei).isFile())
        return {Zwischenstand::DateiFehlt, NichtGeschrieben(datei, u"Es gibt sie nicht mehr."_s)};
    const Schreibergebnis e = Sichern(datei, schueler, [&] {
        return EinzelKonfigurationSchreiben(einstellungen.eMailAdresse, schueler.Katalog(),
                                            !schueler.Neu && sprachenBestaetigt, schueler);
    });
    return e ? Zwischenergebnis{Zwischenstand::Gesichert, {}}
             : Zwischenergebnis{Zwischenstand::Fehler, e.fehler};
}

QString Meldung(const Zwischenergebnis& ergebnis) {
    const auto mitGrund = [&](const QString& satz) {
        return ergebnis.fehler.isEmpty() ? satz : satz + u"\n"_s + ergebnis.fehler;
    };
    switch (ergebnis.stand) {
    case Zwischenstand::DateiFehlt:
        return mitGrund(u"Die Datei konnte nicht angelegt werden."_s);
    case Zwischenstand::Fehler:
        return mitGrund(u"Beim Erzeugen der Datei ist ein Fehler aufgetreten!"_s);
    case Zwischenstand::Gesichert:
    case Zwischenstand::GemeinsameNutzung:
        break;
    }
    return {};
}

Schreibergebnis WahlDateiSichern(const QString& pfad, Schueler& schueler, bool sprachenBestaetigt) {
    return Sichern(pfad, schueler, [&] { return WahlDateiSchreiben(schueler, sprachenBestaetigt); });
}
