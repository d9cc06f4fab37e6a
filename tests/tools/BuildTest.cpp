#include "Werkzeug.h"

#include "config/Konfiguration.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Berechnung.h"
#include "regulation/MarkListe.h"
#include "regulation/Markierung.h"
#include "regulation/Pruefliste.h"
#include "rules/MarkElement.h"
#include "student/Schueler.h"

#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using werkzeug::Lauf;

namespace {

class BuildTest : public ::testing::Test {
protected:
    Konfiguration bauen(const QStringList& argumente) {
        const QString ziel = ordner.filePath(u"VORKAlite.vkl"_s);
        const Lauf l = werkzeug::starten(QStringList{u"build"_s} + argumente + QStringList{u"-o"_s, ziel});
        EXPECT_EQ(l.status, 0) << l.fehler.toStdString();
        return KonfigurationLesen(werkzeug::lesen(ziel));
    }
    QString datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = ordner.filePath(name);
        werkzeug::schreiben(pfad, inhalt);
        return pfad;
    }
    QTemporaryDir ordner;
};

} // namespace

TEST_F(BuildTest, EveryRecordKindArrivesInTheFile) {
    const Konfiguration k = bauen({werkzeug::daten(u"alle-satzarten.toml"_s)});
    ASSERT_FALSE(k.mitListe);
    EXPECT_EQ(k.EMailAdresse, u"beratung@schüle.example"_s);
    EXPECT_FALSE(k.sprachenKorrekt);

    const APODatei& kat = *k.APODaten;
    EXPECT_EQ(kat.APODateiVersion, 4);
    EXPECT_EQ(kat.APODateiRelease, 2);
    EXPECT_EQ(kat.APOKennung, -7);
    EXPECT_EQ(kat.APOLand, u"NRW"_s);
    ASSERT_EQ(kat.FaecherMax(), 3);
    EXPECT_EQ(kat.FachZeigen(2)->Bezeichnung, u"Französisch"_s);
    EXPECT_EQ(kat.FachZeigen(2)->GK, 4);
    EXPECT_EQ(kat.FachZeigen(2)->LK, 0);
    EXPECT_EQ(kat.FachZeigen(0)->LK, 5);
    ASSERT_EQ(kat.HalbjahrMax(), 2);
    EXPECT_EQ(kat.HalbjahrZeigen(0)->Kuerzel, u"SI"_s);
    EXPECT_EQ(kat.HalbjahrZeigen(2)->ID, 20);
    EXPECT_EQ(kat.HalbjahrZeigen(2)->Bezeichnung, u"Einführungsphase, 2. Halbjahr"_s);
    EXPECT_EQ(kat.HalbjahrZeigen(0)->NotensystemID, 1);
    EXPECT_EQ(kat.HalbjahrZeigen(0)->erlaubteFaecher.Ausgeben(), u",E,F,"_s);

    ASSERT_EQ(kat.APOMax(), 1);
    const APOGost& apo = *kat.APOZeigen(0);
    EXPECT_EQ(apo.APOVersion, 2);
    EXPECT_EQ(apo.APOName, u"APO-GOSt (Test)"_s);
    EXPECT_EQ(kat.APOZeigen(1)->APOName, u"alt"_s);
    ASSERT_EQ(apo.BasisFachgruppeMax(), 1);
    EXPECT_EQ(apo.APOFaecher().Ausgeben(), u",D,E,F,SP,"_s);
    EXPECT_EQ(apo.APOFremdsprachenNeu().Ausgeben(), u",F,"_s);
    ASSERT_NE(apo.FachgruppeZeigen(10), nullptr);
    EXPECT_EQ(apo.FachgruppeZeigen(10)->Faecher.Ausgeben(), u",E,F,e,"_s);

    ASSERT_EQ(apo.MarkierungMax(), 1);
    const Markierung& m = *apo.MarkierungZeigen(0);
    EXPECT_EQ(m.ID, 1);
    EXPECT_TRUE(m.FachMarkierung && m.manuell && m.Sichtbar);
    EXPECT_EQ(m.Faecher.Ausgeben(), u",D,E,"_s);
    EXPECT_EQ(m.Halbjahre.Ausgeben(), u",1,2,"_s);
    EXPECT_EQ(m.Folge.Ausgeben(), u",3,"_s);
    EXPECT_EQ(m.Blockade.Ausgeben(), u",2,"_s);
    EXPECT_EQ(m.loesch.Ausgeben(), u",5,"_s);
    EXPECT_EQ(m.Ueber.Ausgeben(), u",0,"_s);
    EXPECT_FALSE(apo.MarkierungZeigen(1)->FachMarkierung);
    EXPECT_EQ(apo.MarkierungZeigen(1)->Faecher.Ausgeben(), u","_s);

    ASSERT_EQ(apo.PruefListenMax(), 1);
    const Pruefliste& l = *apo.PrueflistenZeigen(0);
    EXPECT_EQ(l.Id, 310);
    EXPECT_TRUE(l.Anzeigen);
    ASSERT_EQ(l.PruefungMax(), 3);
    EXPECT_EQ(l.PruefungZeigen(0)->ID, 31001);
    EXPECT_EQ(l.PruefungZeigen(0)->Fehlermeldung, u"Wähle eine Sprache."_s);
    EXPECT_EQ(l.PruefungZeigen(1)->ID, 31002);
    EXPECT_EQ(l.PruefungZeigen(1)->Pruefbedingung, u"PRUEFE!(20)"_s);
    EXPECT_EQ(l.PruefungZeigen(3)->ID, 0);
    EXPECT_EQ(l.PruefungZeigen(3)->Pruefbedingung, u"#weiter:und({1-2,?,[0,*7],?}<{?,?,?,?};nicht(mark-))"_s);
    EXPECT_EQ(apo.PrueflistenZeigen(1)->PruefungZeigen(0)->ID, 2001);
    EXPECT_FALSE(apo.PrueflistenZeigen(1)->Anzeigen);

    ASSERT_EQ(apo.MarkListenMax(), 0);
    const MarkListe& ml = *apo.MarklisteZeigen(0);
    EXPECT_EQ(ml.ID, 3);
    EXPECT_EQ(ml.mark, 7);
    ASSERT_EQ(ml.MarkElementMax(), 1);
    EXPECT_EQ(MarkElement(apo, ml.mark, ml.MarkElementText(0)).RasterMax(), 1);
    EXPECT_EQ(MarkElement(apo, ml.mark, ml.MarkElementText(1)).Bedingung, u"{1,?,?,?}<{2,?,?,?}"_s);

    ASSERT_EQ(apo.BerechnungMax(), 0);
    EXPECT_EQ(apo.BerechnungZeigen(0)->ID, 8);
    EXPECT_EQ(apo.BerechnungZeigen(0)->Formel, u"[{1-2,?,?,?}]*2\\3"_s);

    const Schueler& s = *k.derSchueler;
    EXPECT_FALSE(s.Neu);
    EXPECT_EQ(s.GUID, u"ABCDEFGHIJKLMNOPQ"_s);
    EXPECT_EQ(s.Basis.APOVersion, 2);
    EXPECT_EQ(s.Basis.Name, u"Müßig"_s);
    EXPECT_EQ(s.Basis.Vorname, u"Jörg"_s);
    ASSERT_EQ(s.Basis.Sprachen->Anzahl(), 2);
    const SprachKurs& e = *s.Basis.Sprachen->ZeigeSprache(1);
    EXPECT_EQ(std::tuple(e.SIVon, e.SIBis, e.Von, e.Bis), std::tuple(5, 10, 6, 10));
    EXPECT_EQ(e.Noten, (QStringList{u"1"_s, QString(), u"2"_s}));
    EXPECT_TRUE(e.manuell);
    EXPECT_EQ(e.GeR, u"B1"_s);
    EXPECT_EQ(e.GERHalbjahre.Ausgeben(), u",1,2,"_s);
    EXPECT_EQ(e.Sonstiges, u"Auslandsjahr"_s);
    const SprachKurs& f = *s.Basis.Sprachen->ZeigeSprache(2);
    EXPECT_EQ(std::tuple(f.SIVon, f.SIBis, f.Von, f.Bis), std::tuple(7, 0, 7, 7));

    // The career stands in catalogue order whatever the source's order.
    ASSERT_EQ(s.Laufbahn.FachdatenMax(), 1);
    const FachDaten& d = *s.Laufbahn.FachdatenZeigen(0);
    EXPECT_EQ(d.Fachkuerzel, u"D"_s);
    EXPECT_EQ(d.Fachmarkierung.Ausgeben(), u",1,3,"_s);
    const Kurs& k1 = *d.KursZeigen(1);
    EXPECT_TRUE(k1.vorhanden);
    EXPECT_EQ(k1.Markierung.Ausgeben(), u",0,7,"_s);
    EXPECT_EQ(k1.Note, u"2+"_s);
    EXPECT_EQ(k1.Fehl, 4);
    EXPECT_EQ(k1.UnentFehl, 1);
    EXPECT_EQ(k1.ZusatzInfo, u"Facharbeit"_s);
    ASSERT_EQ(k1.ZusatzNoten.MaxZusatzNoten(), 1);
    EXPECT_EQ(k1.ZusatzNoten.Zeigen(1).ID, u"S"_s);
    EXPECT_EQ(k1.ZusatzNoten.Zeigen(1).note, u"10"_s);
    EXPECT_FALSE(d.KursZeigen(2)->vorhanden) << "a course the source leaves out is not taken";
    const FachDaten& sp = *s.Laufbahn.FachdatenZeigen(1);
    EXPECT_TRUE(sp.KursZeigen(1)->vorhanden);
    EXPECT_EQ(sp.KursZeigen(1)->Markierung.Ausgeben(), u",0,"_s);
    EXPECT_EQ(sp.KursZeigen(2)->Markierung.Ausgeben(), u","_s);
}

