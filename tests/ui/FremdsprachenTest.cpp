#include "output/CurlMailversand.h"
#include "ui/SkriptDialoge.h"
#include "ui/UiFixture.h"
#include "ui/wizard/Assistentneu.h"
#include "ui/wizard/FremdsprachenEditor.h"
#include "ui/wizard/PopupKnopf.h"
#include "ui/wizard/SeiteBasisdaten.h"

#include <QCheckBox>
#include <QTest>

namespace {

class Sprachen : public testing::Test {
protected:
    void TearDown() override {
        fenster.reset();
        uifixture::aufraeumen();
    }

    // The fixture's student knows E (classes 5 to 10) and L (7 to 9).
    void BekannterSchueler(bool bestaetigt = true) {
        geladen = uifixture::laden(uifixture::einzel());
        geladen.einstellungen.sprachenKorrekt = bestaetigt;
        Oeffnen();
    }

    void NeuerSchueler() {
        geladen = uifixture::laden(uifixture::liste({}));
        geladen.NeuerSchueler();
        Oeffnen();
    }

    void Oeffnen() {
        fenster = std::make_unique<Assistentneu>(*geladen.schueler, geladen.einstellungen, versand);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        editor = fenster->Basisdaten()->Sprachen();
        box = fenster->Basisdaten()->CheckBoxSprachen();
    }

    // Clicks the button and picks `wahl` from its menu ("" dismisses it); returns what was offered,
    // or nothing when no menu opened.
    std::optional<SkriptDialoge::Menuebild> Waehle(PopupKnopf* knopf, const QString& wahl = {}) {
        const size_t vorher = dialoge.menues.size();
        if (!wahl.isEmpty())
            dialoge.menueWahl.push_back(wahl);
        QTest::mouseClick(knopf, Qt::LeftButton);
        if (dialoge.menues.size() == vorher) {
            dialoge.menueWahl.clear();
            return std::nullopt;
        }
        return dialoge.menues.back();
    }

    QStringList Zeile(int i) const {
        return {editor->SekIFach(i)->text(), editor->SpracheVon(i)->text(), editor->SpracheBis(i)->text()};
    }
    Schueler& S() const { return *geladen.schueler; }

