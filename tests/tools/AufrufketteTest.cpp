#include "config/Konfiguration.h"
#include "core/Dateigrenzen.h"
#include "student/WahlDatei.h"
#include "support/RegelFixture.h"
#include "tools/Werkzeug.h"

#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The career panel's list calls a chain of lists, the last with a failing check: check and collect
// load and evaluate the file with a 1 MB stack (the default on Windows). A file holds as many lists
// as the loader's bound allows; a longer chain is refused when the file is read, before a walk along
// it could overflow the stack.
class AufrufketteTest : public ::testing::Test {
protected:
    static constexpr int erste = 1000;

    void kette(int laenge) {
        APOGost& apo = *k.APODaten->APOZeigen(0);
        for (int id = erste; id < erste + laenge; ++id) {
            const bool letzte = id == erste + laenge - 1;
            regel::liste(apo, id, u"Kette"_s, false,
                         {{letzte ? u"1>2"_s : u"PRUEFE!(%1)"_s.arg(id + 1), u"F Ende der Kette"_s}});
        }
        apo.PrueflistenZeigenByID(55)->PruefungEintragen(
            std::make_shared<Pruefung>(5515, u"PRUEFE!(%1)"_s.arg(erste)));
        // The chain's checks carry no number a file can hold; the last one reports as the first
        // check of list 310 does.
        for (int id = erste; id < erste + laenge; ++id)
            apo.PrueflistenZeigenByID(id)->PruefungZeigen(0)->ID = id == erste + laenge - 1 ? 31001 : 0;
        konfig = ordner.filePath(u"VORKAlite.vkl"_s);
        werkzeug::schreiben(konfig, KonfigurationSchreiben(k));
    }

    // As long as the bound lets a chain be, beside the version's own lists.
    int laengsteKette() const {
        return Grenzen::Prueflisten.hoechstens - (k.APODaten->APOZeigen(0)->PruefListenMax() + 1);
    }

    // The tool with its stack limited to 1 MB.
    static werkzeug::Lauf mitKleinemStapel(const QStringList& argumente) {
        QProcess p;
        p.start(u"sh"_s, QStringList{u"-c"_s, u"ulimit -s 1024 && exec \"$0\" \"$@\""_s,
                                     QString::fromUtf8(VORKA_TOOL_PATH)} +
                             argumente);
        p.waitForFinished(120000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
                QString::fromUtf8(p.readAllStandardError())};
    }

    Konfiguration k = regel::konfiguration();
    QTemporaryDir ordner;
    QString konfig;
};

TEST_F(AufrufketteTest, CheckUndCollectMitEinemMegabyteStapel) {
    kette(laengsteKette());
    const werkzeug::Lauf check = mitKleinemStapel({u"check"_s, konfig});
    ASSERT_EQ(check.status, 0) << check.fehler.toStdString();
    const QJsonObject laufbahn = check.json()[u"panels"_s].toArray().at(2).toObject();
    EXPECT_TRUE(laufbahn[u"Fehlermenge"_s].toString().contains(u",31001,"_s))
        << laufbahn[u"Fehlermenge"_s].toString().toStdString();

    const QString wahl = ordner.filePath(u"wahl.vkw"_s);
    werkzeug::schreiben(wahl, WahlDateiSchreiben(*k.derSchueler, true));
    const werkzeug::Lauf collect = mitKleinemStapel({u"collect"_s, u"--config"_s, konfig, wahl});
    ASSERT_EQ(collect.status, 0) << collect.fehler.toStdString();
    EXPECT_TRUE(QString::fromUtf8(collect.ausgabe).contains(u"Laufbahn: Deutsch muss"_s))
        << collect.ausgabe.toStdString();
}

TEST_F(AufrufketteTest, EineLaengereKetteWirdBeimLesenAbgelehnt) {
    kette(10000);
    const werkzeug::Lauf check = mitKleinemStapel({u"check"_s, konfig});
    EXPECT_EQ(check.status, 2);
    EXPECT_TRUE(check.fehler.contains(u"erlaubt sind höchstens 100."_s)) << check.fehler.toStdString();
}

} // namespace
