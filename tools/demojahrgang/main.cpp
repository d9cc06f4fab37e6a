// Writes the demo school's year group as choice files, for trying the counsellor's commands of
// vorka-tool (collect, kurse, bericht, diff) right after building:
//   vorka_demojahrgang SCHULE.vkl VORLAGE.vkl ORDNER NACHREICHUNGSORDNER
// SCHULE.vkl is the demo school's list-mode configuration, VORLAGE.vkl a single-mode
// configuration of the same catalogue whose student has a valid career. NACHREICHUNGSORDNER gets a
// later choice of the first student, under the same file name.

#include "Demojahrgang.h"

#include "config/Konfiguration.h"
#include "core/AtomaresSchreiben.h"
#include "core/BinaryStream.h"
#include "core/Eingabedatei.h"
#include "output/Wahldateiname.h"
#include "rules/Konfigurationsfehler.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"

#include <QDir>
#include <cstdio>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray lesen(const QString& pfad) {
    Eingabedatei e = EingabedateiLesen(pfad);
    if (e.problem != Eingabedatei::Problem::Keins)
        throw std::runtime_error(u"%1 kann nicht gelesen werden: %2"_s.arg(pfad, e.fehler()).toStdString());
    return std::move(e.inhalt);
}

// An empty folder for the year group: choice files of an earlier build go, nothing else is touched.
QDir ordner(const QString& pfad) {
    QDir d(pfad);
    if (!d.mkpath(u"."_s))
        throw std::runtime_error(u"Der Ordner %1 kann nicht angelegt werden."_s.arg(pfad).toStdString());
    for (const QString& alt : d.entryList({u"*.vkw"_s}, QDir::Files))
        d.remove(alt);
    return d;
}

void schreiben(const QDir& d, Schueler& s) {
    // The folder was emptied: a file that is there already is a student of the same name.
    if (d.exists(WahlDateiVorschlag(s.Basis)))
        throw std::runtime_error(
            u"Zwei Schüler heißen %1, %2."_s.arg(s.Basis.Name, s.Basis.Vorname).toStdString());
    if (const Schreibergebnis e =
            AtomarSchreiben(d.filePath(WahlDateiVorschlag(s.Basis)), WahlDateiSchreiben(s, true));
        !e)
        throw std::runtime_error(e.fehler.toStdString());
}

void erzeugen(const QStringList& argumente) {
    const Konfiguration schule = KonfigurationLesen(lesen(argumente[1]));
    const Konfiguration vorlage = KonfigurationLesen(lesen(argumente[2]));
    if (!schule.mitListe || vorlage.mitListe)
        throw std::runtime_error(
            "Erwartet werden eine Konfiguration mit Schülerliste und eine mit einem Schüler.");
    Demojahrgang jahrgang(schule, *vorlage.derSchueler);
    const QDir ziel = ordner(argumente[3]);
    const QDir nachreichung = ordner(argumente[4]);
    int mitFehlern = 0;
    for (int i = 0; i < jahrgang.Anzahl(); ++i) {
        auto s = jahrgang.Schuelerin(i);
        mitFehlern += jahrgang.Pruefen(*s).fehler > 0 ? 1 : 0;
        schreiben(ziel, *s);
        if (i == 0)
            schreiben(nachreichung, *jahrgang.Nachreichung(*s));
    }
    std::printf("Demo-Jahrgang: %d Wahldateien in %s, %d davon mit Fehlern\n", jahrgang.Anzahl(),
                qUtf8Printable(ziel.path()), mitFehlern);
}

} // namespace

int main(int argc, char** argv) {
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    if (argumente.size() != 5) {
        std::fprintf(stderr,
                     "Aufruf: vorka_demojahrgang SCHULE.vkl VORLAGE.vkl ORDNER NACHREICHUNGSORDNER\n");
        return 2;
    }
    try {
        erzeugen(argumente);
    } catch (const Lesefehler& e) {
        std::fprintf(stderr, "vorka_demojahrgang: %s\n", qUtf8Printable(e.meldung()));
        return 1;
    } catch (const Konfigurationsfehler& e) {
        std::fprintf(stderr, "vorka_demojahrgang: %s\n", qUtf8Printable(e.meldung()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorka_demojahrgang: %s\n", e.what());
        return 1;
    }
    return 0;
}
