#pragma once

#include <QString>
#include <stdexcept>

// A configuration whose rules cannot work: a call of a missing check list, a call cycle, a
// course-grid code naming a missing subject group. The message names what is wrong in German.
class Konfigurationsfehler : public std::runtime_error {
public:
    explicit Konfigurationsfehler(const QString& meldung)
        : std::runtime_error(meldung.toStdString()), zMeldung(meldung) {}
    const QString& meldung() const { return zMeldung; }

private:
    QString zMeldung;
};
