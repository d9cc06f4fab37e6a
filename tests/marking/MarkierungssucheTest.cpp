#include "marking/Markierungssuche.h"
#include "regulation/MarkListe.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/MarkElement.h"
#include "support/MarkierungFixture.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using markfixture::Mark;

namespace {

QString ohneSport() {
    Menge faecher(regel::alleKuerzel());
    faecher.Entnehmen(u"SP"_s);
    return faecher.Ausgeben();
}

// Marking 7 counts a course of the qualification phase; sport may not carry it.
class MarkierungssucheTest : public ::testing::Test {
protected:
    std::unique_ptr<APODatei> katalog = regel::katalog();
    APOGost& apo = markfixture::version(*katalog, 9,
                                        {Mark{.id = 0,
                                              .name = u"Grundkurs"_s,
                                              .fach = false,
                                              .halbjahre = u"1,2,3,4,5,6"_s,
                                              .faecher = regel::alleKuerzel()},
                                         Mark{.id = 5,
                                              .name = u"Schriftlich"_s,
                                              .fach = false,
                                              .halbjahre = u"1,2,3,4,5,6"_s,
                                              .faecher = regel::alleKuerzel()},
                                         Mark{.id = 7,
                                              .name = u"Wertung"_s,
                                              .fach = false,
                                              .halbjahre = u"3,4,5,6"_s,
                                              .faecher = ohneSport()}});
    std::unique_ptr<Schueler> s = std::make_unique<Schueler>(*katalog, 9);
    int naechsteListe = 1;

    MarkListe& liste(const std::vector<QString>& elemente) {
        const int id = naechsteListe++;
        auto l = std::make_unique<MarkListe>(id, 7, u"Wertung"_s);
        for (const QString& text : elemente)
            l->MarkElementEinfuegen(text);
        apo.MarkListeEintragen(std::move(l));
        return *apo.MarkListeZeigenByID(id);
    }

    // An element of the list decoded as the search decodes it, kept for the test.
    const MarkElement& element(const MarkListe& l, int i) {
        return *decodiert.emplace_back(std::make_unique<MarkElement>(apo, l.mark, l.MarkElementText(i)));
    }
    std::vector<std::unique_ptr<MarkElement>> decodiert;

    void voll(std::initializer_list<QString> faecher) {
        for (const QString& f : faecher)
            regel::belegen(*s, f, 1, 6);
    }

    // The courses that carry marking 7, as subject and half-year: «D3».
    QStringList gewertet() const {
        QStringList kurse;
        for (int i = 0; i <= s->Laufbahn.FachdatenMax(); ++i) {
            const FachDaten& fd = *s->Laufbahn.FachdatenZeigen(i);
            for (int h = 1; h <= 6; ++h)
                if (fd.KursZeigen(h)->IstMarkiert(7))
                    kurse << fd.Fachkuerzel + QString::number(h);
        }
        return kurse;
    }

