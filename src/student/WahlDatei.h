#pragma once

#include "student/Schueler.h"

#include <QByteArray>
#include <QString>
#include <memory>

// A student's choice file: version, list flag (always false), the language confirmation and the
// student with the career. It carries no catalogue, so it is read with the configuration it was
// written with.
struct WahlDatei {
    bool sprachenKorrekt = false;
    std::unique_ptr<Schueler> derSchueler;
};

// Throws Lesefehler.
WahlDatei WahlDateiLesen(const QByteArray& bytes, const APODatei& katalog);
// Who a choice file belongs to, as far as its first bytes still say: for naming a file that cannot
// be read whole (cut off, or broken behind the names). Empty where even that is not there.
struct Wahldateikopf {
    bool neu = false;
    QString guid;
    QString name;
    QString vorname;
};
Wahldateikopf WahlDateiKopfLesen(const QByteArray& bytes);

// A new student never carries a language confirmation. Clears the student's change flag.
QByteArray WahlDateiSchreiben(Schueler& schueler, bool sprachenBestaetigt);
