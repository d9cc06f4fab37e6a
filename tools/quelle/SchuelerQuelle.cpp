#include "tools/quelle/SchuelerQuelle.h"

#include "config/Schulvorgaben.h"
#include "core/Hilfsmittel.h"
#include "regulation/APODatei.h"
#include "student/Schueler.h"
#include "tools/quelle/KatalogQuelle.h"
#include "tools/quelle/Sprachenfolge.h"

using namespace Qt::Literals::StringLiterals;

void Listeneinstellungen::ergaenzen(const Listeneinstellungen& andere) {
    if (!MehrfachNutzung)
        MehrfachNutzung = andere.MehrfachNutzung;
    if (!NeueSchuelerMoeglich)
        NeueSchuelerMoeglich = andere.NeueSchuelerMoeglich;
    if (!standardAPOVersion) {
        standardAPOVersion = andere.standardAPOVersion;
        ortStandard = andere.ortStandard;
    }
    if (!kursgroesse)
        kursgroesse = andere.kursgroesse;
    if (!mindestgroesse)
        mindestgroesse = andere.mindestgroesse;
    if (!mindestgroesseLK)
        mindestgroesseLK = andere.mindestgroesseLK;
    if (!vorlage)
        vorlage = andere.vorlage;
}

Schulvorgaben Listeneinstellungen::Vorgaben() const {
    Schulvorgaben v;
    v.kursgroesse = kursgroesse.value_or(0);
    v.mindestgroesse = mindestgroesse.value_or(0);
    v.mindestgroesseLK = mindestgroesseLK.value_or(0);
    if (vorlage)
        v.vorlage = std::make_unique<LaufbahnDaten>(*vorlage);
    return v;
}

namespace {
std::optional<LaufbahnDaten> vorlageLesen(TomlTabelle& wurzel, const APODatei& katalog);
} // namespace

Listeneinstellungen ListeneinstellungenLesen(TomlTabelle& wurzel, const APODatei& katalog) {
    Listeneinstellungen e;
    if (wurzel.hat("MehrfachNutzung"))
        e.MehrfachNutzung = wurzel.wahr("MehrfachNutzung", false);
    if (wurzel.hat("NeueSchuelerMoeglich"))
        e.NeueSchuelerMoeglich = wurzel.wahr("NeueSchuelerMoeglich", false);
    e.standardAPOVersion = wurzel.zahlFallsDa("standardAPOVersion");
    e.ortStandard = wurzel.ort("standardAPOVersion");
    e.kursgroesse = wurzel.zahlFallsDa("Kursgroesse", 1, Schulvorgaben::GroesseMax);
    e.mindestgroesse = wurzel.zahlFallsDa("Mindestgroesse", 1, Schulvorgaben::GroesseMax);
    e.mindestgroesseLK = wurzel.zahlFallsDa("MindestgroesseLK", 1, Schulvorgaben::GroesseMax);
    e.vorlage = vorlageLesen(wurzel, katalog);
    return e;
}

namespace {

// One grade per half-year, lower secondary school included.
constexpr Listenart NotenListe{u"Note", u"Noten", 1, Grenzen::Halbjahre.hoechstens};

class SchuelerLeser {
public:
    SchuelerLeser(TomlTabelle& t, const APODatei& katalog)
        : zT(t), zKatalog(katalog), zFehler(t.fehler()), zH(katalog.HalbjahrMax()) {}

    std::unique_ptr<Schueler> lesen(int standardVersion, bool mitLaufbahn) {
        const int version = apoVersion(standardVersion);
        auto s = std::make_unique<Schueler>(zKatalog, version);
        s->Basis.Name = zT.pflichtText("Name", Textfeld::Verschluesselt).value_or(QString());
        s->Basis.Vorname = zT.pflichtText("Vorname", Textfeld::Verschluesselt).value_or(QString());
        s->GUID = zT.text("GUID", s->GUID);
        s->Neu = zT.wahr("Neu", false);
        s->Basis.Sprachen = sprachen();
        s->Basis.SprachenAlt = s->Basis.Sprachen->Clone();
        if (mitLaufbahn)
            laufbahn(s->Laufbahn);
        else if (zT.knoten("Fach"))
            zT.melden("Fach", u"Eine Laufbahn ([[Schueler.Fach]]) gibt es nur im Einzelmodus."_s);
        zT.abschliessen();
        s->AktualisiereAbiturDaten();
        s->ErmittleStundenStatistik();
        return s;
    }

private:
    int apoVersion(int standardVersion) {
        const std::optional<int> v = zT.zahlFallsDa("APOVersion");
        if (v && !zKatalog.LiefereAktuelleAPO(*v))
            zT.melden("APOVersion", u"Die APO-Version %1 gibt es im Katalog nicht."_s.arg(*v));
        return v.value_or(standardVersion);
    }

    std::unique_ptr<Fremdsprachen> sprachen() {
        auto sprachen = std::make_unique<Fremdsprachen>();
        if (zT.hat("Sprachen") && zT.hat("Sprache"))
            zT.melden("Sprache", u"Die Sprachen stehen entweder kurz („Sprachen“) oder ausführlich "
                                 "([[Schueler.Sprache]]) da, nicht beides."_s);
        if (const std::optional<QString> kurz = zT.text("Sprachen"))
            kurzform(*kurz, *sprachen);
        for (TomlTabelle& t : zT.tabellen("Sprache", Grenzen::Fremdsprachen))
            sprachen->Anfuegen(sprache(t));
        return sprachen;
    }

