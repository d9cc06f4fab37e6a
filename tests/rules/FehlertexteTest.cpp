/*
 * Tests turning a student's error numbers into message texts, picking out the errors of one check
 * list's group, and refreshing a check list or the four panels. Each test gets a fresh catalogue
 * and fixture student. mitStunden builds students with chosen weekly hours, so the hour messages
 * can be checked against the averages they come from. The AktualisierenTest cases use the same
 * fixture to check that Panelpruefer's per-panel checks, run lists and combined evaluation agree
 * with each other and with the error set left on the student.
 */
#include "rules/Fehlertexte.h"
#include "rules/Aktualisieren.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Panels.h"
#include "support/RegelFixture.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class FehlertexteTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order: schueler is built from katalog and apo refers
    // into it, so katalog must stay first. apo is a reference into this fixture's own catalogue,
    // so tests that add or delete lists change only their own copy.
    std::unique_ptr<APODatei> katalog = regel::katalog();
    std::unique_ptr<Schueler> schueler = regel::schueler(*katalog);
    APOGost& apo = *katalog->APOZeigen(0);

    // A student whose half-years 1 to 6 have exactly the given weekly hours, made of 3-hour
    // basic courses, a 4-hour course (S) and a 2-hour course (VM).
    std::unique_ptr<Schueler> mitStunden(const std::array<int, 6>& stunden) {
        // Built here rather than taken from the fixture, so the hours come only from the courses
        // added below.
        auto s = std::make_unique<Schueler>(*katalog, 1);
        std::vector<FachDaten*> dreier;
        // Seventeen 3-hour subjects are enough for up to 51 hours, since at most stunden/3 of them
        // are used in a half-year; dreier.at throws if more are needed.
        for (const QString& f : {u"D"_s, u"E"_s, u"F"_s, u"L"_s, u"KU"_s, u"MU"_s, u"GE"_s, u"EK"_s, u"SW"_s,
                                 u"PL"_s, u"KR"_s, u"M"_s, u"PH"_s, u"CH"_s, u"BI"_s, u"IF"_s, u"SP"_s})
            dreier.push_back(&regel::belegen(*s, f, 0, -1));
        FachDaten& vier = regel::belegen(*s, u"S"_s, 0, -1);
        FachDaten& zwei = regel::belegen(*s, u"VM"_s, 0, -1);
        for (int h = 1; h <= 6; ++h) {
            // Example: 34 gives drei 11 and r 1, so one 3-hour course gives way to the 4-hour S:
            // 10·3 + 4 = 34. For 35 (r 2) it is 11·3 + 2 = 35, and for 33 it is 11·3. For 0
            // nothing is entered.
            int drei = stunden[h - 1] / 3;
            const int r = stunden[h - 1] % 3;
            if (r == 1) {
                --drei;
                vier.KursAn(h);
            } else if (r == 2) {
                zwei.KursAn(h);
            }
            for (int i = 0; i < drei; ++i)
                dreier.at(i)->KursAn(h);
        }
        return s;
    }
};

TEST_F(FehlertexteTest, TexteDerFehlernummern) {
    // Adds list 80 with two INTERN checks. Their numbers 8001 and 8002 are the list id times 100
    // plus each check's position.
    regel::liste(apo, 80, u"Interne Texte"_s, false, {{u"INTERN"_s, u">2"_s}, {u"INTERN"_s, u">x5"_s}});
    // Numbers without a text, including a negative one, give an empty string rather than an error.
    EXPECT_EQ(FehlerText(*schueler, 31000), QString());
    EXPECT_EQ(FehlerText(*schueler, 99901), QString());
    EXPECT_EQ(FehlerText(*schueler, 31011), QString());
    EXPECT_EQ(FehlerText(*schueler, -31002), QString());
    EXPECT_EQ(FehlerText(*schueler, 31002),
              u"F Mathematik muss in der Einführungsphase durchgehend belegt werden."_s);
    // «>2» reads the character after «>» as part of the marker: internal code 0, shown as it is.
    EXPECT_EQ(FehlerText(*schueler, 8001), u">2"_s);
    EXPECT_EQ(FehlerText(*schueler, 8002), u">x5"_s);
}

