#include "session/Klickfolgen.h"

#include "session/Laufbahnansicht.h"
#include "session/Wahlbarkeit.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "support/Demositzung.h"

#include <QFile>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The session on the demo student, whose full career raises no message.
class Vorschau : public Demositzung {
protected:
    // The career panel's errors now, in its order.
    QStringList fehler() const {
        QStringList f;
        for (const Pruefmeldung& m : sitzung->AktuelleBewertung().Meldungen(Panel::Qualifikation))
            if (!m.warnung)
                f << m.text;
        return f;
    }
};

QStringList texte(const std::vector<Pruefmeldung>& meldungen) {
    QStringList t;
    for (const Pruefmeldung& m : meldungen)
        t << m.text;
    return t;
}

// Every mark is exactly what the real click then brings, and an unmarked click brings no new
// error: on the valid career and on one that already has errors, in both modes of the grid.
TEST_F(Vorschau, JedeMarkeIstWasDerKlickWirklichBringt) {
    for (const bool mitFehlern : {false, true}) {
        if (mitFehlern) {
            sitzung->KursKlicken(u"SP"_s, 5, false);
            ASSERT_FALSE(fehler().isEmpty());
        }
        for (const bool klausur : {false, true}) {
            SCOPED_TRACE(testing::Message() << "Fehler " << mitFehlern << ", Klausurmodus " << klausur);
            const std::vector<Klickfolgen::Reihe> raster = Klickfolgen::FuerRaster(*sitzung, klausur);
            ASSERT_EQ(raster.size(), 12u);
            int markiert = 0;
            for (int reihe = 0; reihe < 12; ++reihe) {
                const QString kuerzel = schueler().Laufbahn.FachdatenZeigen(reihe)->Fachkuerzel;
                for (int h = 1; h <= 6; ++h) {
                    SCOPED_TRACE(testing::Message() << kuerzel.toStdString() << " " << h);
                    const QStringList vorher = fehler();
                    const int schritte = sitzung->Verlauf().index();
                    sitzung->KursKlicken(kuerzel, h, klausur);
                    QStringList neu = fehler();
                    neu.removeIf([&](const QString& t) { return vorher.contains(t); });
                    EXPECT_EQ(texte(raster[reihe][h - 1]), neu);
                    markiert += neu.isEmpty() ? 0 : 1;
                    if (sitzung->Verlauf().index() != schritte)
                        sitzung->Rueckgaengig();
                }
            }
            // Taking a course of a valid career away breaks it: the grid is not all quiet.
            EXPECT_GT(markiert, 0);
        }
    }
}

// Literatur is offered in the qualification phase only; the Vertiefungskurs has no exams.
TEST_F(Vorschau, GesperrtIstNurWasDerKatalogAblehnt) {
    Menge auswahl = Laufbahnansicht::Laufbahnfaecher(schueler());
    auswahl.Einfuegen(u"LI"_s);
    sitzung->FaecherUebernehmen(sitzung->AlleFaecher(), auswahl);
    ASSERT_NE(schueler().Laufbahn.FindeFachdaten(u"LI"_s), nullptr);
    struct Fall {
        const char16_t* fach;
        int halbjahr;
        bool klausur;
        bool gesperrt;
        const char16_t* hinweis;
    };
    const Fall faelle[] = {
        {u"LI", 1, false, true, u"Literatur kann nur in Q1.1, Q1.2, Q2.1 und Q2.2 belegt werden."},
        {u"LI", 2, false, true, u"Literatur kann nur in Q1.1, Q1.2, Q2.1 und Q2.2 belegt werden."},
        // Where there is no course, exam mode has nothing to refuse.
        {u"LI", 1, true, false, nullptr},
        {u"D", 3, false, false, nullptr},
        {u"CH", 3, false, false, nullptr},
        {u"D", 1, true, false, nullptr},
        {u"VM", 1, true, true, u"In Vertiefungskurs Mathematik sind keine Klausuren möglich."},
        {u"VM", 3, true, false, nullptr},
    };
    for (const Fall& f : faelle) {
        const FachDaten& fach = *schueler().Laufbahn.FindeFachdaten(QString::fromUtf16(f.fach));
        SCOPED_TRACE(testing::Message()
                     << fach.Fachkuerzel.toStdString() << " " << f.halbjahr << " " << f.klausur);
        EXPECT_EQ(Wahlbarkeit::Gesperrt(schueler(), fach, f.halbjahr, f.klausur), f.gesperrt);
        if (f.hinweis) {
            EXPECT_EQ(Wahlbarkeit::Hinweis(schueler(), fach, f.klausur), QString::fromUtf16(f.hinweis));
        }
        // A refused click can bring nothing.
        if (f.gesperrt) {
            const int reihe = schueler().Laufbahn.FindeFachdatenNummer(fach.Fachkuerzel);
            EXPECT_TRUE(Klickfolgen::FuerReihe(*sitzung, reihe, f.klausur)[f.halbjahr - 1].empty());
        }
    }
}

} // namespace
