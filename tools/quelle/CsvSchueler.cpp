#include "tools/quelle/CsvSchueler.h"

#include "core/Hilfsmittel.h"
#include "regulation/APODatei.h"
#include "student/Schueler.h"
#include "tools/quelle/Exportkodierung.h"
#include "tools/quelle/Sprachenfolge.h"

#include <QSet>
#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Feld {
    QString text;
    int zeile;
    int spalte;
    bool gequotet = false;
};
using Datensatz = std::vector<Feld>;

// Semicolon-separated records; a field in double quotes may hold ';', line breaks and "" for ".
// An export has a few columns and at most one student list; past these bounds nothing more is kept,
// or a file of nothing but separators would take gigabytes. The one record too many is kept, so
// that it can be reported.
constexpr std::size_t MaxSpalten = 64;
constexpr std::size_t MaxSaetze = Grenzen::Schueler.hoechstens + 2;

class Zerleger {
public:
    explicit Zerleger(const QString& text) : zText(text) {}

    std::vector<Datensatz> saetze() {
        qsizetype i = 0;
        while (i < zText.size() && zSaetze.size() < MaxSaetze) {
            const QChar c = zText.at(i);
            if (zInQuote) {
                const bool doppelt = c == u'"' && i + 1 < zText.size() && zText.at(i + 1) == u'"';
                if (doppelt || c != u'"')
                    zFeld.text += c;
                else
                    zInQuote = false;
                i += doppelt ? 2 : 1;
                weiter(c, doppelt ? 2 : 1);
            } else if (c == u'"' && zFeld.text.isEmpty() && !zFeld.gequotet) {
                zInQuote = zFeld.gequotet = true;
                weiter(c, 1);
                ++i;
            } else if (c == u';') {
                weiter(c, 1);
                feldEnde();
                ++i;
            } else if (c == u'\n' || c == u'\r') {
                i += (c == u'\r' && i + 1 < zText.size() && zText.at(i + 1) == u'\n') ? 2 : 1;
                satzEnde();
                weiter(u'\n', 1);
                zFeld.zeile = zZeile;
                zFeld.spalte = zSpalte;
            } else {
                zFeld.text += c;
                weiter(c, 1);
                ++i;
            }
        }
        satzEnde();
        return std::move(zSaetze);
    }

private:
    void weiter(QChar c, int n) {
        if (c == u'\n') {
            ++zZeile;
            zSpalte = 1;
        } else {
            zSpalte += n;
        }
    }

    void feldEnde() {
        if (zSatz.size() < MaxSpalten)
            zSatz.push_back(zFeld);
        zFeld = Feld{{}, zZeile, zSpalte};
    }

    // A line holding nothing but blanks is no student.
    void satzEnde() {
        feldEnde();
        if (!(zSatz.size() == 1 && zSatz[0].text.trimmed().isEmpty()))
            zSaetze.push_back(std::move(zSatz));
        zSatz.clear();
    }

    QString zText;
    std::vector<Datensatz> zSaetze;
    Datensatz zSatz;
    int zZeile = 1;
    int zSpalte = 1;
    Feld zFeld{{}, 1, 1};
    bool zInQuote = false;
};

struct Spalten {
    int name = -1;
    int vorname = -1;
    int apoVersion = -1;
    int sprachen = -1;
    int id = -1;
    int geburtsdatum = -1;
};

