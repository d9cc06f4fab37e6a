#include "session/Wahlsitzung.h"

#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "student/Fremdsprachen.h"
#include "support/Abbild.h"
#include "support/Demositzung.h"
#include "vorschlag/Aenderungstext.h"
#include "vorschlag/Laufbahnunterschied.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

using Art = Einzelaenderung::Art;

// The demo career's subjects, each changed as a student would change it.
void kursUmschalten(Schueler& s, const QString& fach, int halbjahr) {
    FachDaten* f = s.Laufbahn.FindeFachdaten(fach);
    ASSERT_NE(f, nullptr) << fach.toStdString();
    if (f->KursVorhanden(halbjahr))
        f->KursAus(halbjahr);
    else
        f->KursAn(halbjahr);
}

void klausurUmschalten(Schueler& s, const QString& fach, int halbjahr) {
    s.Laufbahn.FindeFachdaten(fach)->KursMarkierungSwitchen(halbjahr, 5, *s.AktuelleAPO());
}

// Checks and suggestions on copies of the session's student, through the panels' own run lists.
class Vorschlagsfaelle : public Demositzung {
protected:
    void SetUp() override {
        Demositzung::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        pruefer = [this](Schueler& s) { return sitzung->Panels().AlleMeldungen(s); };
    }

    std::unique_ptr<Schueler> demo() const { return sitzung->DerSchueler().Kopie(); }

    Fehlerstand stand(Schueler& s) { return Bewerter::AusMeldungen(s, pruefer(s)); }

    std::vector<Vorschlag> vorschlaege(Schueler& s) { return VorschlaegeSuchen(s, pruefer(s), pruefer); }

    // Every suggestion, taken on a copy, removes its error and makes no check fail that did not
    // fail before.
    void jederVorschlagHilft(Schueler& s) {
        const Fehlerstand vorher = stand(s);
        for (const Vorschlag& v : vorschlaege(s)) {
            SCOPED_TRACE(v.Text().toStdString());
            const std::unique_ptr<Schueler> k = s.Kopie();
            Anwenden(*k, v.Aenderungen());
            const Fehlerstand nachher = stand(*k);
            EXPECT_FALSE(nachher.Enthaelt(v.meldung.nummer));
            EXPECT_EQ(nachher.NeuGegenueber(vorher), std::vector<int>{});
            EXPECT_EQ(static_cast<std::size_t>(v.behoben), vorher.fehler.size() - nachher.fehler.size());
        }
    }

    Pruefer pruefer;
};

struct Fall {
    const char* name;
    std::function<void(Schueler&)> aendern;
    int fehler;
    // The suggestion's text; empty where only its effect is checked.
    QString text;
};

// Faults of the demo career, each with the error it raises and the step that must be found,
// among them those that need several changes at once.
const Fall faelle[] = {
    {"Sport fehlt in Q2.1", [](Schueler& s) { kursUmschalten(s, u"SP"_s, 5); }, 5703,
     u"Sport in Q2.1 belegen"_s},
    {"3. Abiturfach fehlt in Q2",
     [](Schueler& s) {
         kursUmschalten(s, u"GE"_s, 5);
         kursUmschalten(s, u"GE"_s, 6);
     },
     5605, u"Geschichte in Q2.1 und Q2.2 belegen"_s},
    {"Mathematik EF.1 ohne Klausur", [](Schueler& s) { klausurUmschalten(s, u"M"_s, 1); }, 31102,
     u"Mathematik in EF.1 schriftlich belegen"_s},
    {"zwei Sprachen ohne Klausur in verschiedenen Halbjahren",
     [](Schueler& s) {
         klausurUmschalten(s, u"E"_s, 1);
         klausurUmschalten(s, u"F"_s, 2);
     },
     31103, u"Englisch in EF.1 schriftlich belegen; Französisch in EF.2 schriftlich belegen"_s},
    {"Kunst und Religion fehlen in Q2",
     [](Schueler& s) {
         for (const QString& f : {u"KU"_s, u"KR"_s})
             for (int h : {5, 6})
                 kursUmschalten(s, f, h);
     },
     5717,
     {}},
    {"neu einsetzende Sprache endet in Q1.2",
     [](Schueler& s) {
         s.LoescheSprache(2);
         s.Laufbahn.FachdatenLoeschen(s.Laufbahn.FindeFachdatenNummer(u"F"_s));
         Anwenden(s, {{Art::Waehlen, u"S0"_s, 0, 0}});
         for (int h : {5, 6})
             kursUmschalten(s, u"S0"_s, h);
         for (int h = 1; h <= 4; ++h)
             klausurUmschalten(s, u"S0"_s, h);
     },
     5705, u"Spanisch (neu einsetzend) in Q2.1 und Q2.2 belegen, mit Klausuren in Q2.1"_s},
    {"neu einsetzende Sprache fehlt",
     [](Schueler& s) {
         s.LoescheSprache(2);
         s.Laufbahn.FachdatenLoeschen(s.Laufbahn.FindeFachdatenNummer(u"F"_s));
     },
     31005,
     {}},
    {"1. Leistungsfach auf einem Fach, das es nicht sein kann",
     [](Schueler& s) {
         s.Laufbahn.FindeFachdaten(u"M"_s)->Fachmarkierung.Entnehmen(1);
         s.Laufbahn.FindeFachdaten(u"GE"_s)->Fachmarkierung.Einfuegen(1);
     },
     5806,
     {}},
};