    Lochmuster leer() const { return Lochmuster(s->Laufbahn.FachdatenMax(), 6); }
};

TEST(KandidatenlisteTest, EqualValuesKeepTheirOrder) {
    Kandidatenliste l;
    for (auto [fach, wert] : {std::pair{0, 3}, {1, 5}, {2, 5}, {3, 1}})
        l.Einfuegen(Kandidat(fach, 3, wert));
    ASSERT_EQ(l.Max(), 3);
    const int erwartet[][2] = {{1, 5}, {2, 5}, {0, 3}, {3, 1}};
    for (int i = 0; i <= l.Max(); ++i) {
        EXPECT_EQ(l.Zeigen(i).FachNr, erwartet[i][0]) << i;
        EXPECT_EQ(l.Zeigen(i).Wert, erwartet[i][1]) << i;
    }
}

TEST_F(MarkierungssucheTest, PatternsOfTheCareer) {
    FachDaten& d = regel::belegen(*s, u"D"_s, 1, 6);
    regel::markieren(d, 3, 4, u"0,5"_s);
    regel::belegen(*s, u"E"_s, 1, 6).KursAus(4);
    regel::belegen(*s, u"SP"_s, 1, 6, u"0,5"_s);
    Markierungssuche suche(*s);

    const Lochmuster laufbahn = suche.LiefereLaufbahnmuster();
    EXPECT_EQ(laufbahn.KursAnzahl(), 17);
    EXPECT_FALSE(laufbahn.hatLoch(1, 4));

    // Half-years 2 to 5 of the grid, 3 to 6 of the marking, courses written in: D3 and D4 only;
    // sport may not carry the marking.
    const MarkElement e(apo, 7, u"(0,1>{2-5,?,[5],?})"_s);
    const Lochmuster raster = suche.LiefereLochMuster(*e.ZeigeRaster(0));
    EXPECT_EQ(raster.KursAnzahl(), 2);
    EXPECT_TRUE(raster.hatLoch(0, 3));
    EXPECT_TRUE(raster.hatLoch(0, 4));

    const Lochmuster schriftlich = suche.LiefereMarkMuster(5);
    EXPECT_EQ(schriftlich.KursAnzahl(), 8);
    EXPECT_TRUE(schriftlich.hatLoch(2, 1));
    EXPECT_FALSE(schriftlich.hatLoch(0, 5));
}

TEST_F(MarkierungssucheTest, ElementWithoutGrids) {
    MarkListe& l = liste({u""_s});
    Markierungssuche suche(*s);
    suche.zArbeitsmuster = leer();
    Elementstand e(element(l, 0));
    EXPECT_FALSE(suche.MarkierenVorbereiten(e));
    EXPECT_TRUE(suche.LoesungNichtMoeglich(e));
    EXPECT_FALSE(suche.LoesungGefunden(e));
    EXPECT_EQ(suche.Markieren(l).status, Suchergebnis::Status::NichtErfuellbar);
}

// Physics lacks Q2.2, so only German, English and mathematics have four courses; the first two
// in the career's order are taken.
TEST_F(MarkierungssucheTest, ExactlyTwoSubjectsWithFourCourses) {
    voll({u"D"_s, u"E"_s, u"M"_s});
    regel::belegen(*s, u"PH"_s, 1, 5);
    MarkListe& l = liste({u"(2,4={3-6,?,?,?})"_s});
    Markierungssuche suche(*s);
    const Suchergebnis r = suche.Markieren(l);
    EXPECT_EQ(r.status, Suchergebnis::Status::Gefunden);
    EXPECT_TRUE(r.vollstaendig);
    EXPECT_EQ(r.Knoten, 8);
    EXPECT_EQ(gewertet(),
              (QStringList{u"D3"_s, u"D4"_s, u"D5"_s, u"D6"_s, u"E3"_s, u"E4"_s, u"E5"_s, u"E6"_s}));
    EXPECT_TRUE(s->Laufbahn.FindeFachdaten(u"D"_s)->KursZeigen(3)->IstMarkiert(0));
    EXPECT_TRUE(s->istGeaendert);
}

// The search keeps its progress to itself and only reads the version's list: searches of two
// students, one after the other and back, each find what their own career allows.
TEST_F(MarkierungssucheTest, TheListIsOnlyRead) {
    const MarkListe& l = liste({u"(2,4={3-6,?,?,?})"_s});
    const auto ohneKurse = std::make_unique<Schueler>(*katalog, 9);
    EXPECT_EQ(Markierungssuche(*ohneKurse).Markieren(l).status, Suchergebnis::Status::NichtErfuellbar);
    voll({u"D"_s, u"E"_s});
    EXPECT_EQ(Markierungssuche(*s).Markieren(l).status, Suchergebnis::Status::Gefunden);
    EXPECT_EQ(gewertet().size(), 8);
    EXPECT_EQ(Markierungssuche(*ohneKurse).Markieren(l).status, Suchergebnis::Status::NichtErfuellbar);
}

TEST_F(MarkierungssucheTest, SingleChoiceIsMarkedWithoutSearching) {
    voll({u"D"_s, u"E"_s});
    regel::belegen(*s, u"M"_s, 1, 2);
    MarkListe& l = liste({u"(2,4={3-6,?,?,?})"_s});
    Markierungssuche suche(*s);
    const Suchergebnis r = suche.Markieren(l);
    EXPECT_EQ(r.status, Suchergebnis::Status::Gefunden);
    EXPECT_EQ(r.Knoten, 0);
    EXPECT_EQ(gewertet().size(), 8);
}

// With values the search keeps the selection of the highest value: of three candidates worth 5,
// 9 and 7, exactly two make 16.
TEST_F(MarkierungssucheTest, VersucheKeepsTheMostValuableSelection) {
    voll({u"D"_s, u"E"_s, u"M"_s});
    MarkListe& l = liste({u"(0,2={3,?,?,?})"_s});
    Markierungssuche suche(*s);
    suche.zElemente.emplace_back(element(l, 0));
    suche.zArbeitsmuster = leer();
    suche.zOptLoesung = leer();
    ASSERT_TRUE(suche.MarkierenVorbereiten(suche.zElemente[0]));
    for (auto [fach, wert] : {std::pair{0, 5}, {1, 9}, {2, 7}})
        suche.zKandidatenliste.Einfuegen(Kandidat(fach, 3, wert));

    int best = Markierungssuche::KeineAuswahl;
    suche.Versuche(0, 21, 0, best);
    EXPECT_EQ(best, 16);
    EXPECT_FALSE(suche.zOptLoesung.hatLoch(0, 3));
    EXPECT_TRUE(suche.zOptLoesung.hatLoch(1, 3));
    EXPECT_TRUE(suche.zOptLoesung.hatLoch(2, 3));
    EXPECT_EQ(suche.zArbeitsmuster.KursAnzahl(), 0);
    EXPECT_EQ(suche.Knoten(), 3);
}

TEST_F(MarkierungssucheTest, UnsatisfiableLists) {
    struct Fall {
        const char* was;
        std::vector<QString> elemente;
        bool durchsucht;
    };
    const Fall faelle[] = {
        {"four subjects with four courses, three exist", {u"(4,4={3-6,?,?,?})"_s}, false},
        {"exactly two and at least three of the same courses",
         {u"(0,2={3,?,?,?})"_s, u"(0,3>{3,?,?,?})"_s},
         true},
    };
    voll({u"D"_s, u"E"_s, u"M"_s});
    regel::belegen(*s, u"PH"_s, 1, 6).KursAus(6);
    for (const Fall& f : faelle) {
        Markierungssuche suche(*s);
        const Suchergebnis r = suche.Markieren(liste(f.elemente));
        EXPECT_EQ(r.status, Suchergebnis::Status::NichtErfuellbar) << f.was;
        EXPECT_TRUE(r.vollstaendig) << f.was;
        EXPECT_EQ(r.Knoten > 0, f.durchsucht) << f.was;
        EXPECT_TRUE(gewertet().isEmpty()) << f.was;
        EXPECT_FALSE(s->istGeaendert) << f.was;
    }
}

TEST_F(MarkierungssucheTest, BudgetEndsTheSearch) {
    voll({u"D"_s, u"E"_s, u"M"_s, u"PH"_s});
    MarkListe& l = liste({u"(0,2={3,?,?,?})"_s, u"(0,3>{3,?,?,?})"_s});
    const long long ohneGrenze = Markierungssuche(*s).Markieren(l).Knoten;
    ASSERT_GT(ohneGrenze, 3);
    Markierungssuche suche(*s, 3);
    const Suchergebnis r = suche.Markieren(l);
    EXPECT_EQ(r.status, Suchergebnis::Status::BudgetErschoepft);
    EXPECT_FALSE(r.vollstaendig);
    EXPECT_EQ(r.Knoten, 3);
    EXPECT_TRUE(gewertet().isEmpty());
}

TEST_F(MarkierungssucheTest, ConditionDecidesWhetherAnElementApplies) {
    voll({u"D"_s, u"E"_s, u"M"_s});
    const struct {
        QString bedingung;
        Suchergebnis::Status erwartet;
    } faelle[] = {
        {u"{3,?,?,?}<{}"_s, Suchergebnis::Status::Gefunden},        // no Q1.1 courses: false
        {u"{3,?,?,?}>{}"_s, Suchergebnis::Status::NichtErfuellbar}, // holds: five subjects asked
    };
    for (const auto& f : faelle) {
        Markierungssuche suche(*s);
        MarkListe& l = liste({u"(1,4>{3-6,?,?,?})"_s, u"wenn(%1)dann(5,4>{3-6,?,?,?})"_s.arg(f.bedingung)});
        EXPECT_EQ(suche.Markieren(l).status, f.erwartet) << f.bedingung.toStdString();
    }
    EXPECT_EQ(gewertet(), (QStringList{u"D3"_s, u"D4"_s, u"D5"_s, u"D6"_s}));
}

TEST_F(MarkierungssucheTest, SubjectDescriptionChoosesTheSubjects) {
    voll({u"D"_s, u"PH"_s, u"BI"_s});
    regel::belegen(*s, u"CH"_s, 1, 2);
    MarkListe& l = liste({u"(1,4>{3-6,({3-6,11,?,?}),?,?})"_s});
    const MarkRaster& g = *element(l, 0).ZeigeRaster(0);
    const QString wieGelesen = g.Faecher.Ausgeben();
    Markierungssuche suche(*s);
    EXPECT_EQ(suche.Markieren(l).status, Suchergebnis::Status::Gefunden);
    // German comes first in the career, but only the sciences that the description gives count.
    EXPECT_EQ(gewertet(), (QStringList{u"PH3"_s, u"PH4"_s, u"PH5"_s, u"PH6"_s}));
    // The subjects are the student's, not the grid's: the version's grid stays as it was read.
    EXPECT_EQ(g.Faecher.Ausgeben(), wieGelesen);
}

// Courses that already carry the marking stay chosen; a second run finds the list met as it is.
TEST_F(MarkierungssucheTest, MarkedCoursesAreKeptAndASecondRunChangesNothing) {
    voll({u"D"_s, u"E"_s});
    regel::markieren(regel::belegen(*s, u"M"_s, 1, 6), 3, 3, u"0,7"_s);
    MarkListe& l = liste({u"(0,3={3-6,?,?,?})"_s});
    EXPECT_EQ(Markierungssuche(*s).Markieren(l).status, Suchergebnis::Status::Gefunden);
    const QStringList erwartet = {u"D3"_s, u"D4"_s, u"M3"_s};
    EXPECT_EQ(gewertet(), erwartet);

    const Suchergebnis zweiter = Markierungssuche(*s).Markieren(l);
    EXPECT_EQ(zweiter.status, Suchergebnis::Status::Gefunden);
    EXPECT_EQ(zweiter.Knoten, 0);
    EXPECT_EQ(gewertet(), erwartet);
}

TEST_F(MarkierungssucheTest, StudentWithoutRegulationVersion) {
    Schueler fremd(*katalog, 42);
    EXPECT_THROW(Markierungssuche{fremd}, Konfigurationsfehler);
}

} // namespace
