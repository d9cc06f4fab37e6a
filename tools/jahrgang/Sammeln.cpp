#include "tools/jahrgang/Sammeln.h"

#include "config/Konfiguration.h"
#include "core/BinaryStream.h"
#include "core/Dateigrund.h"
#include "core/Dateipfad.h"
#include "core/Deskriptor.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "rules/Auswertung.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Panels.h"
#include "student/WahlDatei.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/Eingaben.h"
#include "tools/jahrgang/Lesegrund.h"
#include "tools/jahrgang/Verteilen.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <sys/stat.h>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

// The panels of one regulation version, built once for all its students.
struct Pruefer {
    std::unique_ptr<Panelpruefer> panels;
    QString fehler; // the version's rules cannot run
};

// One copy of each message text and subject code for the whole year group: thousands of students
// share a few dozen texts.
class Meldungsvorrat {
public:
    QString teilen(const QString& text) {
        const std::lock_guard sperre(zSperre);
        return *zTexte.insert(text);
    }

private:
    std::mutex zSperre;
    QSet<QString> zTexte;
};

// In ms since the epoch; 0 when the file is gone (reading it then says so).
qint64 geaendertUm(const QString& pfad) {
    struct stat info {};
    if (::stat(DateipfadBytes(pfad).constData(), &info) != 0)
        return 0;
    return static_cast<qint64>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
}

class Sammler {
public:
    Sammler(const Konfiguration& k, Meldungsvorrat& vorrat, Umfang umfang)
        : zKatalog(*k.APODaten), zVorrat(vorrat), zUmfang(umfang) {}

    Uebersichtszeile zeile(const Fundstelle& f) {
        Uebersichtszeile z;
        z.datei = f.pfad;
        z.anzeige = f.anzeige;
        z.lesefehler = f.fehler;
        if (!z.lesefehler.isEmpty())
            return z;
        z.geaendert = geaendertUm(f.pfad);
        try {
            auswerten(DateiLesen(f.pfad), z);
        } catch (const Abbruch& a) {
            z.lesefehler = a.meldung;
        } catch (const Konfigurationsfehler& e) {
            z.lesefehler = e.meldung();
        } catch (const std::exception& e) {
            z.lesefehler = u"Unerwarteter Fehler: %1"_s.arg(QString::fromUtf8(e.what()));
        }
        return z;
    }

private:
    void auswerten(const QByteArray& bytes, Uebersichtszeile& z) {
        std::unique_ptr<Schueler> schueler;
        try {
            schueler = WahlDateiLesen(bytes, zKatalog).derSchueler;
        } catch (const Lesefehler& e) {
            const Wahldateikopf kopf = WahlDateiKopfLesen(bytes);
            z.name = kopf.name;
            z.vorname = kopf.vorname;
            z.guid = kopf.guid;
            z.lesefehler = Lesegrund(bytes, e);
            return;
        }
        Schueler& s = *schueler;
        z.ganzGelesen = true;
        z.name = s.Basis.Name;
        z.vorname = s.Basis.Vorname;
        z.guid = s.GUID;
        z.neu = s.Neu;
        for (int i = 1; i <= 4; ++i)
            z.abiturfaecher[i - 1] = zVorrat.teilen(s.Abitur.LiefereAbiturfach(i).Kuerzel);
        s.ErmittleStundenStatistik();
        z.stundenEF = s.Stunden.StundenEPH;
        z.stundenQ1 = s.Stunden.StundenQ1;
        z.stundenQ2 = s.Stunden.StundenQ2;
        z.belegung = Belegung(s);
        for (Fachbelegung& f : z.belegung)
            f.fach = zVorrat.teilen(f.fach);
        for (int i = 1; i <= s.Basis.Sprachen->Anzahl(); ++i) {
            const SprachKurs& sprache = *s.Basis.Sprachen->ZeigeSprache(i);
            z.sprachen.push_back({sprache.Fach, sprache.SIVon, sprache.SIBis});
        }
        panels(s, z);
    }

    void panels(Schueler& s, Uebersichtszeile& z) {
        const APOGost* apo = nullptr;
        try {
            apo = &VersionVon(s);
        } catch (const Konfigurationsfehler& e) {
            z.lesefehler = u"Die Wahldatei passt nicht zur Konfiguration: %1"_s.arg(e.meldung());
            return;
        }
        Pruefer& p = pruefer(*apo);
        if (!p.fehler.isEmpty()) {
            z.lesefehler = p.fehler;
            return;
        }
        if (zUmfang == Umfang::Kurse)
            return;
        for (const Panel panel : AllePanels) {
            const std::size_t i = Index(panel);
            for (const Pruefmeldung& m : p.panels->Pruefen(s, panel)) {
                ++(m.warnung ? z.warnungen : z.fehler)[i];
                z.meldungen.push_back({i, zVorrat.teilen(m.text.mid(2)), m.warnung});
            }
        }
    }

