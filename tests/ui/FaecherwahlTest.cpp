#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "support/Abbild.h"
#include "support/KatalogFixture.h"
#include "ui/SeitenFixture.h"
#include "ui/shell/Menue.h"
#include "ui/wizard/AuswahlListbox.h"
#include "ui/wizard/LaufbahnListbox.h"
#include "ui/wizard/SeiteFaecherwahl.h"
#include "ui/wizard/SeiteLaufbahn.h"

#include <QScrollBar>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr QRgb Rot = 0xBE0000;
const QString DeutschFehlt = u"Deutsch musst du in der EF.1 und der EF.2 belegen."_s;

class Faecherwahl : public Seiten {
protected:
    void SetUp() override {
        Seiten::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        betreten(1);
        seite = fenster->Faecherwahl();
        gitter = seite->ListBoxFaecher();
    }

    // The cell that shows a code.
    QPoint zelle(const QString& kuerzel) const {
        for (int r = 0; r < gitter->Zeilen(); ++r)
            for (int c = 0; c < AuswahlListbox::SpaltenZahl; ++c)
                if (gitter->Kuerzel(r, c) == kuerzel)
                    return {r, c};
        ADD_FAILURE() << "kein Feld " << kuerzel.toStdString();
        return {0, 0};
    }

    void waehle(const QString& kuerzel) { klick(gitter, zelle(kuerzel).x(), zelle(kuerzel).y()); }

    SeiteFaecherwahl* seite = nullptr;
    AuswahlListbox* gitter = nullptr;
};

TEST_F(Faecherwahl, GitterZeigtDieFaecherDerEF1ZeilenweiseInKatalogfolge) {
    // The 56 subjects of EF.1 fill five rows of ten and six codes of a sixth.
    ASSERT_EQ(gitter->Zeilen(), 6);
    EXPECT_EQ(gitter->size(), QSize(402, 122));
    EXPECT_TRUE(ueber(seite->Text2(), gitter));
    const QStringList erste = {u"D"_s, u"E"_s, u"F"_s, u"L"_s, u"S"_s,
                               u"I"_s, u"N"_s, u"R"_s, u"T"_s, u"G"_s};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(gitter->Kuerzel(0, c), erste.at(c));
    EXPECT_EQ(gitter->Kuerzel(5, 5), u"PK"_s);
    EXPECT_TRUE(gitter->Kuerzel(5, 6).isEmpty());
    EXPECT_TRUE(linksVon(gitter, seite->PruefungFaecher()));
    EXPECT_EQ(ort(gitter).top(), ort(seite->PruefungFaecher()).top());
    EXPECT_EQ(seite->ListBoxFaecher()->font().pixelSize(), 12);
    // The selection is the career; the valid demo career raises nothing.
    EXPECT_EQ(gitter->AuswahlMenge.Anzahl(), 12);
    EXPECT_TRUE(inOrdnung(seite->PruefungFaecher()));
}

TEST_F(Faecherwahl, AbwaehlenNimmtDasFachMitSeinenMarkenWegUndWaehlenBringtEsFrischZurueck) {
    ASSERT_TRUE(fach(u"E"_s)->Fachmarkierung.Enthalten(2));
    waehle(u"E"_s);
    EXPECT_EQ(fach(u"E"_s), nullptr);
    EXPECT_TRUE(schueler().istGeaendert);
    waehle(u"E"_s);
    const FachDaten* e = fach(u"E"_s);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->Fachmarkierung.Leer());
    for (int h = 1; h <= 6; ++h) {
        SCOPED_TRACE(h);
        EXPECT_TRUE(e->KursVorhanden(h));
        EXPECT_EQ(e->KursZeigen(h)->Markierung.Ausgeben(), u",0,"_s);
    }
    // Back in catalogue order, behind F's predecessor D.
    EXPECT_EQ(schueler().Laufbahn.FindeFachdatenNummer(u"E"_s), 1);
}

TEST_F(Faecherwahl, EinNeuesFachBekommtKurseInJedemErlaubtenHalbjahr) {
    // Every subject of the grid that the career lacks, each with the half-years the catalogue
    // allows it in, the qualification phase included: the bundled catalogue allows every subject
    // of the introductory phase in all six. Literatur, allowed in the Q1 only, comes from the
    // palette of page "Laufbahn".
    QStringList neu;
    for (int r = 0; r < gitter->Zeilen(); ++r) {
        for (int c = 0; c < AuswahlListbox::SpaltenZahl; ++c) {
            const QString k = gitter->Kuerzel(r, c);
            if (k.isEmpty() || fach(k))
                continue;
            SCOPED_TRACE(k.toStdString());
            klick(gitter, r, c);
            ASSERT_NE(fach(k), nullptr);
            neu << k;
            for (int h = 1; h <= 6; ++h)
                EXPECT_TRUE(fach(k)->KursVorhanden(h)) << h;
        }
    }
    for (const QString& k : {u"L"_s, u"F0"_s, u"PH"_s, u"VD"_s, u"PK"_s})
        EXPECT_TRUE(neu.contains(k)) << k.toStdString();
}