TEST_F(BuildTest, DocumentedExampleBuilds) {
    const QString doku = QString::fromUtf8(werkzeug::lesen(werkzeug::quelle(u"docs/config-format.md"_s)));
    const qsizetype abschnitt = doku.indexOf(u"## Beispiel"_s);
    ASSERT_GE(abschnitt, 0);
    const qsizetype anfang = doku.indexOf(u"```toml\n"_s, abschnitt) + 8;
    const QString beispiel = doku.mid(anfang, doku.indexOf(u"```"_s, anfang) - anfang);
    const Konfiguration k = bauen({datei(u"beispiel.toml"_s, beispiel.toUtf8())});
    EXPECT_EQ(k.derSchueler->Basis.Name, u"Müller"_s);
    EXPECT_EQ(k.APODaten->APOZeigen(0)->PrueflistenZeigen(0)->PruefungZeigen(2)->ID, 31050);
}

TEST_F(BuildTest, StudentFileMakesAListAndItsSettingsComeFirst) {
    const Konfiguration k =
        bauen({werkzeug::daten(u"katalog.toml"_s), u"--students"_s, werkzeug::daten(u"schueler.toml"_s)});
    ASSERT_TRUE(k.mitListe);
    EXPECT_TRUE(k.MehrfachNutzung) << "given only in the source";
    EXPECT_TRUE(k.NeueSchuelerMoeglich) << "given only in the student file";
    EXPECT_EQ(k.standardAPOVersion, 2) << "the student file wins over the source";
    EXPECT_EQ(k.EMailAdresse, u"beratung@schule.example"_s);
    ASSERT_EQ(k.dieSchuelerliste->Max(), 1);
    const Schueler& a = *k.dieSchuelerliste->Zeigen(0);
    EXPECT_EQ(a.GUID, u"Q1w2E3r4T5z6U7i8O"_s);
    EXPECT_EQ(a.Basis.APOVersion, 1);
    EXPECT_TRUE(a.Neu);
    const Schueler& b = *k.dieSchuelerliste->Zeigen(1);
    EXPECT_EQ(b.GUID.size(), 17) << "a missing GUID is drawn";
    EXPECT_NE(b.GUID, a.GUID);
    EXPECT_FALSE(b.Neu);
    EXPECT_EQ(b.Basis.APOVersion, 2) << "a missing version is the standard one";
    EXPECT_EQ(b.Basis.Name, u"Öztürk"_s);
    ASSERT_EQ(b.Basis.Sprachen->Anzahl(), 2);
    const SprachKurs& l = *b.Basis.Sprachen->ZeigeSprache(2);
    EXPECT_EQ(l.Fach, u"L"_s);
    EXPECT_EQ(std::tuple(l.SIVon, l.SIBis, l.Von, l.Bis), std::tuple(7, 9, 7, 9));
    EXPECT_EQ(l.Noten.size(), 7);
}

TEST_F(BuildTest, SourceWithoutStudentsIsAnEmptyList) {
    const Konfiguration k = bauen({werkzeug::daten(u"katalog.toml"_s)});
    ASSERT_TRUE(k.mitListe);
    EXPECT_EQ(k.dieSchuelerliste->Max(), -1);
    EXPECT_EQ(k.standardAPOVersion, 1) << "the first regulation version when none is named";
}
