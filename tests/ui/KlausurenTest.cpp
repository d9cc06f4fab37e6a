#include "output/CurlMailversand.h"
#include "ui/SeitenFixture.h"
#include "ui/wizard/KlausurListbox.h"
#include "ui/wizard/LaufbahnListbox.h"
#include "ui/wizard/SeiteKlausuren.h"
#include "ui/wizard/SeiteLaufbahn.h"

#include <QToolButton>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int Klausur = 5;

class Klausuren : public Seiten {
protected:
    void SetUp() override {
        Seiten::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        seite = fenster->Klausuren();
        liste = seite->Klausurliste();
    }

    int reihe(const QString& kuerzel) const {
        const auto& inhalt = liste->Inhalt();
        for (std::size_t i = 0; i < inhalt.size(); ++i)
            if (inhalt[i].kuerzel == kuerzel)
                return static_cast<int>(i);
        return -1;
    }
    void haken(const QString& kuerzel) { klick(liste, reihe(kuerzel), KlausurListbox::Kastenspalte); }

    // The half-years whose course carries the exam mark.
    QString klausuren(const QString& kuerzel) const {
        QString h;
        for (int i = 1; i <= 6; ++i)
            if (fach(kuerzel)->KursZeigen(i)->IstMarkiert(Klausur))
                h += QString::number(i);
        return h;
    }

    SeiteKlausuren* seite = nullptr;
    KlausurListbox* liste = nullptr;
};

TEST_F(Klausuren, DieListeZeigtDieFaecherMitBeidenKursenDerEFUndIhreHaken) {
    betreten(2);
    struct Zeile {
        const char16_t* kuerzel;
        const char16_t* name;
        bool kasten, angehakt;
    };
    const Zeile erwartet[] = {
        {u"D", u"Deutsch", true, true},     {u"E", u"Englisch", true, true},
        {u"F", u"Französisch", true, true}, {u"KU", u"Kunst", true, false},
        {u"GE", u"Geschichte", true, true}, {u"SW", u"Sozialwissenschaften", true, false},
        {u"M", u"Mathematik", true, true},  {u"BI", u"Biologie", true, true},
        {u"CH", u"Chemie", true, false},    {u"KR", u"Katholische Religionslehre", true, false},
        {u"SP", u"Sport", true, false},     {u"VM", u"Vertiefungskurs Mathematik", false, false},
    };
    ASSERT_EQ(liste->Inhalt().size(), std::size(erwartet));
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        const auto& z = liste->Inhalt()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(z.kuerzel, QString::fromUtf16(erwartet[i].kuerzel));
        EXPECT_EQ(z.name, QString::fromUtf16(erwartet[i].name));
        EXPECT_EQ(z.kasten, erwartet[i].kasten);
        EXPECT_EQ(z.angehakt, erwartet[i].angehakt);
    }
    // The name column fits the longest name.
    const int b = namensspalteBreiter();
    EXPECT_EQ(liste->size(), QSize(230 + b + 2, 20 + 12 * 20 + 2));
    EXPECT_EQ(liste->ZellenRechteck(0, 1).width(), 160 + b);
    EXPECT_EQ(liste->Spaltentitel(), (QStringList{u"Kürzel"_s, u"Fach"_s, u"Klausur"_s}));
    EXPECT_TRUE(linksVon(liste, seite->PruefungKlausuren()));
    EXPECT_TRUE(ueber(seite->Text3(), liste));
    EXPECT_EQ(liste->Trennlinien(), (std::array<int, 3>{4, 6, 9}));
    EXPECT_TRUE(inOrdnung(seite->PruefungKlausuren()));
}

TEST_F(Klausuren, EinFachMitKursNurInEinemHalbjahrDerEFFehltUndDieLinienFolgenDenZeilen) {
    fach(u"F"_s)->KursAus(1);
    fach(u"SW"_s)->KursAus(2);
    betreten(2);
    EXPECT_EQ(reihe(u"F"_s), -1);
    EXPECT_EQ(reihe(u"SW"_s), -1);
    EXPECT_EQ(liste->Zeilen(), 10);
    EXPECT_EQ(liste->height(), 20 + 202);
    // The lines mark the task fields of the rows shown: D E KU | GE | M BI CH.
    EXPECT_EQ(liste->Trennlinien(), (std::array<int, 3>{3, 4, 7}));
}

