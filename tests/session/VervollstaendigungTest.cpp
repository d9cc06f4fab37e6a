#include "session/Wahlsitzung.h"

#include "config/Schulvorgaben.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Pruefliste.h"
#include "support/Abbild.h"
#include "support/Demositzung.h"
#include "support/NeuerSchueler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUndoStack>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using Art = Einzelaenderung::Art;

// The completion on copies of the demo configuration's student, judged by the panels' run lists.
class Vervollstaendigungen : public Demositzung {
protected:
    void SetUp() override {
        Demositzung::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        pruefer = [this](Schueler& s) { return sitzung->Panels().AlleMeldungen(s); };
    }

    // A new student with these languages of lower secondary school ("E:5", "F:7") and no course.
    std::unique_ptr<Schueler> neu(const QStringList& sprachen) const {
        return NeuerSchueler(sitzung->DerSchueler().Katalog(), sitzung->Version().APOVersion, sprachen);
    }

    // Every course, exam and subject marking of `vorher` is in `nachher`.
    static void behaeltJedeWahl(const Schueler& vorher, const Schueler& nachher) {
        const int klausur = 5;
        for (int i = 0; i <= vorher.Laufbahn.FachdatenMax(); ++i) {
            const FachDaten& fach = *vorher.Laufbahn.FachdatenZeigen(i);
            SCOPED_TRACE(fach.Fachkuerzel.toStdString());
            const FachDaten* danach = nachher.Laufbahn.FindeFachdaten(fach.Fachkuerzel);
            ASSERT_NE(danach, nullptr);
            for (int h = 1; h <= fach.HalbjahrMax(); ++h) {
                if (!fach.KursVorhanden(h))
                    continue;
                EXPECT_TRUE(danach->KursVorhanden(h)) << h;
                if (fach.KursZeigen(h)->IstMarkiert(klausur)) {
                    EXPECT_TRUE(danach->KursZeigen(h)->IstMarkiert(klausur)) << h;
                }
            }
            for (const QString& m : fach.Fachmarkierung.Elemente())
                EXPECT_TRUE(danach->Fachmarkierung.Enthalten(m)) << m.toStdString();
        }
    }

    std::vector<int> fehler(const Schueler& s) {
        const std::unique_ptr<Schueler> k = s.Kopie();
        return Bewerter::AusMeldungen(*k, pruefer(*k)).fehler;
    }

    Pruefer pruefer;
};

// A new student with each common history of languages gets a valid career, with nothing but
// what it needs: every dropped course or exam would bring an error back.
TEST_F(Vervollstaendigungen, JedeSprachenfolgeBekommtEineGueltigeLaufbahn) {
    const QStringList folgen[] = {
        {u"E:5"_s}, {u"E:5"_s, u"F:7"_s}, {u"E:5"_s, u"L:6"_s}, {u"E:5"_s, u"F:9"_s}};
    for (const QStringList& sprachen : folgen) {
        SCOPED_TRACE(sprachen.join(u' ').toStdString());
        const std::unique_ptr<Schueler> s = neu(sprachen);
        const Vervollstaendigung v = Vervollstaendigen(*s, pruefer);
        ASSERT_TRUE(v.gueltig);
        EXPECT_TRUE(v.hindernisse.empty());
        EXPECT_EQ(fehler(*v.ergebnis), std::vector<int>{});
        EXPECT_FALSE(v.zeilen.isEmpty());
        // The changes carry the student's career into the result.
        const std::unique_ptr<Schueler> wieder = s->Kopie();
        Anwenden(*wieder, v.aenderungen);
        EXPECT_EQ(fehler(*wieder), std::vector<int>{});
        const Stundenstatistik st = v.ergebnis->StundenBerechnen();
        EXPECT_GE(st.StundenEPH, 34);
        EXPECT_LE(st.StundenEPH, 36);
    }
}

// The demo career with faults and with choices of the student's own: the completion keeps every
// course, exam and marking the student has, and its result raises no error on any panel.
TEST_F(Vervollstaendigungen, BehaeltJedeWahlDesSchuelers) {
    const std::unique_ptr<Schueler> s = sitzung->DerSchueler().Kopie();
    Anwenden(*s, {{Art::Abwaehlen, u"SP"_s, 5, 0},
                  {Art::Abwaehlen, u"SP"_s, 6, 0},
                  {Art::Entmarkieren, u"KR"_s, 0, 4},
                  {Art::Muendlich, u"M"_s, 1, 0},
                  {Art::Waehlen, u"PH"_s, 0, 0},
                  {Art::Abwaehlen, u"PH"_s, 3, 0},
                  {Art::Abwaehlen, u"PH"_s, 4, 0},
                  {Art::Abwaehlen, u"PH"_s, 5, 0},
                  {Art::Abwaehlen, u"PH"_s, 6, 0},
                  {Art::Schriftlich, u"PH"_s, 1, 0}});
    ASSERT_FALSE(fehler(*s).empty());
    const Vervollstaendigung v = Vervollstaendigen(*s, pruefer);
    ASSERT_TRUE(v.gueltig);
    EXPECT_EQ(fehler(*v.ergebnis), std::vector<int>{});
    behaeltJedeWahl(*s, *v.ergebnis);
    for (const Einzelaenderung& a : v.aenderungen)
        EXPECT_TRUE(a.art == Art::Belegen || a.art == Art::Schriftlich || a.art == Art::Markieren ||
                    a.art == Art::Waehlen ||
                    (a.art == Art::Abwaehlen && !s->Laufbahn.FachSchonGewaehlt(a.fach)))
            << Artname(a.art).toStdString() << " " << a.fach.toStdString() << a.halbjahr;
}