TEST_F(Faecherwahl, JederKlickPrueftDieFaecherwahlNeu) {
    waehle(u"D"_s);
    const auto nachher = meldungen(seite->PruefungFaecher());
    ASSERT_FALSE(nachher.empty());
    EXPECT_EQ(nachher.front(), (Meldung{DeutschFehlt, Rot}));
    EXPECT_EQ(seite->PruefungFaecher()->verticalScrollBar()->value(), 0);
    waehle(u"D"_s);
    EXPECT_TRUE(inOrdnung(seite->PruefungFaecher()));
}

TEST_F(Faecherwahl, EinKlickAufEinLeeresFeldUebertraegtUndPrueftTrotzdem) {
    // Changed behind the page's back: the career loses D, the selection still holds it.
    schueler().Laufbahn.FachdatenLoeschen(schueler().Laufbahn.FindeFachdatenNummer(u"D"_s));
    int gemeldet = 0;
    QObject::connect(gitter, &AuswahlListbox::Uebernehmen, [&] { ++gemeldet; });
    klick(gitter, 5, 9);
    EXPECT_EQ(gemeldet, 1);
    EXPECT_NE(fach(u"D"_s), nullptr);
    EXPECT_TRUE(inOrdnung(seite->PruefungFaecher()));
}

TEST_F(Faecherwahl, EinFachDasDasGitterNichtZeigtBleibtInDerLaufbahn) {
    // Literature is a subject of the qualification phase only.
    schueler().Laufbahn.FachdatenAnfuegen(schueler().Laufbahn.NeuesFach(u"LI"_s));
    betreten(0);
    betreten(1);
    EXPECT_TRUE(gitter->AuswahlMenge.Enthalten(u"LI"_s));
    waehle(u"SW"_s);
    waehle(u"PA"_s);
    EXPECT_NE(fach(u"LI"_s), nullptr);
    EXPECT_EQ(fach(u"SW"_s), nullptr);
}

