#include "session/Wahlsitzung.h"

#include "config/Daten.h"
#include "support/Abbild.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QUndoStack>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using Art = Einzelaenderung::Art;

// The demo student's valid career with three faults a student makes: Sport dropped in Q2.1,
// Geschichte (3rd Abitur subject) dropped in Q2.1 and Q2.2, no exam in Mathematik in EF.1.
class Vorschlaege : public testing::Test {
protected:
    void SetUp() override {
        if (!QFile::exists(QStringLiteral(VORKA_DEMO_EINZEL)))
            GTEST_SKIP() << "the demo configuration is built by the demo_config target";
        ASSERT_EQ(Daten::Geoeffnet(QStringLiteral(VORKA_DEMO_EINZEL)), Daten::Oeffnen::Ok);
        Daten::Laden();
        sitzung = std::make_unique<Wahlsitzung>(*Daten::derSchueler, Daten::sprachenKorrekt);
        sitzung->KursKlicken(u"SP"_s, 5, false);
        sitzung->KursKlicken(u"GE"_s, 5, false);
        sitzung->KursKlicken(u"GE"_s, 6, false);
        sitzung->KursKlicken(u"M"_s, 1, true);
    }

    void TearDown() override {
        sitzung.reset();
        Daten::Zuruecksetzen();
    }

    // Lets the session search between events, as the window's event loop does.
    const std::vector<Vorschlag>& abwarten() {
        QElapsedTimer uhr;
        uhr.start();
        while (sitzung->Vorschlaege().empty() && uhr.elapsed() < 60'000)
            QCoreApplication::processEvents();
        return sitzung->Vorschlaege();
    }

    QStringList fehler() const {
        QStringList f;
        for (const auto& panel : sitzung->AktuelleBewertung().meldungen)
            for (const Pruefmeldung& m : panel)
                if (!m.warnung)
                    f << m.text;
        return f;
    }

    std::unique_ptr<Wahlsitzung> sitzung;
};

TEST_F(Vorschlaege, JederDerDreiFehlerFindetDenSchrittDerIhnBehebt) {
    struct Erwartet {
        QString text;
        std::vector<Einzelaenderung> aenderungen;
    };
    const Erwartet erwartet[] = {
        {u"Sport in Q2.1 belegen"_s, {{Art::Belegen, u"SP"_s, 5, 0}}},
        {u"Geschichte in Q2.1 und Q2.2 belegen"_s,
         {{Art::Belegen, u"GE"_s, 5, 0}, {Art::Belegen, u"GE"_s, 6, 0}}},
        {u"Mathematik in EF.1 schriftlich belegen"_s, {{Art::Schriftlich, u"M"_s, 1, 0}}},
    };
    const std::vector<Vorschlag>& vorschlaege = abwarten();
    for (const Erwartet& e : erwartet) {
        SCOPED_TRACE(e.text.toStdString());
        const auto gefunden = std::find_if(vorschlaege.begin(), vorschlaege.end(), [&](const Vorschlag& v) {
            return v.Aenderungen() == e.aenderungen;
        });
        ASSERT_NE(gefunden, vorschlaege.end());
        EXPECT_EQ(gefunden->Text(), e.text);
    }
    for (const Vorschlag& v : vorschlaege) {
        EXPECT_FALSE(v.meldung.warnung);
        EXPECT_TRUE(fehler().contains(v.meldung.text)) << v.meldung.text.toStdString();
    }
}

// Each suggestion, taken, is one step that removes its message and brings no error of its own;
// undo puts the choice back exactly.
TEST_F(Vorschlaege, EinAngenommenerVorschlagIstEinSchrittOhneNeuenFehler) {
    const QByteArray anfang = Abbild(*Daten::derSchueler);
    const QStringList anfangsfehler = fehler();
    const std::size_t anzahl = abwarten().size();
    ASSERT_GE(anzahl, 3u);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const Vorschlag v = abwarten().at(i);
        SCOPED_TRACE(v.Text().toStdString());
        const int schritte = sitzung->Verlauf().index();
        sitzung->VorschlagAnnehmen(i);
        EXPECT_EQ(sitzung->Verlauf().index(), schritte + 1);
        EXPECT_EQ(sitzung->Verlauf().undoText(), v.Text());
        EXPECT_TRUE(sitzung->Vorschlaege().empty());
        const QStringList nachher = fehler();
        EXPECT_FALSE(nachher.contains(v.meldung.text));
        for (const QString& f : nachher)
            EXPECT_TRUE(anfangsfehler.contains(f)) << f.toStdString();

        sitzung->Rueckgaengig();
        EXPECT_EQ(Abbild(*Daten::derSchueler), anfang);
        EXPECT_EQ(fehler(), anfangsfehler);
    }
}

} // namespace
