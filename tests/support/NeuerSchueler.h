#pragma once

#include "regulation/APODatei.h"
#include "student/Fremdsprachen.h"
#include "student/Schueler.h"

#include <QString>
#include <QStringList>
#include <memory>

// A new student of the catalogue and version with no course and these languages of lower
// secondary school, each as subject and the class it began in ("E:5", "F:7"), all up to class 10.
inline std::unique_ptr<Schueler> NeuerSchueler(const APODatei& katalog, int version,
                                               const QStringList& sprachen) {
    auto s = std::make_unique<Schueler>(katalog, version);
    for (const QString& sprache : sprachen) {
        const QStringList teile = sprache.split(u':');
        auto kurs = std::make_unique<SprachKurs>(teile[0], katalog.HalbjahrMax());
        kurs->SetzeSIVon(teile[1].toInt());
        kurs->SetzeSIBis(10);
        s->Basis.Sprachen->Anfuegen(std::move(kurs));
    }
    return s;
}
