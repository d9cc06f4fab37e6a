#include "ui/SeitenFixture.h"
#include "ui/wizard/AbiturListbox.h"
#include "ui/wizard/AuswahlListbox.h"
#include "ui/wizard/FaecherPalette.h"
#include "ui/wizard/KlausurListbox.h"
#include "ui/wizard/Klickvorschau.h"
#include "ui/wizard/LaufbahnListbox.h"
#include "ui/wizard/Reiterzeichen.h"
#include "ui/wizard/SeiteAbiturfaecher.h"
#include "ui/wizard/SeiteFaecherwahl.h"
#include "ui/wizard/SeiteKlausuren.h"
#include "ui/wizard/SeiteLaufbahn.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int LaufbahnSeite = 4;
const QString NurQPhase = u"Literatur kann nur in Q1.1, Q1.2, Q2.1 und Q2.2 belegt werden."_s;

// What the pointer resting on a cell shows.
QString tipp(Zellenliste* liste, int reihe, int spalte) {
    const QPoint p = liste->ZellenRechteck(reihe, spalte).center();
    QHelpEvent e(QEvent::ToolTip, p, liste->mapToGlobal(p));
    QApplication::sendEvent(liste, &e);
    // A list with nothing to say lets the event go by.
    const QString text = e.isAccepted() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

class Rasterhilfen : public Seiten {
protected:
    SeiteLaufbahn* seite() const { return fenster->Laufbahn(); }
    LaufbahnListbox* liste() const { return seite()->Laufbahnliste(); }

    int reihe(const QString& kuerzel) const { return schueler().Laufbahn.FindeFachdatenNummer(kuerzel); }

    void literaturDazu() {
        Menge auswahl = Laufbahnansicht::Laufbahnfaecher(schueler());
        auswahl.Einfuegen(u"LI"_s);
        fenster->Sitzung().FaecherUebernehmen(fenster->Sitzung().AlleFaecher(), auswahl);
        ASSERT_GE(reihe(u"LI"_s), 0);
    }

    void vorschauAbwarten() {
        for (int i = 0; i < 400 && !seite()->Vorschau()->Fertig(); ++i)
            QTest::qWait(5);
        ASSERT_TRUE(seite()->Vorschau()->Fertig());
    }

    // The cell as it is on screen; a few pixels of its frame and corners left out.
    QImage zelle(int reihe, int spalte) const {
        return liste()->grab(liste()->ZellenRechteck(reihe, spalte)).toImage();
    }
    static int nichtWeiss(const QImage& bild) {
        int n = 0;
        for (int y = 8; y < bild.height() - 2; ++y)
            for (int x = 2; x < bild.width() / 2; ++x)
                n += (bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        return n;
    }
    // The red corner, wherever the keyboard's frame leaves some of it to see.
    static bool roteEcke(const QImage& bild) {
        for (int y = 0; y < 8; ++y)
            for (int x = bild.width() - 8; x < bild.width(); ++x)
                if ((bild.pixel(x, y) & 0xFFFFFF) == Prueftextfeld::Fehlerfarbe)
                    return true;
        return false;
    }
    void mausAuf(int reihe, int spalte) const {
        QTest::mouseMove(liste(), liste()->ZellenRechteck(reihe, spalte).center());
    }
};

// A subject's name comes from the school's file and may hold markup: every grid shows it in its tips
// as the characters it is, never as a heading or an image.
TEST_F(Rasterhilfen, NamenMitMarkupSindInJedemTippNurText) {
    const QString markup = u"<h1 style='color:red'>Chemie</h1><img src='/nirgends/bild.png'>"_s;
    // The school's file as a stranger could have written it: Chemie under that name.
    QFile demo(QStringLiteral(VORKA_DEMO_EINZEL));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    QByteArray bytes = demo.readAll();
    QByteArray name = markup.toUtf8();
    name.prepend(static_cast<char>(name.size()));
    ASSERT_TRUE(bytes.contains("\x06"
                               "Chemie"));
    bytes.replace("\x06"
                  "Chemie",
                  name);
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(u"markup.vkl"_s));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size());
    datei.close();
    fenster.reset();
    Konfigurationsdatei::Geladen g = Konfigurationsdatei::Laden(datei.fileName());
    ASSERT_EQ(g.ergebnis, Konfigurationsdatei::Oeffnen::Ok);
    geladen = std::move(g.konfiguration);
    ASSERT_EQ(katalog().FachNameVonKuerzel(u"CH"_s), markup);
    Oeffnen();

    // What the pointer shows, as Qt renders it.
    const auto gezeigt = [](const QString& tipp) {
        if (!Qt::mightBeRichText(tipp))
            return tipp;
        QTextDocument d;
        d.setHtml(tipp);
        return d.toPlainText();
    };
    const std::pair<int, Zellenliste*> raster[] = {
        {1, fenster->Faecherwahl()->ListBoxFaecher()},
        {2, fenster->Klausuren()->Klausurliste()},
        {3, fenster->Abiturfaecher()->Abiturfachliste()},
        {LaufbahnSeite, liste()},
    };
    for (const auto& [seitenNummer, liste] : raster) {
        SCOPED_TRACE(seitenNummer);
        betreten(seitenNummer);
        int mitName = 0;
        for (int r = 0; r < liste->Zeilen(); ++r)
            for (int s = 0; s < liste->Spalten(); ++s) {
                const QString text = gezeigt(tipp(liste, r, s));
                if (!text.contains(u"Chemie"_s))
                    continue;
                ++mitName;
                EXPECT_TRUE(text.contains(markup)) << text.toStdString();
            }
        EXPECT_GT(mitName, 0);
    }
}

