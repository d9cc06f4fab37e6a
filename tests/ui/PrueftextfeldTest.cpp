/*
 * Tests the read-only panel that lists check messages. Anzeigen writes one paragraph per message
 * without its first two characters, coloured by the message's warning flag and followed by a small
 * empty gap paragraph. VorschlaegeAnzeigen writes the panel anew with a suggestion line below the
 * message it belongs to, and Bilanz sums up errors and warnings. absaetze reads the paragraphs
 * back from the QTextDocument.
 */
#include "ui/wizard/Prueftextfeld.h"
#include "rules/Aktualisieren.h"
#include "vorschlag/Vorschlag.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// What one paragraph of the panel shows: its text, its RGB colour without alpha and its font size
// in pixels.
struct Absatz {
    QString text;
    QRgb farbe;
    int groesse;
};

std::vector<Absatz> absaetze(const Prueftextfeld& feld) {
    std::vector<Absatz> a;
    for (QTextBlock b = feld.document()->begin(); b.isValid(); b = b.next()) {
        // An empty paragraph has no fragment to read, so the block's own character format is used.
        // Otherwise the first fragment gives the format of the whole line.
        const QTextCharFormat f = b.text().isEmpty() ? b.charFormat() : b.begin().fragment().charFormat();
        a.push_back({b.text(), f.foreground().color().rgb() & 0xFFFFFF, f.font().pixelSize()});
    }
    return a;
}

// The colour follows each message's own warning flag, not the letter its text starts with, also
// when suggestions arrive and the panel is written anew.
TEST(Prueftextfeld, MeldungenOhneIhreErstenZweiZeichenInIhrerFarbeMitSchmalemAbstand) {
    Prueftextfeld feld(nullptr);
    EXPECT_TRUE(feld.isReadOnly());
    EXPECT_EQ(feld.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const std::vector<Pruefmeldung> meldungen{{31001, u"• Fehlt: Deutsch."_s, false},
                                              {31002, u"W Warnung: wenig Stunden."_s, true},
                                              {31003, u"• Nur ein Hinweis."_s, true},
                                              {31004, u"W Wahlfach fehlt."_s, false}};
    struct Erwartet {
        const char16_t* text;
        QRgb farbe;
    };
    const Erwartet e[] = {{u"Fehlt: Deutsch.", 0xBE0000},
                          {u"Warnung: wenig Stunden.", 0x007F00},
                          {u"Nur ein Hinweis.", 0x007F00},
                          {u"Wahlfach fehlt.", 0xBE0000}};
    // Suggestions are written into a panel that is on the screen.
    feld.show();
    feld.Anzeigen(meldungen);
    const std::vector<Absatz> ohneVorschlag = absaetze(feld);
    // The suggestion belongs to meldungen[0], so it is placed right below the first message.
    feld.VorschlaegeAnzeigen({Vorschlag{meldungen[0], {Zug{{}, u"Deutsch belegen"_s}}, 3, 0, 0, {}}});
    const std::vector<Absatz> mitVorschlag = absaetze(feld);
    // Four messages give nine paragraphs: each message followed by its gap, plus one more at the
    // end. The suggestion adds a tenth.
    ASSERT_EQ(ohneVorschlag.size(), 9u);
    ASSERT_EQ(mitVorschlag.size(), 10u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Absatz& a = ohneVorschlag[2 * i];
        EXPECT_EQ(a.text, QString::fromUtf16(e[i].text));
        EXPECT_EQ(a.farbe, e[i].farbe);
        EXPECT_EQ(a.groesse, 12);
        // The gap between two messages: an empty paragraph in a tiny font.
        EXPECT_TRUE(ohneVorschlag[2 * i + 1].text.isEmpty());
        EXPECT_EQ(ohneVorschlag[2 * i + 1].groesse, 3);
        // The link below the first message moves the others down by one paragraph.
        const Absatz& neu = mitVorschlag[i == 0 ? 0 : 2 * i + 1];
        EXPECT_EQ(neu.text, a.text);
        EXPECT_EQ(neu.farbe, a.farbe);
    }
    EXPECT_EQ(mitVorschlag[1].text, u"Vorschlag: Deutsch belegen"_s);
    EXPECT_FALSE(feld.document()->begin().begin().fragment().charFormat().font().bold());
}

TEST(Prueftextfeld, JedeAktualisierungErsetztDenTextUndStehtOben) {
    Prueftextfeld feld(nullptr);
    // A shown and exposed window 100 pixels high gives the 40 messages a real scroll range.
    feld.resize(300, 100);
    feld.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld));
    std::vector<Pruefmeldung> viele;
    for (int i = 0; i < 40; ++i)
        viele.push_back({i, u"• Meldung %1"_s.arg(i), false});
    feld.Anzeigen(viele);
    feld.verticalScrollBar()->setValue(feld.verticalScrollBar()->maximum());
    ASSERT_GT(feld.verticalScrollBar()->value(), 0);
    // A second Anzeigen with the same messages still scrolls back to the top and leaves the cursor
    // at 0 with nothing selected.
    feld.Anzeigen(viele);
    EXPECT_EQ(feld.verticalScrollBar()->value(), 0);
    EXPECT_EQ(feld.textCursor().position(), 0);
    EXPECT_FALSE(feld.textCursor().hasSelection());
    EXPECT_EQ(feld.document()->begin().text(), u"Meldung 0"_s);
    // A run without messages says so, in green, in the messages' size.
    feld.Anzeigen({});
    const auto a = absaetze(feld);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].text, u"Alles in Ordnung."_s);
    EXPECT_EQ(a[0].farbe, Prueftextfeld::Warnfarbe);
    EXPECT_EQ(a[0].groesse, Prueftextfeld::Meldungsgroesse);
    EXPECT_EQ(feld.verticalScrollBar()->value(), 0);
}

