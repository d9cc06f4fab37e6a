#include "tools/gemeinsam/Eingaben.h"

#include "config/Konfiguration.h"
#include "core/AtomaresSchreiben.h"
#include "core/BinaryStream.h"
#include "core/Dateipfad.h"
#include "core/Eingabedatei.h"
#include "student/WahlDatei.h"
#include "tools/Befehle.h"

#include <QStringList>
#include <filesystem>
#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace {

// collect reads its files on several threads.
std::mutex eingabenSperre;
QStringList eingaben;

void merken(const QString& pfad) {
    const std::lock_guard sperre(eingabenSperre);
    eingaben << pfad;
}

template <typename Lesen> auto benannt(const QString& bezeichnung, Lesen lesen) {
    try {
        return lesen();
    } catch (Lesefehler& e) {
        e.DateiNennen(bezeichnung);
        throw;
    }
}

} // namespace

QString Pfadargument(const std::string& argument) {
    return DateipfadAusBytes(QByteArrayView(argument.data(), static_cast<qsizetype>(argument.size())));
}

QByteArray DateiLesen(const QString& pfad) {
    Eingabedatei e = EingabedateiLesen(pfad);
    if (e.problem != Eingabedatei::Problem::Keins)
        throw Abbruch{ExitEingabe,
                      u"Die Datei %1 kann nicht gelesen werden: %2"_s.arg(Anzeigbar(pfad), e.fehler())};
    merken(pfad);
    return std::move(e.inhalt);
}

Konfiguration KonfigurationAusDatei(const QString& pfad) {
    const QByteArray bytes = DateiLesen(pfad);
    return benannt(u"Die Konfigurationsdatei %1"_s.arg(Anzeigbar(pfad)),
                   [&] { return KonfigurationLesen(bytes); });
}

WahlDatei WahlDateiAusDatei(const QString& pfad, const APODatei& katalog) {
    const QByteArray bytes = DateiLesen(pfad);
    return benannt(u"Die Wahldatei %1"_s.arg(Anzeigbar(pfad)),
                   [&] { return WahlDateiLesen(bytes, katalog); });
}

bool GleicheDatei(const QString& a, const QString& b) {
    std::error_code fehler;
    if (std::filesystem::equivalent(DateipfadBytes(a).toStdString(), DateipfadBytes(b).toStdString(), fehler))
        return true;
    return Schreibziel(a) == Schreibziel(b);
}

bool IstEingabe(const QString& pfad) {
    const std::lock_guard sperre(eingabenSperre);
    return std::any_of(eingaben.begin(), eingaben.end(),
                       [&](const QString& e) { return GleicheDatei(e, pfad); });
}