TEST_F(Vorschlagsfaelle, JederFehlerFindetDenSchrittDerIhnBehebt) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::unique_ptr<Schueler> s = demo();
        f.aendern(*s);
        ASSERT_TRUE(stand(*s).Enthaelt(f.fehler));
        const std::vector<Vorschlag> v = vorschlaege(*s);
        const auto gefunden = std::find_if(v.begin(), v.end(),
                                           [&](const Vorschlag& x) { return x.meldung.nummer == f.fehler; });
        ASSERT_NE(gefunden, v.end());
        if (!f.text.isEmpty()) {
            EXPECT_EQ(gefunden->Text().toStdString(), f.text.toStdString());
        }
        jederVorschlagHilft(*s);
    }
}

// Careers made by up to three random changes of the demo career: every suggestion judged by the
// whole state, and none gives two subjects the same Abitur marking.
TEST_F(Vorschlagsfaelle, ZufaelligeFehlerBekommenNurVorschlaegeOhneNeuenFehler) {
    std::mt19937 rng(23);
    const QStringList faecher{u"D"_s, u"E"_s, u"F"_s, u"GE"_s, u"M"_s, u"BI"_s, u"KR"_s, u"SP"_s, u"KU"_s};
    for (int fall = 0; fall < 6; ++fall) {
        const std::unique_ptr<Schueler> s = demo();
        for (int i = 0; i <= fall % 3; ++i) {
            const QString fach = faecher.at(std::uniform_int_distribution<int>(0, 8)(rng));
            const int h = std::uniform_int_distribution<int>(1, 6)(rng);
            if (std::bernoulli_distribution(0.5)(rng))
                kursUmschalten(*s, fach, h);
            else
                klausurUmschalten(*s, fach, h);
        }
        SCOPED_TRACE(Abbild(*s).toHex().toStdString());
        jederVorschlagHilft(*s);
        for (const Vorschlag& v : vorschlaege(*s)) {
            const std::unique_ptr<Schueler> k = s->Kopie();
            Anwenden(*k, v.Aenderungen());
            for (int m = 1; m <= 4; ++m) {
                int traeger = 0;
                for (int i = 0; i <= k->Laufbahn.FachdatenMax(); ++i)
                    traeger += k->Laufbahn.FachdatenZeigen(i)->Fachmarkierung.Enthalten(m) ? 1 : 0;
                EXPECT_LE(traeger, 1) << v.Text().toStdString();
            }
        }
    }
}

// A new student's empty career: accepting the first suggestion of the first error again and
// again ends in a valid career.
TEST_F(Vorschlagsfaelle, VonDerLeerenLaufbahnFuehrenDieVorschlaegeZuEinerGueltigen) {
    Schueler s(sitzung->DerSchueler().Katalog(), sitzung->Version().APOVersion);
    s.Basis.Sprachen = sitzung->DerSchueler().Basis.Sprachen->Clone();
    int schritte = 0;
    for (; schritte < 30 && !stand(s).fehler.empty(); ++schritte) {
        const std::vector<Pruefmeldung> meldungen = pruefer(s);
        const auto erster = std::find_if(meldungen.begin(), meldungen.end(),
                                         [](const Pruefmeldung& m) { return !m.warnung; });
        const std::vector<Vorschlag> v = VorschlaegeSuchen(s, meldungen, pruefer);
        const auto fuer = std::find_if(
            v.begin(), v.end(), [&](const Vorschlag& x) { return x.meldung.nummer == erster->nummer; });
        ASSERT_NE(fuer, v.end()) << erster->text.toStdString();
        Anwenden(s, fuer->Aenderungen());
    }
    EXPECT_EQ(stand(s).fehler, std::vector<int>{});
    EXPECT_LT(schritte, 30);
}