// An empty cell where the catalogue does not offer the subject is hatched and names the half-years
// where it is offered; in exam mode what is hatched is a course without exams.
TEST_F(Rasterhilfen, VerboteneFelderSindSchraffiertUndNennenDieErlaubtenHalbjahre) {
    literaturDazu();
    betreten(LaufbahnSeite);
    const int li = reihe(u"LI"_s);
    const int ch = reihe(u"CH"_s);
    const int vm = reihe(u"VM"_s);
    ASSERT_FALSE(fach(u"LI"_s)->KursVorhanden(1));
    ASSERT_FALSE(fach(u"CH"_s)->KursVorhanden(3));
    EXPECT_GT(nichtWeiss(zelle(li, 1)), 10);
    EXPECT_GT(nichtWeiss(zelle(li, 2)), 10);
    EXPECT_EQ(nichtWeiss(zelle(ch, 3)), 0);
    EXPECT_EQ(tipp(liste(), li, 1), NurQPhase);
    EXPECT_EQ(tipp(liste(), ch, 3), u"Chemie, Q1.1"_s);

    QTest::mouseClick(seite()->Klausurbutton(), Qt::LeftButton);
    EXPECT_EQ(nichtWeiss(zelle(li, 1)), 0);
    EXPECT_EQ(tipp(liste(), li, 1), u"Literatur, EF.1"_s);
    EXPECT_GT(nichtWeiss(zelle(vm, 1)) - nichtWeiss(zelle(vm, 3)), 10);
    EXPECT_EQ(tipp(liste(), vm, 1), u"In Vertiefungskurs Mathematik sind keine Klausuren möglich."_s);
}

// After the page is entered and after every click, the grid learns which clicks would break the
// career: the cell under the mouse or the keyboard's frame gets a red corner, its tip and its
// description for a screen reader say why, and the click then brings exactly that message to the
// panel. No other cell carries a corner.
TEST_F(Rasterhilfen, EineRoteEckeSagtVorherWasDerKlickBringt) {
    betreten(LaufbahnSeite);
    vorschauAbwarten();
    const int sp = reihe(u"SP"_s);
    const std::vector<Pruefmeldung> folge = liste()->Klickfolge(sp, 5);
    ASSERT_FALSE(folge.empty());
    EXPECT_FALSE(roteEcke(zelle(sp, 5)));
    mausAuf(sp, 5);
    EXPECT_TRUE(roteEcke(zelle(sp, 5)));
    // One line per message, and the same in the description.
    const QStringList zeilen = tipp(liste(), sp, 5).split(u'\n');
    ASSERT_EQ(zeilen.size(), static_cast<qsizetype>(folge.size()));
    const QString beschreibung = liste()->Zellenbeschreibung(sp, 5);
    std::vector<Meldung> erwartet;
    for (std::size_t i = 0; i < folge.size(); ++i) {
        EXPECT_TRUE(zeilen[i].endsWith(folge[i].text.mid(2))) << zeilen[i].toStdString();
        EXPECT_TRUE(beschreibung.contains(folge[i].text.mid(2))) << beschreibung.toStdString();
        erwartet.push_back({sichtbar(folge[i].text.mid(2)), Prueftextfeld::Fehlerfarbe});
    }
    // Adding Chemie in Q1.1 breaks nothing.
    const int ch = reihe(u"CH"_s);
    EXPECT_TRUE(liste()->Klickfolge(ch, 3).empty());
    EXPECT_TRUE(liste()->Zellenbeschreibung(ch, 3).isEmpty());
    mausAuf(ch, 3);
    EXPECT_FALSE(roteEcke(zelle(ch, 3)));
    EXPECT_FALSE(roteEcke(zelle(sp, 5)));

    // The keyboard's frame shows the corner as the mouse does.
    liste()->setFocus();
    liste()->CursorSetzen(sp, 5);
    EXPECT_TRUE(roteEcke(zelle(sp, 5)));

    klick(liste(), sp, 5);
    std::vector<Meldung> fehler = meldungen(seite()->PruefungQualifikation());
    std::erase_if(fehler, [](const Meldung& m) { return m.farbe != Prueftextfeld::Fehlerfarbe; });
    EXPECT_EQ(fehler, erwartet);
    // The marks follow the new career: putting Sport back would cure, not break.
    vorschauAbwarten();
    EXPECT_TRUE(liste()->Klickfolge(sp, 5).empty());
    EXPECT_FALSE(roteEcke(zelle(sp, 5)));
}