// What a screen reader hears the messages come to, errors first, warnings as "Hinweis".
TEST(Prueftextfeld, DieBilanzZaehltFehlerUndHinweise) {
    // The last field is the warning flag: false counts as an error, true as a Hinweis.
    const Pruefmeldung fehler{1, u"• Fehlt: Deutsch."_s, false};
    const Pruefmeldung hinweis{2, u"W Wenig Stunden."_s, true};
    // With no errors the summary starts with "fehlerfrei", and a count above one takes the plural
    // "Hinweise".
    const struct {
        std::vector<Pruefmeldung> meldungen;
        QString bilanz;
    } faelle[] = {
        {{}, u"fehlerfrei"_s},
        {{fehler}, u"1 Fehler"_s},
        {{fehler, hinweis, fehler}, u"2 Fehler, 1 Hinweis"_s},
        {{hinweis, hinweis, hinweis}, u"fehlerfrei, 3 Hinweise"_s},
    };
    // One panel serves all cases, so each Anzeigen must replace the count left by the previous
    // one.
    Prueftextfeld feld(nullptr);
    for (const auto& fall : faelle) {
        feld.Anzeigen(fall.meldungen);
        EXPECT_EQ(feld.Bilanz(), fall.bilanz);
    }
}

} // namespace

// At every width of the panel, «EF.2» stays on one line; «Q1.1» already did.
TEST(Prueftextfeld, HalbjahreBrechenNie) {
    Prueftextfeld feld(nullptr);
    feld.Anzeigen({{31001, u"• Kunst oder Musik musst du in der EF.1 und der EF.2 belegen."_s, false}});
    const QTextBlock b = feld.document()->begin();
    // Apart from any U+2060 characters the panel adds, the paragraph is the message without its
    // first two characters.
    ASSERT_EQ(b.text().remove(QChar(0x2060)),
              u"Kunst oder Musik musst du in der EF.1 und der EF.2 belegen."_s);
    int umbrueche = 0;
    // Each width from 80 to 400 pixels lays the paragraph out anew. Every line but the last must
    // not end in "EF.", with or without a trailing U+2060.
    for (int breite = 80; breite <= 400; ++breite) {
        feld.document()->setTextWidth(breite);
        const QTextLayout* layout = b.layout();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine zeile = layout->lineAt(i);
            const QString ende = b.text().mid(zeile.textStart(), zeile.textLength()).trimmed();
            EXPECT_FALSE(ende.endsWith(u"EF."_s) || ende.endsWith(u"EF.\u2060"_s))
                << breite << ": " << ende.toStdString();
            ++umbrueche;
        }
    }
    // At least one width must actually wrap the line, or the loop would have checked nothing.
    EXPECT_GT(umbrueche, 0);
}
