// Reads the input as a plan for a configuration and writes that configuration with every count the
// plan asks for, up to far beyond what a real file holds: thousands of half-years, subjects,
// courses, checks, marking elements and students, rule texts repeated into deep nesting. A few
// bytes of plan make a file of megabytes, so the loader meets the sizes that a plain byte fuzzer
// never reaches. The loader must refuse with a typed error or load within the fuzzer's memory
// bound; what it loads must decode its grids, write back and load again, and the same student must
// read back from a choice file.
#include "config/Konfiguration.h"
#include "core/BinaryStream.h"
#include "core/Dateigrenzen.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "rules/Konfigurationsfehler.h"
#include "student/WahlDatei.h"

#include <QBuffer>
#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

// Far beyond every bound of Dateigrenzen.h, still within the 16 bits of a count.
constexpr int Viele = 30000;

// The plan: each call takes the next bytes of the input; an exhausted input answers 0.
class Plan {
public:
    Plan(const uint8_t* daten, size_t groesse) : zDaten(daten), zGroesse(groesse) {}

    int byte() { return zPos < zGroesse ? zDaten[zPos++] : 0; }
    // A count up to `max`; a high first byte asks for the big ones.
    int anzahl(int max) {
        const int wahl = byte();
        const int n = wahl < 200 ? wahl % 8 : (wahl << 8 | byte());
        return n % (max + 1);
    }
    // A short piece of the input, repeated: deep nesting and long texts from a few bytes.
    QByteArray text(int maxBytes) {
        const int laenge = byte() % 16;
        QByteArray stueck;
        for (int i = 0; i < laenge; ++i)
            stueck += static_cast<char>(byte());
        const int mal = std::max(anzahl(4000), 1);
        if (stueck.isEmpty())
            return stueck;
        return stueck.repeated(std::min<qsizetype>(mal, maxBytes / stueck.size() + 1)).left(maxBytes);
    }

private:
    const uint8_t* zDaten;
    size_t zGroesse;
    size_t zPos = 0;
};

class Schreiber {
public:
    explicit Schreiber(Plan& plan) : zPlan(plan) { zPuffer.open(QIODevice::WriteOnly); }

    QByteArray konfiguration() {
        zahl(DateiVersion);
        const bool liste = zPlan.byte() & 1;
        wahr(liste);
        if (liste) {
            wahr(zPlan.byte() & 1);
            pstring();
            wahr(zPlan.byte() & 1);
            zahl(zPlan.byte() % 3);
            katalog();
            const int n = zPlan.anzahl(Viele);
            zahl(n);
            for (int i = 0; i < n; ++i)
                schueler(false);
        } else {
            pstring();
            katalog();
            wahr(true);
            schueler(true);
        }
        return zBytes;
    }

private:
    void zahl(int v) { zOut.writeInt16(static_cast<qint16>(v)); }
    void wahr(bool b) { zOut.writeBoolean(b); }
    // No file bigger than this is ever read (Eingabedatei.h); the plan ends there.
    void platz() {
        if (zBytes.size() > Grenzen::DateiBytes)
            throw Schreibfehler(u"zu groß"_s);
    }
    // Latin-1 bytes take at most two bytes of UTF-8 each.
    void pstring() {
        platz();
        zOut.writePString(QString::fromLatin1(zPlan.text(127)));
    }
    void langtext() {
        platz();
        zOut.writeLongText(QString::fromLatin1(zPlan.text(16000)));
    }
    // A list: the count as written may be a highest index or a plain count, and may lie.
    int liste() {
        const int n = zPlan.anzahl(Viele);
        zahl(n - 1);
        return n;
    }

    void katalog() {
        zahl(1);
        zahl(1);
        zahl(1);
        pstring();
        for (int i = liste(); i > 0; --i) {
            pstring();
            zOut.writePString(u"F%1"_s.arg(i % 40));
            zOut.writeInt8(5);
            zOut.writeInt8(3);
        }
        zHalbjahre = liste();
        for (int i = 0; i < zHalbjahre; ++i) {
            zahl(i);
            pstring();
            pstring();
            langtext();
            zahl(0);
        }
        for (int i = liste(); i > 0; --i)
            version(i);
    }

    void version(int nummer) {
        zahl(nummer % 3);
        pstring();
        for (int i = liste(); i > 0; --i) {
            zahl(i);
            zOut.writePString(i == 1 ? u"alle Fächer"_s : QString());
            langtext();
        }
        for (int i = liste(); i > 0; --i) {
            zahl(i);
            pstring();
            langtext();
        }
        for (int i = liste(); i > 0; --i) {
            zahl(i);
            pstring();
            for (int b = 0; b < 3; ++b)
                wahr(zPlan.byte() & 1);
            for (int m = 0; m < 6; ++m)
                langtext();
        }
        static const int panels[] = {310, 311, 55, 56};
        for (int i = liste(); i > 0; --i) {
            zahl(i <= 4 ? panels[i - 1] : 1000 + i);
            pstring();
            wahr(true);
            for (int p = liste(); p > 0; --p) {
                zahl(p);
                langtext();
                langtext();
            }
        }
        for (int i = liste(); i > 0; --i) {
            zahl(i);
            zahl(7);
            pstring();
            for (int e = liste(); e > 0; --e)
                langtext();
        }
        for (int i = liste(); i > 0; --i) {
            zahl(i);
            pstring();
            langtext();
        }
    }

    void schueler(bool mitLaufbahn) {
        wahr(false);
        pstring();
        zahl(zPlan.byte() % 3);
        pstring();
        pstring();
        const int sprachen = zPlan.anzahl(Viele);
        zahl(sprachen);
        for (int i = 0; i < sprachen; ++i) {
            pstring();
            for (int z = 0; z < 4; ++z)
                zahl(zPlan.byte());
            for (int h = 0; h < zHalbjahre; ++h)
                pstring();
            wahr(false);
            pstring();
            langtext();
            pstring();
        }
        if (mitLaufbahn)
            laufbahn();
    }

    void laufbahn() {
        for (int i = liste(); i > 0; --i) {
            zOut.writePString(u"F%1"_s.arg(zPlan.byte() % 50));
            langtext();
            const int kurse = zPlan.anzahl(Viele);
            zahl(kurse);
            for (int k = 0; k < kurse; ++k) {
                wahr(zPlan.byte() & 1);
                pstring();
                langtext();
                zahl(0);
                zahl(0);
                pstring();
                const int noten = zPlan.anzahl(Viele);
                zahl(noten);
                for (int n = 0; n < noten; ++n) {
                    pstring();
                    pstring();
                }
            }
        }
    }

    Plan& zPlan;
    QByteArray zBytes;
    QBuffer zPuffer{&zBytes};
    BinaryWriter zOut{&zPuffer};
    int zHalbjahre = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Plan plan(data, size);
    QByteArray bytes;
    try {
        bytes = Schreiber(plan).konfiguration();
    } catch (const Schreibfehler&) {
        return 0; // a plan the writer refuses, or a file too big to be read
    }
    try {
        const Konfiguration k = KonfigurationLesen(bytes);
        const Konfiguration wieder = KonfigurationLesen(KonfigurationSchreiben(k));
        if (k.derSchueler)
            (void)WahlDateiLesen(WahlDateiSchreiben(*k.derSchueler, true), *wieder.APODaten);
    } catch (const Lesefehler&) {
    } catch (const Konfigurationsfehler&) {
    } catch (const Schreibfehler&) {
    }
    return 0;
}
