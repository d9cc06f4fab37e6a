/*
 * Drives the student selection window through real mouse and key events and checks what it passes
 * to its callback. The fixture builds a list configuration of named students, opens a
 * Schuelerauswahl over its student list and records in gewaehlt every value the window hands back.
 * SkriptDialoge answers the window's modal messages, so the warning that asks for a name can be
 * checked without blocking. A parameterised suite repeats the choosing tests for the Weiter
 * button, a double click and the Return key.
 */
#include "ui/shell/Schuelerauswahl.h"
#include "ui/SkriptDialoge.h"
#include "ui/UiFixture.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// The one warning expected when the student confirms without a selected row; tests compare the
// recorded messages with it.
const QString BitteWaehlen = QStringLiteral("Bitte wähle deinen Namen aus.");

class Auswahl : public testing::Test {
protected:
    void SetUp() override {
        // The surnames are deliberately not in alphabetical order, so the first test can show that
        // the list keeps the file's order instead of sorting.
        Oeffnen({QStringLiteral("Zander"), QStringLiteral("Albers"), QStringLiteral("Meier")});
    }
    void TearDown() override {
        // fenster is null once the window has deleted itself after a choice, and deleting a null
        // pointer does nothing, so both outcomes end the same way.
        delete fenster.data();
        uifixture::aufraeumen();
    }

