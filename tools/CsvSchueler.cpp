#include "tools/CsvSchueler.h"

#include "core/Hilfsmittel.h"
#include "regulation/APODatei.h"
#include "student/Schueler.h"
#include "tools/Sprachenfolge.h"

#include <QStringDecoder>
#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; the five unassigned bytes stay as they are.
constexpr std::array<char16_t, 32> Windows1252Mitte{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString ausWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text +=
            (b >= 0x80 && b <= 0x9F) ? QChar(Windows1252Mitte[b - 0x80]) : QChar(static_cast<char16_t>(b));
    }
    return text;
}

struct Feld {
    QString text;
    int zeile;
    int spalte;
    bool gequotet = false;
};
using Datensatz = std::vector<Feld>;

// Semicolon-separated records; a field in double quotes may hold ';', line breaks and "" for ".
class Zerleger {
public:
    explicit Zerleger(const QString& text) : zText(text) {}

    std::vector<Datensatz> saetze() {
        qsizetype i = 0;
        while (i < zText.size()) {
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
};

Spalten spaltenFinden(const Datensatz& kopf) {
    Spalten s;
    for (int i = 0; i < static_cast<int>(kopf.size()); ++i) {
        const QString n = kopf[i].text.trimmed();
        const auto ist = [&](const QString& w) { return n.compare(w, Qt::CaseInsensitive) == 0; };
        if (ist(u"Name"_s))
            s.name = i;
        else if (ist(u"Vorname"_s))
            s.vorname = i;
        else if (ist(u"APOVersion"_s))
            s.apoVersion = i;
        else if (ist(u"Sprachen"_s))
            s.sprachen = i;
    }
    return s;
}

class CsvLeser {
public:
    CsvLeser(const QString& datei, const APODatei& katalog, int standardVersion, Fehlerliste& fehler)
        : zDatei(datei), zKatalog(katalog), zStandard(standardVersion), zFehler(fehler) {}

    std::vector<std::unique_ptr<Schueler>> lesen(const std::vector<Datensatz>& saetze) {
        std::vector<std::unique_ptr<Schueler>> schueler;
        if (saetze.empty())
            return schueler;
        zSpalten = spaltenFinden(saetze.front());
        if (zSpalten.name < 0 || zSpalten.vorname < 0) {
            melden(saetze.front().front(), u"Die Kopfzeile braucht die Spalten „Name“ und „Vorname“ "
                                           "(getrennt durch „;“)."_s);
            return schueler;
        }
        for (std::size_t i = 1; i < saetze.size(); ++i)
            schueler.push_back(ein(saetze[i]));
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
        s->Basis.Name = name(feld(satz, zSpalten.name), u"Nachname"_s);
        s->Basis.Vorname = name(feld(satz, zSpalten.vorname), u"Vorname"_s);
        s->Basis.Sprachen = sprachen(feld(satz, zSpalten.sprachen));
        s->Basis.SprachenAlt = s->Basis.Sprachen->Clone();
        return s;
    }

    QString name(const Feld& f, const QString& was) {
        const QString text = f.text.trimmed();
        if (text.isEmpty())
            melden(f, u"Der %1 fehlt."_s.arg(was));
        else if (Hilfsmittel::Chiffre(text).toUtf8().size() > 255)
            melden(f, u"Der %1 ist zu lang (verschlüsselt mehr als 255 Byte)."_s.arg(was));
        return text;
    }

    int apoVersion(const Feld& f) {
        const QString text = f.text.trimmed();
        if (text.isEmpty())
            return zStandard;
        bool ok = false;
        const int v = text.toInt(&ok);
        if (!ok || v < -32768 || v > 32767)
            melden(f, u"„%1“ ist keine APO-Versionsnummer."_s.arg(text));
        else if (!zKatalog.LiefereAktuelleAPO(v))
            melden(f, u"Die APO-Version %1 gibt es im Katalog nicht."_s.arg(v));
        return ok ? v : zStandard;
    }

    std::unique_ptr<Fremdsprachen> sprachen(const Feld& f) {
        auto sprachen = std::make_unique<Fremdsprachen>();
        std::vector<Sprachfehler> fehler;
        for (const Sprachangabe& a : SprachenfolgeLesen(f.text, fehler)) {
            if (!zKatalog.FachDoppelt(a.fach))
                melden(f, u"Das Fach „%1“ gibt es im Fachkatalog nicht."_s.arg(a.fach), a.position);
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
};

} // namespace

QString ExportText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? ausWindows1252(bytes) : text;
}

std::vector<std::unique_ptr<Schueler>> CsvSchuelerLesen(const QByteArray& bytes, const QString& datei,
                                                        const APODatei& katalog, int standardVersion,
                                                        Fehlerliste& fehler) {
    return CsvLeser(datei, katalog, standardVersion, fehler).lesen(Zerleger(ExportText(bytes)).saetze());
}