    Pruefer& pruefer(const APOGost& apo) {
        auto [it, neu] = zPruefer.try_emplace(&apo);
        if (neu) {
            try {
                it->second.panels = std::make_unique<Panelpruefer>(apo);
            } catch (const Konfigurationsfehler& e) {
                it->second.fehler = e.meldung();
            }
        }
        return it->second;
    }

    const APODatei& zKatalog;
    Meldungsvorrat& zVorrat;
    Umfang zUmfang;
    std::map<const APOGost*, Pruefer> zPruefer;
};

using Ordnung = std::tuple<bool, QString, QString, QString, QString, QString>;

// Where a row belongs: rows without a name last, then by the sort keys of the names; the names as
// written and the file decide ties.
Ordnung ordnungVon(const Uebersichtszeile& z) {
    return {!z.lesefehler.isEmpty() && z.name.isEmpty(),
            Sortierschluessel(z.name),
            Sortierschluessel(z.vorname),
            z.name,
            z.vorname,
            z.datei};
}

// What a row keeps after its command has taken what it needs.
void zuschneiden(Uebersichtszeile& z, Umfang umfang) {
    if (umfang == Umfang::Ganz)
        return;
    z.belegung = {};
    z.sprachen = {};
}

// The keys are computed once per row, not once per comparison. The rows are moved in place, cycle
// by cycle: a second vector of them would double the memory they take.
void ordnen(std::vector<Uebersichtszeile>& zeilen, const std::vector<Ordnung>& ordnung) {
    std::vector<std::size_t> reihenfolge(zeilen.size()); // the row that goes to each place
    std::iota(reihenfolge.begin(), reihenfolge.end(), std::size_t{0});
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](std::size_t a, std::size_t b) { return ordnung[a] < ordnung[b]; });
    for (std::size_t anfang = 0; anfang < zeilen.size(); ++anfang) {
        if (reihenfolge[anfang] == anfang)
            continue;
        Uebersichtszeile erste = std::move(zeilen[anfang]);
        std::size_t platz = anfang;
        while (reihenfolge[platz] != anfang) {
            const std::size_t von = reihenfolge[platz];
            zeilen[platz] = std::move(zeilen[von]);
            reihenfolge[platz] = platz;
            platz = von;
        }
        zeilen[platz] = std::move(erste);
        reihenfolge[platz] = platz;
    }
}

// Far deeper than any school's folders; a deeper tree is someone's trap.
constexpr int MaxOrdnertiefe = 64;

bool istWahldateiname(const QByteArray& name) {
    return name.size() > 4 && name.right(4).toLower() == ".vkw";
}

QByteArray unterpfad(const QByteArray& ordner, const QByteArray& name) {
    if (ordner.isEmpty())
        return name;
    return ordner.endsWith('/') ? QByteArray(ordner + name) : QByteArray(ordner + '/' + name);
}

// The choice files below one folder given on the command line, each shown by the folder's name and
// the path below it: enough to find the file, without the counsellor's own folders above. Names are
// kept as the system's bytes (core/Dateipfad.h), so a Latin-1 name from a Windows share is found and
// read like any other. A folder that cannot be opened or lies too deep becomes a find with why; a
// link to a folder is not followed, so a loop of links ends nowhere.
class Ordnersuche {
public:
    explicit Ordnersuche(const QString& ordner) {
        const QString name = QFileInfo(QDir(QFileInfo(ordner).absoluteFilePath()).absolutePath()).fileName();
        durchsuchen(DateipfadBytes(ordner), name.isEmpty() ? QByteArray() : DateipfadBytes(name), 0);
    }

