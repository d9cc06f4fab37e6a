#include "config/Konfiguration.h"

#include "core/BinaryStream.h"
#include "core/Dateigrenzen.h"
#include "core/Hilfsmittel.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/MarkListe.h"
#include "rules/MarkElement.h"
#include "student/Schueler.h"

#include <QBuffer>

using namespace Qt::Literals::StringLiterals;

Konfiguration::Konfiguration() = default;
Konfiguration::~Konfiguration() = default;
Konfiguration::Konfiguration(Konfiguration&&) noexcept = default;
Konfiguration& Konfiguration::operator=(Konfiguration&&) noexcept = default;

namespace {
// The address ends up in a mail's envelope: a line break in it would start a command of its own.
QString adresseLesen(BinaryReader& in) {
    const qint64 at = in.offset();
    QString adresse = Hilfsmittel::DeChiffre(in.readPString());
    if (Hilfsmittel::ErstesSteuerzeichen(adresse) >= 0)
        throw Lesefehler(at, u"Bei Byte %1 enthält die Mailadresse der Beratung ein Steuerzeichen (etwa "
                             u"einen Zeilenumbruch)."_s.arg(Hilfsmittel::Zahl(at)));
    return adresse;
}

// A version stores its marking elements as texts, which the rules decode on use. One that would
// unfold into more grids than a real file holds is refused here, where its byte is still known.
void markierungselementePruefen(const APODatei& katalog) {
    for (int v = 0; v <= katalog.APOMax(); ++v) {
        const APOGost& version = *katalog.APOZeigen(v);
        for (int l = 0; l <= version.MarkListenMax(); ++l) {
            const MarkListe& liste = *version.MarklisteZeigen(l);
            for (int i = 0; i <= liste.MarkElementMax(); ++i) {
                if (MarkElement::RasterzahlErlaubt(version, liste.mark, liste.MarkElementText(i)))
                    continue;
                const qint64 at = liste.MarkElementStelle(i);
                throw Lesefehler(at,
                                 u"Bei Byte %1 steht ein Markierungselement mit mehr als %2 Rastern."_s.arg(
                                     Hilfsmittel::Zahl(at), Hilfsmittel::Zahl(Grenzen::RasterJeElement)));
            }
        }
    }
}

std::unique_ptr<APODatei> katalogLesen(BinaryReader& in) {
    auto katalog = std::make_unique<APODatei>(in);
    markierungselementePruefen(*katalog);
    return katalog;
}
} // namespace

int KonfigurationsVersion(const Konfiguration& k) {
    return k.mitListe && !k.vorgaben.Leer() ? DateiVersionMitSchulvorgaben : DateiVersion;
}

bool KonfigurationsversionBekannt(int version) {
    return version == DateiVersion || version == DateiVersionMitSchulvorgaben;
}

Konfiguration KonfigurationLesenAbVersion(const QByteArray& rest, qint64 startOffset, int version) {
    BinaryReader in(rest, startOffset);
    Konfiguration k;
    k.mitListe = in.readBoolean();
    if (!k.mitListe) {
        k.MehrfachNutzung = false;
        k.EMailAdresse = adresseLesen(in);
        k.APODaten = katalogLesen(in);
        k.sprachenKorrekt = in.readBoolean();
        k.derSchueler = std::make_unique<Schueler>(in, false, *k.APODaten);
    } else {
        k.MehrfachNutzung = in.readBoolean();
        k.EMailAdresse = adresseLesen(in);
        k.NeueSchuelerMoeglich = in.readBoolean();
        k.standardAPOVersion = in.readInt16();
        k.APODaten = katalogLesen(in);
        k.sprachenKorrekt = true;
        k.dieSchuelerliste = std::make_unique<Schuelerliste>(in, *k.APODaten);
    }
    if (version == DateiVersionMitSchulvorgaben)
        k.vorgaben = Schulvorgaben::Lesen(in, *k.APODaten);
    return k;
}

Konfiguration KonfigurationLesen(const QByteArray& bytes) {
    BinaryReader kopf(bytes.left(2));
    const int version = kopf.readInt16();
    if (!KonfigurationsversionBekannt(version))
        throw Lesefehler(0,
                         u"Bei Byte 0 steht die Versionsnummer %1, erwartet wurde %2 oder %3."_s.arg(version)
                             .arg(DateiVersion)
                             .arg(DateiVersionMitSchulvorgaben));
    return KonfigurationLesenAbVersion(bytes.mid(2), 2, version);
}

namespace {
template <typename Schreiben> QByteArray geschrieben(Schreiben schreiben, int version = DateiVersion) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    BinaryWriter out(&puffer);
    out.writeInt16(version);
    schreiben(out);
    return bytes;
}
} // namespace

QByteArray EinzelKonfigurationSchreiben(const QString& eMailAdresse, const APODatei& katalog,
                                        bool sprachenKorrekt, const Schueler& schueler) {
    return geschrieben([&](BinaryWriter& out) {
        out.writeBoolean(false);
        out.writePString(Hilfsmittel::Chiffre(eMailAdresse));
        katalog.SpeichernLite(out);
        out.writeBoolean(sprachenKorrekt);
        schueler.SpeichernOhneLaufbahn(out);
        schueler.Laufbahn.Speichern(out);
    });
}

QByteArray KonfigurationSchreiben(const Konfiguration& k) {
    if (!k.mitListe)
        return EinzelKonfigurationSchreiben(k.EMailAdresse, *k.APODaten, k.sprachenKorrekt, *k.derSchueler);
    const int version = KonfigurationsVersion(k);
    return geschrieben(
        [&](BinaryWriter& out) {
            out.writeBoolean(true);
            out.writeBoolean(k.MehrfachNutzung);
            out.writePString(Hilfsmittel::Chiffre(k.EMailAdresse));
            out.writeBoolean(k.NeueSchuelerMoeglich);
            out.writeInt16(k.standardAPOVersion);
            k.APODaten->SpeichernLite(out);
            k.dieSchuelerliste->Speichern(out);
            if (version == DateiVersionMitSchulvorgaben)
                k.vorgaben.Speichern(out);
        },
        version);
}
