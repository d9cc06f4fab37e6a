/*
 * Checks that the loader refuses configurations that no real file holds and names the byte where
 * it stops. Such files have a count beyond a bound in Grenzen, a text with a control character or
 * invalid UTF-8, a marking element with too many grids, or a career that does not fit its
 * catalogue. Most cases change the fixture in memory, serialise it with KonfigurationSchreiben and
 * read it back through lesefehler. Where the model itself refuses the change, textErsetzen alters
 * the serialised bytes directly instead.
 */
#include "config/Konfiguration.h"
#include "core/BinaryStream.h"
#include "core/Dateigrenzen.h"
#include "rules/Auswertung.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/MarkElement.h"
#include "student/WahlDatei.h"
#include "support/KatalogFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Dereferences the first version without a check, so the fixture must hold at least one; the cases
// that add checks or markings all work on it.
APOGost& version(Konfiguration& k) {
    return *k.APODaten->APOZeigen(0);
}

// HalbjahrMax is the highest index, so HalbjahrMax() + 1 is the count; half-years are appended
// until that count reaches bisAnzahl, and nothing is added if it already has. The IDs run from 100
// upward, one per appended half-year.
void halbjahreAnfuegen(Konfiguration& k, int bisAnzahl) {
    for (int id = 100; k.APODaten->HalbjahrMax() + 1 < bisAnzahl; ++id) {
        auto h = std::make_unique<Halbjahr>(u"D"_s);
        h->ID = id;
        k.APODaten->HalbjahrAnfuegen(std::move(h));
    }
}

// Starts at the current count, so each new subject gets a different name and short name; nothing
// is added once bisAnzahl is reached.
void faecherAnfuegen(Konfiguration& k, int bisAnzahl) {
    for (int i = k.APODaten->FaecherMax() + 1; i < bisAnzahl; ++i)
        k.APODaten->FachAnfuegen(std::make_unique<Fach>(u"Fach %1"_s.arg(i), u"F%1"_s.arg(i), 0, 3));
}

// Frames the text exactly as the writer does, length field first, so a search for it matches only
// a whole long text with the same framing.
QByteArray mitLaenge(const QString& text) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    BinaryWriter(&puffer).writeLongText(text);
    return bytes;
}

// A whole long text of the serialised file, replaced together with its length field.
QByteArray textErsetzen(QByteArray bytes, const QString& alt, const QString& neu) {
    // QByteArray::replace changes every occurrence; if the old text is not in the bytes, they come
    // back unchanged.
    return bytes.replace(mitLaenge(alt), mitLaenge(neu));
}

// Only Lesefehler is caught and turned into its message; any other exception reaches the test. An
// accepted file gives the marker text, which does not start with "Bei Byte".
QString lesefehler(const QByteArray& bytes) {
    try {
        KonfigurationLesen(bytes);
    } catch (const Lesefehler& e) {
        return e.meldung();
    }
    return u"(angenommen)"_s;
}

// One case: a name for the failure output, the change made to a fresh fixture, and the piece the
// refusal must contain.
struct Fall {
    const char* name;
    std::function<void(Konfiguration&)> aendern;
    QString meldung; // a piece of the refusal
};

} // namespace