// A new student who starts from the school's template (Deutsch and Mathematik written up to the
// Q2.1, Sport throughout) keeps it in the completed career like a choice of their own.
TEST_F(Vervollstaendigungen, BehaeltDieVorlageDerSchule) {
    Schulvorgaben schule;
    schule.vorlage = std::make_unique<LaufbahnDaten>(sitzung->DerSchueler().Katalog());
    for (const QString& fach : {u"D"_s, u"M"_s, u"SP"_s}) {
        std::unique_ptr<FachDaten> fd = schule.vorlage->NeuesFach(fach);
        for (int h = 1; h <= 5 && fach != u"SP"_s; ++h)
            fd->KursZeigen(h)->Markierung.Einfuegen(5);
        schule.vorlage->FachdatenAnfuegen(std::move(fd));
    }
    const std::unique_ptr<Schueler> s = neu({u"E:5"_s, u"F:7"_s});
    VorlageAnwenden(schule, *s);
    ASSERT_EQ(s->Laufbahn.FachdatenMax(), 2);
    const Vervollstaendigung v = Vervollstaendigen(*s, pruefer);
    ASSERT_TRUE(v.gueltig);
    EXPECT_EQ(fehler(*v.ergebnis), std::vector<int>{});
    behaeltJedeWahl(*s, *v.ergebnis);
}

// A choice no valid career can keep: the completion names it with the error it leaves and offers
// the career without it.
TEST_F(Vervollstaendigungen, EineUnmoeglicheWahlWirdGenannt) {
    const std::unique_ptr<Schueler> s = sitzung->DerSchueler().Kopie();
    // Sport as 1st advanced subject, as a file may hold it; the rules allow it only as 2nd or 4th.
    s->Laufbahn.FindeFachdaten(u"SP"_s)->Fachmarkierung.Einfuegen(1);
    ASSERT_FALSE(fehler(*s).empty());
    const Vervollstaendigung v = Vervollstaendigen(*s, pruefer);
    ASSERT_EQ(v.hindernisse.size(), 1u);
    EXPECT_EQ(v.hindernisse.front().wahl.toStdString(), "Sport als 1. Leistungsfach wählen");
    EXPECT_FALSE(v.hindernisse.front().meldung.isEmpty());
    EXPECT_TRUE(v.gueltig);
    EXPECT_FALSE(v.ergebnis->Laufbahn.FindeFachdaten(u"SP"_s)->Fachmarkierung.Enthalten(1));
    EXPECT_EQ(fehler(*v.ergebnis), std::vector<int>{});
}

// In the session: the result waits as a preview and changes nothing; "Übernehmen" is one edit that
// one undo takes back whole; "Abbrechen" and any edit drop the preview.
TEST_F(Vervollstaendigungen, DieVorschauAendertNichtsBisZumUebernehmen) {
    sitzung->KursKlicken(u"SP"_s, 5, false);
    sitzung->KursKlicken(u"GE"_s, 6, false);
    const QByteArray vorher = Abbild(schueler());
    const int schritte = sitzung->Verlauf().index();

    const auto abwarten = [&] {
        sitzung->VervollstaendigungSuchen();
        QElapsedTimer uhr;
        uhr.start();
        while (sitzung->SuchtVervollstaendigung() && uhr.elapsed() < 60'000)
            QCoreApplication::processEvents();
        return sitzung->Vervollstaendigungsvorschau().has_value();
    };
    ASSERT_TRUE(abwarten());
    EXPECT_TRUE(sitzung->Vervollstaendigungsvorschau()->gueltig);
    EXPECT_EQ(Abbild(schueler()), vorher);
    EXPECT_EQ(sitzung->Verlauf().index(), schritte);

    sitzung->VervollstaendigungVerwerfen();
    EXPECT_FALSE(sitzung->Vervollstaendigungsvorschau().has_value());
    EXPECT_EQ(Abbild(schueler()), vorher);

    ASSERT_TRUE(abwarten());
    sitzung->VervollstaendigungUebernehmen();
    EXPECT_FALSE(sitzung->Vervollstaendigungsvorschau().has_value());
    EXPECT_EQ(sitzung->Verlauf().index(), schritte + 1);
    EXPECT_EQ(sitzung->Verlauf().undoText().toStdString(), "Laufbahn vervollständigt");
    EXPECT_EQ(fehler(schueler()), std::vector<int>{});
    sitzung->Rueckgaengig();
    EXPECT_EQ(Abbild(schueler()), vorher);

    ASSERT_TRUE(abwarten());
    sitzung->KursKlicken(u"SP"_s, 5, false);
    EXPECT_FALSE(sitzung->Vervollstaendigungsvorschau().has_value());
}

} // namespace