// The codes of every editor tell the subject's full name on hover.
TEST_F(Rasterhilfen, JedesKuerzelNenntBeimZeigenDenVollenNamen) {
    const QString kr = u"Katholische Religionslehre"_s;
    betreten(1);
    AuswahlListbox* gitter = fenster->Faecherwahl()->ListBoxFaecher();
    EXPECT_EQ(gitter->Kuerzel(0, 0), u"D"_s);
    EXPECT_EQ(tipp(gitter, 0, 0), u"Deutsch"_s);

    betreten(2);
    KlausurListbox* klausuren = fenster->Klausuren()->Klausurliste();
    EXPECT_EQ(tipp(klausuren, 0, 0), u"Deutsch"_s);
    EXPECT_EQ(tipp(klausuren, 0, 1), u"Deutsch"_s);
    EXPECT_EQ(tipp(klausuren, 0, KlausurListbox::Kastenspalte), QString());

    betreten(3);
    EXPECT_EQ(tipp(fenster->Abiturfaecher()->Abiturfachliste(), reihe(u"KR"_s), 0), kr);

    betreten(LaufbahnSeite);
    EXPECT_EQ(tipp(liste(), reihe(u"KR"_s), 0), kr);
    // Below the last row there is nothing to name.
    EXPECT_EQ(tipp(liste(), liste()->Zeilen(), 0), QString());

    FaecherPalette palette(0, 0, fenster->Sitzung(), fenster.get());
    palette.Einrichten(fenster->Sitzung().AlleFaecher());
    AuswahlListbox* alle = palette.ListBoxFaecher();
    for (int r = 0; r < alle->Zeilen(); ++r)
        for (int c = 0; c < AuswahlListbox::SpaltenZahl; ++c)
            if (alle->Kuerzel(r, c) == u"LI"_s) {
                EXPECT_EQ(tipp(alle, r, c), u"Literatur"_s);
            }
}

// Each tab with a check panel shows ✓ while the panel has no error and ✗ in the error colour
// when it has one; the others show nothing.
TEST_F(Rasterhilfen, DieReiterZeigenObIhrPanelFehlerHat) {
    QTabBar* reiter = fenster->Phasen()->tabBar();
    const auto zeichen = [&](int tab) {
        const auto* l = qobject_cast<QLabel*>(reiter->tabButton(tab, QTabBar::RightSide));
        return l ? std::pair{l->text(), l->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF}
                 : std::pair{QString(), QRgb(0)};
    };
    const std::pair ok{Reiterzeichen::Zeichen(false), Prueftextfeld::Warnfarbe};
    const std::pair fehler{Reiterzeichen::Zeichen(true), Prueftextfeld::Fehlerfarbe};
    EXPECT_EQ(zeichen(0).first, QString());
    EXPECT_EQ(zeichen(5).first, QString());
    for (int tab = 1; tab <= 4; ++tab)
        EXPECT_EQ(zeichen(tab), ok) << tab;

    fenster->Sitzung().KursKlicken(u"SP"_s, 5, false);
    EXPECT_EQ(zeichen(LaufbahnSeite), fehler);
    EXPECT_EQ(zeichen(1), ok);
    fenster->Sitzung().Rueckgaengig();
    EXPECT_EQ(zeichen(LaufbahnSeite), ok);
}

} // namespace