    SkriptDialoge dialoge;
    uifixture::Geladen geladen;
    CurlMailversand versand;
    std::unique_ptr<Assistentneu> fenster;
    FremdsprachenEditor* editor = nullptr;
    QCheckBox* box = nullptr;
};

TEST_F(Sprachen, EinNeuerSchuelerTraegtSeineErsteSpracheEin) {
    NeuerSchueler();
    EXPECT_TRUE(editor->SekIFach(1)->isEnabled());
    EXPECT_FALSE(editor->SpracheVon(1)->isEnabled());
    EXPECT_FALSE(editor->SpracheBis(1)->isEnabled());
    EXPECT_FALSE(editor->Loeschbutton(1)->isEnabled());
    for (int i = 2; i <= 6; ++i) {
        EXPECT_EQ(Zeile(i),
                  (QStringList{QStringLiteral("Fach"), QStringLiteral("von"), QStringLiteral("bis")}));
        EXPECT_FALSE(editor->SekIFach(i)->isEnabled());
    }

    const auto angebot = Waehle(editor->SekIFach(1), QStringLiteral("F - Französisch"));
    ASSERT_TRUE(angebot);
    // The version's lower-secondary languages, in catalogue order.
    EXPECT_EQ(angebot->eintraege,
              (QStringList{QStringLiteral("E - Englisch"), QStringLiteral("F - Französisch"),
                           QStringLiteral("L - Latein")}));
    EXPECT_EQ(Zeile(1),
              (QStringList{QStringLiteral("F - Französisch"), QStringLiteral("von"), QStringLiteral("bis")}));
    EXPECT_TRUE(editor->SpracheVon(1)->isEnabled());
    EXPECT_FALSE(editor->SpracheBis(1)->isEnabled());
    EXPECT_TRUE(editor->Loeschbutton(1)->isEnabled());
    EXPECT_TRUE(editor->SekIFach(2)->isEnabled());
    EXPECT_TRUE(S().istGeaendert);
    ASSERT_EQ(S().Basis.Sprachen->Anzahl(), 1);
    EXPECT_EQ(S().LiefereSprache(1)->Fach, QStringLiteral("F"));
    EXPECT_EQ(S().LiefereSprache(1)->SIVon, 0);

    // The next row offers only what is left; the filled row opens no menu.
    EXPECT_EQ(Waehle(editor->SekIFach(2))->eintraege,
              (QStringList{QStringLiteral("E - Englisch"), QStringLiteral("L - Latein")}));
    EXPECT_FALSE(Waehle(editor->SekIFach(1)));
}

TEST_F(Sprachen, SindAlleErlaubtenSprachenEingetragenOeffnetKeinMenue) {
    NeuerSchueler();
    Waehle(editor->SekIFach(1), QStringLiteral("E - Englisch"));
    Waehle(editor->SekIFach(2), QStringLiteral("F - Französisch"));
    Waehle(editor->SekIFach(3), QStringLiteral("L - Latein"));
    ASSERT_TRUE(editor->SekIFach(4)->isEnabled());
    EXPECT_FALSE(Waehle(editor->SekIFach(4)));
    EXPECT_EQ(S().Basis.Sprachen->Anzahl(), 3);
}

TEST_F(Sprachen, DieKlassenBleibenGeordnet) {
    NeuerSchueler();
    Waehle(editor->SekIFach(1), QStringLiteral("E - Englisch"));
    const auto von = Waehle(editor->SpracheVon(1), QStringLiteral("Klasse 5"));
    ASSERT_TRUE(von);
    EXPECT_EQ(von->eintraege.size(), 10);
    EXPECT_EQ(von->eintraege.front(), QStringLiteral("Klasse 1"));
    EXPECT_EQ(von->eintraege.back(), QStringLiteral("Klasse 10"));
    EXPECT_TRUE(von->angehakt.isEmpty());
    EXPECT_EQ(Zeile(1).mid(1), (QStringList{QStringLiteral("Klasse 5"), QStringLiteral("Klasse 5")}));
    EXPECT_TRUE(editor->SpracheBis(1)->isEnabled());

    // Last class 5, then first class 7: the last class follows.
    EXPECT_EQ(Waehle(editor->SpracheVon(1), QStringLiteral("Klasse 7"))->angehakt,
              QStringList{QStringLiteral("Klasse 5")});
    EXPECT_EQ(S().LiefereSprache(1)->SIBis, 7);
    const auto bis = Waehle(editor->SpracheBis(1), QStringLiteral("Klasse 9"));
    EXPECT_EQ(bis->eintraege, (QStringList{QStringLiteral("Klasse 7"), QStringLiteral("Klasse 8"),
                                           QStringLiteral("Klasse 9"), QStringLiteral("Klasse 10")}));
    EXPECT_EQ(bis->angehakt, QStringList{QStringLiteral("Klasse 7")});
    EXPECT_EQ(Zeile(1).mid(1), (QStringList{QStringLiteral("Klasse 7"), QStringLiteral("Klasse 9")}));
}

TEST_F(Sprachen, DieAktuelleKlasseNochmalZuWaehlenAendertNichts) {
    BekannterSchueler(false);
    ASSERT_TRUE(editor->Offen());
    Waehle(editor->SpracheVon(2), QStringLiteral("Klasse 7"));
    Waehle(editor->SpracheBis(2), QStringLiteral("Klasse 9"));
    EXPECT_FALSE(S().istGeaendert);
    Waehle(editor->SpracheBis(2), QStringLiteral("Klasse 10"));
    EXPECT_TRUE(S().istGeaendert);
    EXPECT_EQ(S().LiefereSprache(2)->SIBis, 10);
}

TEST_F(Sprachen, LoeschenRuecktDieFolgendenZeilenHoch) {
    NeuerSchueler();
    for (const char* sprache : {"E - Englisch", "F - Französisch", "L - Latein"})
        Waehle(editor->SekIFach(S().Basis.Sprachen->Anzahl() + 1), QString::fromUtf8(sprache));
    S().istGeaendert = false;
    QTest::mouseClick(editor->Loeschbutton(2), Qt::LeftButton);
    EXPECT_TRUE(dialoge.fragen.empty());
    EXPECT_EQ(S().Basis.Sprachen->Anzahl(), 2);
    EXPECT_EQ(Zeile(2).front(), QStringLiteral("L - Latein"));
    EXPECT_EQ(Zeile(3).front(), QStringLiteral("Fach"));
    EXPECT_TRUE(editor->SekIFach(3)->isEnabled());
    EXPECT_FALSE(editor->Loeschbutton(3)->isEnabled());
    EXPECT_TRUE(S().istGeaendert);
}

TEST_F(Sprachen, BestaetigteDatenSindGesperrtBisDasHaekchenFaellt) {
    BekannterSchueler();
    ASSERT_TRUE(box->isChecked());
    EXPECT_EQ(Zeile(1), (QStringList{QStringLiteral("E - Englisch"), QStringLiteral("Klasse 5"),
                                     QStringLiteral("Klasse 10")}));
    EXPECT_EQ(Zeile(2), (QStringList{QStringLiteral("L - Latein"), QStringLiteral("Klasse 7"),
                                     QStringLiteral("Klasse 9")}));
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(editor->SekIFach(i)->isEnabled());
        EXPECT_FALSE(editor->SpracheVon(i)->isEnabled());
        EXPECT_FALSE(editor->SpracheBis(i)->isEnabled());
        EXPECT_FALSE(editor->Loeschbutton(i)->isEnabled());
    }

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(editor->SpracheVon(1)->isEnabled());
    EXPECT_TRUE(editor->SpracheBis(2)->isEnabled());
    EXPECT_TRUE(editor->Loeschbutton(2)->isEnabled());
    EXPECT_TRUE(editor->SekIFach(3)->isEnabled());
    EXPECT_FALSE(editor->SekIFach(4)->isEnabled());

