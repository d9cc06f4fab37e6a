#include "config/Daten.h"

#include "core/BinaryStream.h"
#include "core/Dateigrenzen.h"
#include "core/Eingabedatei.h"
#include "core/Hilfsmittel.h"
#include "regulation/APODatei.h"
#include "student/Schueler.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <utility>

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
} // namespace

void VersionLesen(BinaryReader& in) {
    const qint16 version = in.readInt16();
    if (version != DateiVersion)
        throw Lesefehler(0, u"Bei Byte 0 steht die Versionsnummer %1, erwartet wurde %2."_s.arg(version).arg(
                                DateiVersion));
}

Konfiguration KonfigurationLesenAbVersion(const QByteArray& rest, qint64 startOffset) {
    BinaryReader in(rest, startOffset);
    Konfiguration k;
    k.mitListe = in.readBoolean();
    if (!k.mitListe) {
        k.MehrfachNutzung = false;
        k.EMailAdresse = adresseLesen(in);
        k.APODaten = std::make_unique<APODatei>(in);
        k.sprachenKorrekt = in.readBoolean();
        k.derSchueler = std::make_unique<Schueler>(in, false, *k.APODaten);
    } else {
        k.MehrfachNutzung = in.readBoolean();
        k.EMailAdresse = adresseLesen(in);
        k.NeueSchuelerMoeglich = in.readBoolean();
        k.standardAPOVersion = in.readInt16();
        k.APODaten = std::make_unique<APODatei>(in);
        k.sprachenKorrekt = true;
        k.dieSchuelerliste = std::make_unique<Schuelerliste>(in, *k.APODaten);
    }
    return k;
}

Konfiguration KonfigurationLesen(const QByteArray& bytes) {
    BinaryReader kopf(bytes.left(2));
    VersionLesen(kopf);
    return KonfigurationLesenAbVersion(bytes.mid(2), 2);
}

namespace {
template <typename Schreiben> QByteArray geschrieben(Schreiben schreiben) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    BinaryWriter out(&puffer);
    out.writeInt16(DateiVersion);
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
    return geschrieben([&](BinaryWriter& out) {
        out.writeBoolean(true);
        out.writeBoolean(k.MehrfachNutzung);
        out.writePString(Hilfsmittel::Chiffre(k.EMailAdresse));
        out.writeBoolean(k.NeueSchuelerMoeglich);
        out.writeInt16(k.standardAPOVersion);
        k.APODaten->SpeichernLite(out);
        k.dieSchuelerliste->Speichern(out);
    });
}