TEST_F(Faecherwahl, ShiftZiehenMarkiertEinRechteckGelbUndFuegtNurHinzu) {
    // From SW (row 3, column 0) to KR (row 4, column 2): SW and KR are chosen, PA, PL, TC and EL
    // are not; PS beside the rectangle stays out.
    const QPoint start = gitter->ZellenRechteck(3, 0).center();
    const QPoint ziel = gitter->ZellenRechteck(4, 2).center();
    int gemeldet = 0;
    QObject::connect(gitter, &AuswahlListbox::Uebernehmen, [&] { ++gemeldet; });
    QTest::mousePress(gitter, Qt::LeftButton, Qt::ShiftModifier, start);
    QMouseEvent zug(QEvent::MouseMove, ziel, gitter->mapToGlobal(ziel), Qt::NoButton, Qt::LeftButton,
                    Qt::ShiftModifier);
    QApplication::sendEvent(gitter, &zug);
    EXPECT_TRUE(gitter->Dazwischen(4, 0));
    const QImage bild = gitter->grab().toImage();
    const QPoint tc = gitter->ZellenRechteck(4, 0).topLeft() + QPoint(2, 2);
    const QPoint ku = gitter->ZellenRechteck(2, 6).topLeft() + QPoint(2, 2);
    EXPECT_EQ(bild.pixelColor(tc), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(bild.pixelColor(ku), QColor(0xFF, 0xFF, 0x00)) << "KU is chosen";
    EXPECT_EQ(bild.pixelColor(gitter->ZellenRechteck(3, 3).topLeft() + QPoint(2, 2)), QColor(Qt::white));
    EXPECT_EQ(gemeldet, 0);
    QTest::mouseRelease(gitter, Qt::LeftButton, Qt::ShiftModifier, ziel);

    EXPECT_EQ(gemeldet, 1);
    for (const QString& k : {u"SW"_s, u"PA"_s, u"PL"_s, u"TC"_s, u"EL"_s, u"KR"_s})
        EXPECT_NE(fach(k), nullptr) << k.toStdString();
    EXPECT_EQ(fach(u"PS"_s), nullptr);
    EXPECT_EQ(gitter->zStartReihe, -1);
    EXPECT_EQ(gitter->zZielSpalte, -1);
    EXPECT_FALSE(gitter->Dazwischen(4, 0));
}

TEST_F(Faecherwahl, ShiftKlickOhneZiehenWaehltNichts) {
    int gemeldet = 0;
    QObject::connect(gitter, &AuswahlListbox::Uebernehmen, [&] { ++gemeldet; });
    klick(gitter, 1, 0, Qt::ShiftModifier);
    EXPECT_EQ(gemeldet, 0);
    EXPECT_EQ(fach(u"PA"_s), nullptr);
    EXPECT_FALSE(schueler().istGeaendert);
}

// The grid, the panel and the career page follow an undo of the session; nothing refreshes by hand.
TEST_F(Faecherwahl, RueckgaengigBringtDasAbgewaehlteFachMitSeinenMarkenInAlleSeitenZurueck) {
    const QByteArray vorher = Abbild(schueler());
    waehle(u"E"_s);
    ASSERT_FALSE(gitter->AuswahlMenge.Enthalten(u"E"_s));
    ASSERT_FALSE(inOrdnung(seite->PruefungFaecher()));
    ASSERT_EQ(fenster->Laufbahn()->Laufbahnliste()->Zeilen(), 11);

    fenster->Menueleiste()->BearbeitenRueckgaengig()->trigger();

    EXPECT_EQ(Abbild(schueler()), vorher);
    EXPECT_TRUE(gitter->AuswahlMenge.Enthalten(u"E"_s));
    EXPECT_TRUE(inOrdnung(seite->PruefungFaecher()));
    EXPECT_EQ(fenster->Laufbahn()->Laufbahnliste()->Zeilen(), 12);
    EXPECT_EQ(fenster->Menueleiste()->BearbeitenWiederholen()->text(), u"Wiederholen: Englisch abgewählt"_s);
    EXPECT_FALSE(fenster->Menueleiste()->BearbeitenRueckgaengig()->isEnabled());
}

// A rule of the career's checks that cannot work once Physics is chosen: the click is stopped, the
// student reads the rule's own text, and grid and career stay as they were.
TEST_F(Faecherwahl, EinRegelfehlerWirdMitSeinemTextGemeldetUndDieWahlBleibt) {
    fenster.reset();
    APOGost& apo = *geladen->inhalt.APODaten->APOZeigen(0);
    apo.FachgruppeAnfuegen(fixture::gruppe(97, u"Physik"_s, u"PH"_s));
    Pruefliste* laufbahn = apo.PrueflistenZeigenByID(55);
    for (const QString& bedingung : {u"sprung(#ohne;[{1,97,?,?}]>0)"_s, u"[{1,98,?,?}]>0"_s, u"#ohne:2>1"_s})
        laufbahn->PruefungEintragen(
            std::make_shared<Pruefung>(5500 + laufbahn->PruefungMax() + 2, bedingung));
    Oeffnen();
    betreten(1);
    seite = fenster->Faecherwahl();
    gitter = seite->ListBoxFaecher();
    const QByteArray vorher = Abbild(schueler());

    waehle(u"PH"_s);

    ASSERT_EQ(dialoge.Warnungen().size(), 1);
    EXPECT_TRUE(dialoge.Warnungen()[0].contains(u"Fachgruppe 98"_s)) << dialoge.Warnungen()[0].toStdString();
    EXPECT_EQ(Abbild(schueler()), vorher);
    EXPECT_FALSE(gitter->AuswahlMenge.Enthalten(u"PH"_s));
    EXPECT_FALSE(schueler().istGeaendert);
}

TEST(AuswahlListbox, ZellenrechnungUndRechteck) {
    AuswahlListbox gitter(nullptr, 400);
    struct Fall {
        int wert, reihe, spalte;
    };
    for (const Fall& f : {Fall{-5, 0, 0}, Fall{0, 0, 0}, Fall{19, 0, 0}, Fall{20, 1, 0}, Fall{39, 1, 0},
                          Fall{40, 2, 1}, Fall{399, 19, 9}}) {
        EXPECT_EQ(gitter.ErmittleReihe(f.wert), f.reihe) << f.wert;
        EXPECT_EQ(gitter.ErmittleSpalte(f.wert), f.spalte) << f.wert;
    }
    EXPECT_FALSE(gitter.Dazwischen(0, 0));
    gitter.zStartReihe = 2;
    gitter.zStartSpalte = 3;
    gitter.zZielReihe = 0;
    gitter.zZielSpalte = 1;
    struct Zelle {
        int reihe, spalte;
        bool drin;
    };
    for (const Zelle& z : {Zelle{1, 2, true}, Zelle{0, 3, true}, Zelle{2, 1, true}, Zelle{2, 0, false},
                           Zelle{3, 2, false}, Zelle{1, 4, false}})
        EXPECT_EQ(gitter.Dazwischen(z.reihe, z.spalte), z.drin) << z.reihe << "," << z.spalte;
}

} // namespace
