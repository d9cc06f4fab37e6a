#include "session/Wahlsitzung.h"

#include "config/Konfiguration.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "rules/Konfigurationsfehler.h"
#include "session/Bearbeitungen.h"
#include "session/Laufbahnansicht.h"
#include "support/Abbild.h"
#include "support/Demositzung.h"
#include "support/KatalogFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The session on a copy of the bundled catalogue's single demo student: a full, valid career of
// twelve subjects (D E F KU GE SW M BI CH KR SP VM, Mathematik 1st and Englisch 2nd advanced
// subject, Geschichte and Religion 3rd and 4th Abitur subject) and the languages E and F.
class Sitzung : public testing::Test {
protected:
    void SetUp() override {
        if (!QFile::exists(QStringLiteral(VORKA_DEMO_EINZEL)))
            GTEST_SKIP() << "the demo configuration is built by the demo_config target";
        // Saving rewrites the opened file; the build's own copy stays as it is.
        datei = ordner.filePath(u"VORKAlite.vkl"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORKA_DEMO_EINZEL), datei));
        geladen = KonfigurationLaden(datei);
        ASSERT_TRUE(geladen);
        Oeffnen();
    }

    void TearDown() override { sitzung.reset(); }

    // A session for the student as it is now, with everything it says recorded.
    void Oeffnen() {
        sitzung = std::make_unique<Wahlsitzung>(schueler(), EinstellungenFuer(*geladen, false));
        QObject::connect(sitzung.get(), &Wahlsitzung::Mitteilung,
                         [this](const QString& t) { mitteilungen << t; });
        QObject::connect(sitzung.get(), &Wahlsitzung::Geaendert,
                         [this](const Aenderung& a) { aenderungen.push_back(a); });
        QObject::connect(sitzung.get(), &Wahlsitzung::Bewertet, [this](const Bewertung&) { ++bewertungen; });
    }

    Schueler& schueler() const { return *geladen->inhalt.derSchueler; }
    FachDaten* fach(const QString& kuerzel) const { return schueler().Laufbahn.FindeFachdaten(kuerzel); }
    QUndoStack& verlauf() const { return sitzung->Verlauf(); }

    // The codes of every message of every panel, and the hours.
    static QStringList anzeige(const Bewertung& b) {
        QStringList a;
        for (const auto& panel : b.meldungen) {
            for (const Pruefmeldung& m : panel)
                a << m.text;
            a << u"|"_s;
        }
        a << QString::number(b.stunden.StundenAlle);
        return a;
    }

    // The selection of the subject grid with `dazu` picked and `weg` cleared.
    Menge auswahl(const QStringList& dazu, const QStringList& weg = {}) const {
        Menge m = Laufbahnansicht::Laufbahnfaecher(schueler());
        for (const QString& k : dazu)
            m.Einfuegen(k);
        for (const QString& k : weg)
            m.Entnehmen(k);
        return m;
    }

    QTemporaryDir ordner;
    QString datei;
    std::unique_ptr<GeladeneKonfiguration> geladen;
    std::unique_ptr<Wahlsitzung> sitzung;
    QStringList mitteilungen;
    std::vector<Aenderung> aenderungen;
    int bewertungen = 0;
};

struct Fall {
    const char* name;
    std::function<void(Wahlsitzung&)> bearbeiten;
    QString schritt; // the name in the undo menu
    QString was;     // what the views are told: see `was`
};

// "namen", "sprachen", "faecher", or "kurse:" with the subjects whose rows change.
QString was(const Aenderung& a) {
    QStringList teile;
    if (a.namen)
        teile << u"namen"_s;
    if (a.sprachen)
        teile << u"sprachen"_s;
    if (a.faecher)
        teile << u"faecher"_s;
    else if (a.kurse)
        teile << u"kurse:"_s + a.geaenderteFaecher.join(u',');
    return teile.join(u' ');
}