// What a change does, worded: the courses and exams of a subject in runs, its markings, and a
// subject that comes new in the half-years the palette gives it.
TEST_F(Vorschlagsfaelle, DerUnterschiedZweierLaufbahnenInWorten) {
    const std::unique_ptr<Schueler> vorher = demo();
    const std::unique_ptr<Schueler> nachher = demo();
    Anwenden(*nachher, {{Art::Abwaehlen, u"GE"_s, 5, 0},
                        {Art::Abwaehlen, u"GE"_s, 6, 0},
                        {Art::Waehlen, u"PH"_s, 0, 0},
                        {Art::Abwaehlen, u"PH"_s, 6, 0},
                        {Art::Schriftlich, u"PH"_s, 1, 0},
                        {Art::Schriftlich, u"PH"_s, 2, 0},
                        {Art::Entmarkieren, u"KR"_s, 0, 4}});
    const std::vector<Einzelaenderung> unterschied = Unterschied(*vorher, *nachher);
    EXPECT_EQ(Aenderungszeilen(*vorher, unterschied).join(u"\n"_s).toStdString(),
              "Geschichte in Q2.1 und Q2.2 abwählen\n"
              "Physik von der EF.1 bis zur Q2.1 belegen, mit Klausuren in EF.1 und EF.2\n"
              "Katholische Religionslehre von der Q1.1 bis zur Q2.1 mündlich belegen, nicht mehr als 4. "
              "Abiturfach");
    // The changes carry one career into the other.
    const std::unique_ptr<Schueler> wieder = demo();
    Anwenden(*wieder, unterschied);
    EXPECT_EQ(Abbild(*wieder), Abbild(*nachher));
}

// The session's side: the demo student's valid career with three faults a student makes: Sport
// dropped in Q2.1, Geschichte (3rd Abitur subject) dropped in Q2.1 and Q2.2, no exam in Mathematik
// in EF.1.
class Vorschlaege : public Demositzung {
protected:
    void SetUp() override {
        Demositzung::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        sitzung->KursKlicken(u"SP"_s, 5, false);
        sitzung->KursKlicken(u"GE"_s, 5, false);
        sitzung->KursKlicken(u"GE"_s, 6, false);
        sitzung->KursKlicken(u"M"_s, 1, true);
    }

    // Lets the session search between events, as the window's event loop does.
    const std::vector<Vorschlag>& abwarten() {
        QElapsedTimer uhr;
        uhr.start();
        while (sitzung->SuchtVorschlaege() && uhr.elapsed() < 60'000)
            QCoreApplication::processEvents();
        return sitzung->Vorschlaege();
    }

    std::vector<int> fehler() const {
        return Bewerter::AusMeldungen(sitzung->DerSchueler(), alleMeldungen()).fehler;
    }

    std::vector<Pruefmeldung> alleMeldungen() const { return sitzung->AktuelleBewertung().AlleMeldungen(); }
};

// Each suggestion, taken, is one step that removes its message and brings no error of its own;
// undo puts the choice back exactly.
TEST_F(Vorschlaege, EinAngenommenerVorschlagIstEinSchrittOhneNeuenFehler) {
    const QByteArray anfang = Abbild(schueler());
    const std::vector<int> anfangsfehler = fehler();
    const std::size_t anzahl = abwarten().size();
    ASSERT_GE(anzahl, 3u);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const Vorschlag v = abwarten().at(i);
        SCOPED_TRACE(v.Text().toStdString());
        const int schritte = sitzung->Verlauf().index();
        sitzung->VorschlagAnnehmen(i);
        EXPECT_EQ(sitzung->Verlauf().index(), schritte + 1);
        EXPECT_EQ(sitzung->Verlauf().undoText(), v.Text());
        EXPECT_TRUE(sitzung->Vorschlaege().empty());
        const std::vector<int> nachher = fehler();
        EXPECT_FALSE(std::binary_search(nachher.begin(), nachher.end(), v.meldung.nummer));
        EXPECT_TRUE(
            std::includes(anfangsfehler.begin(), anfangsfehler.end(), nachher.begin(), nachher.end()));

        sitzung->Rueckgaengig();
        EXPECT_EQ(Abbild(schueler()), anfang);
        EXPECT_EQ(fehler(), anfangsfehler);
    }
}

// The limits end the search where it stands, with what it found so far.
TEST_F(Vorschlaege, DieGrenzeDerVersucheBeendetDieSuche) {
    const Panelpruefer& panels = sitzung->Panels();
    const Pruefer pruefen = [&](Schueler& s) { return panels.AlleMeldungen(s); };
    const std::size_t alle = abwarten().size();
    struct Grenze {
        Suchgrenzen grenzen;
        std::size_t hoechstens;
    };
    const Grenze grenzen[] = {{{1, 0, 30000}, 1}, {{1500, 0, 1}, 0}, {{1500, 0, 30000}, alle}};
    for (const Grenze& g : grenzen) {
        SCOPED_TRACE(g.grenzen.bewertungen);
        Vorschlagssuche suche(schueler(), alleMeldungen(), pruefen, g.grenzen);
        while (!suche.Weiter(1000)) {
        }
        EXPECT_LE(suche.Bewertungen(), g.grenzen.bewertungen);
        EXPECT_LE(suche.Ergebnis().size(), g.hoechstens);
    }
    Vorschlagssuche begrenzt(schueler(), alleMeldungen(), pruefen, {10, 0, 30000});
    EXPECT_TRUE(begrenzt.Weiter(60'000));
    EXPECT_EQ(begrenzt.Bewertungen(), 10);
}

} // namespace