// Each case makes one part of a sound configuration bigger than a real file can mean, or makes the
// student's career not fit the catalogue. The file is written as the writer would write it and the
// loader must refuse it, naming the byte offset and the bound, before it allocates for it.
TEST(Grenzen, TheLoaderRefusesWhatNoRealFileHolds) {
    const std::vector<Fall> faelle{
        {"half-years", [](Konfiguration& k) { halbjahreAnfuegen(k, Grenzen::Halbjahre.hoechstens + 1); },
         u"17 Halbjahre, erlaubt sind höchstens 16."_s},
        {"subjects", [](Konfiguration& k) { faecherAnfuegen(k, Grenzen::Faecher.hoechstens + 1); },
         u"501 Fächer, erlaubt sind höchstens 500."_s},
        {"career entries",
         [](Konfiguration& k) {
             // Adds bound + 1 entries on top of those the fixture's career already has, so the
             // expected piece leaves out the count and names only the bound.
             for (int i = 0; i <= Grenzen::Faecher.hoechstens; ++i)
                 k.derSchueler->Laufbahn.FachdatenAnfuegen(k.derSchueler->Laufbahn.NeuesFach(u"D"_s));
         },
         u"Fächer der Laufbahn, erlaubt sind höchstens 500."_s},
        {"versions",
         [](Konfiguration& k) {
             // The versions numbered 2 up to bound + 1 add eight to the fixture's one: 9 against
             // the bound 8.
             for (int v = 2; v <= Grenzen::APOVersionen.hoechstens + 1; ++v)
                 k.APODaten->APOAnfuegen(fixture::version(v));
         },
         u"9 APO-Versionen, erlaubt sind höchstens 8."_s},
        {"check lists",
         [](Konfiguration& k) {
             // Adds as many lists as the bound allows; the expected 102 against 100 is that number
             // plus the lists the fixture already has.
             for (int i = 0; i < Grenzen::Prueflisten.hoechstens; ++i)
                 version(k).PrueflistenEintragen(std::make_unique<Pruefliste>(u"L"_s, 1000 + i));
         },
         u"102 Prüflisten, erlaubt sind höchstens 100."_s},
        {"checks of a list",
         [](Konfiguration& k) {
             // 200 checks added to list 1; the expected 201 counts the one check the list already
             // holds.
             for (int i = 0; i < Grenzen::Pruefungen.hoechstens; ++i)
                 version(k).PrueflistenZeigen(1)->PruefungEintragen(std::make_shared<Pruefung>(0, u"ende"_s));
         },
         u"201 Prüfungen, erlaubt sind höchstens 200."_s},
        {"marking elements",
         [](Konfiguration& k) {
             // 64 elements added to marking list 0; the expected 66 includes the two the list
             // already holds.
             for (int i = 0; i < Grenzen::Markierungselemente.hoechstens; ++i)
                 version(k).MarklisteZeigen(0)->MarkElementEinfuegen(u"(1,1>{1,?,?,?})"_s);
         },
         u"66 Markierungselemente, erlaubt sind höchstens 64."_s},
        {"languages",
         [](Konfiguration& k) {
             // Eight languages added; the expected 10 includes the two the fixture student already
             // has.
             for (int i = 0; i < Grenzen::Fremdsprachen.hoechstens; ++i)
                 k.derSchueler->Basis.Sprachen->Anfuegen(
                     std::make_unique<SprachKurs>(u"E"_s, k.APODaten->HalbjahrMax()));
         },
         u"10 Fremdsprachen, erlaubt sind höchstens 8."_s},
        {"additional grades",
         [](Konfiguration& k) {
             // The loop runs bound + 1 times, so course 1 of D gets 33 additional grades against
             // the bound 32.
             for (int i = 0; i <= Grenzen::Zusatznoten.hoechstens; ++i)
                 k.derSchueler->Laufbahn.FindeFachdaten(u"D"_s)->KursZeigen(1)->ZusatzNoten.Anfuegen(
                     KursZusatzNote(u"X"_s));
         },
         u"33 Zusatznoten, erlaubt sind höchstens 32."_s},
        {"nesting of a check",
         [](Konfiguration& k) {
             // One opening bracket too many and as many closing ones: balanced, but one level
             // deeper than MaxSchachtelung allows.
             const QString tief = QString(MaxSchachtelung + 1, u'(') + QString(MaxSchachtelung + 1, u')');
             version(k).PrueflistenZeigen(1)->PruefungEintragen(std::make_shared<Pruefung>(0, tief));
         },
         u"beginnt eine Prüfbedingung, deren Klammern mehr als 100 Ebenen tief geschachtelt sind."_s},
        {"courses beyond the half-years",
         [](Konfiguration& k) {
             // Gives SP more courses than the catalogue has half-years.
             auto fd = std::make_unique<FachDaten>(u"SP"_s, Menge(), k.APODaten->HalbjahrMax() + 2);
             k.derSchueler->Laufbahn.FachdatenAnfuegen(std::move(fd));
         },
         u"stehen für das Fach „SP“ 8 Kurse, der Katalog hat aber nur 6 Halbjahre."_s},
        {"a subject the catalogue lacks",
         [](Konfiguration& k) {
             k.derSchueler->Laufbahn.FachdatenAnfuegen(k.derSchueler->Laufbahn.NeuesFach(u"INF"_s));
         },
         u"steht in der Laufbahn das Fach „INF“, das der Fachkatalog nicht kennt."_s},
    };
    // The unchanged fixture is accepted, so each refusal below comes from its own change.
    EXPECT_EQ(lesefehler(KonfigurationSchreiben(fixture::einzel())), u"(angenommen)"_s);
    for (const Fall& f : faelle) {
        Konfiguration k = fixture::einzel();
        f.aendern(k);
        // Each case starts from a fresh fixture, so the changes never add up.
        const QString meldung = lesefehler(KonfigurationSchreiben(k));
        EXPECT_TRUE(meldung.startsWith(u"Bei Byte "_s) && meldung.contains(f.meldung))
            << f.name << ": " << meldung.toStdString();
    }
}