namespace Daten {

QString DatenFolder;
bool mitListe = false;
QString EMailAdresse;
bool sprachenKorrekt = true;
std::unique_ptr<APODatei> APODaten;
std::unique_ptr<Schuelerliste> dieSchuelerliste;
Schueler* derSchueler = nullptr;
std::unique_ptr<Schueler> eigenerSchueler;

namespace {
// What the version test read, kept for the loader: the file itself is read once and closed at once.
QByteArray geoeffneterInhalt;
QString geoeffneteDatei;
} // namespace

QStringList Suchorte(const QString& programmOrdner) {
    const QString name = u"VORKAlite.vkl"_s;
#if defined(Q_OS_WIN)
    const QString programme = qEnvironmentVariable("ProgramFiles", u"C:/Program Files"_s);
#elif defined(Q_OS_MACOS)
    const QString programme = u"/Applications"_s;
#else
    const QString programme = u"/opt"_s;
#endif
    return {QDir(programmOrdner).filePath(name), QDir(programme).filePath(u"VORKAlite/"_s + name),
            QDir(programme).filePath(name)};
}

QString Suchen(const QString& programmOrdner) {
    for (const QString& kandidat : Suchorte(programmOrdner))
        if (QFileInfo(kandidat).isFile())
            return kandidat;
    return {};
}

QString Meldung(Oeffnen ergebnis) {
    switch (ergebnis) {
    case Oeffnen::NichtGefunden:
        return u"Die Konfigurationsdatei für VORKALite wurde nicht gefunden."_s;
    case Oeffnen::NichtLesbar:
        return u"Die Konfigurationsdatei für VORKALite konnte nicht geöffnet werden."_s;
    case Oeffnen::FalscheVersion:
        return u"Diese Version der Konfigurationsdatei für VORKALite kann von diesem Programm nicht bearbeitet werden."_s;
    case Oeffnen::KeineDatei:
        return u"Die Konfigurationsdatei für VORKALite ist keine gewöhnliche Datei (sondern etwa eine Pipe "
               u"oder ein Gerät) und wird nicht gelesen."_s;
    case Oeffnen::ZuGross:
        return u"Die Konfigurationsdatei für VORKALite ist größer als %1 MB und wird nicht gelesen."_s.arg(
            Hilfsmittel::Zahl(Grenzen::DateiBytes / (1024 * 1024)));
    case Oeffnen::Ok:
        break;
    }
    return {};
}

Oeffnen Geoeffnet(const QString& datei) {
    geoeffneterInhalt.clear();
    Eingabedatei e = EingabedateiLesen(datei);
    switch (e.problem) {
    case Eingabedatei::Problem::Keins:
        break;
    case Eingabedatei::Problem::Ordner:
    case Eingabedatei::Problem::KeineDatei:
        return Oeffnen::KeineDatei;
    case Eingabedatei::Problem::ZuGross:
        return Oeffnen::ZuGross;
    case Eingabedatei::Problem::Fehlt:
    case Eingabedatei::Problem::KeineLeserechte:
    case Eingabedatei::Problem::NichtLesbar:
        return Oeffnen::NichtLesbar;
    }
    if (e.inhalt.size() < 2 || BinaryReader(e.inhalt.left(2)).readInt16() != DateiVersion)
        return Oeffnen::FalscheVersion;
    geoeffneterInhalt = std::move(e.inhalt);
    geoeffneteDatei = QFileInfo(datei).absoluteFilePath();
    return Oeffnen::Ok;
}

void Laden() {
    const QByteArray rest = std::exchange(geoeffneterInhalt, {}).mid(2);
    Konfiguration k = KonfigurationLesenAbVersion(rest, 2);

    DatenFolder = geoeffneteDatei;
    mitListe = k.mitListe;
    EMailAdresse = k.EMailAdresse;
    sprachenKorrekt = k.sprachenKorrekt;
    BasisEinstellungen::MehrfachNutzung = k.MehrfachNutzung;
    if (k.mitListe) {
        BasisEinstellungen::NeueSchuelerMoeglich = k.NeueSchuelerMoeglich;
        BasisEinstellungen::standardAPOVersion = k.standardAPOVersion;
    }
    // The students refer to the catalogue, so the old students go before the old catalogue.
    derSchueler = nullptr;
    eigenerSchueler = std::move(k.derSchueler);
    dieSchuelerliste = std::move(k.dieSchuelerliste);
    APODaten = std::move(k.APODaten);
    derSchueler = eigenerSchueler.get();
}

void Zuruecksetzen() {
    geoeffneterInhalt.clear();
    geoeffneteDatei.clear();
    DatenFolder.clear();
    mitListe = false;
    EMailAdresse.clear();
    sprachenKorrekt = true;
    derSchueler = nullptr;
    eigenerSchueler.reset();
    dieSchuelerliste.reset();
    APODaten.reset();
    BasisEinstellungen::MehrfachNutzung = false;
    BasisEinstellungen::NeueSchuelerMoeglich = false;
    BasisEinstellungen::standardAPOVersion = 0;
}

} // namespace Daten

namespace BasisEinstellungen {
bool MehrfachNutzung = false;
bool NeueSchuelerMoeglich = false;
int standardAPOVersion = 0;
} // namespace BasisEinstellungen
