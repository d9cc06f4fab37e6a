/*
 * Checks how a student's career keeps its subject entries. Entries appended in any order, or read
 * from a stream in any order, end up in catalogue order. A subject record shorter than the
 * expected half-years is filled up with courses not taken. The queries run on the fixture student
 * after some courses are turned on and off, and the move of additional grades is checked by
 * position. Each test builds its own catalogue, career or stream.
 */
#include "core/BinaryStream.h"
#include "student/Schueler.h"
#include "support/KatalogFixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
// Lists the abbreviations by index, from 0 through FachdatenMax, which is the highest index and
// not a count.
QStringList kuerzel(const LaufbahnDaten& l) {
    QStringList r;
    for (int i = 0; i <= l.FachdatenMax(); ++i)
        r << l.FachdatenZeigen(i)->Fachkuerzel;
    return r;
}
} // namespace

TEST(Laufbahn, EntriesFollowTheCatalogue) {
    const auto k = fixture::katalog();
    LaufbahnDaten l(*k);
    for (const QString& f : {u"M"_s, u"D"_s, u"SP"_s, u"F"_s, u"ZZ"_s, u"E"_s})
        l.FachdatenAnfuegen(l.NeuesFach(f));
    EXPECT_EQ(kuerzel(l), (QStringList{u"D"_s, u"E"_s, u"F"_s, u"M"_s, u"SP"_s, u"ZZ"_s}));
}

TEST(Laufbahn, FileOrderBecomesCatalogueOrder) {
    const auto k = fixture::katalog();
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    BinaryWriter out(&puffer);
    // The highest index is 1, so the reader expects two records; they are written with M first to
    // show that the reader sorts them.
    out.writeHighestIndex(1);
    FachDaten(u"M"_s, Menge(), 6).Speichern(out);
    FachDaten(u"D"_s, Menge(), 6).Speichern(out);
    BinaryReader in(bytes);
    EXPECT_EQ(kuerzel(LaufbahnDaten(in, *k)), (QStringList{u"D"_s, u"M"_s}));
}

TEST(Laufbahn, ShortSubjectRecordsAreCompletedWithCoursesNotTaken) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    BinaryWriter out(&puffer);
    FachDaten(u"D"_s, Menge(), 2).Speichern(out); // only two half-years
    BinaryReader in(bytes);
    // The record was written with two half-years and is read with six, so half-years 3 to 6 are
    // added, each as a course not taken with the marking ",0,".
    const FachDaten fd(in, 6);
    EXPECT_EQ(fd.HalbjahrMax(), 6);
    for (int i = 3; i <= 6; ++i) {
        ASSERT_NE(fd.KursZeigen(i), nullptr);
        EXPECT_FALSE(fd.KursVorhanden(i));
        EXPECT_EQ(fd.KursZeigen(i)->Markierung.Ausgeben(), u",0,"_s);
    }
}

TEST(Laufbahn, QueriesOverTheCareer) {
    const auto k = fixture::katalog();
    auto s = fixture::schueler(*k);
    const LaufbahnDaten& l = s->Laufbahn;
    EXPECT_EQ(l.FindeMarkiertesFach(1)->Fachkuerzel, u"M"_s);
    EXPECT_EQ(l.FindeMarkiertesFach(5), nullptr); // course markings do not count
    EXPECT_EQ(l.FachAnzahl(Menge(u"D,M,SP"_s)), 2);
    EXPECT_EQ(l.SpracheVon(u"PH"_s), 1);
    EXPECT_EQ(l.SpracheBis(u"PH"_s), 5);

    FachDaten* d = l.FindeFachdaten(u"D"_s);
    // Deutsch keeps only half-year 2, so its Anzahl drops to 1; with Englisch's first two
    // half-years off, FachAnzahl1 over D and E gives 1.
    for (int i = 1; i <= 6; ++i)
        (i == 2 ? d->KursAn(i) : d->KursAus(i));
    FachDaten* e = l.FindeFachdaten(u"E"_s);
    for (int i = 1; i <= 2; ++i)
        e->KursAus(i);
    EXPECT_EQ(l.FachAnzahl1(Menge(u"D,E"_s)), 1);
    EXPECT_EQ(d->Anzahl(), 1);

    const FachDaten* m = l.FindeFachdaten(u"M"_s);
    EXPECT_EQ(m->MarkierteAnzahl(5), 4);
    EXPECT_TRUE(m->istLK());
    EXPECT_TRUE(m->istAbifach());
    EXPECT_EQ(FachDaten(u"X"_s, Menge(u"1,3"_s), 6).ErsteFachMarkierungZeigen(), 0);
    EXPECT_EQ(FachDaten(u"X"_s, Menge(u"2,-4"_s), 6).ErsteFachMarkierungZeigen(), -4);
}

TEST(Laufbahn, AdditionalGradesMove) {
    KursZusatzNoten n;
    for (const QString& id : {u"A"_s, u"B"_s, u"C"_s})
        n.Anfuegen(KursZusatzNote(id));
    // Moving index 0 to 2 takes A out and puts it last, so A,B,C becomes B,C,A.
    n.Verschieben(0, 2);
    EXPECT_EQ(n.Zeigen(0).ID, u"B"_s);
    EXPECT_EQ(n.Zeigen(1).ID, u"C"_s);
    EXPECT_EQ(n.Zeigen(2).ID, u"A"_s);
    // The search gives the same address that Zeigen(1) gives for C's entry.
    EXPECT_EQ(n.SucheZusatzNote(u"C"_s), &n.Zeigen(1));
}
