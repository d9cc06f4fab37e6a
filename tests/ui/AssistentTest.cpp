#include "output/CurlMailversand.h"
#include "regulation/Pruefliste.h"
#include "rules/Konfigurationsfehler.h"
#include "session/Wahlsitzung.h"
#include "ui/SkriptDialoge.h"
#include "ui/UiFixture.h"
#include "ui/shell/Menue.h"
#include "ui/wizard/Assistentneu.h"
#include "ui/wizard/FremdsprachenEditor.h"
#include "ui/wizard/PopupKnopf.h"
#include "ui/wizard/SeiteAbiturfaecher.h"
#include "ui/wizard/SeiteAbschluss.h"
#include "ui/wizard/SeiteBasisdaten.h"
#include "ui/wizard/SeiteFaecherwahl.h"
#include "ui/wizard/SeiteKlausuren.h"
#include "ui/wizard/SeiteLaufbahn.h"
#include "ui/wizard/Verweis.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

const QChar Nbsp(0x00a0);

class Assistent : public testing::Test {
protected:
    void TearDown() override {
        fenster.reset();
        uifixture::aufraeumen();
    }

    Assistentneu& Oeffnen() {
        fenster = std::make_unique<Assistentneu>(*geladen.schueler, geladen.einstellungen, versand);
        fenster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        return *fenster;
    }

    SkriptDialoge dialoge;
    uifixture::Geladen geladen;
    CurlMailversand versand;
    std::unique_ptr<Assistentneu> fenster;
};