// Every kind of edit: undo brings back the whole student as it was, with every marking that a rule
// added or took away, and what the panels showed; redo brings back the edit's outcome.
TEST_F(Sitzung, JedeBearbeitungLaesstSichGanzZuruecknehmenUndWiederholen) {
    const Fall faelle[] = {
        {"KursAus", [](Wahlsitzung& s) { s.KursKlicken(u"D"_s, 3, false); }, u"Deutsch in Q1.1 abgewählt"_s,
         u"kurse:D"_s},
        {"KursAn", [](Wahlsitzung& s) { s.KursKlicken(u"CH"_s, 3, false); }, u"Chemie in Q1.1 gewählt"_s,
         u"kurse:CH"_s},
        {"Klausur", [](Wahlsitzung& s) { s.KursKlicken(u"KU"_s, 3, true); }, u"Klausur in Kunst Q1.1"_s,
         u"kurse:KU"_s},
        {"KeineKlausur", [](Wahlsitzung& s) { s.KursKlicken(u"D"_s, 4, true); },
         u"Keine Klausur in Deutsch Q1.2"_s, u"kurse:D"_s},
        {"KlausurenAngehakt", [](Wahlsitzung& s) { s.KlausurenSetzen(u"KU"_s, true); },
         u"Klausuren in Kunst"_s, u"kurse:KU"_s},
        {"KlausurenGeloescht", [](Wahlsitzung& s) { s.KlausurenSetzen(u"D"_s, false); },
         u"Keine Klausuren in Deutsch"_s, u"kurse:D"_s},
        {"Leistungsfach", [](Wahlsitzung& s) { s.FachmarkierungWaehlen(u"D"_s, u"1. Leistungsfach"_s); },
         u"Deutsch als 1. Leistungsfach"_s, u"kurse:D"_s},
        {"LeistungsfachWeg", [](Wahlsitzung& s) { s.FachmarkierungWaehlen(u"M"_s, u"1. Leistungsfach"_s); },
         u"Mathematik nicht mehr 1. Leistungsfach"_s, u"kurse:M"_s},
        {"FachDazu", [this](Wahlsitzung& s) { s.FaecherUebernehmen(s.AlleFaecher(), auswahl({u"PH"_s})); },
         u"Physik gewählt"_s, u"faecher"_s},
        {"AbiturfachWeg",
         [this](Wahlsitzung& s) {
             s.FaecherUebernehmen(s.AlleFaecher(), auswahl({}, {u"GE"_s, u"KR"_s}));
         },
         u"2 Fächer abgewählt"_s, u"faecher"_s},
        {"SpracheDazu", [](Wahlsitzung& s) { s.SpracheAnfuegen(u"L"_s); },
         u"Fremdsprache Latein eingetragen"_s, u"sprachen"_s},
        {"SpracheVon", [](Wahlsitzung& s) { s.SpracheVonSetzen(2, 6); }, u"Französisch ab Klasse 6"_s,
         u"sprachen"_s},
        {"SpracheBis", [](Wahlsitzung& s) { s.SpracheBisSetzen(1, 9); }, u"Englisch bis Klasse 9"_s,
         u"sprachen"_s},
        {"SpracheWeg", [](Wahlsitzung& s) { s.SpracheLoeschen(1); }, u"Fremdsprache Englisch gelöscht"_s,
         u"sprachen"_s},
        {"Bestaetigung", [](Wahlsitzung& s) { s.SprachenBestaetigen(false, false); },
         u"Bestätigung der Fremdsprachen aufgehoben"_s, u"sprachen"_s},
        {"Name", [](Wahlsitzung& s) { s.NameSetzen(u"Muster"_s); }, u"Name geändert"_s, u"namen"_s},
        {"Vorname", [](Wahlsitzung& s) { s.VornameSetzen(u"Lea"_s); }, u"Vorname geändert"_s, u"namen"_s},
    };
    const QByteArray anfang = Abbild(schueler());
    const QStringList anfangsAnzeige = anzeige(sitzung->AktuelleBewertung());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const bool bestaetigt = sitzung->SprachenBestaetigt();
        aenderungen.clear();
        f.bearbeiten(*sitzung);
        const QByteArray nachher = Abbild(schueler());
        const QStringList nachherAnzeige = anzeige(sitzung->AktuelleBewertung());
        ASSERT_TRUE(nachher != anfang || sitzung->SprachenBestaetigt() != bestaetigt);
        ASSERT_EQ(verlauf().count(), 1);
        EXPECT_EQ(verlauf().undoText(), f.schritt);
        ASSERT_EQ(aenderungen.size(), 1u);
        EXPECT_EQ(was(aenderungen[0]), f.was);

        sitzung->Rueckgaengig();
        EXPECT_EQ(Abbild(schueler()), anfang);
        EXPECT_EQ(sitzung->SprachenBestaetigt(), bestaetigt);
        EXPECT_EQ(anzeige(sitzung->AktuelleBewertung()), anfangsAnzeige);
        EXPECT_EQ(verlauf().redoText(), f.schritt);

        sitzung->Wiederholen();
        EXPECT_EQ(Abbild(schueler()), nachher);
        EXPECT_EQ(anzeige(sitzung->AktuelleBewertung()), nachherAnzeige);

        sitzung->Rueckgaengig();
        verlauf().clear();
    }
    EXPECT_TRUE(mitteilungen.isEmpty());
}

