#include "session/Wahlsitzung.h"
#include "support/Abbild.h"
#include "ui/SeitenFixture.h"
#include "ui/shell/Menue.h"
#include "ui/wizard/LaufbahnListbox.h"
#include "ui/wizard/SeiteLaufbahn.h"
#include "ui/wizard/Vervollstaendigungsfeld.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QUndoStack>

namespace {

using namespace Qt::Literals::StringLiterals;

class Vervollstaendigen : public Seiten {
protected:
    SeiteLaufbahn* seite() const { return fenster->Laufbahn(); }
    Vervollstaendigungsfeld* feld() const { return seite()->Vervollstaendigung(); }

    void abwarten() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return feld()->Uebernehmen()->isEnabled(); }, 60'000));
    }
};

// From the career page: the button shows the completed career in the grid, what it adds framed,
// beside the list of changes; nothing changes until "Übernehmen", which is one step that one undo
// takes back whole.
TEST_F(Vervollstaendigen, VorschauUebernehmenUndRueckgaengig) {
    betreten(4);
    klick(seite()->Laufbahnliste(), schueler().Laufbahn.FindeFachdatenNummer(u"SP"_s), 5);
    klick(seite()->Laufbahnliste(), schueler().Laufbahn.FindeFachdatenNummer(u"GE"_s), 6);
    const QByteArray vorher = Abbild(schueler());
    QUndoStack& verlauf = fenster->Sitzung().Verlauf();
    const int schritte = verlauf.index();

    QTest::mouseClick(seite()->Vervollstaendigen(), Qt::LeftButton);
    abwarten();
    EXPECT_TRUE(feld()->isVisible());
    EXPECT_FALSE(seite()->PruefungQualifikation()->isVisible());
    EXPECT_TRUE(seite()->Laufbahnliste()->ZeigtVorschau());
    EXPECT_TRUE(feld()->Liste()->toPlainText().contains(u"Sport in Q2.1 belegen"_s))
        << feld()->Liste()->toPlainText().toStdString();
    EXPECT_TRUE(
        seite()->Laufbahnliste()->VorschauFuegtHinzu(schueler().Laufbahn.FindeFachdatenNummer(u"SP"_s), 5));
    EXPECT_FALSE(
        seite()->Laufbahnliste()->VorschauFuegtHinzu(schueler().Laufbahn.FindeFachdatenNummer(u"SP"_s), 4));
    // A click on the grid while the preview shows changes nothing.
    klick(seite()->Laufbahnliste(), schueler().Laufbahn.FindeFachdatenNummer(u"D"_s), 1);
    EXPECT_EQ(Abbild(schueler()), vorher);
    EXPECT_EQ(verlauf.index(), schritte);

    QTest::mouseClick(feld()->Uebernehmen(), Qt::LeftButton);
    EXPECT_FALSE(feld()->isVisible());
    EXPECT_TRUE(seite()->PruefungQualifikation()->isVisible());
    EXPECT_FALSE(seite()->Laufbahnliste()->ZeigtVorschau());
    EXPECT_TRUE(fach(u"SP"_s)->KursVorhanden(5));
    EXPECT_EQ(verlauf.index(), schritte + 1);
    EXPECT_TRUE(inOrdnung(seite()->PruefungQualifikation()));

    QTest::keyClick(fenster.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Abbild(schueler()), vorher);
}

// The menu entry leads to the career page and starts the same search; "Abbrechen" drops the
// preview and leaves the career as it was.
TEST_F(Vervollstaendigen, MenueUndAbbrechen) {
    // From the first page: the career page has not been shown yet.
    fenster->Sitzung().KursKlicken(u"SP"_s, 5, false);
    const QByteArray vorher = Abbild(schueler());
    auto* menue = static_cast<Menue*>(fenster->menuBar());
    ASSERT_NE(menue->BearbeitenVervollstaendigen(), nullptr);
    menue->BearbeitenVervollstaendigen()->trigger();
    EXPECT_EQ(fenster->Phasen()->currentWidget(), seite());
    abwarten();
    QTest::mouseClick(feld()->Abbrechen(), Qt::LeftButton);
    EXPECT_FALSE(feld()->isVisible());
    EXPECT_FALSE(seite()->Laufbahnliste()->ZeigtVorschau());
    EXPECT_TRUE(seite()->Vervollstaendigen()->isEnabled());
    EXPECT_EQ(Abbild(schueler()), vorher);
}

} // namespace
