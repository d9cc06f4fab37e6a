#include "regulation/Pruefliste.h"
#include "core/BinaryStream.h"
#include "regulation/APOGost.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Laufliste.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
std::unique_ptr<Pruefliste> liste(int id, const QStringList& statements) {
    auto l = std::make_unique<Pruefliste>(u"L%1"_s.arg(id), id);
    int pos = 1;
    for (const QString& s : statements)
        l->PruefungEintragen(std::make_shared<Pruefung>(id * 100 + pos++, s, u"M"_s));
    return l;
}

QStringList statements(const Pruefliste& l) {
    QStringList r;
    for (int i = 0; i <= l.PruefungMax(); ++i)
        r << l.PruefungZeigen(i)->Pruefbedingung;
    return r;
}
} // namespace

TEST(Pruefliste, RunListExpandsCallsWithClosingEnde) {
    APOGost v(1, u"v"_s);
    v.PrueflistenEintragen(liste(310, {u"c1"_s, u"PRUEFE!(20)"_s, u"c2"_s}));
    v.PrueflistenEintragen(liste(20, {u"d1"_s}));
    const auto laufliste = LauflisteBauen(u"Hauptliste"_s, 9999, Menge(u"310"_s), v);
    const Pruefliste& lauf = *laufliste;
    EXPECT_EQ(statements(lauf), (QStringList{u"PRUEFE?(310)"_s, u"c1"_s, u"PRUEFE!(20)"_s, u"d1"_s, u"ende"_s,
                                             u"c2"_s, u"ende"_s}));
    EXPECT_EQ(lauf.PruefungZeigen(0)->ID, 0);
    EXPECT_EQ(lauf.PruefungZeigen(1)->ID, 31001);
    int i = 0;
    AufrufUeberspringen(lauf, i);
    EXPECT_EQ(i, 5);
    i = 2;
    AufrufUeberspringen(lauf, i);
    EXPECT_EQ(i, 3);

    EXPECT_EQ(LauflisteBauen(u"H"_s, 9999, Menge(), v)->PruefungMax(), -1);
}

TEST(Pruefliste, CallWithTrailingTextExpandsTheSameList) {
    APOGost v(1, u"v"_s);
    v.PrueflistenEintragen(liste(1, {u"PRUEFE?(12) extra"_s}));
    v.PrueflistenEintragen(liste(12, {u"x"_s}));
    const auto laufliste = LauflisteBauen(u"H"_s, 9999, Menge(u"1"_s), v);
    const Pruefliste& lauf = *laufliste;
    EXPECT_EQ(statements(lauf).mid(1, 3), (QStringList{u"PRUEFE?(12) extra"_s, u"x"_s, u"ende"_s}));
}

TEST(Pruefliste, MissingListsAndCyclesAreConfigurationErrors) {
    APOGost v(1, u"v"_s);
    v.PrueflistenEintragen(liste(1, {u"PRUEFE!(2)"_s}));
    v.PrueflistenEintragen(liste(2, {u"PRUEFE?(3)"_s}));
    v.PrueflistenEintragen(liste(3, {u"PRUEFE!(1)"_s}));
    v.PrueflistenEintragen(liste(4, {u"PRUEFE!(99)"_s}));
    try {
        LauflisteBauen(u"H"_s, 9999, Menge(u"1"_s), v);
        FAIL();
    } catch (const Konfigurationsfehler& e) {
        EXPECT_TRUE(e.meldung().contains(u"1 → 2 → 3 → 1"_s)) << e.meldung().toStdString();
    }
    try {
        LauflisteBauen(u"H"_s, 9999, Menge(u"4"_s), v);
        FAIL();
    } catch (const Konfigurationsfehler& e) {
        EXPECT_TRUE(e.meldung().contains(u"99"_s));
    }
    EXPECT_THROW(LauflisteBauen(u"H"_s, 9999, Menge(u"77"_s), v), Konfigurationsfehler);
}

TEST(Pruefliste, MoveCloneAndStoredForm) {
    auto l = liste(5, {u"a"_s, u"b"_s, u"c"_s});
    l->PruefungVerschieben(0, 2);
    EXPECT_EQ(statements(*l), (QStringList{u"b"_s, u"c"_s, u"a"_s}));
    l->PruefungVerschieben(2, 0);
    EXPECT_EQ(statements(*l), (QStringList{u"a"_s, u"b"_s, u"c"_s}));

    auto kopie = l->Clone();
    kopie->PruefungZeigen(0)->Fehlermeldung = u"anders"_s;
    EXPECT_EQ(l->PruefungZeigen(0)->Fehlermeldung, u"M"_s);

    l->PruefungZeigen(0)->Pruefbedingung = u"ü"_s;
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    BinaryWriter out(&puffer);
    l->Speichern(out);
    // Id, name "L5", flag, highest index 2, then the first check: ID 501, length 2 for «ü».
    EXPECT_EQ(bytes.left(14), QByteArray("\x00\x05\x02L5\x00\x00\x02\x01\xF5\x00\x02\xC3\xBC", 14));
    BinaryReader in(bytes);
    const Pruefliste gelesen(in);
    EXPECT_EQ(statements(gelesen), statements(*l));
    EXPECT_TRUE(in.atEnd());

    BinaryReader leer(QByteArray("\x00\x07\x00\x01\xFF\xFF", 6));
    EXPECT_EQ(Pruefliste(leer).PruefungMax(), -1);
}
