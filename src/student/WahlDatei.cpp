/*
 * Reads and writes a choice file. The file holds a version, a flag that is true only for a
 * configuration with a student list, whether the languages were confirmed, and then one student
 * with career. WahlDateiKopfLesen reads only the header, for a listing, without building a
 * student.
 */
#include "student/WahlDatei.h"

#include "core/BinaryStream.h"
#include "core/Dateiversion.h"
#include "core/Hilfsmittel.h"
#include "student/Schueler.h"

#include <QBuffer>

using namespace Qt::Literals::StringLiterals;

WahlDatei WahlDateiLesen(const QByteArray& bytes, const APODatei& katalog) {
    BinaryReader in(bytes);
    VersionLesen(in);
    // A set list flag marks a configuration file, which this reader refuses.
    if (in.readBoolean())
        throw Lesefehler(2,
                         u"Dies ist keine Wahldatei, sondern eine Konfigurationsdatei mit Schülerliste."_s);
    WahlDatei w;
    w.sprachenKorrekt = in.readBoolean();
    w.derSchueler = std::make_unique<Schueler>(in, false, katalog);
    return w;
}

// The fields in the order Schueler's reading constructor takes them; what comes after the names
// is never touched.
Wahldateikopf WahlDateiKopfLesen(const QByteArray& bytes) {
    Wahldateikopf kopf;
    try {
        BinaryReader in(bytes);
        VersionLesen(in);
        // A list file yields an empty header.
        if (in.readBoolean())
            return {};
        // Skips the languages flag here, and the regulation version below, to reach the fields the
        // header keeps.
        in.readBoolean();
        kopf.neu = in.readBoolean();
        kopf.guid = in.readPString();
        in.readInt16();
        kopf.name = Hilfsmittel::DeChiffre(in.readPString());
        kopf.vorname = Hilfsmittel::DeChiffre(in.readPString());
    } catch (const Lesefehler&) {
    }
    // After a read error, the header holds the fields read before it and empty values for the
    // rest.
    return kopf;
}

QByteArray WahlDateiSchreiben(Schueler& schueler, bool sprachenBestaetigt) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    BinaryWriter out(&puffer);
    out.writeInt16(DateiVersion);
    out.writeBoolean(false);
    // The languages count as confirmed only for a student that is not new.
    out.writeBoolean(!schueler.Neu && sprachenBestaetigt);
    // This also clears the student's changed flag.
    schueler.LiteDatenSpeichern(out);
    return bytes;
}