// The school's own ID of a student goes by several names in the exports.
bool istIdSpalte(const QString& n) {
    for (const QString& name : {u"ID"_s, u"Schüler-ID"_s, u"SchuelerID"_s, u"Schueler-ID"_s, u"GUID"_s})
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Spalten spaltenFinden(const Datensatz& kopf) {
    Spalten s;
    for (int i = 0; i < static_cast<int>(kopf.size()); ++i) {
        const QString n = kopf[i].text.trimmed();
        const auto ist = [&](const QString& w) { return n.compare(w, Qt::CaseInsensitive) == 0; };
        if (ist(u"Name"_s) || ist(u"Nachname"_s))
            s.name = i;
        else if (ist(u"Vorname"_s))
            s.vorname = i;
        else if (ist(u"APOVersion"_s))
            s.apoVersion = i;
        else if (ist(u"Sprachen"_s))
            s.sprachen = i;
        else if (istIdSpalte(n))
            s.id = i;
        else if (ist(u"Geburtsdatum"_s))
            s.geburtsdatum = i;
    }
    return s;
}

class CsvLeser {
public:
    CsvLeser(const QString& datei, const APODatei& katalog, int standardVersion, Fehlerliste& fehler)
        : zDatei(datei), zKatalog(katalog), zStandard(standardVersion), zFehler(fehler) {}

    std::vector<std::unique_ptr<Schueler>> lesen(const std::vector<Datensatz>& saetze) {
        std::vector<std::unique_ptr<Schueler>> schueler;
        if (saetze.size() < 2) {
            zFehler.melden({zDatei, 1, 1}, saetze.empty()
                                               ? u"Die Datei ist leer; sie enthält keine Schüler."_s
                                               : u"Die Datei enthält nur die Kopfzeile und keine Schüler."_s);
            return schueler;
        }
        zSpalten = spaltenFinden(saetze.front());
        if (zSpalten.name < 0 || zSpalten.vorname < 0) {
            melden(saetze.front().front(), u"Die Kopfzeile braucht die Spalten „Name“ und „Vorname“ "
                                           "(getrennt durch „;“)."_s);
            return schueler;
        }
        for (std::size_t i = 1; i < saetze.size(); ++i) {
            if (i > static_cast<std::size_t>(Grenzen::Schueler.hoechstens)) {
                melden(saetze[i].front(), EintragZuViel(Grenzen::Schueler));
                break;
            }
            schueler.push_back(ein(saetze[i]));
        }
        return schueler;
    }

private:
    void melden(const Feld& f, const QString& meldung, int position = 0) {
        zFehler.melden({zDatei, f.zeile, f.spalte + (f.gequotet ? 1 : 0) + position}, meldung);
    }

    // A missing field of a short record counts as empty, placed behind the record's last field.
    Feld feld(const Datensatz& satz, int spalte) const {
        if (spalte >= 0 && spalte < static_cast<int>(satz.size()))
            return satz[spalte];
        const Feld& letztes = satz.back();
        return Feld{{}, letztes.zeile, letztes.spalte + static_cast<int>(letztes.text.size())};
    }

    std::unique_ptr<Schueler> ein(const Datensatz& satz) {
        auto s = std::make_unique<Schueler>(zKatalog, apoVersion(feld(satz, zSpalten.apoVersion)));
        s->Neu = false;
        if (const QString id = kennung(feld(satz, zSpalten.id)); !id.isEmpty())
            s->GUID = id;
        s->Basis.Name = name(feld(satz, zSpalten.name), u"Nachname"_s);
        s->Basis.Vorname = name(feld(satz, zSpalten.vorname), u"Vorname"_s);
        s->Basis.Sprachen = sprachen(feld(satz, zSpalten.sprachen));
        s->Basis.SprachenAlt = s->Basis.Sprachen->Clone();
        return s;
    }

    QString name(const Feld& f, const QString& was) {
        QString text = f.text.trimmed();
        if (text.isEmpty())
            melden(f, u"Der %1 fehlt."_s.arg(was));
        else if (const qsizetype p = Hilfsmittel::ErstesSteuerzeichen(f.text); p >= 0)
            melden(
                f,
                u"Der %1 enthält ein Steuerzeichen (etwa einen Zeilenumbruch, ein Escape- oder NUL-Zeichen)."_s
                    .arg(was),
                static_cast<int>(p));
        else if (Hilfsmittel::Chiffre(text).toUtf8().size() > 255)
            melden(f, u"Der %1 ist zu lang (verschlüsselt mehr als 255 Byte)."_s.arg(was));
        return text;
    }

    // The school's ID is kept, so that whatever comes back from the choice files finds its student
    // in the administration software again; two students with one ID would be one.
    QString kennung(const Feld& f) {
        QString id = f.text.trimmed();
        if (id.isEmpty())
            return {};
        if (const qsizetype p = Hilfsmittel::ErstesSteuerzeichen(f.text); p >= 0)
            melden(f, u"Die Schüler-ID enthält ein Steuerzeichen."_s, static_cast<int>(p));
        else if (id.toUtf8().size() > 255)
            melden(f, u"Die Schüler-ID ist zu lang (mehr als 255 Byte)."_s);
        else if (zIds.contains(id))
            melden(f, u"Die Schüler-ID „%1“ steht schon bei einem anderen Schüler."_s.arg(
                          Hilfsmittel::Auszug(id)));
        zIds.insert(id);
        return id;
    }

    int apoVersion(const Feld& f) {
        const QString text = f.text.trimmed();
        if (text.isEmpty())
            return zStandard;
        bool ok = false;
        const int v = text.toInt(&ok);
        if (!ok || v < -32768 || v > 32767)
            melden(f, u"„%1“ ist keine APO-Versionsnummer."_s.arg(Hilfsmittel::Auszug(text)));
        else if (!zKatalog.LiefereAktuelleAPO(v))
            melden(f, u"Die APO-Version %1 gibt es im Katalog nicht."_s.arg(v));
        return ok ? v : zStandard;
    }

    std::unique_ptr<Fremdsprachen> sprachen(const Feld& f) {
        auto sprachen = std::make_unique<Fremdsprachen>();
        std::vector<Sprachfehler> fehler;
        for (const Sprachangabe& a : SprachenfolgeLesen(f.text, fehler)) {
            if (!zKatalog.FachDoppelt(a.fach))
                melden(f, u"Das Fach „%1“ gibt es im Fachkatalog nicht."_s.arg(Hilfsmittel::Auszug(a.fach)),
                       a.position);
            sprachen->Anfuegen(NeueSprache(a.fach, zKatalog.HalbjahrMax(), a.von, a.bis));
        }
        for (const Sprachfehler& e : fehler)
            melden(f, e.meldung, e.position);
        return sprachen;
    }

    QString zDatei;
    const APODatei& zKatalog;
    int zStandard;
    Fehlerliste& zFehler;
    Spalten zSpalten;
    QSet<QString> zIds;
};

} // namespace