// Where the screen has room, the window has the default size of its layout; it can be resized and
// maximised.
TEST_F(Assistent, FensterUndReiterStehenWieVorgesehen) {
    geladen = uifixture::laden(uifixture::einzel());
    Assistentneu& a = Oeffnen();
    const QRect schirm = a.screen()->availableGeometry();
    ASSERT_GE(schirm.height(), 800);
    EXPECT_EQ(a.centralWidget()->size(),
              QSize(std::min(847, schirm.width() - 2 * Assistentneu::Fensterrahmen), 688));
    EXPECT_NE(a.minimumSize(), a.maximumSize());
    EXPECT_FALSE(a.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(a.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(a.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(a.Phasen()->geometry(), QRect(20, 10, a.centralWidget()->width() - 40, 668));
    EXPECT_EQ(a.Phasen()->currentIndex(), 0);
    EXPECT_EQ(a.windowTitle(), QStringLiteral(" Wahl-Assistent für Jörg Müßig"));

    struct Reiter {
        const char* reiter;
        QLabel* ueberschrift;
        const char* text;
        bool arial;
    };
    const Reiter reiter[] = {
        {"Basisdaten", a.Basisdaten()->Label1(), "Erfassung der Basisdaten", true},
        {"Fächerwahl", a.Faecherwahl()->Ueberschrift1(), "Wahl der Fächer in der Einführungsphase", true},
        {"Klausuren", a.Klausuren()->Ueberschrift6(), "Wahl der Klausurfächer in der Einführungsphase", true},
        {"Abiturfächer", a.Abiturfaecher()->Ueberschrift3(), "Wahl der Abiturfächer", true},
        {"Laufbahn", a.Laufbahn()->Ueberschrift4(), "Planung der Laufbahn", false},
        {"Abschluss", a.Abschluss()->Ueberschrift7(), "Abschluss", false},
    };
    ASSERT_EQ(a.Phasen()->count(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        a.Phasen()->setCurrentIndex(i);
        EXPECT_EQ(a.Phasen()->tabText(i), QString::fromUtf8(reiter[i].reiter));
        QLabel* u = reiter[i].ueberschrift;
        EXPECT_EQ(u->text(), QString::fromUtf8(reiter[i].text));
        // Across the top of the page.
        EXPECT_LT(u->mapTo(a.Phasen()->widget(i), QPoint(0, 0)).y(), 30);
        EXPECT_GT(u->width(), 700);
        EXPECT_TRUE(u->font().bold());
        EXPECT_EQ(u->font().pixelSize(), 20);
        EXPECT_EQ(u->font().family() == QStringLiteral("Arial"), reiter[i].arial);
        EXPECT_TRUE(u->alignment() & Qt::AlignHCenter);
    }
}

// Rows of `bild` with ink in them: a pixel clearly darker than the background.
int Tintenzeilen(const QImage& bild) {
    int zeilen = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 160) {
                ++zeilen;
                break;
            }
    return zeilen;
}

// The dots of a capital "Ü" reach above the font's ascent; a text that starts with one keeps them
// as a free painting of the letter shows them.
TEST_F(Assistent, DiePunkteEinesUeAmTextanfangBleibenGanz) {
    geladen = uifixture::laden(uifixture::einzel());
    QLabel* text = Oeffnen().Basisdaten()->TextLabelAlt();
    const QString ue = QStringLiteral("Ü");
    text->setText(ue);
    text->resize(text->width(), text->heightForWidth(text->width()));
    QImage frei(100, 100, QImage::Format_RGB32);
    frei.fill(Qt::white);
    QPainter maler(&frei);
    maler.setFont(text->font());
    maler.drawText(20, 60, ue);
    maler.end();
    EXPECT_EQ(Tintenzeilen(text->grab().toImage()), Tintenzeilen(frei));
}

TEST_F(Assistent, DieSteuerelementeDerBasisdatenLiegenAnIhremPlatz) {
    geladen = uifixture::laden(uifixture::einzel());
    SeiteBasisdaten& s = *Oeffnen().Basisdaten();
    const auto ort = [](const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
    // Each label beside its field, the names above the text, the text above the languages.
    for (const auto& [label, feld] : {std::pair<QWidget*, QWidget*>{s.LabelName(), s.TextFieldName()},
                                      {s.LabelVorname(), s.TextFieldVorname()},
                                      {s.LabelFremdsprachen(), s.GroupSekI1()}}) {
        EXPECT_LT(ort(label).right(), ort(feld).left());
        EXPECT_LT(std::abs(ort(label).top() - ort(feld).top()), 12);
    }
    EXPECT_LT(ort(s.TextFieldVorname()).bottom(), ort(s.TextLabelAlt()).top());
    EXPECT_LT(ort(s.TextLabelAlt()).bottom(), ort(s.CheckBoxSprachen()).top());
    EXPECT_LT(ort(s.CheckBoxSprachen()).bottom(), ort(s.GroupSekI1()).top());
    EXPECT_GE(s.TextFieldName()->width(), 353);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        FremdsprachenEditor& e = *s.Sprachen();
        // One row a language: language, first class, last class, delete, left to right.
        EXPECT_EQ(ort(e.SekIFach(i)).top(), ort(e.Loeschbutton(i)).top());
        EXPECT_LT(ort(e.SekIFach(i)).right(), ort(e.SpracheVon(i)).left());
        EXPECT_LT(ort(e.SpracheVon(i)).right(), ort(e.SpracheBis(i)).left());
        EXPECT_LT(ort(e.SpracheBis(i)).right(), ort(e.Loeschbutton(i)).left());
        if (i > 1) {
            EXPECT_LT(ort(e.SekIFach(i - 1)).bottom(), ort(e.SekIFach(i)).top());
        }
        EXPECT_TRUE(s.GroupSekI1()->isAncestorOf(e.SekIFach(i)));
        EXPECT_EQ(s.Sprachen()->Loeschbutton(i)->text(), QStringLiteral("x"));
        EXPECT_EQ(s.Sprachen()->Loeschbutton(i)->font().pixelSize(), 16);
        EXPECT_EQ(s.Sprachen()->Loeschbutton(i)->toolTip(),
                  QStringLiteral("Hiermit kannst du das eingegebene Fach wieder löschen."));
        EXPECT_EQ(s.Sprachen()->SekIFach(i)->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(s.LabelName()->text(), QStringLiteral("Name"));
    EXPECT_TRUE(s.LabelName()->alignment() & Qt::AlignRight);
    EXPECT_EQ(s.LabelFremdsprachen()->text(), QStringLiteral("Fremdsprachen"));
    EXPECT_EQ(s.CheckBoxSprachen()->text(), QStringLiteral("Die Fremdsprachendaten sind korrekt!"));
    EXPECT_EQ(s.CheckBoxSprachen()->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(s.CheckBoxSprachen()->font().pixelSize(), 13);
    EXPECT_TRUE(s.GroupSekI1()->title().isEmpty());
    EXPECT_TRUE(s.TextLabelAlt()->text().startsWith(QStringLiteral("Überprüfe zunächst")));
    EXPECT_TRUE(s.TextLabelAlt()->text().contains(QStringLiteral("Sekundarstufe") + Nbsp +
                                                  QStringLiteral("I belegt")));
    EXPECT_TRUE(s.TextLabelAlt()->text().endsWith(QStringLiteral("Korrekturen vornehmen.\n\n\n")));
    EXPECT_TRUE(s.TextLabelNeu()->text().contains(QStringLiteral("Mit der „x“-Schaltfläche kannst du")));
}

struct Sicht {
    const char* name;
    bool neu, sprachenKorrekt, mitListe;
    bool alt, checkbox, nochEinmal;
};

class AssistentSicht : public Assistent, public testing::WithParamInterface<Sicht> {};

TEST_P(AssistentSicht, EinleitungUndKontrollkaestchenFolgenDemSchueler) {
    const Sicht& f = GetParam();
    geladen = uifixture::laden(uifixture::einzel());
    if (f.neu)
        geladen.NeuerSchueler();
    geladen.einstellungen.sprachenKorrekt = f.sprachenKorrekt;
    geladen.einstellungen.mitListe = f.mitListe;
    SeiteBasisdaten& s = *Oeffnen().Basisdaten();
    EXPECT_EQ(!s.TextLabelAlt()->isHidden(), f.alt);
    EXPECT_EQ(!s.TextLabelNeu()->isHidden(), !f.alt);
    EXPECT_EQ(!s.CheckBoxSprachen()->isHidden(), f.checkbox);
    EXPECT_EQ(s.CheckBoxSprachen()->isChecked(), f.sprachenKorrekt);
    EXPECT_EQ(s.TextLabelAlt()->text().startsWith(QStringLiteral("Überprüfe noch einmal")), f.nochEinmal);
    if (f.nochEinmal) {
        EXPECT_EQ(
            s.TextLabelAlt()->text(),
            QStringLiteral(
                "Überprüfe noch einmal die folgende Übersicht über die Fremdsprachen, die du in der "
                "Sekundarstufe") +
                Nbsp +
                QStringLiteral("I belegt hast.\n\nWenn aus deiner Sicht Daten fehlen oder vorhandene Daten "
                               "fehlerhaft sind, solltest du nach Möglichkeit Korrekturen vornehmen."));
    }
    EXPECT_EQ(s.TextFieldName()->isReadOnly(), !f.neu);
    EXPECT_EQ(s.TextFieldVorname()->isReadOnly(), !f.neu);
}

INSTANTIATE_TEST_SUITE_P(Faelle, AssistentSicht,
                         testing::Values(Sicht{"BekanntBestaetigt", false, true, false, true, true, false},
                                         Sicht{"BekanntInListe", false, false, true, true, true, false},
                                         Sicht{"BekanntUnbestaetigt", false, false, false, true, false, true},
                                         Sicht{"NeuInListe", true, false, true, false, false, false},
                                         Sicht{"NeuAllein", true, false, false, false, false, false}),
                         [](const testing::TestParamInfo<Sicht>& fall) {
                             return std::string(fall.param.name);
                         });

TEST_F(Assistent, EinNeuerSchuelerBenenntSichUndDerTitelFolgt) {
    geladen = uifixture::laden(uifixture::liste({QStringLiteral("A")}));
    geladen.NeuerSchueler();
    Assistentneu& a = Oeffnen();
    // Before the names are in, the title says so rather than ending after "für".
    EXPECT_EQ(a.windowTitle(), QStringLiteral(" Wahl-Assistent (Name noch nicht eingetragen)"));
    QTest::keyClicks(a.Basisdaten()->TextFieldVorname(), QStringLiteral("Änne"));
    QTest::keyClicks(a.Basisdaten()->TextFieldName(), QStringLiteral("Groß"));
    EXPECT_EQ(a.windowTitle(), QStringLiteral(" Wahl-Assistent für Änne Groß"));
    EXPECT_EQ(geladen.schueler->Basis.Name, QStringLiteral("Groß"));
    EXPECT_EQ(geladen.schueler->Basis.Vorname, QStringLiteral("Änne"));
    EXPECT_FALSE(geladen.schueler->istGeaendert);

    // The Abschluss texts are renewed on entry, with the names as they are now.
    a.Phasen()->setCurrentIndex(5);
    EXPECT_TRUE(a.Abschluss()->Abschluss2()->text().contains(QStringLiteral(
        "selbst die zuvor auf der Festplatte gespeicherte Datei »VORKAlite Gross,Aenne.vkw« als "
        "Mailanhang hinzufügen.")))
        << a.Abschluss()->Abschluss2()->text().toStdString();
    EXPECT_TRUE(a.Abschluss()->SpeichernText()->text().contains(
        QStringLiteral("»VORKAlite") + Nbsp + QStringLiteral("Gross,Aenne.vkw« auf der Festplatte")));
}

TEST_F(Assistent, AbschlussTexteNennenDieWahldatei) {
    geladen = uifixture::laden(uifixture::einzel());
    SeiteAbschluss& s = *Oeffnen().Abschluss();
    EXPECT_EQ(s.Abschluss2()->text(),
              QStringLiteral(
                  "Wenn du die Mailadresse unten anklickst, öffnet sich das Mailprogramm auf deinem "
                  "Rechner und du kannst selbst eine Mail an deine Beratungslehrer schicken.\nDu kannst "
                  "auch auf diesem Weg die Wahldatei verschicken. Dabei musst du allerdings selbst die auf "
                  "der Festplatte gespeicherte Datei »VORKAlite Muessig,Joerg.vkw« als Mailanhang "
                  "hinzufügen."));
    EXPECT_EQ(
        s.VersendenText()->text(),
        QStringLiteral("Ich bin mit meiner Laufbahnwahl zufrieden und möchte die Daten direkt an meine "
                       "Beratungslehrer schicken. Zuvor werden diese Wahldaten unter dem Namen »VORKAlite") +
            Nbsp + QStringLiteral("Muessig,Joerg.vkw« gespeichert."));
    EXPECT_EQ(s.txtEMail()->text(), QStringLiteral("beratung@schule.example"));
    EXPECT_FALSE(s.PushZwischenSpeichern()->isHidden());
    EXPECT_TRUE(
        s.Abschluss1()->text().startsWith(QStringLiteral("Jetzt solltest du deine Daten sichern!\n")));
    fenster->Phasen()->setCurrentIndex(5);
    // Each button beside its text, in the order of the texts; the mail address in the Tab order.
    const auto ort = [](const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
    EXPECT_LT(ort(s.ZwischenSpeichernText()).right(), ort(s.PushZwischenSpeichern()).left());
    EXPECT_LT(ort(s.PushZwischenSpeichern()).bottom(), ort(s.PushVersenden()).top());
    EXPECT_LT(ort(s.PushVersenden()).bottom(), ort(s.PushSpeichern()).top());
    EXPECT_LT(ort(s.PushSpeichern()).bottom(), ort(s.PushDrucken()).top());
    EXPECT_GE(s.PushDrucken()->width(), 200);
    EXPECT_TRUE(s.txtEMail()->focusPolicy() & Qt::TabFocus);
    // A known student's texts stay as they were built.
    EXPECT_FALSE(s.Abschluss2()->text().contains(QStringLiteral("zuvor")));
}

TEST_F(Assistent, GemeinsameNutzungLaesstZwischenspeichernWeg) {
    geladen = uifixture::laden(uifixture::liste({QStringLiteral("A")}));
    ASSERT_TRUE(geladen.einstellungen.mehrfachNutzung);
    Assistentneu& a = Oeffnen();
    a.Phasen()->setCurrentIndex(5);
    SeiteAbschluss& s = *a.Abschluss();
    EXPECT_TRUE(s.PushZwischenSpeichern()->isHidden());
    EXPECT_TRUE(s.ZwischenSpeichernText()->isHidden());
    // The next row takes its place, right below the introduction.
    EXPECT_LT(s.PushVersenden()->mapTo(&a, QPoint(0, 0)).y() - s.Abschluss1()->mapTo(&a, QPoint(0, 0)).y(),
              s.Abschluss1()->height() + 40);
    EXPECT_EQ(
        s.Abschluss1()->text(),
        QStringLiteral("\nACHTUNG! Bevor du deine Wahldaten endgültig abgibst, solltest du noch einmal durch "
                       "alle Stufen der Dateneingabe blättern, damit du sicher sein kannst, dass alles in "
                       "Ordnung ist."));
}

TEST_F(Assistent, BautDieVierLauflistenUndDieErlaubtenFaecher) {
    geladen = uifixture::laden(uifixture::einzel());
    Assistentneu& a = Oeffnen();
    const std::pair<Panel, int> listen[] = {
        {Panel::Faecher, 310}, {Panel::Klausuren, 311}, {Panel::Qualifikation, 55}, {Panel::Abitur, 56}};
    for (const auto& [panel, start] : listen) {
        const Pruefliste& liste = a.Sitzung().Panels().Laufliste(panel);
        EXPECT_EQ(liste.Bezeichnung, QStringLiteral("Hauptliste"));
        EXPECT_EQ(liste.Id, 9999);
        EXPECT_EQ(liste.PruefungZeigen(0)->Pruefbedingung, QStringLiteral("PRUEFE?(%1)").arg(start));
    }
    EXPECT_EQ(a.Sitzung().AlleFaecher(),
              geladen.konfiguration->inhalt.APODaten->APOZeigen(0)->ErlaubteFaecherOberstufe());
}

TEST_F(Assistent, OhneAPOVersionEntstehtKeinFenster) {
    geladen = uifixture::laden(uifixture::einzel());
    Schueler fremd(*geladen.konfiguration->inhalt.APODaten, 99);
    EXPECT_THROW((Assistentneu{fremd, geladen.einstellungen, versand}), Konfigurationsfehler);
}

TEST_F(Assistent, BeendenFragtNurBeiUngesichertenAenderungen) {
    geladen = uifixture::laden(uifixture::einzel());
    Assistentneu& a = Oeffnen();
    EXPECT_EQ(uifixture::beendetMit([&] { a.Menueleiste()->AblageBeenden()->trigger(); }), 0);
    EXPECT_TRUE(dialoge.fragen.empty());

    geladen.schueler->Geaendert();
    a.Phasen()->setCurrentIndex(2);
    dialoge.antworten.push_back(false);
    a.close();
    ASSERT_EQ(dialoge.fragen.size(), 1u);
    EXPECT_EQ(dialoge.fragen[0].titel, QString());
    EXPECT_EQ(dialoge.fragen[0].meldung, QStringLiteral("Soll das Programm wirklich beendet werden?"));
    EXPECT_EQ(dialoge.fragen[0].erklaerung, QStringLiteral("Die Daten wurden noch nicht gesichert!"));
    // Return keeps the unsaved work.
    EXPECT_EQ(dialoge.fragen[0].vorgabe, Vorgabe::Nein);
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.Phasen()->currentIndex(), 5);

    dialoge.antworten.push_back(true);
    EXPECT_EQ(uifixture::beendetMit([&] { a.Menueleiste()->AblageBeenden()->trigger(); }), 0);
    EXPECT_EQ(dialoge.fragen.size(), 2u);
}

} // namespace