    void Oeffnen(const QStringList& namen) {
        // konfiguration is a fixture member so that the student list the window is built over
        // outlives the window.
        konfiguration = uifixture::liste(namen);
        fenster = new Schuelerauswahl(*konfiguration.dieSchuelerliste,
                                      [this](int schueler) { gewaehlt << schueler; });
        fenster->show();
        // Click positions computed from visualRect only hit the rows once the window is exposed
        // and laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    }

    QPoint Zeile(int i) const {
        // Centre of the row's single cell, in viewport coordinates, which is what clicks on the
        // list's viewport need.
        return fenster->Liste()->visualRect(fenster->Liste()->model()->index(i, 0)).center();
    }

    // Declared first, so the scripted dialog provider is in place before any window is built.
    SkriptDialoge dialoge;
    Konfiguration konfiguration;
    QPointer<Schuelerauswahl> fenster;
    QList<int> gewaehlt;
};

TEST_F(Auswahl, ZeigtDieSchuelerInDateireihenfolge) {
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Ich bin ..."));
    QTableWidget* liste = fenster->Liste();
    ASSERT_EQ(liste->rowCount(), 3);
    EXPECT_EQ(liste->item(0, 0)->text(), QStringLiteral("Zander, Vorname 0"));
    EXPECT_EQ(liste->item(1, 0)->text(), QStringLiteral("Albers, Vorname 1"));
    EXPECT_EQ(liste->item(2, 0)->text(), QStringLiteral("Meier, Vorname 2"));
    // Identifier and version ride along in the row, where no screen reader reads them; the
    // column's heading is there for one.
    EXPECT_EQ(liste->columnCount(), 1);
    // Row 1 is Albers, so its identifier must match the second student of the configuration's
    // list.
    EXPECT_EQ(liste->item(1, 0)->data(Schuelerauswahl::Kennung).toString(),
              konfiguration.dieSchuelerliste->Zeigen(1)->GUID);
    EXPECT_EQ(liste->item(1, 0)->data(Schuelerauswahl::Version).toInt(), 1);
    EXPECT_FALSE(liste->horizontalHeader()->isVisible());
    EXPECT_EQ(liste->horizontalHeaderItem(0)->text(), QStringLiteral("Name, Vorname"));
    EXPECT_FALSE(liste->accessibleName().isEmpty());
    EXPECT_EQ(liste->rowHeight(0), 16);
    EXPECT_EQ(liste->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(liste->font().pixelSize(), 12);
    EXPECT_EQ(fenster->NeuButton()->text(), QStringLiteral("Neuer Schüler"));
    EXPECT_EQ(fenster->WeiterButton()->text(), QStringLiteral("Weiter"));
    EXPECT_TRUE(fenster->WeiterButton()->isDefault());
    EXPECT_EQ(fenster->minimumWidth(), 370);
    EXPECT_FALSE(fenster->windowFlags() & Qt::WindowCloseButtonHint);
}

// The window is as high as its list needs, not the layout's 720 pixels for three names; made
// smaller, the list scrolls and the buttons stay at the bottom.
TEST_F(Auswahl, DieKnoepfeBleibenBeimVergroessernUnten) {
    EXPECT_EQ(fenster->centralWidget()->width(), 370);
    EXPECT_LT(fenster->height(), 400);
    // Distance from the Weiter button's bottom edge to the bottom of the central widget; under 20
    // pixels means the buttons sit at the bottom.
    const auto unten = [&] {
        return fenster->centralWidget()->height() - fenster->WeiterButton()->geometry().bottom();
    };
    EXPECT_LT(unten(), 20);
    EXPECT_EQ(fenster->WeiterButton()->y(), fenster->NeuButton()->y());
    EXPECT_LT(fenster->NeuButton()->x(), fenster->WeiterButton()->x());
    EXPECT_LT(fenster->Liste()->geometry().bottom(), fenster->NeuButton()->y());

    // QTRY_COMPARE waits because the resize may take effect only after events are processed; the
    // extra 300 pixels must go to the list.
    fenster->resize(500, fenster->height() + 300);
    QTRY_COMPARE(fenster->width(), 500);
    EXPECT_LT(unten(), 20);
    EXPECT_GT(fenster->Liste()->height(), 300);
}

enum class Weg { Weiter, Doppelklick, Return };

class AuswahlWeg : public Auswahl, public testing::WithParamInterface<Weg> {
protected:
    void Waehlen() {
        switch (GetParam()) {
        case Weg::Weiter:
            QTest::mouseClick(fenster->WeiterButton(), Qt::LeftButton);
            break;
        case Weg::Doppelklick:
            // Double-clicks the current row, so the row selected beforehand is the one confirmed.
            QTest::mouseDClick(fenster->Liste()->viewport(), Qt::LeftButton, {},
                               Zeile(fenster->Liste()->currentRow()));
            break;
        case Weg::Return:
            // Return goes to the list itself, not to the window's default button.
            QTest::keyClick(fenster->Liste(), Qt::Key_Return);
            break;
        }
    }
};

TEST_P(AuswahlWeg, UebergibtDenGewaehltenSchuelerDerListe) {
    // Clicking row 1 selects Albers; the assertion stops the test if the click missed the row.
    QTest::mouseClick(fenster->Liste()->viewport(), Qt::LeftButton, {}, Zeile(1));
    ASSERT_EQ(fenster->Liste()->currentRow(), 1);
    Waehlen();
    EXPECT_TRUE(dialoge.Warnungen().isEmpty());
    EXPECT_EQ(gewaehlt, QList<int>{1});
    // Runs the event loop until the QPointer clears, since the window may go away only after the
    // choice has been reported.
    QTRY_VERIFY(fenster.isNull());
}

TEST_P(AuswahlWeg, OhneAuswahlKommtDieBitteUndDasFensterBleibt) {
    // Below the last row: a double click that hits no student.
    if (GetParam() == Weg::Doppelklick)
        QTest::mouseDClick(fenster->Liste()->viewport(), Qt::LeftButton, {}, QPoint(50, 200));
    else
        Waehlen();
    EXPECT_EQ(dialoge.Warnungen(), QStringList{BitteWaehlen});
    EXPECT_TRUE(gewaehlt.isEmpty());
    EXPECT_TRUE(fenster->isVisible());
}

// The name generator gives each instance a readable suffix; Return breaks out of the switch to the
// final return, so every path returns a name.
INSTANTIATE_TEST_SUITE_P(Wege, AuswahlWeg, testing::Values(Weg::Weiter, Weg::Doppelklick, Weg::Return),
                         [](const testing::TestParamInfo<Weg>& fall) {
                             switch (fall.param) {
                             case Weg::Weiter:
                                 return "Weiter";
                             case Weg::Doppelklick:
                                 return "Doppelklick";
                             case Weg::Return:
                                 break;
                             }
                             return "Return";
                         });

// A row may be selected: "Neuer Schüler" still asks for a new student.
TEST_F(Auswahl, NeuerSchuelerTrotzAusgewaehlterZeile) {
    QTest::mouseClick(fenster->Liste()->viewport(), Qt::LeftButton, {}, Zeile(0));
    QTest::mouseClick(fenster->NeuButton(), Qt::LeftButton);
    // Neu is the value reported for a new student, whatever row is current.
    EXPECT_EQ(gewaehlt, QList<int>{Schuelerauswahl::Neu});
    QTRY_VERIFY(fenster.isNull());
}

TEST_F(Auswahl, EineLeereListeErlaubtNurEinenNeuenSchueler) {
    // Removes the fixture's three-student window first, because Oeffnen creates a fresh one.
    delete fenster.data();
    uifixture::aufraeumen();
    Oeffnen({});
    EXPECT_EQ(fenster->Liste()->rowCount(), 0);
    // With no rows, Weiter cannot select anyone and must only show the request to choose.
    QTest::mouseClick(fenster->WeiterButton(), Qt::LeftButton);
    EXPECT_EQ(dialoge.Warnungen(), QStringList{BitteWaehlen});
    QTest::mouseClick(fenster->NeuButton(), Qt::LeftButton);
    EXPECT_EQ(gewaehlt, QList<int>{Schuelerauswahl::Neu});
}

} // namespace