// A student who makes Deutsch the 1st advanced subject by mistake and takes it back loses
// Deutsch's written exams of the qualification phase to the marking rules; undo keeps them.
TEST_F(Sitzung, EinVersehentlichesLeistungsfachKostetNachDemRueckgaengigKeineKlausur) {
    const QByteArray anfang = Abbild(schueler());
    sitzung->FachmarkierungWaehlen(u"D"_s, u"1. Leistungsfach"_s);
    sitzung->FachmarkierungWaehlen(u"D"_s, u"1. Leistungsfach"_s);
    EXPECT_FALSE(fach(u"D"_s)->KursZeigen(3)->IstMarkiert(5));
    EXPECT_EQ(verlauf().undoText(), u"Deutsch nicht mehr 1. Leistungsfach"_s);

    sitzung->Rueckgaengig();
    EXPECT_EQ(verlauf().undoText(), u"Deutsch als 1. Leistungsfach"_s);
    sitzung->Rueckgaengig();
    EXPECT_EQ(Abbild(schueler()), anfang);
    for (int h = 1; h <= 5; ++h)
        EXPECT_TRUE(fach(u"D"_s)->KursZeigen(h)->IstMarkiert(5)) << h;
    EXPECT_FALSE(verlauf().canUndo());
}

TEST_F(Sitzung, DieTastenEinesNamensSindEinSchrittUndZurueckgetipptKeiner) {
    const QString name = schueler().Basis.Name;
    for (const QString& n : {u"B"_s, u"Be"_s, u"Ber"_s})
        sitzung->NameSetzen(n);
    EXPECT_EQ(verlauf().count(), 1);
    EXPECT_EQ(aenderungen.size(), 3u);
    // A name alone is no change worth asking about when the program ends.
    EXPECT_FALSE(sitzung->Ungesichert());
    sitzung->VornameSetzen(u"Lea"_s);
    EXPECT_EQ(verlauf().count(), 2);

    sitzung->Rueckgaengig();
    sitzung->Rueckgaengig();
    EXPECT_EQ(schueler().Basis.Name, name);
    EXPECT_EQ(schueler().Basis.Vorname, u"Lena"_s);

    verlauf().clear();
    sitzung->NameSetzen(u"X"_s);
    sitzung->NameSetzen(name);
    EXPECT_EQ(verlauf().count(), 0);
}

// A pasted name may hold tabs, line breaks and a terminal's escapes; the choice keeps one plain line,
// since no file may carry them.
TEST_F(Sitzung, EinEingefuegterNameWirdEineSchlichteZeile) {
    sitzung->NameSetzen(u"Mül\tler\r\n\x1B[2J"_s);
    sitzung->VornameSetzen(u"\u009BAnna\a"_s);
    EXPECT_EQ(schueler().Basis.Name, u"Mül ler  [2J"_s);
    EXPECT_EQ(schueler().Basis.Vorname, u"Anna"_s);
}

// The refused half-year changes nothing: no step, but the student is told and the panels are
// worked out again, as after every click.
TEST_F(Sitzung, EinAbgelehnterKlickIstKeinSchrittWirdAberGesagtUndGeprueft) {
    sitzung->FaecherUebernehmen(sitzung->AlleFaecher(), auswahl({u"LI"_s}));
    verlauf().clear();
    const QByteArray vorher = Abbild(schueler());
    bewertungen = 0;
    aenderungen.clear();
    sitzung->KursKlicken(u"LI"_s, 1, false);
    EXPECT_EQ(mitteilungen,
              QStringList{u"Das Fach Literatur kann in diesem Halbjahr nicht gewählt werden."_s});
    EXPECT_EQ(Abbild(schueler()), vorher);
    EXPECT_EQ(verlauf().count(), 0);
    EXPECT_TRUE(aenderungen.empty());
    EXPECT_EQ(bewertungen, 1);
    EXPECT_TRUE(sitzung->Ungesichert());
}

