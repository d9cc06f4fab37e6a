/*
 * Tests the student record end to end: a new student's defaults, the choice file written and read
 * back, name transliteration, detection and undoing of language changes, and how Geaendert clears
 * the check state. They also test the class-range rules of a single language course, removing and
 * filtering languages, and the Abitur exam state. Most tests build a fresh catalogue with
 * fixture::katalog and a student on it, so no test sees another's changes.
 */
#include "student/Schueler.h"
#include "core/BinaryStream.h"
#include "student/WahlDatei.h"
#include "support/KatalogFixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(Schueler, NewStudent) {
    const auto k = fixture::katalog();
    const Schueler s(*k, 1);
    EXPECT_TRUE(s.Neu);
    EXPECT_EQ(s.GUID.size(), 17);
    EXPECT_EQ(s.Basis.APOVersion, 1);
    EXPECT_TRUE(s.Basis.Name.isEmpty());
    EXPECT_EQ(s.Basis.Sprachen->Anzahl(), 0);
    EXPECT_FALSE(s.istGeaendert);
    EXPECT_EQ(s.AktuelleAPO(), k->LiefereAktuelleAPO(1));
    // Abitur subject 4 starts as set for examination, while subject 1, with no subject entered, is
    // not examined.
    EXPECT_TRUE(s.Abitur.LiefereAbiturfach(4).angesetzt);
    EXPECT_FALSE(s.Abitur.LiefereAbiturfach(1).WirdGeprueft());
}

TEST(Schueler, ChoiceFileOfANewStudentByteByByte) {
    const auto k = fixture::katalog();
    Schueler s(*k, 1);
    // One-letter names keep the expected file short and fixed in length.
    s.Basis.Name = u"A"_s;
    s.Basis.Vorname = u"B"_s;
    const QByteArray bytes = WahlDateiSchreiben(s, true);
    QByteArray erwartet("\x00\x0C\x00\x00\x01\x11", 6);
    // The test does not fix the GUID, so the expected bytes take it from the student and keep only
    // the parts around it constant.
    erwartet += s.GUID.toUtf8();
    erwartet += QByteArray("\x00\x01\x01"
                           "D"
                           "\x01"
                           "E"
                           "\x00\x00\xFF\xFF",
                           10);
    EXPECT_EQ(bytes, erwartet);
}

TEST(Schueler, RecordRoundTripKeepsEverything) {
    const auto k = fixture::katalog();
    auto s = fixture::schueler(*k);
    // The flag is set by hand so that the check after writing shows the writer clearing it.
    s->istGeaendert = true;
    const QByteArray bytes = WahlDateiSchreiben(*s, true);
    EXPECT_FALSE(s->istGeaendert);
    const WahlDatei w = WahlDateiLesen(bytes, *k);
    EXPECT_TRUE(w.sprachenKorrekt);
    const Schueler& t = *w.derSchueler;
    EXPECT_EQ(t.GUID, s->GUID);
    // Umlauts and ß must come back unchanged from the bytes.
    EXPECT_EQ(t.Basis.Name, u"Müßig"_s);
    EXPECT_EQ(t.Basis.Vorname, u"Jörg"_s);
    EXPECT_EQ(t.Basis.Sprachen->ZeigeSprache(1)->GeR, u"B1"_s);
    EXPECT_EQ(t.Basis.Sprachen->ZeigeSprache(1)->Noten.size(), 7);
    EXPECT_EQ(t.Laufbahn.FindeFachdaten(u"M"_s)->KursZeigen(2)->ZusatzNoten.Zeigen(0).note, u"11"_s);
    EXPECT_EQ(t.Abitur.LiefereAbiturfach(1).Kuerzel, u"M"_s);
    // Writing the read-back student again must give the same bytes, so the reader restores every
    // field the writer stores.
    EXPECT_EQ(WahlDateiSchreiben(*w.derSchueler, true), bytes);
}

TEST(Schueler, NamesAreTransliteratedForFileNames) {
    Basisdaten b(1);
    b.Name = u"Müßig"_s;
    b.Vorname = u"José Änne"_s;
    // Umlauts become two letters and ß becomes ss (Müßig gives Muessig), while é and the space in
    // the first name are kept.
    EXPECT_EQ(b.NameKorrigiert(), u"Muessig"_s);
    EXPECT_EQ(b.VornameKorrigiert(), u"José Aenne"_s);
}

TEST(Schueler, LanguageCorrectionsAreDetectedAndUndone) {
    const auto k = fixture::katalog();
    auto s = fixture::schueler(*k);
    // The fixture's student starts with languages equal to its saved copy SprachenAlt.
    EXPECT_FALSE(s->FremdSprachenGeaendert());
    // Same languages in another order are no change.
    auto umgedreht = std::make_unique<Fremdsprachen>();
    // Clones are needed because the new list must own its courses, and the old list is destroyed
    // by the assignment below.
    umgedreht->Anfuegen(s->Basis.Sprachen->ZeigeSprache(2)->Clone());
    umgedreht->Anfuegen(s->Basis.Sprachen->ZeigeSprache(1)->Clone());
    s->Basis.Sprachen = std::move(umgedreht);
    EXPECT_FALSE(s->FremdSprachenGeaendert());
    // Moving the end class of the first language to 10 counts as a change.
    s->LiefereSprache(1)->SetzeSIBis(10);
    EXPECT_TRUE(s->FremdSprachenGeaendert());
    s->FremdsprachenReset();
    EXPECT_FALSE(s->FremdSprachenGeaendert());
    // Deleting a language is a change and also marks the whole student as changed.
    s->LoescheSprache(2);
    EXPECT_TRUE(s->FremdSprachenGeaendert());
    EXPECT_TRUE(s->istGeaendert);
}

