#pragma once

#include <QtGlobal>

// One kind of list in a file: its names for messages, the smallest record a writer of ours writes
// (so that a count is checked against the bytes left before anything is allocated) and the most
// records a real file holds.
struct Listenart {
    const char16_t* einzahl;  // «Kurs»
    const char16_t* mehrzahl; // «Kurse»
    int minBytes;
    int hoechstens;
};

// What a real configuration or choice file can hold. The format itself counts every list in 16 bits,
// but a file far beyond these bounds is not one a school wrote: a few hundred kilobytes of half-years
// and subject entries would otherwise unfold into gigabytes, since every subject of a career gets one
// course per half-year. The loader refuses such a file before it allocates anything, and
// `vorka-tool build` refuses the source line that would make one; docs/config-format.md lists the
// bounds for the schools. The products matter as much as the single bounds: versions × marking
// lists × elements × grids stays below a few hundred thousand objects.
// Brackets of a rule text nested deeper than this are not evaluated: such a text is read, but its
// deep part counts as the empty set, the number 0 and a condition that does not hold.
inline constexpr int MaxSchachtelung = 100;

namespace Grenzen {

// Any file the program or the tool reads: far above any real configuration or choice file.
inline constexpr qint64 DateiBytes = qint64{16} * 1024 * 1024;

// The catalogue (a real one: 7 half-years with lower secondary school, some 30 subjects).
inline constexpr Listenart Halbjahre{u"Halbjahr", u"Halbjahre", 8, 16};
inline constexpr Listenart Faecher{u"Fach", u"Fächer", 4, 500};
inline constexpr Listenart APOVersionen{u"APO-Version", u"APO-Versionen", 15, 8};

// One regulation version (a real one: 7 base groups, 10 check lists of at most 30 checks, one
// marking list of 7 elements).
inline constexpr Listenart Basisfachgruppen{u"Basisfachgruppe", u"Basisfachgruppen", 5, 64};
inline constexpr Listenart Fachgruppen{u"Fachgruppe", u"Fachgruppen", 5, 500};
inline constexpr Listenart Markierungen{u"Markierung", u"Markierungen", 4 + 6 * 2, 200};
inline constexpr Listenart Prueflisten{u"Prüfliste", u"Prüflisten", 6, 100};
inline constexpr Listenart Pruefungen{u"Prüfung", u"Prüfungen", 6, 200};
inline constexpr Listenart Markierungslisten{u"Markierungsliste", u"Markierungslisten", 7, 32};
inline constexpr Listenart Markierungselemente{u"Markierungselement", u"Markierungselemente", 2, 64};
inline constexpr int RasterJeElement = 8; // course grids of one marking element (a real one: 1)
inline constexpr Listenart Berechnungen{u"Berechnung", u"Berechnungen", 5, 200};

// Students. A student list is bound by the format itself; every other bound keeps one student small.
inline constexpr Listenart Schueler{u"Schüler", u"Schüler", 1 + 1 + 2 + 1 + 1 + 2, 32767};
// Fach, four numbers, the flag, the level, the set and the remarks of a language; one grade per
// half-year comes on top. The language page offers six.
inline constexpr Listenart Fremdsprachen{u"Fremdsprache", u"Fremdsprachen", 1 + 8 + 1 + 1 + 1 + 2 + 1, 8};
inline constexpr Listenart LaufbahnFaecher{u"Fach der Laufbahn", u"Fächer der Laufbahn", 5, 500};
inline constexpr Listenart Kurse{u"Kurs", u"Kurse", 11, Halbjahre.hoechstens};
inline constexpr Listenart Zusatznoten{u"Zusatznote", u"Zusatznoten", 2, 32};
inline constexpr Listenart Abiturfaecher{u"Abiturfach", u"Abiturfächer", 5, 8};

} // namespace Grenzen