// A rule that cannot work, reached only once Physics is in the career: the check list of the
// career page jumps over it as long as the career has no Physics.
TEST_F(Sitzung, EinRegelfehlerBeimBearbeitenLaesstDieWahlWieSieWarUndNenntSeinenText) {
    sitzung.reset();
    APOGost& apo = *geladen->inhalt.APODaten->APOZeigen(0);
    apo.FachgruppeAnfuegen(fixture::gruppe(97, u"Physik"_s, u"PH"_s));
    Pruefliste* laufbahn = apo.PrueflistenZeigenByID(55);
    ASSERT_NE(laufbahn, nullptr);
    for (const QString& bedingung : {u"sprung(#ohne;[{1,97,?,?}]>0)"_s, u"[{1,98,?,?}]>0"_s, u"#ohne:2>1"_s})
        laufbahn->PruefungEintragen(
            std::make_shared<Pruefung>(5500 + laufbahn->PruefungMax() + 2, bedingung));
    Oeffnen();
    const QByteArray vorher = Abbild(schueler());
    const QStringList anzeigeVorher = anzeige(sitzung->AktuelleBewertung());

    EXPECT_FALSE(sitzung->Ausfuehren(
        Bearbeitungen::FaecherUebernehmen(schueler(), sitzung->AlleFaecher(), auswahl({u"PH"_s}))));

    ASSERT_EQ(mitteilungen.size(), 1);
    EXPECT_TRUE(mitteilungen[0].contains(u"Fachgruppe 98"_s)) << mitteilungen[0].toStdString();
    EXPECT_EQ(Abbild(schueler()), vorher);
    EXPECT_FALSE(sitzung->Ungesichert());
    EXPECT_EQ(verlauf().count(), 0);
    EXPECT_EQ(anzeige(sitzung->AktuelleBewertung()), anzeigeVorher);
    EXPECT_EQ(schueler().Stunden.StundenAlle, 103);
    // Trying it on a copy fails the same way and touches nothing either.
    EXPECT_THROW(sitzung->WasWaere(Bearbeitungen::FaecherUebernehmen(schueler(), sitzung->AlleFaecher(),
                                                                     auswahl({u"PH"_s}))),
                 Konfigurationsfehler);
    EXPECT_EQ(Abbild(schueler()), vorher);
}

TEST_F(Sitzung, WasWaereRechnetAufEinerKopieUndDieWahlMerktNichts) {
    const QByteArray vorher = Abbild(schueler());
    const QStringList anzeigeVorher = anzeige(sitzung->AktuelleBewertung());
    bewertungen = 0;
    const Bearbeitung aus = Bearbeitungen::Kursklick(schueler(), u"D"_s, 1, false);

    const Bewertung waere = sitzung->WasWaere(aus);

    EXPECT_EQ(Abbild(schueler()), vorher);
    EXPECT_FALSE(sitzung->Ungesichert());
    EXPECT_EQ(verlauf().count(), 0);
    EXPECT_EQ(bewertungen, 0);
    EXPECT_EQ(anzeige(sitzung->AktuelleBewertung()), anzeigeVorher);
    // 32 and 35 hours: the introductory phase falls below its average of 34.
    EXPECT_EQ(waere.stunden.StundenEPH, 33.5);
    EXPECT_FALSE(waere.Meldungen(Panel::Qualifikation).empty());
    // Made for real, the edit shows exactly what was foretold.
    sitzung->Ausfuehren(aus);
    EXPECT_EQ(anzeige(sitzung->AktuelleBewertung()), anzeige(waere));
}