std::vector<std::unique_ptr<Schueler>> CsvSchuelerLesen(const QByteArray& bytes, const QString& datei,
                                                        const APODatei& katalog, int standardVersion,
                                                        Fehlerliste& fehler) {
    const Exporttext export_ = ExportTextLesen(bytes);
    if (!export_.fehler.isEmpty()) {
        fehler.melden({datei, export_.fehlerzeile, 1}, export_.fehler);
        return {};
    }
    return CsvLeser(datei, katalog, standardVersion, fehler).lesen(Zerleger(export_.text).saetze());
}

std::vector<Stammsatz> CsvStammsaetzeLesen(const QByteArray& bytes, const QString& datei,
                                           Fehlerliste& fehler) {
    const Exporttext export_ = ExportTextLesen(bytes);
    if (!export_.fehler.isEmpty()) {
        fehler.melden({datei, export_.fehlerzeile, 1}, export_.fehler);
        return {};
    }
    const std::vector<Datensatz> saetze = Zerleger(export_.text).saetze();
    if (saetze.empty())
        return {};
    const Spalten spalten = spaltenFinden(saetze.front());
    if (spalten.name < 0 || spalten.vorname < 0) {
        fehler.melden({datei, 1, 1},
                      u"Die Kopfzeile braucht die Spalten „Name“ und „Vorname“ (getrennt durch „;“)."_s);
        return {};
    }
    const auto feld = [](const Datensatz& satz, int spalte) {
        return spalte >= 0 && spalte < static_cast<int>(satz.size()) ? satz[spalte].text.trimmed()
                                                                     : QString();
    };
    std::vector<Stammsatz> stamm;
    for (std::size_t i = 1; i < saetze.size(); ++i)
        stamm.push_back({feld(saetze[i], spalten.name), feld(saetze[i], spalten.vorname),
                         feld(saetze[i], spalten.id), feld(saetze[i], spalten.geburtsdatum)});
    return stamm;
}
