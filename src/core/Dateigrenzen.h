#pragma once

#include <QtGlobal>

// What a real configuration or choice file can hold. The format itself counts every list in 16 bits,
// but a file far beyond these bounds is not one a school wrote: a few hundred kilobytes of half-years
// and subject entries would otherwise unfold into gigabytes, since every subject of a career gets one
// course per half-year. The loader refuses such a file before it allocates anything, and
// `vorka-tool build` refuses the source line that would make one. docs/config-format.md lists them.
// The products matter as much as the single bounds: versions × marking lists × elements × grids
// stays below a few hundred thousand objects.
namespace Grenzen {

// Any file the program or the tool reads: far above any real configuration or choice file.
inline constexpr qint64 DateiBytes = 16 * 1024 * 1024;

inline constexpr int Halbjahre = 16; // of the catalogue, lower secondary school included (real: 7)
inline constexpr int Faecher = 500;  // of the catalogue, and subject entries of one career
inline constexpr int APOVersionen = 8;
inline constexpr int Basisfachgruppen = 64; // per version, and so on for the lists below
inline constexpr int Fachgruppen = 500;
inline constexpr int Markierungen = 200;
inline constexpr int Prueflisten = 200;
inline constexpr int Pruefungen = 500; // of one check list
inline constexpr int Markierungslisten = 32;
inline constexpr int Markierungselemente = 64; // of one marking list
inline constexpr int RasterJeElement = 8;      // course grids of one marking element
inline constexpr int Berechnungen = 200;
inline constexpr int Schueler = 32767; // the format's own bound
inline constexpr int Fremdsprachen = 16;
inline constexpr int Zusatznoten = 32; // of one course
inline constexpr int Abiturfaecher = 8;

} // namespace Grenzen