TEST(Schueler, GeaendertEmptiesTheCheckState) {
    const auto k = fixture::katalog();
    Schueler s(*k, 1);
    // The IDs follow the fixture's numbering of check 31001 in check list 310.
    s.Basis.Fehlermenge.Einfuegen(31001);
    s.Basis.GeprueftMenge.Einfuegen(310);
    s.Geaendert();
    EXPECT_TRUE(s.Basis.Fehlermenge.Leer());
    EXPECT_TRUE(s.Basis.GeprueftMenge.Leer());
    EXPECT_TRUE(s.istGeaendert);
}

TEST(Sprachen, ClassRangeStaysOrdered) {
    SprachKurs s(u"F"_s, 6);
    s.SetzeSIVon(7);
    // Setting the start class to 7 pulls the lower-secondary end and the overall end up with it.
    EXPECT_EQ(s.Von, 7);
    EXPECT_EQ(s.SIBis, 7);
    EXPECT_EQ(s.Bis, 7);
    s.SetzeSIBis(9);
    EXPECT_EQ(s.SIBis, 9);
    EXPECT_EQ(s.Bis, 9);
    s.SetzeSIBis(6);
    // An end class below the start class is raised to the start, 7, and the overall end of 9 is
    // left alone.
    EXPECT_EQ(s.SIBis, 7);
    EXPECT_EQ(s.Bis, 9);
    // BisGeaendert(0) reports a change and lowers the overall end from 9 to 7.
    EXPECT_TRUE(s.BisGeaendert(0));
    EXPECT_EQ(s.Bis, 7);
    EXPECT_EQ(s.VonSIKlasse(), u"Klasse 7"_s);
    // Courses without a class set show the bare words von and bis.
    EXPECT_EQ(SprachKurs(u"E"_s, 6).VonSIKlasse(), u"von"_s);
    EXPECT_EQ(SprachKurs(u"E"_s, 6).BisSIKlasse(), u"bis"_s);
    s.SetzeSIBis(11);
    // With an end class of 11, BisKlasse gives an empty text, yet setting the field to 10 directly
    // gives bis Klasse 10.
    EXPECT_EQ(s.BisKlasse(), QString());
    s.SIBis = 10;
    EXPECT_EQ(s.BisKlasse(), u"bis Klasse 10"_s);

    // Clone copies deeply: the clone's changed GER half-years do not reach the original.
    auto kopie = s.Clone();
    kopie->SetzeSIBis(10);
    kopie->GERHalbjahre.Einfuegen(1);
    EXPECT_TRUE(s.GERHalbjahre.Leer());
}

TEST(Sprachen, RemovingAndFiltering) {
    Fremdsprachen f;
    for (const QString& fach : {u"E"_s, u"F"_s, u"L"_s, u"S"_s})
        f.Anfuegen(std::make_unique<SprachKurs>(fach, 6));
    // With four languages, deleting position 5 changes nothing.
    f.Loeschen(5);
    EXPECT_EQ(f.Anzahl(), 4);
    EXPECT_FALSE(f.ErlaubteFremdsprachenGeaendert(Menge(u"E,F,L,S"_s)));
    // This call also drops S, the language outside E,F,L: after deleting position 2 (F), only E
    // and L remain, and position 3 is empty.
    EXPECT_TRUE(f.ErlaubteFremdsprachenGeaendert(Menge(u"E,F,L"_s)));
    f.Loeschen(2);
    EXPECT_EQ(f.FachMenge().Ausgeben(), u",E,L,"_s);
    EXPECT_EQ(f.ZeigeSprache(3), nullptr);
}

TEST(Abitur, ExamState) {
    Abiturdaten a;
    // zwei refers into a, and the test relies on it reflecting every later FachEintragen call.
    AbiturFach& zwei = a.LiefereAbiturfach(2);
    FachDaten fd(u"E"_s, Menge(u"2"_s), 6);
    a.FachEintragen(2, &fd);
    zwei.SetzeFreiwilligePruefung(true);
    a.FachEintragen(2, &fd);
    EXPECT_TRUE(zwei.freiwillig);
    FachDaten anderes(u"D"_s, Menge(u"2"_s), 6);
    a.FachEintragen(2, &anderes);
    EXPECT_FALSE(zwei.freiwillig);
    // Deleting subject 4 leaves it set for examination.
    a.LoescheAbiturfach(4);
    EXPECT_TRUE(a.LiefereAbiturfach(4).angesetzt);

    zwei.angesetzt = true;
    zwei.NoteMuendlich = u"2"_s;
    // While the exam is set, turning off the voluntary exam keeps the oral mark; once it is unset,
    // the same call clears the mark.
    zwei.SetzeFreiwilligePruefung(false);
    EXPECT_EQ(zwei.NoteMuendlich, u"2"_s);
    zwei.angesetzt = false;
    zwei.SetzeFreiwilligePruefung(false);
    EXPECT_TRUE(zwei.NoteMuendlich.isEmpty());
    EXPECT_FALSE(a.Abgeschlossen());

    QByteArray bytes;
    QBuffer puffer(&bytes);
    // The buffer must be opened for writing before the writer can fill bytes through it.
    puffer.open(QIODevice::WriteOnly);
    BinaryWriter out(&puffer);
    // An empty Abiturdaten must serialize to exactly these 24 bytes, compared whole.
    Abiturdaten().Speichern(out);
    const QByteArray leer("\x00\x00\x00\x04"
                          "\x00\x00\x00\x00\x00"
                          "\x00\x00\x00\x00\x00"
                          "\x00\x00\x00\x00\x00"
                          "\x00\x01\x00\x00\x00",
                          24);
    EXPECT_EQ(bytes, leer);
}
