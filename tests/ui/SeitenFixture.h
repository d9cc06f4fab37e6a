#pragma once

#include "config/Einstellungen.h"
#include "config/Konfiguration.h"
#include "config/Konfigurationsdatei.h"
#include "output/CurlMailversand.h"
#include "regulation/APODatei.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "support/Spaltenbreiten.h"
#include "ui/SkriptDialoge.h"
#include "ui/UiFixture.h"
#include "ui/wizard/Assistentneu.h"
#include "ui/wizard/Prueftextfeld.h"
#include "ui/wizard/Seite.h"
#include "ui/wizard/Zellenliste.h"
#include <QLabel>

#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <memory>

// The wizard on the bundled catalogue's single demo student: a full, valid career of twelve
// subjects (D E F KU GE SW M BI CH KR SP VM) that raises no message on any page. The tests change
// it through the pages' real widgets.
class Seiten : public testing::Test {
public:
    // A click in the middle of a cell.
    static void klick(Zellenliste* liste, int reihe, int spalte, Qt::KeyboardModifiers tasten = {}) {
        QTest::mouseClick(liste, Qt::LeftButton, tasten, liste->ZellenRechteck(reihe, spalte).center());
    }

protected:
    struct Meldung {
        QString text;
        QRgb farbe = 0;
        bool operator==(const Meldung&) const = default;
    };

    void SetUp() override {
        // Built by the demo_config target; without it these tests would test nothing.
        ASSERT_TRUE(QFile::exists(QStringLiteral(VORKA_DEMO_EINZEL)))
            << "Die Demo-Konfiguration fehlt: " << VORKA_DEMO_EINZEL;
        Konfigurationsdatei::Geladen g = Konfigurationsdatei::Laden(QStringLiteral(VORKA_DEMO_EINZEL));
        ASSERT_EQ(g.ergebnis, Konfigurationsdatei::Oeffnen::Ok);
        geladen = std::move(g.konfiguration);
        Oeffnen();
    }

    // The wizard for the student and the catalogue as they are now.
    void Oeffnen() {
        fenster = std::make_unique<Assistentneu>(schueler(), EinstellungenFuer(*geladen, false), versand);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }

    void TearDown() override {
        fenster.reset();
        uifixture::aufraeumen();
    }

    Schueler& schueler() const { return *geladen->inhalt.derSchueler; }
    const APODatei& katalog() const { return *geladen->inhalt.APODaten; }
    FachDaten* fach(const QString& kuerzel) const { return schueler().Laufbahn.FindeFachdaten(kuerzel); }

    // Every subject leaves the career, as when the student clears the subject palette.
    void alleFaecherAbwaehlen() {
        fenster->Sitzung().FaecherUebernehmen(fenster->Sitzung().AlleFaecher(), Menge());
        ASSERT_EQ(schueler().Laufbahn.FachdatenMax(), -1);
    }

    // Enters a page by clicking its tab, as the student does.
    void betreten(int seite) {
        QTabBar* reiter = fenster->Phasen()->tabBar();
        QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(seite).center());
        ASSERT_EQ(fenster->Phasen()->currentIndex(), seite);
    }

    // The panel's messages as the student reads them, with their colours, gaps left out.
    static std::vector<Meldung> meldungen(const Prueftextfeld* panel) {
        std::vector<Meldung> m;
        for (QTextBlock b = panel->document()->begin(); b.isValid(); b = b.next())
            if (!b.text().isEmpty())
                m.push_back({sichtbar(b.text()),
                             b.begin().fragment().charFormat().foreground().color().rgb() & 0xFFFFFF});
        return m;
    }

    // A panel without messages says so, in green.
    static bool inOrdnung(const Prueftextfeld* panel) {
        return meldungen(panel) ==
               std::vector<Meldung>{{QStringLiteral("Alles in Ordnung."), Prueftextfeld::Warnfarbe}};
    }

    // How much wider than the layout the lists of subject names are for the bundled catalogue.
    int fachspalteBreiter() const { return spaltenbreiten::fachspalteBreiter(fachnamen()); }
    int namensspalteBreiter() const { return spaltenbreiten::namensspalteBreiter(fachnamen()); }
    QStringList fachnamen() const {
        QStringList namen;
        for (int i = 0; i <= katalog().FaecherMax(); ++i)
            namen << katalog().FachZeigen(i)->Bezeichnung;
        return namen;
    }

    // Without the invisible joiners that keep half-year codes on one line.
    static QString sichtbar(QString text) { return text.remove(QChar(0x2060)); }

    // Where a control is in the window.
    static QRect ort(const QWidget* w) { return {w->mapTo(w->window(), QPoint(0, 0)), w->size()}; }
    // `links` lies wholly left of `rechts`, `oben` wholly above `unten`.
    static bool linksVon(const QWidget* links, const QWidget* rechts) {
        return ort(links).right() < ort(rechts).left();
    }
    static bool ueber(const QWidget* oben, const QWidget* unten) {
        return ort(oben).bottom() < ort(unten).top();
    }

    SkriptDialoge dialoge;
    std::unique_ptr<GeladeneKonfiguration> geladen;
    CurlMailversand versand;
    std::unique_ptr<Assistentneu> fenster;
};