// What the program shows, prints, names files after or writes into a CSV cell comes from these
// texts: one that holds a terminal's command or bytes that are no characters is refused at its byte,
// whatever it is. A message keeps its line breaks and tabs.
TEST(Grenzen, TexteMitSteuerzeichenWerdenAbgelehnt) {
    // Only the address case pins the offset, at byte 3. The others leave the piece empty and so
    // check only the start and the end of the message.
    const std::vector<Fall> faelle{
        {"a line break in the address", [](Konfiguration& k) { k.EMailAdresse = u"a@b.de\n"_s; }, u"3 "_s},
        {"an escape in a student's name",
         [](Konfiguration& k) { k.derSchueler->Basis.Name = u"M\x1B[2Jüller"_s; },
         {}},
        {"NUL in a first name",
         [](Konfiguration& k) { k.derSchueler->Basis.Vorname = QString(1, QChar(0)); },
         {}},
        {"a bell in a subject's name",
         [](Konfiguration& k) {
             k.APODaten->FachAnfuegen(std::make_unique<Fach>(u"Kunst\a"_s, u"KU"_s, 0, 3));
         },
         {}},
        {"a tab in a set",
         [](Konfiguration& k) {
             // A tab is refused in a half-year's set, though a message may hold one.
             auto h = std::make_unique<Halbjahr>(u"D,\tM"_s);
             h->ID = 9;
             k.APODaten->HalbjahrAnfuegen(std::move(h));
         },
         {}},
        {"a carriage return in a message",
         [](Konfiguration& k) {
             // A message may keep its line feeds and tabs, but the carriage return is refused.
             version(k).PrueflistenZeigen(1)->PruefungEintragen(
                 std::make_shared<Pruefung>(0, u"1<2"_s, u"Zeile\r\nZeile"_s));
         },
         {}},
        {"a C1 control character in a message",
         [](Konfiguration& k) {
             version(k).PrueflistenZeigen(1)->PruefungEintragen(
                 std::make_shared<Pruefung>(0, u"1<2"_s, u"\u009B2J"_s));
         },
         {}},
    };
    for (const Fall& f : faelle) {
        Konfiguration k = fixture::einzel();
        f.aendern(k);
        const QString meldung = lesefehler(KonfigurationSchreiben(k));
        EXPECT_TRUE(
            meldung.startsWith(u"Bei Byte "_s + f.meldung) &&
            meldung.endsWith(u"steht ein Text mit einem Steuerzeichen (etwa einem Zeilenumbruch, einem "
                             u"Escape- oder NUL-Zeichen)."_s))
            << f.name << ": " << meldung.toStdString();
    }

    // Line feed and tab inside a message are the allowed exceptions, so this file loads.
    Konfiguration k = fixture::einzel();
    version(k).PrueflistenZeigen(1)->PruefungEintragen(
        std::make_shared<Pruefung>(0, u"1<2"_s, u"Erste Zeile\n\tzweite Zeile"_s));
    EXPECT_EQ(lesefehler(KonfigurationSchreiben(k)), u"(angenommen)"_s);

    // Latin-1 where UTF-8 belongs: no text turns silently into replacement characters.
    const QByteArray bytes = KonfigurationSchreiben(fixture::einzel());
    // Guards the replacement below: without "Deutsch" in the bytes it would change nothing and the
    // file would be accepted.
    ASSERT_TRUE(bytes.contains("Deutsch"));
    // "D\xFCtsch!" has seven bytes like "Deutsch", so every length field stays right and only the
    // lone byte 0xFC, which is not valid UTF-8, is wrong.
    EXPECT_TRUE(lesefehler(QByteArray(bytes).replace("Deutsch", "D\xFCtsch!"))
                    .endsWith(u"steht ein Text, der kein gültiges UTF-8 ist."_s));
}

