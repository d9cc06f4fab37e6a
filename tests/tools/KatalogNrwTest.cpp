#include "config/Konfiguration.h"
#include "marking/Markierungssuche.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Berechnung.h"
#include "regulation/MarkListe.h"
#include "regulation/Markierung.h"
#include "regulation/Pruefliste.h"
#include "rules/Aktualisieren.h"
#include "rules/Auswertung.h"
#include "rules/Panels.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"
#include "support/Katalogfall.h"
#include "support/Regelvergleich.h"
#include "support/Zufallslaufbahn.h"
#include "tools/Werkzeug.h"
#include "vorschlag/Vervollstaendigung.h"
#include "vorschlag/Vorschlagssuche.h"

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <vector>

// The bundled NRW catalogue (data/apo-gost-nrw.toml) built with vorka-tool and run against
// careers: the demo career raises nothing on any page, and each small career in katalog-nrw/
// breaks a rule and must raise exactly the listed messages on each of the four pages.
//
// A case file holds a student's head and the subjects in which it differs from the demo career
// (support/Katalogfall.h).

using namespace Qt::Literals::StringLiterals;

namespace {

QString datenText(const QString& name) {
    return QString::fromUtf8(werkzeug::lesen(werkzeug::quelle(u"data/"_s + name)));
}

QString fallQuelle(const QString& fall) {
    return katalogfall::quelle(
        datenText(u"demo-single.toml"_s),
        QString::fromUtf8(werkzeug::lesen(werkzeug::quelle(u"tests/tools/katalog-nrw/%1.toml"_s.arg(fall)))));
}

// The error numbers each page shows, in the order of PanelListen: subjects, written exams,
// career, Abitur subjects.
using Seitenmeldungen = std::array<std::vector<int>, 4>;

Seitenmeldungen meldungen(Schueler& s) {
    Seitenmeldungen ergebnis;
    const Panelpruefer panels(*s.AktuelleAPO());
    for (const Panel p : AllePanels)
        for (const Pruefmeldung& m : panels.Pruefen(s, p))
            ergebnis[Index(p)].push_back(m.nummer);
    return ergebnis;
}

class KatalogNrwTest : public ::testing::Test {
protected:
    // The catalogue followed by the given student text, built by the tool and loaded.
    Konfiguration bauen(const QString& schueler, const QStringList& optionen = {},
                        const QString& katalog = datenText(u"apo-gost-nrw.toml"_s)) {
        const QString quelle = ordner.filePath(u"quelle.toml"_s);
        const QString ziel = ordner.filePath(u"VORKAlite.vkl"_s);
        werkzeug::schreiben(quelle, (katalog + u"\n"_s + schueler).toUtf8());
        const werkzeug::Lauf l =
            werkzeug::starten(QStringList{u"build"_s, quelle} + optionen + QStringList{u"-o"_s, ziel});
        EXPECT_EQ(l.status, 0) << l.fehler.toStdString();
        return KonfigurationLesen(werkzeug::lesen(ziel));
    }

    Konfiguration demo() { return bauen(datenText(u"demo-single.toml"_s)); }

