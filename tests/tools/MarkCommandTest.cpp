#include "regulation/MarkListe.h"
#include "student/WahlDatei.h"
#include "support/RegelFixture.h"
#include "tools/Werkzeug.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using werkzeug::Lauf;

namespace {

// The example student's advanced courses (English, mathematics) and at least twelve courses of
// the qualification phase count; list 2 asks for five advanced subjects.
class MarkCommandTest : public ::testing::Test {
protected:
    MarkCommandTest() {
        APOGost& apo = *konfiguration.APODaten->LiefereAktuelleAPO(1);
        auto wertung = std::make_unique<MarkListe>(1, 7, u"Zulassung"_s);
        for (const QString& text : {u"(2,4={3-6,?,[1][2],?})"_s, u"(0,12>{3-6,?,?,?})"_s})
            wertung->MarkElementEinfuegen(text);
        apo.MarkListeEintragen(std::move(wertung));
        auto unmoeglich = std::make_unique<MarkListe>(2, 7, u"Unmöglich"_s);
        unmoeglich->MarkElementEinfuegen(u"(5,4>{3-6,?,[1][2],?})"_s);
        apo.MarkListeEintragen(std::move(unmoeglich));
        config = schreibe(u"VORKAlite.vkl"_s, KonfigurationSchreiben(konfiguration));
    }

    Lauf mark(const QStringList& argumente) { return werkzeug::starten(QStringList{u"mark"_s} + argumente); }

    QString schreibe(const QString& name, const QByteArray& bytes) {
        const QString pfad = ordner.filePath(name);
        werkzeug::schreiben(pfad, bytes);
        return pfad;
    }

    QString wahldatei() {
        return schreibe(u"VORKAlite Beispiel,Anna.vkw"_s,
                        WahlDateiSchreiben(*konfiguration.derSchueler, true));
    }

    static QStringList kurse(const QJsonObject& o) {
        QStringList k;
        for (const QJsonValue& v : o[u"Kurse"_s].toArray())
            k << v[u"Fach"_s].toString() + v[u"Kuerzel"_s].toString();
        return k;
    }

    QTemporaryDir ordner;
    Konfiguration konfiguration = regel::konfiguration();
    QString config;
    const QStringList erwartet = {u"DQ1.1"_s, u"DQ1.2"_s, u"DQ2.1"_s, u"DQ2.2"_s, u"EQ1.1"_s, u"EQ1.2"_s,
                                  u"EQ2.1"_s, u"EQ2.2"_s, u"MQ1.1"_s, u"MQ1.2"_s, u"MQ2.1"_s, u"MQ2.2"_s};
};

TEST_F(MarkCommandTest, SingleStudentConfiguration) {
    const Lauf l = mark({u"--liste"_s, u"1"_s, config});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const QJsonObject o = l.json();
    EXPECT_EQ(o[u"Ergebnis"_s].toString(), u"gefunden"_s);
    EXPECT_EQ(o[u"Markierung"_s].toInt(), 7);
    EXPECT_TRUE(o[u"vollstaendig"_s].toBool());
    EXPECT_EQ(o[u"Knoten"_s].toInt(), 4); // the advanced courses are marked directly
    EXPECT_EQ(kurse(o), erwartet);
    EXPECT_EQ(o[u"Kurse"_s].toArray().at(0)[u"Halbjahr"_s].toInt(), 3);
}

TEST_F(MarkCommandTest, ChoiceFileWrittenBackAndMarkedAgain) {
    const QString aus = ordner.filePath(u"markiert.vkw"_s);
    const Lauf l = mark({u"--config"_s, config, u"--liste"_s, u"1"_s, wahldatei(), u"-o"_s, aus});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();

    QFile f(aus);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const WahlDatei gelesen = WahlDateiLesen(f.readAll(), *konfiguration.APODaten);
    EXPECT_TRUE(gelesen.sprachenKorrekt);
    const FachDaten& d = *gelesen.derSchueler->Laufbahn.FindeFachdaten(u"D"_s);
    EXPECT_TRUE(d.KursZeigen(3)->IstMarkiert(7));
    EXPECT_TRUE(d.KursZeigen(3)->IstMarkiert(5)); // earlier markings stay
    EXPECT_FALSE(gelesen.derSchueler->Laufbahn.FindeFachdaten(u"KU"_s)->KursZeigen(3)->IstMarkiert(7));

    const Lauf nochmal = mark({u"--config"_s, config, u"--liste"_s, u"1"_s, aus});
    ASSERT_EQ(nochmal.status, 0) << nochmal.fehler.toStdString();
    EXPECT_EQ(nochmal.json()[u"Knoten"_s].toInt(), 0);
    EXPECT_EQ(kurse(nochmal.json()), erwartet);
}

TEST_F(MarkCommandTest, NoSelectionWritesNothing) {
    const QString aus = ordner.filePath(u"aus.vkw"_s);
    const struct {
        QStringList argumente;
        QString ergebnis;
        QString meldung;
    } faelle[] = {
        {{u"--liste"_s, u"2"_s}, u"nicht erfüllbar"_s, u"Die Markierungsliste 2 lässt sich"_s},
        {{u"--liste"_s, u"1"_s, u"--budget"_s, u"2"_s},
         u"Budget erschöpft"_s,
         u"Innerhalb des Budgets von 2 Knoten wurde keine vollständige Auswahl gefunden."_s},
    };
    for (const auto& f : faelle) {
        const Lauf l = mark(f.argumente + QStringList{config, u"-o"_s, aus});
        EXPECT_EQ(l.status, 3) << f.ergebnis.toStdString();
        EXPECT_EQ(l.json()[u"Ergebnis"_s].toString(), f.ergebnis);
        EXPECT_TRUE(l.json()[u"Kurse"_s].toArray().isEmpty());
        EXPECT_TRUE(l.fehler.contains(f.meldung)) << l.fehler.toStdString();
        EXPECT_FALSE(QFile::exists(aus));
    }
}

TEST_F(MarkCommandTest, WrongInput) {
    const QString wahl = wahldatei();
    const std::pair<QStringList, QString> faelle[] = {
        {{u"--liste"_s, u"99"_s, config}, u"keine Markierungsliste 99"_s},
        {{u"--liste"_s, u"1"_s, wahl}, u"--config angeben"_s},
        {{u"--config"_s, config, u"--liste"_s, u"1"_s, config}, u"--config gilt nur für eine Wahldatei"_s},
        {{u"--liste"_s, u"1"_s, ordner.filePath(u"fehlt.vkl"_s)}, u"kann nicht gelesen werden"_s},
    };
    for (const auto& [argumente, meldung] : faelle) {
        const Lauf l = mark(argumente);
        EXPECT_EQ(l.status, 2) << meldung.toStdString();
        EXPECT_TRUE(l.fehler.contains(meldung)) << l.fehler.toStdString();
        EXPECT_TRUE(l.ausgabe.isEmpty());
    }
}

} // namespace
