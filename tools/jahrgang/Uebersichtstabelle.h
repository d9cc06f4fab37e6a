#pragma once

#include "tools/gemeinsam/Csv.h"
#include "tools/jahrgang/Einreichungen.h"
#include "tools/jahrgang/Sammeln.h"

#include <cstdint>
#include <vector>

// The fields of the counsellor's overview, in the order of its columns. Whoever shows a part of
// the overview picks fields, never header texts.
enum class Feld : std::uint8_t {
    Name,
    Vorname,
    GUID,
    Abiturfach1,
    Abiturfach2,
    Abiturfach3,
    Abiturfach4,
    StundenEF,
    StundenQ1,
    StundenQ2,
    FehlerFaecher,
    WarnungenFaecher,
    FehlerKlausuren,
    WarnungenKlausuren,
    FehlerLaufbahn,
    WarnungenLaufbahn,
    FehlerAbitur,
    WarnungenAbitur,
    Meldungen,
    Datei,
    Lesefehler,
    Stand,
    Schuelerliste,
};

// Every field, in column order.
const std::vector<Feld>& Uebersichtsfelder();
QString Feldkopf(Feld f);
// The field of one row, as the overview writes it: hours with a decimal comma, counts empty for a
// file that could not be checked.
QString Feldwert(Feld f, const Uebersichtszeile& z);
// The field of the error (or warning) count of panel i.
Feld FehlerFeld(std::size_t panel);
Feld WarnungenFeld(std::size_t panel);

// The counsellor's overview of a year group: a heading and one row per choice file, then, with the
// school's list, one row per student of the list without a file. Written row by row: the rows need
// not carry the careers (Umfang::Uebersicht).
void UebersichtstabelleSchreiben(const std::vector<Uebersichtszeile>& zeilen,
                                 const std::vector<Listenschueler>& ohneAbgabe, bool mitListe, CsvStrom& csv);