// A junk text would make one grid per character; an element holds a few grids at most.
TEST(Grenzen, AMarkingElementHoldsAFewGridsOnly) {
    Konfiguration k = fixture::einzel();
    const QString zwei = u"(2,4>{1-6,?,?,?})(1,2={1,?,?,?})"_s;
    QString viele;
    // With eight grids per element, as the expected message says, this gives 5 repetitions of two
    // grids, so ten grids, one repetition over the bound.
    for (int i = 0; i <= Grenzen::RasterJeElement / 2; ++i)
        viele += zwei;
    // The bytes must be edited because MarkElement throws on such a text, so the model cannot hold
    // it; this works only if the fixture's serialised file holds `zwei` as a whole text.
    const QByteArray bytes = textErsetzen(KonfigurationSchreiben(k), zwei, viele);
    EXPECT_TRUE(lesefehler(bytes).endsWith(u"steht ein Markierungselement mit mehr als 8 Rastern."_s))
        << lesefehler(bytes).toStdString();
    EXPECT_THROW(MarkElement(version(k), 7, viele), Konfigurationsfehler);
    // One repetition fewer gives four times two, so eight grids, exactly the bound, and is
    // accepted.
    EXPECT_NO_THROW(MarkElement(version(k), 7, QString(viele).chopped(zwei.size())));
}

// The bundled kind of trouble: a choice file checked with a catalogue that lacks its subjects.
TEST(Grenzen, AChoiceFileMustFitItsConfiguration) {
    Konfiguration k = fixture::einzel();
    const QByteArray wahl = WahlDateiSchreiben(*k.derSchueler, true);
    EXPECT_NO_THROW(WahlDateiLesen(wahl, *k.APODaten));
    // A catalogue with only D, E and M, offered in each of seven half-years.
    auto klein = std::make_unique<APODatei>();
    for (const QString& f : {u"D"_s, u"E"_s, u"M"_s})
        klein->FachAnfuegen(std::make_unique<Fach>(f, f, 5, 3));
    for (int id = 0; id < 7; ++id) {
        auto h = std::make_unique<Halbjahr>(u"D,E,M"_s);
        h->ID = id;
        klein->HalbjahrAnfuegen(std::move(h));
    }
    try {
        // The fixture career holds PH, which this catalogue lacks; reading must throw Lesefehler,
        // and acceptance is reported as a failure.
        WahlDateiLesen(wahl, *klein);
        ADD_FAILURE() << "the career's PH was taken without a word";
    } catch (const Lesefehler& e) {
        EXPECT_TRUE(e.meldung().contains(u"das Fach „PH“, das der Fachkatalog nicht kennt"_s))
            << e.meldung().toStdString();
    }
}