    // Ticking without a change asks nothing and locks again.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(dialoge.fragen.empty());
    EXPECT_FALSE(editor->SpracheVon(1)->isEnabled());
}

TEST_F(Sprachen, KorrekturenKoennenBeimBestaetigenZurueckgenommenWerden) {
    BekannterSchueler();
    QTest::mouseClick(box, Qt::LeftButton);
    Waehle(editor->SpracheBis(2), QStringLiteral("Klasse 10"));
    ASSERT_TRUE(S().FremdSprachenGeaendert());

    // "Nein": the corrections stay, and so does the open editor.
    dialoge.antworten.push_back(false);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_EQ(dialoge.fragen.size(), 1u);
    EXPECT_EQ(dialoge.fragen[0].titel, QStringLiteral("Fremdsprachen geändert"));
    EXPECT_EQ(
        dialoge.fragen[0].meldung,
        QStringLiteral("Sollen die Korrekturen der Fremdspracheneinträge wieder zurückgenommen werden?"));
    EXPECT_EQ(
        dialoge.fragen[0].erklaerung,
        QStringLiteral("Die Fremdspracheneinträge wurden geändert. Die ursprünglichen Einträge können also "
                       "nicht korrekt gewesen sein."));
    EXPECT_EQ(dialoge.fragen[0].vorgabe, Vorgabe::Nein);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(editor->SpracheBis(2)->isEnabled());
    EXPECT_EQ(S().LiefereSprache(2)->SIBis, 10);

    // "Ja": the school's entries come back and the editor locks.
    dialoge.antworten.push_back(true);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(dialoge.fragen.size(), 2u);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(S().LiefereSprache(2)->SIBis, 9);
    EXPECT_EQ(Zeile(2).back(), QStringLiteral("Klasse 9"));
    EXPECT_FALSE(editor->SpracheBis(2)->isEnabled());
}

} // namespace