    void kurzform(const QString& text, Fremdsprachen& sprachen) {
        const toml::node& knoten = *zT.knoten("Sprachen");
        const auto ortBei = [&](int position) {
            return OrtImText(knoten, zT.datei(), text, position)
                .value_or(OrtVon(knoten.source(), zT.datei()));
        };
        std::vector<Sprachfehler> fehler;
        for (const Sprachangabe& a : SprachenfolgeLesen(text, fehler)) {
            FachPruefung(zKatalog, zFehler)(a.fach, ortBei(a.position));
            sprachen.Anfuegen(NeueSprache(a.fach, zH, a.von, a.bis));
        }
        for (const Sprachfehler& f : fehler)
            zFehler.melden(ortBei(f.position), f.meldung);
    }

    std::unique_ptr<SprachKurs> sprache(TomlTabelle& t) {
        const QString fach = t.pflichtText("Fach").value_or(QString());
        if (t.hat("Fach"))
            FachPruefung(zKatalog, zFehler)(fach, t.ort("Fach"));
        const int siVon = t.zahl("SIVon", 0);
        const int siBis = t.zahl("SIBis", 0);
        auto s = NeueSprache(fach, zH, siVon, siBis, t.zahlFallsDa("Von"), t.zahlFallsDa("Bis"));
        const auto noten = t.texte("Noten", Textfeld::Kurz, NotenListe);
        if (static_cast<int>(noten.size()) > zH + 1)
            t.melden("Noten",
                     u"Es gibt nur %1 Halbjahre (mit der Sekundarstufe I), also höchstens %1 Noten."_s.arg(
                         zH + 1));
        for (int i = 0; i < std::min<int>(static_cast<int>(noten.size()), zH + 1); ++i)
            s->Noten[i] = noten[i].first;
        s->manuell = t.wahr("manuell", false);
        s->GeR = t.text("GeR", QString());
        s->GERHalbjahre = t.menge("GERHalbjahre");
        s->Sonstiges = t.text("Sonstiges", QString());
        t.abschliessen();
        return s;
    }

public:
    void laufbahn(LaufbahnDaten& laufbahn) {
        for (TomlTabelle& t : zT.tabellen("Fach", Grenzen::LaufbahnFaecher)) {
            const std::optional<QString> kuerzel = t.pflichtText("Fachkuerzel");
            if (kuerzel)
                FachPruefung(zKatalog, zFehler)(*kuerzel, t.ort("Fachkuerzel"));
            auto fd = std::make_unique<FachDaten>(kuerzel.value_or(QString()), t.menge("Fachmarkierung"), zH);
            kurse(t, *fd);
            t.abschliessen();
            if (!kuerzel)
                continue;
            if (laufbahn.FachSchonGewaehlt(*kuerzel))
                t.melden("Fachkuerzel",
                         u"Das Fach „%1“ steht schon in der Laufbahn."_s.arg(Hilfsmittel::Auszug(*kuerzel)));
            else
                laufbahn.FachdatenAnfuegen(std::move(fd));
        }
    }

private:
    // Courses beyond the last half-year are read all the same, so their own errors show too.
    void kurse(TomlTabelle& fachT, FachDaten& fd) {
        std::vector<TomlTabelle> tabellen = fachT.tabellen("Kurse", Grenzen::Kurse);
        const int anzahl = static_cast<int>(tabellen.size());
        if (anzahl > std::max(zH, 0))
            fachT.melden(
                "Kurse",
                u"Der Katalog hat %1 Halbjahre nach der Sekundarstufe I, hier stehen aber %2 Kurse."_s
                    .arg(std::max(zH, 0))
                    .arg(anzahl));
        for (int i = 1; i <= std::max(zH, anzahl); ++i) {
            auto kurs = std::make_unique<Kurs>();
            if (i <= anzahl)
                kursLesen(tabellen[i - 1], *kurs);
            else
                kurs->vorhanden = false;
            if (i <= zH)
                fd.KursEintragen(i, std::move(kurs));
        }
    }

    static void kursLesen(TomlTabelle& t, Kurs& kurs) {
        kurs.vorhanden = t.wahr("vorhanden", true);
        kurs.Markierung = t.mengeFallsDa("Markierung").value_or(kurs.Markierung);
        kurs.Note = t.text("Note", QString());
        kurs.Fehl = t.zahl("Fehl", 0);
        kurs.UnentFehl = t.zahl("UnentFehl", 0);
        kurs.ZusatzInfo = t.text("ZusatzInfo", QString());
        for (TomlTabelle& z : t.tabellen("ZusatzNoten", Grenzen::Zusatznoten)) {
            kurs.ZusatzNoten.Anfuegen(KursZusatzNote(z.text("ID", QString()), z.text("note", QString())));
            z.abschliessen();
        }
        t.abschliessen();
    }

    TomlTabelle& zT;
    const APODatei& zKatalog;
    Fehlerliste& zFehler;
    int zH;
};

// The template: [[Vorlage.Fach]] entries, each as a subject of a student's career.
std::optional<LaufbahnDaten> vorlageLesen(TomlTabelle& wurzel, const APODatei& katalog) {
    std::optional<TomlTabelle> t = wurzel.tabelle("Vorlage");
    if (!t)
        return std::nullopt;
    LaufbahnDaten vorlage(katalog);
    SchuelerLeser(*t, katalog).laufbahn(vorlage);
    t->abschliessen();
    return vorlage;
}

} // namespace

std::unique_ptr<Schueler> SchuelerLesen(TomlTabelle& t, const APODatei& katalog, int standardVersion,
                                        bool mitLaufbahn) {
    return SchuelerLeser(t, katalog).lesen(standardVersion, mitLaufbahn);
}