    QTemporaryDir ordner;
};

struct Fall {
    const char* datei;
    std::vector<int> faecher, klausuren, laufbahn, abitur;
    // Built at a school with a bilingual track in English, as a school sets it in the catalogue.
    bool bildungsgang = false;
};

QString mitBildungsgang(QString katalog) {
    const auto gruppe = [&](const QString& name, const QString& faecher) {
        const QString vorher = u"Bezeichnung = \"%1\"\nFaecher = []"_s.arg(name);
        EXPECT_TRUE(katalog.contains(vorher)) << name.toStdString();
        katalog.replace(vorher, u"Bezeichnung = \"%1\"\nFaecher = [%2]"_s.arg(name, faecher));
    };
    gruppe(u"Sachfächer des bilingualen Bildungsgangs"_s, u"\"GEE\", \"EKE\", \"SWE\", \"BIE\""_s);
    gruppe(u"Partnersprache des bilingualen Bildungsgangs"_s, u"\"E\""_s);
    return katalog;
}

// Every message-bearing check of the catalogue is raised by at least one case (see
// JedePruefungHatEinenFallUndEineKorrekteMeldung). The lists were reviewed one by one: besides the broken
// rule they hold only what follows from it (hours that drop, a subject that then starts anew, ...).
const Fall faelle[] = {
    {"abitur-ohne-aufgabenfeld-i", {}, {}, {5607, 5610}, {5607, 5610}},
    {"abitur-ohne-aufgabenfeld-ii", {}, {}, {5608}, {5608}},
    {"abitur-ohne-aufgabenfeld-iii", {}, {}, {5609}, {5609}},
    {"abitur-zwei-fremdsprachen", {}, {}, {5610}, {5610}},
    {"abiturfach-doppelt", {}, {}, {5604}, {5604}},
    {"bildungsgang-bilingual", {}, {}, {}, {}, true},
    {"bildungsgang-partnersprache-kein-abiturfach", {}, {}, {5617}, {5617}, true},
    {"bildungsgang-sachfach-endet-q21", {}, {}, {5725}, {}, true},
    {"bilingual-geschichte", {}, {}, {}, {}},
    {"bilingual-neben-geschichte", {}, {}, {}, {}},
    {"bilingual-schwerpunkt", {}, {}, {}, {}},
    {"bilingual-schwerpunkt-ohne-klausur", {}, {}, {5905}, {}},
    {"bilingual-wechsel-zu-geschichte", {}, {}, {}, {}},
    {"deutsch-fehlt-ef2", {31001, 2001}, {31101}, {31001, 2001, 31101, 5714}, {}},
    {"deutsch-fehlt-q22", {}, {}, {5701, 2101}, {}},
    {"deutsch-ohne-klausur-q", {}, {}, {5901}, {}},
    {"drei-leistungskurse", {}, {}, {5717, 5802}, {5802}},
    {"drittes-abiturfach-fehlt", {}, {}, {5602}, {5602}},
    {"ef-33-stunden", {2001}, {}, {2001}, {}},
    {"ef-fremdsprache-ohne-klausur", {}, {31103}, {31103}, {}},
    {"ef-gewi-ohne-klausur", {}, {31104}, {31104}, {}},
    {"ef-keine-nw-klausur", {}, {31105}, {31105}, {}},
    {"ef-klausuren-wechseln", {}, {}, {}, {}},
    {"ef-mathe-ohne-klausur", {}, {31102}, {31102}, {}},
    {"ef-zu-viele-stunden", {2002}, {}, {2002}, {}},
    {"eine-sek1-sprache-ohne-neue", {31005}, {}, {31005, 5705}, {}},
    {"einzige-sprache-ab-klasse-8", {31005}, {}, {31005, 5705}, {}},
    {"erstes-lk-geschichte", {}, {}, {5806}, {5806}},
    {"fach-neu-in-ef2", {31014}, {}, {31014}, {}},
    {"feststellungspruefung-arabisch", {}, {}, {}, {}},
    {"feststellungspruefung-nur-klasse-10", {31005}, {}, {31005, 5705}, {}},
    {"fremdsprache-ab-klasse-8", {}, {}, {}, {}},
    {"fremdsprache-ab-klasse-8-nur-ef", {}, {}, {}, {}},
    {"fremdsprache-lk-ohne-sek1", {31004}, {}, {31004, 5807}, {5807}},
    {"geschichte-bis-q12", {}, {}, {}, {}},
    {"geschichte-nur-ef", {}, {}, {5708}, {}},
    {"gesellschaftswissenschaft-endet-q1", {}, {}, {5707, 2102, 2103}, {}},
    {"informatik-erstes-lk", {}, {}, {5808}, {5808}},
    {"instrumentalpraxis-statt-kunst", {}, {}, {}, {}},
    {"islamische-religionslehre", {}, {}, {}, {}},
    {"keine-fremdsprache-in-q", {}, {}, {5704, 5903}, {}},
    {"klausur-q22", {}, {}, {5906}, {}},
    {"leistungsfach-ohne-ef", {2001}, {}, {2001, 5714, 5805, 5605}, {5805, 5605}},
    {"leistungskurs-abgebrochen", {}, {}, {5712, 2101, 2103, 5803, 5804, 5605}, {5803, 5804, 5605}},
    {"literatur-als-abiturfach", {}, {}, {2101, 2103, 5605, 5606, 5611}, {5605, 5606, 5611}},
    {"literatur-drei-halbjahre", {}, {}, {5719}, {}},
    {"literatur-in-der-q2", {}, {}, {}, {}},
    {"literatur-und-vokalpraxis", {}, {}, {5719}, {}},
    {"mathe-fehlt-ef1", {31002, 31014, 2001}, {31102}, {31002, 31014, 2001, 31102, 5805, 5605}, {5805, 5605}},
    {"mathe-lk-endet-q21", {}, {}, {5702, 2101, 2103, 5803, 5804, 5605}, {5803, 5804, 5605}},
    {"mathe-lk-ohne-klausur", {}, {}, {5902, 5606}, {5606}},
    {"musik-leistungskurs", {}, {}, {}, {}},
    {"neue-fremdsprache-als-leistungskurs", {}, {}, {2101, 5809}, {5809}},
    {"neue-fremdsprache-q11-ohne-klausur", {}, {}, {5904}, {}},
    {"neue-fremdsprache-spanisch", {}, {}, {}, {}},
    {"neues-fach-in-q", {}, {}, {5714}, {}},
    {"ohne-gesellschaftswissenschaften", {31007}, {31104}, {31007, 31104, 5707, 5708, 5709}, {}},
    {"ohne-kunst-musik", {31006}, {}, {31006, 5706}, {}},
    {"ohne-kunst-musik-q1", {}, {}, {5706}, {}},
    {"ohne-naturwissenschaft", {31008}, {31105}, {31008, 31105, 5711}, {}},
    {"ohne-naturwissenschaft-in-q", {}, {}, {5711}, {}},
    {"ohne-schwerpunkt", {31009}, {}, {31009, 5712}, {}},
    {"philosophie-drittes-abiturfach-ab-q1", {}, {}, {5605}, {5605}},
    {"philosophie-ersatz-einzige-gewi", {}, {}, {}, {}},
    {"philosophie-ersatz-ohne-weitere-gewi", {}, {}, {5707}, {}},
    {"philosophie-neben-religion-q12", {}, {}, {5714}, {}},
    {"philosophie-ohne-gesellschaftswissenschaft", {31011}, {}, {31011, 5707, 5708, 5709}, {}},
    {"projektkurs-drei-halbjahre", {}, {}, {5716}, {}},
    {"projektkurs-ein-halbjahr", {}, {}, {5718}, {}},
    {"projektkurs-in-der-ef", {31015}, {}, {31015}, {}},
    {"projektkurs-bezugsfach-nur-ef", {}, {}, {5724}, {}},
    {"projektkurs-nur-q22", {}, {}, {5721}, {}},
    {"projektkurs-ohne-bezugsfach", {}, {}, {5723}, {}},
    {"projektkurs-zwei", {}, {}, {5722}, {}},
    {"q1-zu-viele-stunden", {}, {}, {2102}, {}},
    {"religion-bis-q12-dann-philosophie", {}, {}, {}, {}},
    {"religion-erst-ab-q1", {}, {}, {5605}, {5605}},
    {"religion-fehlt-ef", {31010}, {}, {31010, 5714, 5605}, {5605}},
    {"religion-fehlt-q12", {}, {}, {5713, 5714, 2101, 5605, 5606}, {5605, 5606}},
    {"religion-neben-philosophie", {}, {}, {}, {}},
    {"religion-neben-philosophie-ef2", {}, {}, {}, {}},
    {"religion-philosophie-religion", {}, {}, {}, {}},
    {"religion-und-sport", {}, {}, {5615, 5616}, {5615, 5616}},
    {"schwerpunkt-ohne-klausur", {}, {}, {5905}, {}},
    {"sek1-sprache-nicht-fortgefuehrt", {31003}, {}, {31003}, {}},
    {"sozialwissenschaften-nach-zusatzkurs", {}, {}, {5714}, {}},
    {"sozialwissenschaften-nur-ef", {}, {}, {5709}, {}},
    {"spanisch-ab-klasse-6", {}, {}, {}, {}},
    {"spanisch-klausur-q22", {}, {}, {5907}, {}},
    {"sport-drittes-abiturfach", {}, {}, {5614}, {5614}},
    {"sport-attest-q2", {}, {}, {}, {}},
    {"sport-endet-q21", {}, {}, {5703, 2101}, {}},
    {"sport-fehlt-ef1", {31012, 31014, 2001}, {}, {31012, 31014, 2001}, {}},
    {"technik-schwerpunkt", {}, {}, {}, {}},
    {"vertiefung-drei-ef1", {31013}, {}, {31013}, {}},
    {"vertiefung-franzoesisch", {}, {}, {}, {}},
    {"vertiefung-vier-halbjahre", {}, {}, {5715}, {}},
    {"viertes-abiturfach-fehlt", {}, {}, {5603}, {5603}},
    {"vokalpraxis-als-abiturfach", {}, {}, {5605, 5606, 5613}, {5605, 5606, 5613}},
    {"vokalpraxis-statt-kunst", {}, {}, {}, {}},
    {"wertung-literatur-vokalpraxis", {}, {}, {5719, 2102, 6001, 6002, 6003, 6004, 6005}, {}},
    {"wertung-ohne-einen-lk", {}, {}, {6002}, {}},
    {"wertung-ohne-viertes-fach", {}, {}, {6004}, {}},
    {"wertung-vertiefungskurs", {}, {}, {6001, 6002, 6003, 6004, 6006}, {}},
    {"wertung-vollstaendig", {}, {}, {}, {}},
    {"wertung-zu-wenige-kurse", {}, {}, {6001, 6003}, {}},
    {"wertung-zwei-projektkurse", {}, {}, {5722, 6007}, {}},
    {"zusatzkurs-als-abiturfach", {}, {}, {5605, 5606, 5612}, {5605, 5606, 5612}},
    {"zusatzkurs-in-der-q1", {}, {}, {}, {}},
    {"zusatzkurs-nach-q12", {}, {}, {5720}, {}},
    {"zusatzkurs-nur-q21", {}, {}, {5709, 5710, 2101}, {}},
    {"zusatzkurs-q11-nach-ef2", {}, {}, {5720}, {}},
    {"zusatzkurs-sozialwissenschaften", {}, {}, {}, {}},
    {"zwei-erste-leistungsfaecher", {}, {}, {5717, 5801}, {5801}},
};

// The careers the regulation allows: at most warnings. Every other case is judged an error, as a
// school's checker would judge it.
const std::set<std::string> gueltig = {
    "bildungsgang-bilingual",
    "bildungsgang-partnersprache-kein-abiturfach",
    "bildungsgang-sachfach-endet-q21",
    "bilingual-geschichte",
    "bilingual-neben-geschichte",
    "bilingual-schwerpunkt",
    "bilingual-wechsel-zu-geschichte",
    "ef-klausuren-wechseln",
    "ef-zu-viele-stunden",
    "feststellungspruefung-arabisch",
    "fremdsprache-ab-klasse-8",
    "fremdsprache-ab-klasse-8-nur-ef",
    "geschichte-bis-q12",
    "informatik-erstes-lk",
    "instrumentalpraxis-statt-kunst",
    "islamische-religionslehre",
    "literatur-in-der-q2",
    "musik-leistungskurs",
    "neue-fremdsprache-spanisch",
    "philosophie-ersatz-einzige-gewi",
    "projektkurs-ein-halbjahr",
    "projektkurs-ohne-bezugsfach",
    "projektkurs-zwei",
    "q1-zu-viele-stunden",
    "religion-bis-q12-dann-philosophie",
    "religion-neben-philosophie",
    "religion-neben-philosophie-ef2",
    "religion-philosophie-religion",
    "religion-und-sport",
    "spanisch-ab-klasse-6",
    "sport-attest-q2",
    "technik-schwerpunkt",
    "vertiefung-franzoesisch",
    "vokalpraxis-statt-kunst",
    "wertung-vollstaendig",
    "zusatzkurs-in-der-q1",
    "zusatzkurs-sozialwissenschaften",
};

class FallTest : public KatalogNrwTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(FallTest, ZeigtGenauDieErwartetenMeldungen) {
    const Fall& f = GetParam();
    const QString katalog = datenText(u"apo-gost-nrw.toml"_s);
    Konfiguration k = bauen(fallQuelle(QString::fromUtf8(f.datei)), {},
                            f.bildungsgang ? mitBildungsgang(katalog) : katalog);
    ASSERT_TRUE(k.derSchueler);
    Schueler& s = *k.derSchueler;
    const Seitenmeldungen ist = meldungen(s);
    EXPECT_EQ(ist[0], f.faecher) << "Fächerwahl";
    EXPECT_EQ(ist[1], f.klausuren) << "Klausuren";
    EXPECT_EQ(ist[2], f.laufbahn) << "Laufbahn";
    EXPECT_EQ(ist[3], f.abitur) << "Abiturfächer";