// The messages depend on averages, not on single half-years. In the first row the introductory
// phase is (34+33)/2 = 33.5 and the qualification phase is (34+34+34+33)/2 = 67.5, so both
// messages appear. The third row dips to 33 and 32 but averages exactly 34 and 68, so neither
// appears. All zeros gives both.
TEST_F(FehlertexteTest, BerechneteStundenmeldungen) {
    struct Fall {
        std::array<int, 6> stunden;
        double eph, q;
        bool meldungEF, meldungQ;
    };
    const Fall faelle[] = {
        {{34, 33, 34, 34, 34, 33}, 33.5, 67.5, true, true},
        {{34, 34, 34, 34, 34, 34}, 34.0, 68.0, false, false},
        {{35, 33, 33, 35, 36, 32}, 34.0, 68.0, false, false},
        {{0, 0, 0, 0, 0, 0}, 0.0, 0.0, true, true},
    };
    for (const Fall& f : faelle) {
        auto s = mitStunden(f.stunden);
        // The texts for 2002 and 5509 are the hour statistics' own messages. When the hours are
        // met the text is empty.
        EXPECT_EQ(FehlerText(*s, 2002), f.meldungEF ? StundenmeldungEF : QString());
        EXPECT_EQ(FehlerText(*s, 5509), f.meldungQ ? StundenmeldungQ : QString());
        for (int h = 1; h <= 6; ++h)
            EXPECT_EQ(s->Stunden.Stundenzahl[h], f.stunden[h - 1]);
        EXPECT_DOUBLE_EQ(s->Stunden.StundenEPH, f.eph);
        EXPECT_DOUBLE_EQ(s->Stunden.StundenQ1 + s->Stunden.StundenQ2, f.q);
    }
}

// The D entry has a course in half-year 1 only. Only half-years with an entered course add hours,
// so half-year 2 counts 0.
TEST_F(FehlertexteTest, HalbjahrOhneKursZaehltNicht) {
    auto s = std::make_unique<Schueler>(*katalog, 1);
    auto fd = std::make_unique<FachDaten>(u"D"_s, Menge(), katalog->HalbjahrMax());
    fd->KursEintragen(1, std::make_unique<Kurs>());
    s->Laufbahn.FachdatenAnfuegen(std::move(fd));
    EXPECT_EQ(s->ErmittleStundenzahl(1), 3);
    EXPECT_EQ(s->ErmittleStundenzahl(2), 0);
}

TEST_F(FehlertexteTest, FehlermengeEinerGruppe) {
    // Ausgeben writes the set with a leading and trailing comma and keeps the order of insertion.
    // That order is what the group selection walks.
    schueler->Basis.Fehlermenge = Menge(u"31000,31002,2001,2002,31005,5500,5501"_s);
    // The group runs from behind its marker 31000 up to the next grouped marker, 5500. It
    // therefore takes in 2001 and 2002 from another list, and leaves out both markers.
    EXPECT_EQ(Fehlermenge(*schueler, 310).Ausgeben(), u",31002,2001,2002,31005,"_s);
    EXPECT_EQ(Fehlermenge(*schueler, 55).Ausgeben(), u",5501,"_s);
    // A list whose marker is not in the set yields an empty set, printed as a lone comma.
    EXPECT_EQ(Fehlermenge(*schueler, 311).Ausgeben(), u","_s);
    // The group of a list that is not grouped starts behind its first error and ends at the next
    // grouped list.
    EXPECT_EQ(Fehlermenge(*schueler, 20).Ausgeben(), u",2002,"_s);
    // The set itself stays as it was.
    EXPECT_EQ(AlleFehler(*schueler).Anzahl(), 7);
}

TEST_F(FehlertexteTest, FehlermengeOhneWarnungenLaesstWarnungenAus) {
    schueler->Basis.Fehlermenge = Menge(u"31000,31002,31009,2002,31005,5500,5512"_s);
    // 31009 and 5512 are dropped here; by the test name they are warnings.
    EXPECT_EQ(FehlermengeOhneWarnungen(*schueler, 310).Ausgeben(), u",31002,2002,31005,"_s);
    EXPECT_EQ(FehlermengeOhneWarnungen(*schueler, 55).Ausgeben(), u","_s);
    FehlermengeLeeren(*schueler);
    EXPECT_TRUE(Fehlermenge(*schueler).Leer());
}

class AktualisierenTest : public FehlertexteTest {};

TEST_F(AktualisierenTest, BeispielschuelerOhneMeldungen) {
    const Panelpruefer panels(apo);
    for (const Panel p : AllePanels) {
        // The fixture student passes every panel without a message. The error set is still not
        // empty, because numbers without text, such as group markers, are recorded too.
        EXPECT_TRUE(panels.Pruefen(*schueler, p).empty()) << PanelListen[Index(p)];
        EXPECT_FALSE(Fehlermenge(*schueler).Leer());
    }
}