// The subject palette: its clicks act at once, "OK" keeps them as one step, "Abbrechen" takes them
// all back, change flag included.
TEST_F(Sitzung, EineSammlungWirdEinSchrittOderGarNichts) {
    const QByteArray vorher = Abbild(schueler());
    sitzung->SammlungBeginnen(u"Fächerauswahl"_s);
    sitzung->FaecherUebernehmen(sitzung->AlleFaecher(), auswahl({u"PH"_s}));
    sitzung->FaecherUebernehmen(sitzung->AlleFaecher(), auswahl({u"IF"_s}, {u"CH"_s}));
    EXPECT_NE(fach(u"IF"_s), nullptr);
    EXPECT_EQ(verlauf().count(), 0);
    // Undo waits for the end of the group.
    sitzung->Rueckgaengig();
    EXPECT_NE(fach(u"IF"_s), nullptr);
    sitzung->SammlungVerwerfen();
    EXPECT_EQ(Abbild(schueler()), vorher);
    EXPECT_FALSE(sitzung->Ungesichert());
    EXPECT_EQ(verlauf().count(), 0);

    sitzung->SammlungBeginnen(u"Fächerauswahl"_s);
    sitzung->FaecherUebernehmen(sitzung->AlleFaecher(), auswahl({u"PH"_s}));
    sitzung->FaecherUebernehmen(sitzung->AlleFaecher(), auswahl({u"IF"_s}));
    sitzung->SammlungAbschliessen();
    EXPECT_EQ(verlauf().count(), 1);
    EXPECT_EQ(verlauf().undoText(), u"Fächerauswahl"_s);
    sitzung->Rueckgaengig();
    EXPECT_EQ(Abbild(schueler()), vorher);
    EXPECT_EQ(fach(u"PH"_s), nullptr);
}

TEST_F(Sitzung, SpeichernLaesstDenVerlaufStehen) {
    sitzung->KursKlicken(u"D"_s, 1, false);
    ASSERT_TRUE(sitzung->Ungesichert());
    EXPECT_EQ(sitzung->KonfigurationSichern().stand, Zwischenstand::Gesichert);
    EXPECT_TRUE(sitzung->WahlDateiSichern(ordner.filePath(u"wahl.vkw"_s)));
    EXPECT_FALSE(sitzung->Ungesichert());
    ASSERT_TRUE(verlauf().canUndo());
    sitzung->Rueckgaengig();
    EXPECT_TRUE(fach(u"D"_s)->KursVorhanden(1));
    EXPECT_TRUE(sitzung->Ungesichert());
}

// Nothing of a configuration lives outside its own value: two files loaded side by side, each
// with its session, are edited and saved each into its own file.
TEST_F(Sitzung, ZweiKonfigurationenNebeneinander) {
    const QString zweiteDatei = ordner.filePath(u"zweite.vkl"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORKA_DEMO_EINZEL), zweiteDatei));
    const std::unique_ptr<GeladeneKonfiguration> zweite = KonfigurationLaden(zweiteDatei);
    ASSERT_TRUE(zweite);
    Schueler& andere = *zweite->inhalt.derSchueler;
    Wahlsitzung zweiteSitzung(andere, EinstellungenFuer(*zweite, false));

    sitzung->KursKlicken(u"D"_s, 1, false);
    zweiteSitzung.KursKlicken(u"SP"_s, 6, false);
    EXPECT_FALSE(fach(u"D"_s)->KursVorhanden(1));
    EXPECT_TRUE(fach(u"SP"_s)->KursVorhanden(6));
    EXPECT_TRUE(andere.Laufbahn.FindeFachdaten(u"D"_s)->KursVorhanden(1));
    EXPECT_FALSE(andere.Laufbahn.FindeFachdaten(u"SP"_s)->KursVorhanden(6));
    EXPECT_NE(sitzung->AktuelleBewertung().AlleMeldungen(),
              zweiteSitzung.AktuelleBewertung().AlleMeldungen());

    EXPECT_EQ(sitzung->KonfigurationSichern().stand, Zwischenstand::Gesichert);
    EXPECT_EQ(zweiteSitzung.KonfigurationSichern().stand, Zwischenstand::Gesichert);
    const auto gesichert = [](const QString& pfad) {
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return KonfigurationLesen(f.readAll());
    };
    const Konfiguration erste = gesichert(datei);
    const Konfiguration zweiteGesichert = gesichert(zweiteDatei);
    EXPECT_FALSE(erste.derSchueler->Laufbahn.FindeFachdaten(u"D"_s)->KursVorhanden(1));
    EXPECT_TRUE(erste.derSchueler->Laufbahn.FindeFachdaten(u"SP"_s)->KursVorhanden(6));
    EXPECT_TRUE(zweiteGesichert.derSchueler->Laufbahn.FindeFachdaten(u"D"_s)->KursVorhanden(1));
    EXPECT_FALSE(zweiteGesichert.derSchueler->Laufbahn.FindeFachdaten(u"SP"_s)->KursVorhanden(6));
}

} // namespace
