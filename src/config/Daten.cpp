#include "config/Daten.h"

#include "core/BinaryStream.h"
#include "core/Hilfsmittel.h"
#include "regulation/APODatei.h"
#include "student/Schueler.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

Konfiguration::Konfiguration() = default;
Konfiguration::~Konfiguration() = default;
Konfiguration::Konfiguration(Konfiguration&&) noexcept = default;
Konfiguration& Konfiguration::operator=(Konfiguration&&) noexcept = default;

Konfiguration KonfigurationLesenAbVersion(const QByteArray& rest, qint64 startOffset) {
    BinaryReader in(rest, startOffset);
    Konfiguration k;
    k.mitListe = in.readBoolean();
    if (!k.mitListe) {
        k.MehrfachNutzung = false;
        k.EMailAdresse = Hilfsmittel::DeChiffre(in.readPString());
        k.APODaten = std::make_unique<APODatei>(in);
        k.sprachenKorrekt = in.readBoolean();
        k.derSchueler = std::make_unique<Schueler>(in, false, *k.APODaten);
    } else {
        k.MehrfachNutzung = in.readBoolean();
        k.EMailAdresse = Hilfsmittel::DeChiffre(in.readPString());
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
    const int version = kopf.readInt16();
    if (version != DateiVersion)
        throw Lesefehler(0, u"die Versionsnummer %1, aber dort steht %2"_s.arg(DateiVersion).arg(version));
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
// The configuration stays open from the version test to the end of loading.
QFile& FileStream() {
    static QFile datei;
    return datei;
}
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
    case Oeffnen::Ok:
        break;
    }
    return {};
}

Oeffnen Geoeffnet(const QString& datei) {
    QFile& stream = FileStream();
    stream.close();
    stream.setFileName(datei);
    if (!stream.open(QIODevice::ReadOnly))
        return Oeffnen::NichtLesbar;
    const QByteArray kopf = stream.read(2);
    if (kopf.size() < 2 || BinaryReader(kopf).readInt16() != DateiVersion) {
        stream.close();
        return Oeffnen::FalscheVersion;
    }
    geoeffneteDatei = QFileInfo(datei).absoluteFilePath();
    return Oeffnen::Ok;
}

void Laden() {
    QFile& stream = FileStream();
    const QByteArray rest = stream.readAll();
    stream.close();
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
    FileStream().close();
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
