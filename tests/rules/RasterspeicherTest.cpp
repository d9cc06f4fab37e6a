#include "rules/Rasterspeicher.h"
#include "rules/Aktualisieren.h"
#include "support/RegelFixture.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(Rasterspeicher, DecodiertWieDerKursrasterUndLaesstDenGleichenRest) {
    auto katalog = regel::katalog();
    const APOGost& apo = *katalog->APOZeigen(0);
    Rasterspeicher speicher(apo);
    for (const QString& text :
         {u"{3-6,10,[1,*5][2],4:15}+{1,?,?,?}"_s, u"{1,?,?,?;2}x"_s, u"{2,?"_s, u"{?,(D;E),?,?}"_s}) {
        QString direkt = text;
        Kursraster erwartet(apo);
        erwartet.Decodiere(direkt);
        for (int mal = 0; mal < 2; ++mal) {
            QString s = text;
            const Kursraster& r = speicher.Decodiere(s);
            EXPECT_EQ(s, direkt) << text.toStdString();
            EXPECT_EQ(r.Halbjahre, erwartet.Halbjahre);
            EXPECT_EQ(r.Faecher, erwartet.Faecher);
            EXPECT_EQ(r.Mark, erwartet.Mark);
            EXPECT_EQ(r.NichtMark, erwartet.NichtMark);
            EXPECT_EQ(r.MinNote, erwartet.MinNote);
            EXPECT_EQ(r.MaxNote, erwartet.MaxNote);
            EXPECT_EQ(r.Fachbeschreibung, erwartet.Fachbeschreibung);
        }
    }
}

// The store is kept between refreshes: what the student changes in between must show.
TEST(Rasterspeicher, WiederholteAktualisierungGleichtDerOhneSpeicher) {
    auto katalog = regel::katalog();
    auto schueler = regel::schueler(*katalog);
    auto andererKatalog = regel::katalog();
    Rasterspeicher speicher(*schueler->AktuelleAPO());
    Rasterspeicher fremd(*andererKatalog->APOZeigen(0));
    const auto listen = PanelLauflisten(*schueler->AktuelleAPO());

    const auto vergleichen = [&](const char* stand) {
        for (const auto& lauf : listen) {
            const auto ohne = Aktualisieren(*schueler, *lauf);
            const QString fehler = schueler->Basis.Fehlermenge.Ausgeben();
            for (Rasterspeicher* s : {&speicher, &fremd}) {
                const auto mit = Aktualisieren(*schueler, *lauf, s);
                EXPECT_EQ(schueler->Basis.Fehlermenge.Ausgeben(), fehler) << stand;
                ASSERT_EQ(mit.size(), ohne.size()) << stand;
                for (std::size_t i = 0; i < mit.size(); ++i)
                    EXPECT_EQ(mit[i].text, ohne[i].text) << stand;
            }
        }
    };
    vergleichen("Beispiel");
    schueler->Laufbahn.FachdatenLoeschen(schueler->Laufbahn.FindeFachdatenNummer(u"SP"_s));
    schueler->Laufbahn.FindeFachdaten(u"E"_s)->Fachmarkierung = Menge();
    schueler->Laufbahn.FindeFachdaten(u"M"_s)->KursAus(4);
    vergleichen("geändert");
    schueler->Laufbahn.AlleFachdatenLoeschen();
    vergleichen("leer");
}

} // namespace