    // In a fixed order: the files by path, then the folders that could not be searched.
    std::vector<Fundstelle> ergebnis() && {
        std::sort(zDateien.begin(), zDateien.end(),
                  [](const Fundstelle& a, const Fundstelle& b) { return a.pfad < b.pfad; });
        zDateien.insert(zDateien.end(), std::make_move_iterator(zFehler.begin()),
                        std::make_move_iterator(zFehler.end()));
        return std::move(zDateien);
    }

private:
    void durchsuchen(const QByteArray& ordner, const QByteArray& anzeige, int tiefe) {
        if (tiefe > MaxOrdnertiefe) {
            melden(ordner, anzeige,
                   u"Er liegt mehr als %1 Ordner tief und wird nicht durchsucht."_s.arg(MaxOrdnertiefe));
            return;
        }
        const Ordnerliste d(::opendir(ordner.constData()));
        if (!d) {
            melden(ordner, anzeige, Lesegrund(errno));
            return;
        }
        std::vector<QByteArray> unterordner;
        while (const dirent* e = ::readdir(d.get())) {
            const QByteArray name(e->d_name);
            if (name == "." || name == "..")
                continue;
            const QByteArray pfad = unterpfad(ordner, name);
            struct stat info {};
            if (::lstat(pfad.constData(), &info) != 0)
                continue; // gone since the folder was listed
            if (S_ISDIR(info.st_mode))
                unterordner.push_back(name);
            else if (istWahldateiname(name))
                zDateien.push_back(
                    {DateipfadAusBytes(pfad), DateipfadAusBytes(unterpfad(anzeige, name)), {}});
        }
        for (const QByteArray& u : unterordner)
            durchsuchen(unterpfad(ordner, u), unterpfad(anzeige, u), tiefe + 1);
    }

    void melden(const QByteArray& ordner, const QByteArray& anzeige, const QString& grund) {
        zFehler.push_back({DateipfadAusBytes(ordner), DateipfadAusBytes(anzeige),
                           u"Der Ordner kann nicht durchsucht werden: %1"_s.arg(grund)});
    }

    std::vector<Fundstelle> zDateien;
    std::vector<Fundstelle> zFehler;
};

bool istOrdner(const QString& pfad) {
    struct stat info {};
    return ::stat(DateipfadBytes(pfad).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The same file named twice, also through a link or a path of another spelling, is one file: the
// system's identity of the file, or for a path that does not exist its cleaned absolute spelling.
QString kennung(const QString& pfad) {
    struct stat info {};
    if (::stat(DateipfadBytes(pfad).constData(), &info) == 0)
        return u"%1:%2"_s.arg(info.st_dev).arg(info.st_ino);
    return QDir::cleanPath(QDir::current().absoluteFilePath(pfad));
}

} // namespace

bool Gezaehlt(const Uebersichtszeile& z) {
    return z.lesefehler.isEmpty() && z.ersetztDurch.isEmpty();
}

QString Meldungstext(const Zeilenmeldung& m) {
    return u"%1: %2"_s.arg(PanelNamen.at(m.panel), m.text);
}

QString Sortierschluessel(const QString& s) {
    QString basis = s.normalized(QString::NormalizationForm_D);
    basis.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return basis.replace(u"ß"_s, u"ss"_s).toLower();
}

Funde WahldateienFinden(const std::vector<std::string>& pfade) {
    Funde funde;
    QSet<QString> gesehen;
    const auto aufnehmen = [&](Fundstelle f) {
        if (!gesehen.contains(kennung(f.pfad))) {
            gesehen.insert(kennung(f.pfad));
            funde.dateien.push_back(std::move(f));
        } else {
            ++funde.doppelt;
        }
    };
    for (const std::string& p : pfade) {
        const QString pfad = Pfadargument(p);
        if (!istOrdner(pfad)) {
            aufnehmen({pfad, QFileInfo(pfad).fileName(), {}});
            continue;
        }
        for (Fundstelle& f : Ordnersuche(pfad).ergebnis())
            aufnehmen(std::move(f));
    }
    return funde;
}

// The files are shared out among the processor's cores; every worker keeps its own run lists and
// decoded grids, the configuration is only read.
std::vector<Uebersichtszeile> WahldateienSammeln(const Konfiguration& k,
                                                 const std::vector<Fundstelle>& dateien,
                                                 const std::function<void(int, int)>& fortschritt,
                                                 const Sammelweise& weise) {
    std::vector<Uebersichtszeile> zeilen(dateien.size());
    std::vector<Ordnung> ordnung(dateien.size());
    Meldungsvorrat vorrat;
    std::mutex abgabe;
    Verteilen(
        static_cast<int>(dateien.size()), [&] { return Sammler(k, vorrat, weise.umfang); },
        [&](Sammler& sammler, int i) {
            Uebersichtszeile z = sammler.zeile(dateien[i]);
            z.nummer = static_cast<std::size_t>(i);
            if (weise.nehmen) {
                const std::lock_guard sperre(abgabe);
                weise.nehmen(z);
            }
            zuschneiden(z, weise.umfang);
            ordnung[i] = ordnungVon(z);
            zeilen[i] = std::move(z);
        },
        fortschritt);
    ordnen(zeilen, ordnung);
    return zeilen;
}