TEST_F(AktualisierenTest, MeldungenInDerReihenfolgeIhresEntstehens) {
    // Dropping SP, adding F, IF and MU, and removing half-year 2 of CH, VM and BI produce exactly
    // the three messages checked below.
    schueler->Laufbahn.FachdatenLoeschen(schueler->Laufbahn.FindeFachdatenNummer(u"SP"_s));
    for (const QString& f : {u"F"_s, u"IF"_s, u"MU"_s})
        regel::belegen(*schueler, f, 1, 1);
    for (const QString& f : {u"CH"_s, u"VM"_s, u"BI"_s})
        schueler->Laufbahn.FindeFachdaten(f)->KursAus(2);
    // Stale state of an earlier walk must not hide list 310.
    schueler->Basis.GeprueftMenge = Menge(u"310"_s);
    schueler->Basis.Fehlermenge = Menge(u"12345"_s);

    const auto lauf = Hauptliste(apo, 310);
    const std::vector<Pruefmeldung> m = Aktualisieren(*schueler, *lauf);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].nummer, 31006);
    EXPECT_EQ(m[0].text, u"F Sport muss in der Einführungsphase belegt werden."_s);
    EXPECT_FALSE(m[0].warnung);
    EXPECT_EQ(m[1].nummer, 2002);
    EXPECT_EQ(m[1].text, StundenmeldungEF);
    EXPECT_FALSE(m[1].warnung);
    EXPECT_EQ(m[2].nummer, 31009);
    EXPECT_TRUE(m[2].warnung);
    // Neither the preset 12345 nor any earlier content survives: Aktualisieren replaces the error
    // set. The marker 31000 is recorded but has no message.
    EXPECT_EQ(Fehlermenge(*schueler).Ausgeben(), u",31000,31006,2002,31009,"_s);
    EXPECT_EQ(schueler->Basis.GeprueftMenge.Ausgeben(), u",310,"_s);
}

// Each panel's run list is a main list, id 9999, whose first check calls that panel's list with
// PRUEFE? and whose last check, at index PruefungMax, is "ende".
TEST_F(AktualisierenTest, LauflistenDerVierTafeln) {
    const Panelpruefer panels(apo);
    for (const Panel p : AllePanels) {
        const Pruefliste& liste = panels.Laufliste(p);
        EXPECT_EQ(liste.Bezeichnung, u"Hauptliste"_s);
        EXPECT_EQ(liste.Id, 9999);
        EXPECT_EQ(liste.PruefungZeigen(0)->Pruefbedingung, u"PRUEFE?(%1)"_s.arg(PanelListen[Index(p)]));
        EXPECT_EQ(liste.PruefungZeigen(liste.PruefungMax())->Pruefbedingung, u"ende"_s);
    }
}

// The evaluation of all four is each panel's own refresh, in panel order, with the error set each
// leaves behind and the hours of the career as it is.
TEST_F(AktualisierenTest, BewertungDerVierTafeln) {
    schueler->Laufbahn.FachdatenLoeschen(schueler->Laufbahn.FindeFachdatenNummer(u"SP"_s));
    schueler->Laufbahn.FindeFachdaten(u"M"_s)->KursAus(4);
    schueler->Laufbahn.FindeFachdaten(u"CH"_s)->KursAus(2);
    const Panelpruefer panels(apo);
    const Bewertung b = panels.Bewerten(*schueler);

    std::vector<Pruefmeldung> alle;
    for (const Panel p : AllePanels) {
        const std::vector<Pruefmeldung> einzeln = panels.Pruefen(*schueler, p);
        ASSERT_EQ(b.Meldungen(p).size(), einzeln.size()) << PanelListen[Index(p)];
        for (std::size_t i = 0; i < einzeln.size(); ++i)
            EXPECT_EQ(b.Meldungen(p)[i].text, einzeln[i].text);
        // After Pruefen for panel p, the student's error set is that panel's; the evaluation must
        // have kept the same set at the same index.
        EXPECT_EQ(b.fehlermengen[Index(p)], Fehlermenge(*schueler)) << PanelListen[Index(p)];
        alle.insert(alle.end(), einzeln.begin(), einzeln.end());
        EXPECT_EQ(panels.Name(p), apo.PrueflistenZeigenByID(PanelListen[Index(p)])->Bezeichnung);
    }
    EXPECT_FALSE(alle.empty());
    ASSERT_EQ(b.AlleMeldungen().size(), alle.size());
    for (std::size_t i = 0; i < alle.size(); ++i)
        EXPECT_EQ(b.AlleMeldungen()[i].nummer, alle[i].nummer);
    // The evaluation's hours are those freshly computed for the changed career.
    EXPECT_EQ(b.stunden.Stundenzahl, schueler->StundenBerechnen().Stundenzahl);
}

TEST_F(AktualisierenTest, FehlendeTafellisteIstEinKonfigurationsfehler) {
    // Deleting list 311 from the version leaves a panel without its list. Panelpruefer's
    // constructor already throws, with 311 named in the message.
    for (int i = 0; i <= apo.PruefListenMax(); ++i)
        if (apo.PrueflistenZeigen(i)->Id == 311)
            apo.PrueflisteLoeschen(i);
    try {
        Panelpruefer{apo};
        FAIL() << "keine Ausnahme";
    } catch (const Konfigurationsfehler& f) {
        EXPECT_TRUE(f.meldung().contains(u"311"_s)) << f.meldung().toStdString();
    }
}

} // namespace
