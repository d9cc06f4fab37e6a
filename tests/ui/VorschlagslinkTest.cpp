#include "ui/SeitenFixture.h"
#include "ui/wizard/Fokusrahmen.h"
#include "ui/wizard/LaufbahnListbox.h"
#include "ui/wizard/SeiteLaufbahn.h"

#include <QAccessible>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoStack>

namespace {

using namespace Qt::Literals::StringLiterals;

class Vorschlagslink : public Seiten {
protected:
    // The block of the panel that begins with `text`; invalid when there is none.
    static QTextBlock block(const Prueftextfeld* panel, const QString& text) {
        for (QTextBlock b = panel->document()->begin(); b.isValid(); b = b.next())
            if (sichtbar(b.text()).startsWith(text))
                return b;
        return {};
    }

    // A click on the middle of a block's first line, as the student clicks a link.
    static void klickAuf(Prueftextfeld* panel, const QTextBlock& b) {
        QTextCursor c(b);
        c.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 4);
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, panel->cursorRect(c).center());
    }
};

// Sport dropped in Q2.1 on the career page: once the session has searched, the panel shows the
// way back below the message; the click takes it as one step, and undo drops Sport again.
TEST_F(Vorschlagslink, EinKlickAufDenVorschlagNimmtIhnAlsEinenSchritt) {
    betreten(4);
    Prueftextfeld* panel = fenster->Laufbahn()->PruefungQualifikation();
    klick(fenster->Laufbahn()->Laufbahnliste(), schueler().Laufbahn.FindeFachdatenNummer(u"SP"_s), 5);
    ASSERT_FALSE(fach(u"SP"_s)->KursVorhanden(5));
    const QString link = u"Vorschlag: Sport in Q2.1 belegen"_s;
    ASSERT_TRUE(QTest::qWaitFor([&] { return block(panel, link).isValid(); }, 60'000));

    const QTextBlock b = block(panel, link);
    EXPECT_TRUE(b.previous().text().contains(u"Sport"_s)) << b.previous().text().toStdString();
    const QTextCharFormat f = b.begin().fragment().charFormat();
    EXPECT_TRUE(f.isAnchor());
    EXPECT_EQ(f.foreground().color().rgb() & 0xFFFFFF, Prueftextfeld::Vorschlagsfarbe);

    klickAuf(panel, b);
    EXPECT_TRUE(fach(u"SP"_s)->KursVorhanden(5));
    QUndoStack& verlauf = fenster->Sitzung().Verlauf();
    EXPECT_EQ(verlauf.undoText(), u"Sport in Q2.1 belegen"_s);
    EXPECT_FALSE(block(panel, link).isValid());
    EXPECT_TRUE(inOrdnung(panel));

    fenster->Sitzung().Rueckgaengig();
    EXPECT_FALSE(fach(u"SP"_s)->KursVorhanden(5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return block(panel, link).isValid(); }, 60'000));
}

// The suggestion as a screen reader and the keyboard find it: a link of its own in the panel,
// reached with Tab while the panel's frame shows the keyboard is there, followed by its action;
// the career's tab says what the panel comes to.
TEST_F(Vorschlagslink, DerVorschlagIstEinLinkDenTabUndBildschirmleserErreichen) {
    betreten(4);
    Prueftextfeld* panel = fenster->Laufbahn()->PruefungQualifikation();
    klick(fenster->Laufbahn()->Laufbahnliste(), schueler().Laufbahn.FindeFachdatenNummer(u"SP"_s), 5);
    const QString link = u"Vorschlag: Sport in Q2.1 belegen"_s;
    ASSERT_TRUE(QTest::qWaitFor([&] { return block(panel, link).isValid(); }, 60'000));
    EXPECT_EQ(fenster->Phasen()->tabBar()->accessibleTabName(4), u"Laufbahn, "_s + panel->Bilanz());
    EXPECT_TRUE(panel->Bilanz().contains(u"Fehler"_s)) << panel->Bilanz().toStdString();

    QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(feld, nullptr);
    QAccessibleInterface* verweis = nullptr;
    for (int i = 0; i < feld->childCount(); ++i)
        if (feld->child(i)->role() == QAccessible::Link && feld->child(i)->text(QAccessible::Name) == link)
            verweis = feld->child(i);
    ASSERT_NE(verweis, nullptr);
    EXPECT_TRUE(verweis->state().focusable);
    EXPECT_GE(feld->indexOfChild(verweis), 1);

    const QColor rahmen = QColor::fromRgb(Fokusrahmen::Farbe);
    const auto rahmenfarbe = [panel] { return panel->grab().toImage().pixelColor(0, panel->height() / 2); };
    EXPECT_NE(rahmenfarbe(), rahmen);
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_Tab);
    ASSERT_TRUE(panel->hasFocus());
    EXPECT_GE(panel->MarkierterVerweis(), 0);
    // The first link of the panel has the keyboard.
    QAccessibleInterface* fokus = feld->focusChild();
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(fokus->role(), QAccessible::Link);
    EXPECT_TRUE(fokus->state().focused);
    EXPECT_EQ(rahmenfarbe(), rahmen);

    QAccessibleActionInterface* aktion = verweis->actionInterface();
    ASSERT_NE(aktion, nullptr);
    aktion->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(fach(u"SP"_s)->KursVorhanden(5));
    // Still in the panel, and still to be seen there.
    EXPECT_TRUE(panel->hasFocus());
    EXPECT_EQ(rahmenfarbe(), rahmen);
}

// A career with a fault from the start: the search ends while the wizard shows its first page,
// and the career page shows the link as soon as it is entered.
TEST_F(Vorschlagslink, EineSpaeterBetreteneSeiteZeigtIhreVorschlaege) {
    fenster.reset();
    fach(u"SP"_s)->KursAus(5);
    Oeffnen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster->Sitzung().SuchtVorschlaege(); }, 60'000));
    betreten(4);
    EXPECT_TRUE(
        block(fenster->Laufbahn()->PruefungQualifikation(), u"Vorschlag: Sport in Q2.1 belegen"_s).isValid());
}

} // namespace