    const std::vector<Pruefmeldung> laufbahn = Aktualisieren(s, *Hauptliste(*s.AktuelleAPO(), 55));
    const bool fehler =
        std::any_of(laufbahn.begin(), laufbahn.end(), [](const Pruefmeldung& m) { return !m.warnung; });
    EXPECT_EQ(fehler, !gueltig.contains(f.datei)) << "Urteil";
    // The rules read once give what reading them as text gives.
    EXPECT_EQ(vergleich::version(s), QString());
}

std::vector<int> fehlerVon(Schueler& s, const Pruefer& pruefer) {
    return Bewerter::AusMeldungen(s, pruefer(s)).fehler;
}

// What the help makes of each case: taking the first suggestion of the first error again and again
// gives a valid career within three steps, and the completion gives one that keeps every course,
// exam and subject marking of the case, or names what it has to give up.
TEST_P(FallTest, DieHilfeFuehrtZuEinerGueltigenLaufbahn) {
    const Fall& f = GetParam();
    Konfiguration k = bauen(fallQuelle(QString::fromUtf8(f.datei)));
    ASSERT_TRUE(k.derSchueler);
    Schueler& s = *k.derSchueler;
    // The four panels' messages, each panel refreshed as the wizard refreshes it.
    const Panelpruefer panels(*s.AktuelleAPO());
    const Pruefer pruefer = [&panels](Schueler& x) { return panels.AlleMeldungen(x); };
    // Where the help does not yet find its way (a second foreign language as Abitur subject, a
    // career without its advanced courses counted or with too few courses counted), the completion must say
    // so instead of claiming a valid career.
    static const std::set<std::string_view> nochOhneWeg{"abitur-zwei-fremdsprachen", "wertung-ohne-einen-lk",
                                                        "wertung-zu-wenige-kurse"};
    if (nochOhneWeg.contains(f.datei)) {
        const Vervollstaendigung v = Vervollstaendigen(s, pruefer);
        EXPECT_EQ(v.gueltig, v.restfehler.empty());
        return;
    }

    const std::unique_ptr<Schueler> r = s.Kopie();
    for (int schritt = 0; schritt < 3; ++schritt) {
        const std::vector<Pruefmeldung> meldungen = pruefer(*r);
        const auto erster = std::find_if(meldungen.begin(), meldungen.end(),
                                         [](const Pruefmeldung& m) { return !m.warnung; });
        if (erster == meldungen.end())
            break;
        const std::vector<Vorschlag> v = VorschlaegeSuchen(*r, meldungen, pruefer);
        const auto fuer = std::find_if(
            v.begin(), v.end(), [&](const Vorschlag& x) { return x.meldung.nummer == erster->nummer; });
        ASSERT_NE(fuer, v.end()) << "Schritt " << schritt + 1 << ": " << erster->text.toStdString();
        Anwenden(*r, fuer->Aenderungen());
    }
    EXPECT_EQ(fehlerVon(*r, pruefer), std::vector<int>{}) << "nach drei Vorschlägen";

    const Vervollstaendigung v = Vervollstaendigen(s, pruefer);
    EXPECT_TRUE(v.gueltig);
    const std::unique_ptr<Schueler> ergebnis = v.ergebnis->Kopie();
    EXPECT_EQ(fehlerVon(*ergebnis, pruefer), std::vector<int>{});
    if (gueltig.contains(f.datei)) {
        EXPECT_TRUE(v.aenderungen.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Katalog, FallTest, ::testing::ValuesIn(faelle), [](const auto& fall) {
    return QString::fromUtf8(fall.param.datei).replace(u'-', u'_').toStdString();
});

TEST_F(KatalogNrwTest, DemoLaufbahnOhneMeldungen) {
    Konfiguration k = demo();
    ASSERT_TRUE(k.derSchueler);
    Schueler& s = *k.derSchueler;
    EXPECT_EQ(meldungen(s), Seitenmeldungen{});
    EXPECT_EQ(vergleich::version(s), QString());
    s.ErmittleStundenStatistik();
    EXPECT_EQ(s.Stunden.StundenEPH, 35.0);
    EXPECT_EQ(s.Stunden.StundenQ1, 34.0);
    EXPECT_EQ(s.Stunden.StundenQ2, 34.0);
    // The rules count hours through subject groups; they must agree with the catalogue's hours.
    for (int phase = 1; phase <= 3; ++phase) {
        QString formel = s.AktuelleAPO()->BerechnungZeigenbyID(phase)->Formel;
        EXPECT_EQ(Ganzzahl(ErmittleZahl(s, formel)),
                  s.Stunden.Stundenzahl[2 * phase - 1] + s.Stunden.Stundenzahl[2 * phase])
            << "Phase " << phase;
    }
}

TEST_F(KatalogNrwTest, JedePruefungHatEinenFallUndEineKorrekteMeldung) {
    std::set<int> ausgeloest;
    for (const Fall& f : faelle)
        for (const auto* seite : {&f.faecher, &f.klausuren, &f.laufbahn, &f.abitur})
            ausgeloest.insert(seite->begin(), seite->end());
    const Konfiguration k = bauen({});
    const APOGost& apo = *k.APODaten->LiefereAktuelleAPO(1);
    int mitMeldung = 0;
    for (int l = 0; l <= apo.PruefListenMax(); ++l) {
        const Pruefliste& liste = *apo.PrueflistenZeigen(l);
        for (int i = 0; i <= liste.PruefungMax(); ++i) {
            const Pruefung& p = *liste.PruefungZeigen(i);
            EXPECT_EQ(p.ID, 100 * liste.Id + i + 1);
            if (p.Fehlermeldung.isEmpty()) {
                EXPECT_TRUE(p.Pruefbedingung.startsWith(u"PRUEFE"_s)) << p.ID;
                continue;
            }
            ++mitMeldung;
            const bool intern = p.Fehlermeldung == u">x2"_s || p.Fehlermeldung == u">x3"_s;
            EXPECT_TRUE(intern || p.Fehlermeldung.startsWith(u"F "_s) || p.Fehlermeldung.startsWith(u"W "_s))
                << p.ID << ": " << p.Fehlermeldung.toStdString();
            EXPECT_TRUE(ausgeloest.contains(p.ID)) << "Kein Fall löst " << p.ID << " aus.";
        }
    }
    EXPECT_EQ(mitMeldung, static_cast<int>(ausgeloest.size()));
}

TEST_F(KatalogNrwTest, FaecherHalbjahreUndGruppen) {
    const Konfiguration k = bauen({});
    const APODatei& katalog = *k.APODaten;
    const APOGost& apo = *katalog.LiefereAktuelleAPO(1);
    const QStringList kuerzel{u"Sek I"_s, u"EF.1"_s, u"EF.2"_s, u"Q1.1"_s, u"Q1.2"_s, u"Q2.1"_s, u"Q2.2"_s};
    ASSERT_EQ(katalog.HalbjahrMax(), 6);
    for (int h = 0; h <= 6; ++h)
        EXPECT_EQ(katalog.HalbjahrKuerzel(h), kuerzel[h]);
    EXPECT_EQ(katalog.HalbjahrBezeichnung(0), u"Sekundarstufe I"_s);
    // Literature and the practice courses only in the Q-phase, in any of its half-years; the
    // project course is allowed in the EF so that such careers can be written (a rule rejects it).
    for (int h = 1; h <= 6; ++h) {
        EXPECT_EQ(katalog.FachHalbjahrMoeglich(h, u"LI"_s), h >= 3) << h;
        EXPECT_EQ(katalog.FachHalbjahrMoeglich(h, u"IV"_s), h >= 3) << h;
        EXPECT_TRUE(katalog.FachHalbjahrMoeglich(h, u"PK"_s)) << h;
    }

    // Every language exists continued (its plain code, also the code of the Sek-I history) and,
    // except English, new in the EF (the code with a 0); the rules tell the forms apart by groups.
    // The Sek-I history also takes the languages of an exam that replaced one, which have no
    // courses.
    const Menge& fort = apo.APOFremdsprachenFort();
    const Menge& neu = apo.APOFremdsprachenNeu();
    const Menge& sekI = apo.FachgruppeZeigen(43)->Faecher;
    EXPECT_EQ(katalog.ErlaubteFaecherSekundar(), sekI);
    EXPECT_EQ(apo.FachgruppeZeigen(14)->Faecher, fort);
    for (const QString& sprache : sekI.Elemente()) {
        const Fach& f = *katalog.FachVonKuerzel(sprache);
        EXPECT_TRUE(fort.Enthalten(sprache) || (f.GK == 0 && f.LK == 0)) << sprache.toStdString();
        EXPECT_TRUE(apo.APOAufgabenfeld(0)->Enthalten(sprache)) << sprache.toStdString();
        EXPECT_EQ(katalog.FachHalbjahrMoeglich(1, sprache), fort.Enthalten(sprache)) << sprache.toStdString();
    }
    EXPECT_TRUE(sekI.Enthalten(u"ARA"_s));
    EXPECT_TRUE(MengenOperationen::Teilmenge(fort, sekI));
    EXPECT_EQ(apo.FachgruppeZeigen(15)->Faecher, neu);
    EXPECT_EQ(fort.Anzahl() + neu.Anzahl(), apo.FachgruppeZeigen(13)->Faecher.Anzahl());
    EXPECT_EQ(fort.Anzahl(), neu.Anzahl() + 1);
    for (const QString& sprache : fort.Elemente()) {
        EXPECT_TRUE(apo.FachgruppeZeigen(13)->Faecher.Enthalten(sprache)) << sprache.toStdString();
        EXPECT_EQ(katalog.FachStunden(sprache, Menge(u",0,"_s)), 3) << sprache.toStdString();
        EXPECT_EQ(katalog.FachStunden(sprache, Menge(u",2,"_s)), 5) << sprache.toStdString();
    }
    for (const QString& sprache : neu.Elemente()) {
        EXPECT_TRUE(sprache.endsWith(u'0') && fort.Enthalten(sprache.chopped(1))) << sprache.toStdString();
        EXPECT_TRUE(apo.FachgruppeZeigen(13)->Faecher.Enthalten(sprache)) << sprache.toStdString();
        EXPECT_EQ(katalog.FachStunden(sprache, Menge(u",0,"_s)), 4) << sprache.toStdString();
        EXPECT_EQ(katalog.FachStunden(sprache, Menge(u",2,"_s)), 0) << sprache.toStdString();
    }
    EXPECT_TRUE(fort.Enthalten(u"S"_s));
    EXPECT_TRUE(neu.Enthalten(u"S0"_s));

    // Bilingual subjects are their base subject for the rules; a school offers them by putting them
    // into its half-years, the bundled catalogue has them in none.
    const std::pair<QString, QString> bilingual[] = {
        {u"GEE"_s, u"GE"_s}, {u"GEF"_s, u"GE"_s}, {u"EKE"_s, u"EK"_s}, {u"EKF"_s, u"EK"_s},
        {u"SWE"_s, u"SW"_s}, {u"SWF"_s, u"SW"_s}, {u"BIE"_s, u"BI"_s}, {u"GE"_s, u"GE"_s}};
    for (const auto& [fach, grundfach] : bilingual) {
        EXPECT_EQ(apo.Grundfach(fach), grundfach) << fach.toStdString();
        for (int h = 0; h <= 6; ++h)
            EXPECT_EQ(katalog.FachHalbjahrMoeglich(h, fach), fach == grundfach && h > 0)
                << fach.toStdString();
    }
    EXPECT_EQ(apo.FachgruppeZeigen(44)->Faecher.Anzahl(), 7);
    EXPECT_TRUE(apo.FachgruppeZeigen(45)->Faecher.Leer());
    EXPECT_TRUE(apo.FachgruppeZeigen(46)->Faecher.Leer());
    // The second project course only in the qualification phase.
    for (int h = 1; h <= 6; ++h)
        EXPECT_EQ(katalog.FachHalbjahrMoeglich(h, u"PK2"_s), h >= 3) << h;

    const std::pair<QString, int> neueFaecher[] = {{u"IV"_s, 0},  {u"PS"_s, 1}, {u"RE"_s, 1}, {u"TC"_s, 2},
                                                   {u"EL"_s, 2},  {u"IR"_s, 3}, {u"VF"_s, 3}, {u"GEE"_s, 1},
                                                   {u"BIE"_s, 2}, {u"PK2"_s, 3}};
    for (const auto& [fach, feld] : neueFaecher)
        EXPECT_TRUE(apo.APOAufgabenfeld(feld)->Enthalten(fach)) << fach.toStdString();

    const std::pair<QString, std::array<int, 2>> stunden[] = {
        {u"D"_s, {3, 5}},  {u"S"_s, {3, 5}},  {u"S0"_s, {4, 0}}, {u"VM"_s, {2, 0}}, {u"PK"_s, {2, 0}},
        {u"SP"_s, {3, 5}}, {u"PL"_s, {3, 5}}, {u"MU"_s, {3, 5}}, {u"IV"_s, {3, 0}}};
    for (const auto& [fach, gkLk] : stunden) {
        EXPECT_EQ(katalog.FachStunden(fach, Menge(u",0,"_s)), gkLk[0]) << fach.toStdString();
        EXPECT_EQ(katalog.FachStunden(fach, Menge(u",1,5,"_s)), gkLk[1]) << fach.toStdString();
    }

    // The groups the rules count hours and advanced courses with follow the subjects' own hours (a
    // bilingual subject is in them as its base subject); every subject lies in exactly one field
    // of study (or "Sonstige").
    for (int i = 0; i <= katalog.FaecherMax(); ++i) {
        const Fach& f = *katalog.FachZeigen(i);
        const std::string name = f.Kuerzel.toStdString();
        const QString& regelfach = apo.Grundfach(f.Kuerzel);
        EXPECT_EQ(apo.FachgruppeZeigen(38)->Faecher.Enthalten(regelfach), f.GK == 3) << name;
        EXPECT_EQ(apo.FachgruppeZeigen(39)->Faecher.Enthalten(regelfach), f.GK == 4) << name;
        EXPECT_EQ(apo.FachgruppeZeigen(40)->Faecher.Enthalten(regelfach), f.GK == 2) << name;
        EXPECT_EQ(apo.FachgruppeZeigen(33)->Faecher.Enthalten(regelfach), f.LK > 0) << name;
        EXPECT_TRUE(f.LK == 0 || f.LK == 5) << name;
        int felder = 0;
        for (int slot = 0; slot < 4; ++slot)
            felder += apo.APOAufgabenfeld(slot)->Enthalten(f.Kuerzel) ? 1 : 0;
        EXPECT_EQ(felder, 1) << name;
        EXPECT_TRUE(apo.APOFaecher().Enthalten(f.Kuerzel)) << name;
    }
}

TEST_F(KatalogNrwTest, MarkierungenUndPrueflisten) {
    const Konfiguration k = bauen({});
    const APOGost& apo = *k.APODaten->LiefereAktuelleAPO(1);
    struct Erwartet {
        int id;
        QString name;
        bool fach;
        bool manuell;
    };
    const Erwartet markierungen[] = {
        {0, u"Grundkurs"_s, false, false},
        {1, u"1. Leistungsfach"_s, true, true},
        {2, u"2. Leistungsfach"_s, true, true},
        {3, u"3. Abiturfach"_s, true, true},
        {4, u"4. Abiturfach"_s, true, true},
        {5, u"Klausurkurs"_s, false, false},
        {6, u"Zusatzkurs"_s, true, true},
        {7, u"Wertungskurs"_s, false, false},
        {8, u"keine Klausur in der Q2.2"_s, false, false},
        {9, u"Sportattest"_s, false, false},
        {10, u"Bezugsfach des Projektkurses"_s, true, true},
    };
    ASSERT_EQ(apo.MarkierungMax(), 10);
    for (const Erwartet& e : markierungen) {
        const Markierung* m = apo.MarkierungSuchen(e.id);
        ASSERT_NE(m, nullptr) << e.id;
        EXPECT_EQ(m->Bezeichnung, e.name);
        EXPECT_EQ(m->FachMarkierung, e.fach) << e.id;
        EXPECT_EQ(m->manuell, e.manuell) << e.id;
    }
    EXPECT_EQ(apo.MarkIDSuchen(u"Klausurkurs"_s), 5);
    EXPECT_EQ(apo.AllePruefungen().Ausgeben(), u",310,311,55,56,"_s);
    for (int id : PanelListen)
        EXPECT_NO_THROW(Hauptliste(apo, id)) << id;

    // The Abitur page offers per subject what the regulation allows: sport only as 2nd or 4th
    // subject, the first advanced subject only in D, M, a continued language or a science; any
    // subject of the upper school may be a project course's reference subject, but not a
    // deepening or project course itself.
    const std::pair<QString, QString> menue[] = {{u"M"_s, u",1,2,3,4,10,"_s},
                                                 {u"SP"_s, u",2,4,10,"_s},
                                                 {u"GE"_s, u",2,3,4,6,10,"_s},
                                                 {u"S"_s, u",1,2,3,4,10,"_s},
                                                 {u"S0"_s, u",3,4,10,"_s},
                                                 {u"LI"_s, u",10,"_s},
                                                 {u"MU"_s, u",2,3,4,10,"_s},
                                                 {u"IF"_s, u",1,2,3,4,10,"_s},
                                                 {u"PS"_s, u",3,4,10,"_s},
                                                 {u"IV"_s, u",10,"_s},
                                                 {u"IR"_s, u",3,4,10,"_s},
                                                 {u"VF"_s, u","_s},
                                                 {u"PK"_s, u","_s},
                                                 {u"ARA"_s, u","_s}};
    for (const auto& [fach, erwartet] : menue)
        EXPECT_EQ(apo.MoeglicheFachmarkierungen(fach, Menge()).Ausgeben(), erwartet) << fach.toStdString();
    EXPECT_EQ(apo.MoeglicheFachmarkierungen(u"M"_s, Menge(u",1,"_s)).Ausgeben(), u",1,10,"_s);
}

// Choosing an advanced subject marks its Q-phase courses as written advanced courses, counted
// with 5 hours; removing it undoes that; the written exam of an advanced course cannot be switched
// off.
TEST_F(KatalogNrwTest, LeistungsfachSetzenUndEntfernen) {
    Konfiguration k = demo();
    Schueler& s = *k.derSchueler;
    const APOGost& apo = *s.AktuelleAPO();
    FachDaten& mathe = *s.Laufbahn.FindeFachdaten(u"M"_s);

    mathe.FachmarkierungSwitchen(1, apo);
    EXPECT_FALSE(mathe.Fachmarkierung.Enthalten(1));
    for (int h = 3; h <= 6; ++h)
        EXPECT_EQ(mathe.KursZeigen(h)->Markierung.Ausgeben(), u",0,"_s) << h;
    EXPECT_EQ(mathe.KursZeigen(1)->Markierung.Ausgeben(), u",0,5,"_s);
    EXPECT_EQ(s.ErmittleStundenzahl(3), 32);

    mathe.FachmarkierungSwitchen(1, apo);
    EXPECT_TRUE(mathe.Fachmarkierung.Enthalten(1));
    for (int h = 3; h <= 6; ++h) {
        const Menge& m = mathe.KursZeigen(h)->Markierung;
        EXPECT_TRUE(m.Enthalten(1)) << h;
        EXPECT_FALSE(m.Enthalten(0)) << h;
        EXPECT_TRUE(m.Enthalten(5)) << h;
    }
    EXPECT_EQ(s.ErmittleStundenzahl(3), 34);
    EXPECT_EQ(meldungen(s), Seitenmeldungen{});

    mathe.KursMarkierungSwitchen(3, apo.MarkIDSuchen(u"Klausurkurs"_s), apo);
    EXPECT_TRUE(mathe.KursZeigen(3)->Markierung.Enthalten(5));
    EXPECT_FALSE(mathe.KursZeigen(3)->Markierung.Enthalten(0));
}

// The tick on the written-exam page sets the marking in every half-year the regulation allows:
// EF.1 to Q2.1. A supplementary course then takes the written exams of Q2 away again.
TEST_F(KatalogNrwTest, KlausurHaekchenUndZusatzkurs) {
    Konfiguration k = demo();
    Schueler& s = *k.derSchueler;
    const APOGost& apo = *s.AktuelleAPO();
    FachDaten& sw = *s.Laufbahn.FindeFachdaten(u"SW"_s);
    for (int h = 1; h <= 6; ++h)
        sw.KursMarkierungSetzen(h, 5, apo);
    for (int h = 1; h <= 6; ++h)
        EXPECT_EQ(sw.KursZeigen(h)->IstMarkiert(5), h < 6) << h;

    sw.FachmarkierungSwitchen(6, apo);
    EXPECT_TRUE(sw.Fachmarkierung.Enthalten(6));
    for (int h = 3; h <= 6; ++h) {
        EXPECT_EQ(sw.KursZeigen(h)->IstMarkiert(6), h >= 5) << h;
        EXPECT_EQ(sw.KursZeigen(h)->IstMarkiert(5), h < 5) << h;
    }
    sw.KursMarkierungSetzen(5, 5, apo);
    EXPECT_FALSE(sw.KursZeigen(5)->IstMarkiert(5));
}

// A written course in Q2.2 can stand in a career, but only the Abitur subjects 1 to 3 get one by
// themselves: the tick of the exam page and the 4th Abitur subject leave Q2.2 without an exam.
TEST_F(KatalogNrwTest, KlausurInDerQ22) {
    Konfiguration k = demo();
    Schueler& s = *k.derSchueler;
    const APOGost& apo = *s.AktuelleAPO();
    EXPECT_TRUE(apo.MarkierungMoeglich(5, 6, u"S0"_s));
    FachDaten& sw = *s.Laufbahn.FindeFachdaten(u"SW"_s);
    for (int h = 1; h <= 6; ++h)
        sw.KursMarkierungSetzen(h, 5, apo);
    EXPECT_FALSE(sw.KursZeigen(6)->IstMarkiert(5));
    sw.KursMarkierungSwitchen(6, 5, apo);
    EXPECT_FALSE(sw.KursZeigen(6)->IstMarkiert(5));

    s.Laufbahn.FindeFachdaten(u"GE"_s)->FachmarkierungSwitchen(3, apo);
    sw.FachmarkierungSwitchen(3, apo);
    for (int h = 1; h <= 6; ++h)
        EXPECT_TRUE(sw.KursZeigen(h)->IstMarkiert(5)) << h;
    EXPECT_EQ(meldungen(s), Seitenmeldungen{});

    FachDaten& kr = *s.Laufbahn.FindeFachdaten(u"KR"_s);
    kr.FachmarkierungSwitchen(4, apo);
    kr.FachmarkierungSwitchen(4, apo);
    ASSERT_TRUE(kr.Fachmarkierung.Enthalten(4));
    for (int h = 3; h <= 6; ++h)
        EXPECT_EQ(kr.KursZeigen(h)->IstMarkiert(5), h < 6) << h;
    EXPECT_EQ(meldungen(s), Seitenmeldungen{});
}

// A course of sport under a medical certificate stands in the career for the obligation, but it
// has no written exam and is never counted for admission; the reference subject of a project
// course only goes to a subject with a course in the qualification phase.
TEST_F(KatalogNrwTest, SportattestUndBezugsfach) {
    Konfiguration k = demo();
    Schueler& s = *k.derSchueler;
    const APOGost& apo = *s.AktuelleAPO();
    FachDaten& sport = *s.Laufbahn.FindeFachdaten(u"SP"_s);
    sport.KursMarkierungSetzen(5, 9, apo);
    ASSERT_TRUE(sport.KursZeigen(5)->IstMarkiert(9));
    sport.KursMarkierungSetzen(5, 5, apo);
    sport.KursMarkierungSetzen(5, 7, apo);
    EXPECT_EQ(sport.KursZeigen(5)->Markierung.Ausgeben(), u",0,9,"_s);
    EXPECT_EQ(s.ErmittleStundenzahl(5), 34);
    EXPECT_EQ(meldungen(s), Seitenmeldungen{});

    FachDaten& chemie = *s.Laufbahn.FindeFachdaten(u"CH"_s);
    chemie.FachmarkierungSwitchen(10, apo);
    EXPECT_FALSE(chemie.Fachmarkierung.Enthalten(10));
    FachDaten& bio = *s.Laufbahn.FindeFachdaten(u"BI"_s);
    bio.FachmarkierungSwitchen(10, apo);
    EXPECT_TRUE(bio.Fachmarkierung.Enthalten(10));
    for (int h = 1; h <= 6; ++h)
        EXPECT_EQ(bio.KursZeigen(h)->IstMarkiert(10), h >= 3) << h;
}

// The marking list of the counting courses, solved by the marking search on the demo career,
// meets the admission rules.
TEST_F(KatalogNrwTest, WertungskurseDurchDieSuche) {
    Konfiguration k = demo();
    Schueler& s = *k.derSchueler;
    const MarkListe* liste = s.AktuelleAPO()->MarkListeZeigenByID(1);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->mark, 7);
    EXPECT_EQ(Markierungssuche(s).Markieren(*liste).status, Suchergebnis::Status::Gefunden);
    int wertung = 0;
    for (int i = 0; i <= s.Laufbahn.FachdatenMax(); ++i)
        wertung += s.Laufbahn.FachdatenZeigen(i)->MarkierteAnzahl(7);
    EXPECT_GE(wertung, 35);
    EXPECT_LE(wertung, 40);
    EXPECT_EQ(meldungen(s), Seitenmeldungen{});
}

// The demo school: a list of twelve students with varied languages. The new foreign language is
// demanded exactly from those without a second language from class 7.
TEST_F(KatalogNrwTest, DemoSchule) {
    const QString schule = werkzeug::quelle(u"data/demo-school.toml"_s);
    Konfiguration k = bauen({}, {u"--students"_s, schule});
    ASSERT_TRUE(k.mitListe);
    EXPECT_FALSE(k.MehrfachNutzung);
    EXPECT_TRUE(k.NeueSchuelerMoeglich);
    EXPECT_EQ(k.standardAPOVersion, 1);
    EXPECT_TRUE(k.EMailAdresse.endsWith(u".example"_s)) << k.EMailAdresse.toStdString();
    ASSERT_EQ(k.dieSchuelerliste->Max(), 12);

    QStringList mitNeuerSprache;
    int eineSprache = 0, lateinAb6 = 0, franzoesischAb7 = 0, spanischAb6 = 0;
    for (int i = 0; i <= k.dieSchuelerliste->Max(); ++i) {
        Schueler& s = *k.dieSchuelerliste->Zeigen(i);
        const Fremdsprachen& sprachen = *s.Basis.Sprachen;
        eineSprache += sprachen.Anzahl() == 1 ? 1 : 0;
        for (int j = 1; j <= sprachen.Anzahl(); ++j) {
            const SprachKurs& sk = *sprachen.ZeigeSprache(j);
            lateinAb6 += sk.Fach == u"L"_s && sk.SIVon == 6;
            spanischAb6 += sk.Fach == u"S"_s && sk.SIVon == 6;
            franzoesischAb7 += sk.Fach == u"F"_s && sk.SIVon == 7;
        }
        const std::vector<int> faecher = meldungen(s)[0];
        if (std::find(faecher.begin(), faecher.end(), 31005) != faecher.end())
            mitNeuerSprache << s.Basis.Name;
        EXPECT_EQ(vergleich::version(s), QString()) << s.Basis.Name.toStdString();
    }
    EXPECT_EQ(eineSprache, 1);
    EXPECT_GE(lateinAb6, 1);
    EXPECT_GE(franzoesischAb7, 1);
    EXPECT_GE(spanischAb6, 1);
    EXPECT_EQ(mitNeuerSprache, (QStringList{u"Yılmaz"_s, u"Nowak"_s, u"Richter"_s}));
}

// Careers on the bundled catalogue give the same results whether the rules are read once or as
// text: random students, and the demo career edited at random as a student edits it in the wizard
// (which keeps most checks near passing and so reaches their deeper branches). The debug build
// under the sanitizers takes a quarter of them.
TEST_F(KatalogNrwTest, ZufallsschuelerWieTextregeln) {
#ifdef __SANITIZE_ADDRESS__
    constexpr int anzahl = 150;
#else
    constexpr int anzahl = 600;
#endif
    const Konfiguration k = demo();
    ASSERT_TRUE(k.derSchueler);
    const QByteArray wahl = WahlDateiSchreiben(*k.derSchueler, true);
    std::mt19937 rng(7);
    for (int i = 0; i < anzahl; ++i) {
        std::unique_ptr<Schueler> s;
        if (i % 2 == 0) {
            s = zufall::schueler(rng, *k.APODaten, 1);
        } else {
            s = std::move(WahlDateiLesen(wahl, *k.APODaten).derSchueler);
            zufall::bearbeiten(rng, *s, zufall::zahl(rng, 1, 12));
        }
        const QString u = vergleich::version(*s);
        ASSERT_TRUE(u.isEmpty()) << "Schüler " << i << ": " << u.toStdString();
    }
}

} // namespace
