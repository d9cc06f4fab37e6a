/*
 * Builds, completes and saves a student. Both constructors end in Vervollstaendigen, which picks
 * the regulation version, fills the Abitur subjects and the hours statistic, and clears the
 * changed flag. A list holds a student without its career through SpeichernOhneLaufbahn; a choice
 * file adds the career through LiteDatenSpeichern. Schuelerliste reads and writes the list form.
 */
#include "student/Schueler.h"

#include "core/BinaryStream.h"
#include "core/Hilfsmittel.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"

// Members are initialised in their declaration order in Schueler.h, and that order is the order
// the record's fields are read, so reordering those declarations would change how the stream is
// read. Inside a list the career stays empty.
Schueler::Schueler(BinaryReader& in, bool inListe, const APODatei& katalog)
    : Neu(in.readBoolean()), GUID(in.readPString()), Basis(in, katalog.HalbjahrMax()),
      Laufbahn(inListe ? LaufbahnDaten(katalog) : LaufbahnDaten(in, katalog)), zKatalog(&katalog) {
    Vervollstaendigen();
}

Schueler::Schueler(const APODatei& katalog, int apoVersion)
    : Neu(true), GUID(Hilfsmittel::NeueID()), Basis(apoVersion), Laufbahn(katalog), zKatalog(&katalog) {
    Vervollstaendigen();
}

Schueler::~Schueler() = default;

std::unique_ptr<Schueler> Schueler::Kopie() const {
    return std::unique_ptr<Schueler>(new Schueler(*this));
}

void Schueler::Vervollstaendigen() {
    zAktuelleAPO = zKatalog->LiefereAktuelleAPO(Basis.APOVersion);
    AktualisiereAbiturDaten();
    ErmittleStundenStatistik();
    // Construction is no edit, so the flag is cleared after the derived data is filled.
    istGeaendert = false;
}

void Schueler::SpeichernOhneLaufbahn(BinaryWriter& out) const {
    out.writeBoolean(Neu);
    out.writePString(GUID);
    out.writeInt16(Basis.APOVersion);
    // Name and first name go through Hilfsmittel::Chiffre; WahlDateiKopfLesen reads them back
    // through DeChiffre.
    out.writePString(Hilfsmittel::Chiffre(Basis.Name));
    out.writePString(Hilfsmittel::Chiffre(Basis.Vorname));
    Basis.Sprachen->Speichern(out);
}

void Schueler::LiteDatenSpeichern(BinaryWriter& out) {
    SpeichernOhneLaufbahn(out);
    Laufbahn.Speichern(out);
    istGeaendert = false;
}

void Schueler::Geaendert() {
    // Empties the error and checked sets, so no result for the old state outlives the edit.
    Basis.Fehlermenge.Leeren();
    Basis.GeprueftMenge.Leeren();
    istGeaendert = true;
}

void Schueler::AktualisiereAbiturDaten() {
    // Subject markings 1 to 4 name the Abitur subjects. A marking that no subject carries clears
    // that place, and when two subjects carry the same marking, the earlier one in career order
    // wins.
    for (int i = 1; i <= 4; ++i) {
        const FachDaten* fd = Laufbahn.FindeMarkiertesFach(i);
        if (fd)
            Abitur.FachEintragen(i, fd);
        else
            Abitur.LoescheAbiturfach(i);
    }
}

void Schueler::LoescheSprache(int i) {
    Basis.Sprachen->Loeschen(i);
    Geaendert();
}

// One look into the catalogue per subject for all half-years: the statistic is taken after every
// edit and for every computed hours message.
Stundenstatistik Schueler::StundenBerechnen() const {
    Stundenstatistik stunden;
    for (int i = 0; i <= Laufbahn.FachdatenMax(); ++i) {
        const FachDaten* fd = Laufbahn.FachdatenZeigen(i);
        const Fach* fach = zKatalog->FachVonKuerzel(fd->Fachkuerzel);
        // Half-years 1 to 6 are summed; for example, 34 and 32 hours in half-years 1 and 2 give
        // StundenEPH 33.0 after Addiere.
        for (int h = 1; h <= 6; ++h)
            if (fd->KursVorhanden(h))
                stunden.Stundenzahl[h] += APODatei::FachStunden(fach, fd->KursZeigen(h)->Markierung);
    }
    stunden.Addiere();
    return stunden;
}

Schuelerliste::Schuelerliste(BinaryReader& in, const APODatei& katalog) {
    const int n = in.readCount(Grenzen::Schueler);
    zSchueler.reserve(n);
    for (int i = 0; i < n; ++i)
        zSchueler.push_back(std::make_unique<Schueler>(in, true, katalog));
}

Schueler* Schuelerliste::Zeigen(int i) const {
    return (i >= 0 && i <= Max()) ? zSchueler[i].get() : nullptr;
}

void Schuelerliste::Speichern(BinaryWriter& out) const {
    out.writeCount(Max() + 1);
    for (const auto& s : zSchueler)
        s->SpeichernOhneLaufbahn(out);
}