TEST_F(Klausuren, EinHakenSetztDieKlausurWoSieErlaubtIstUndLeerenNimmtSieUeberall) {
    betreten(2);
    ASSERT_EQ(klausuren(u"KU"_s), u""_s);
    haken(u"KU"_s);
    // The exam mark is allowed in the half-years 1 to 5.
    EXPECT_EQ(klausuren(u"KU"_s), u"12345"_s);
    EXPECT_TRUE(liste->Inhalt()[reihe(u"KU"_s)].angehakt);
    EXPECT_TRUE(schueler().istGeaendert);

    haken(u"KU"_s);
    EXPECT_EQ(klausuren(u"KU"_s), u""_s);
    for (int h = 1; h <= 6; ++h)
        EXPECT_EQ(fach(u"KU"_s)->KursZeigen(h)->Markierung.Ausgeben(), u",0,"_s) << h;
}

TEST_F(Klausuren, LeerenNimmtAuchDieKlausurenDerQualifikationsphase) {
    // D carries exams from EF.1 to Q2.1, those of the qualification phase set on the career grid.
    ASSERT_EQ(klausuren(u"D"_s), u"12345"_s);
    betreten(2);
    haken(u"D"_s);
    EXPECT_EQ(klausuren(u"D"_s), u""_s);
    EXPECT_FALSE(inOrdnung(seite->PruefungKlausuren()));
}

TEST_F(Klausuren, NurDasErsteHalbjahrMitKlausurGibtEinenLeerenKasten) {
    fach(u"SW"_s)->KursZeigen(1)->Markierung.Einfuegen(Klausur);
    betreten(2);
    EXPECT_FALSE(liste->Inhalt()[reihe(u"SW"_s)].angehakt);
    haken(u"SW"_s);
    EXPECT_EQ(klausuren(u"SW"_s), u"12345"_s);
}

TEST_F(Klausuren, OhneKastenGibtEsNichtsZuHaken) {
    betreten(2);
    haken(u"VM"_s);
    EXPECT_EQ(klausuren(u"VM"_s), u""_s);
    EXPECT_FALSE(schueler().istGeaendert);
    // Name and code columns do nothing either.
    klick(liste, reihe(u"KU"_s), 1);
    EXPECT_EQ(klausuren(u"KU"_s), u""_s);
}

} // namespace

namespace {

// A version without a marking named "Klausurkurs": the lookup answers 0, the neutral course
// marking, which must not be mistaken for the exam mark.
TEST(KlausurenOhneKlausurmarkierung, KeineKaestenUndDerKlausurmodusAendertNichts) {
    SkriptDialoge dialoge;
    Konfiguration k = uifixture::einzel();
    k.APODaten->APOZeigen(0)->MarkierungSuchen(Klausur)->Bezeichnung = QStringLiteral("Schriftlich");
    const uifixture::Geladen geladen = uifixture::laden(k);
    {
        CurlMailversand versand;
        Assistentneu fenster(*geladen.schueler, geladen.einstellungen, versand);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        fenster.Phasen()->setCurrentIndex(2);
        const auto& zeilen = fenster.Klausuren()->Klausurliste()->Inhalt();
        ASSERT_FALSE(zeilen.empty());
        for (const auto& z : zeilen)
            EXPECT_FALSE(z.kasten) << z.kuerzel.toStdString();

        fenster.Phasen()->setCurrentIndex(4);
        SeiteLaufbahn& seite = *fenster.Laufbahn();
        seite.Klausurbutton()->setChecked(true);
        const FachDaten* d = geladen.schueler->Laufbahn.FindeFachdaten(QStringLiteral("D"));
        const QString vorher = d->KursZeigen(1)->Markierung.Ausgeben();
        Seiten::klick(seite.Laufbahnliste(),
                      geladen.schueler->Laufbahn.FindeFachdatenNummer(QStringLiteral("D")), 1);
        EXPECT_EQ(d->KursZeigen(1)->Markierung.Ausgeben(), vorher);
        EXPECT_TRUE(d->KursVorhanden(1));
    }
    uifixture::aufraeumen();
}

} // namespace
