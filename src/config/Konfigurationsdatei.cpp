#include "config/Konfigurationsdatei.h"

#include "core/BinaryStream.h"
#include "core/Dateigrenzen.h"
#include "core/Eingabedatei.h"
#include "core/Hilfsmittel.h"
#include "regulation/APODatei.h"
#include "student/Schueler.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace Konfigurationsdatei {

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

namespace {
Oeffnen problem(Eingabedatei::Problem p) {
    switch (p) {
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
    return Oeffnen::Ok;
}
} // namespace

Geladen Laden(const QString& datei) {
    const Eingabedatei e = EingabedateiLesen(datei);
    if (const Oeffnen p = problem(e.problem); p != Oeffnen::Ok)
        return {p, nullptr};
    const int version = e.inhalt.size() < 2 ? -1 : BinaryReader(e.inhalt.left(2)).readInt16();
    if (!KonfigurationsversionBekannt(version))
        return {Oeffnen::FalscheVersion, nullptr};
    auto k = std::make_unique<GeladeneKonfiguration>();
    k->inhalt = KonfigurationLesenAbVersion(e.inhalt.mid(2), 2, version);
    k->datei = QFileInfo(datei).absoluteFilePath();
    return {Oeffnen::Ok, std::move(k)};
}

} // namespace Konfigurationsdatei
