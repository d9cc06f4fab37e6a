#include "config/Konfiguration.h"
#include "core/Hilfsmittel.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "student/Schueler.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/Ausgabedatei.h"
#include "tools/gemeinsam/Eingaben.h"
#include "tools/quelle/CsvSchueler.h"
#include "tools/quelle/KatalogQuelle.h"
#include "tools/quelle/SchuelerQuelle.h"

#include <CLI/CLI.hpp>
#include <QFileInfo>
#include <cstdio>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

struct BuildOptionen {
    std::string quelle;
    std::string schueler;
    std::string ausgabe;
};

bool istToml(const QString& pfad) {
    return QFileInfo(pfad).suffix().compare(u"toml"_s, Qt::CaseInsensitive) == 0;
}

// Turns a source (and perhaps a separate student file) into a configuration. Every error of the
// sources is collected first; only a source without errors is written.
class Bau {
public:
    explicit Bau(const BuildOptionen& o)
        : zQuelle(QString::fromStdString(o.quelle)), zSchuelerDatei(QString::fromStdString(o.schueler)) {}

    Konfiguration bauen() {
        std::optional<toml::table> dokument = TomlLesen(DateiLesen(zQuelle), zQuelle, zFehler);
        if (!dokument)
            abbrechen();
        TomlTabelle wurzel(*dokument, zQuelle, zFehler);
        zK.EMailAdresse = wurzel.text("EMailAdresse", QString(), Textfeld::Verschluesselt);
        zK.APODaten = KatalogLesen(wurzel);
        if (zK.APODaten->APOMax() < 0)
            zFehler.melden(wurzel.ort(), u"Die Quelle enthält keine APO-Version ([[APO]])."_s);
        zK.mitListe = listenmodus(wurzel);
        if (zK.mitListe)
            liste(wurzel);
        else
            einzeln(wurzel);
        wurzel.abschliessen();
        if (!zFehler.leer())
            abbrechen();
        return std::move(zK);
    }

private:
    [[noreturn]] void abbrechen() {
        std::fputs(zFehler.text().toUtf8().constData(), stderr);
        throw Abbruch{ExitEingabe,
                      u"%1 Fehler gefunden; es wurde nichts geschrieben."_s.arg(zFehler.anzahl())};
    }

    // --students always makes a list; otherwise «mitListe» decides, or the shape of «Schueler».
    bool listenmodus(TomlTabelle& wurzel) {
        const toml::node* schueler = wurzel.knoten("Schueler");
        if (zSchuelerDatei.isEmpty())
            return wurzel.wahr("mitListe", !(schueler && schueler->is_table()));
        if (schueler)
            wurzel.melden("Schueler", u"Mit --students darf die Quelle selbst keine Schüler enthalten."_s);
        if (!wurzel.wahr("mitListe", true))
            wurzel.melden("mitListe",
                          u"„mitListe = false“ widerspricht --students, das immer eine Liste macht."_s);
        return true;
    }

    int ersteVersion() const {
        return zK.APODaten->APOMax() >= 0 ? zK.APODaten->APOZeigen(0)->APOVersion : 0;
    }

    static void nurImListenmodus(TomlTabelle& wurzel, const char* schluessel) {
        if (wurzel.knoten(schluessel))
            wurzel.melden(schluessel,
                          u"„%1“ gilt nur im Listenmodus."_s.arg(QString::fromLatin1(schluessel)));
    }

    void einzeln(TomlTabelle& wurzel) {
        for (const char* s : {"MehrfachNutzung", "NeueSchuelerMoeglich", "standardAPOVersion"})
            nurImListenmodus(wurzel, s);
        for (const char* s : SchulvorgabenSchluessel)
            nurImListenmodus(wurzel, s);
        zK.sprachenKorrekt = wurzel.wahr("sprachenKorrekt", true);
        const toml::node* n = wurzel.knoten("Schueler");
        if (n && n->is_table()) {
            TomlTabelle st(*n->as_table(), zQuelle, zFehler);
            zK.derSchueler = SchuelerLesen(st, *zK.APODaten, ersteVersion(), true);
            return;
        }
        if (n)
            wurzel.melden("Schueler", u"Im Einzelmodus steht genau ein Schüler als [Schueler] da."_s);
        else
            wurzel.melden("mitListe", u"Im Einzelmodus braucht die Datei einen Schüler ([Schueler])."_s);
        zK.derSchueler = std::make_unique<Schueler>(*zK.APODaten, ersteVersion());
    }

    void liste(TomlTabelle& wurzel) {
        if (wurzel.knoten("sprachenKorrekt"))
            wurzel.melden("sprachenKorrekt", u"„sprachenKorrekt“ gilt nur im Einzelmodus."_s);
        Listeneinstellungen einstellungen = ListeneinstellungenLesen(wurzel, *zK.APODaten);
        zK.dieSchuelerliste = std::make_unique<Schuelerliste>();
        if (zSchuelerDatei.isEmpty())
            tomlSchueler(wurzel, einstellungen);
        else if (istToml(zSchuelerDatei))
            schuelerdatei(einstellungen);
        else
            csvSchueler(einstellungen);
    }

    void einstellungenUebernehmen(const Listeneinstellungen& e) {
        zK.MehrfachNutzung = e.MehrfachNutzung.value_or(false);
        zK.NeueSchuelerMoeglich = e.NeueSchuelerMoeglich.value_or(false);
        zK.standardAPOVersion = e.standardAPOVersion.value_or(ersteVersion());
        zK.vorgaben = e.Vorgaben();
        if (e.standardAPOVersion && !zK.APODaten->LiefereAktuelleAPO(*e.standardAPOVersion))
            zFehler.melden(e.ortStandard, u"Die standardAPOVersion %1 gibt es im Katalog nicht."_s.arg(
                                              *e.standardAPOVersion));
    }

    void tomlSchueler(TomlTabelle& t, const Listeneinstellungen& einstellungen) {
        einstellungenUebernehmen(einstellungen);
        if (const toml::node* n = t.knoten("Schueler"); n && n->is_table()) {
            t.melden("Schueler", u"Im Listenmodus stehen die Schüler als [[Schueler]] da."_s);
            return;
        }
        std::map<QString, Fundort> guids;
        for (TomlTabelle& st : t.tabellen("Schueler", Grenzen::Schueler)) {
            auto s = SchuelerLesen(st, *zK.APODaten, zK.standardAPOVersion, false);
            if (st.hat("GUID")) {
                const auto [it, neu] = guids.emplace(s->GUID, st.ort("GUID"));
                if (!neu)
                    st.melden("GUID", u"Die GUID „%1“ hat schon der Schüler in Zeile %2."_s
                                          .arg(Hilfsmittel::Auszug(s->GUID))
                                          .arg(it->second.zeile));
            }
            zK.dieSchuelerliste->Anfuegen(std::move(s));
        }
    }

    void schuelerdatei(const Listeneinstellungen& einstellungen) {
        std::optional<toml::table> dokument = TomlLesen(DateiLesen(zSchuelerDatei), zSchuelerDatei, zFehler);
        if (!dokument)
            return;
        TomlTabelle wurzel(*dokument, zSchuelerDatei, zFehler);
        Listeneinstellungen eigene = ListeneinstellungenLesen(wurzel, *zK.APODaten);
        eigene.ergaenzen(einstellungen);
        tomlSchueler(wurzel, eigene);
        wurzel.abschliessen();
    }

    void csvSchueler(const Listeneinstellungen& einstellungen) {
        einstellungenUebernehmen(einstellungen);
        for (auto& s : CsvSchuelerLesen(DateiLesen(zSchuelerDatei), zSchuelerDatei, *zK.APODaten,
                                        zK.standardAPOVersion, zFehler))
            zK.dieSchuelerliste->Anfuegen(std::move(s));
    }

    QString zQuelle;
    QString zSchuelerDatei;
    Fehlerliste zFehler;
    Konfiguration zK;
};

void build(const BuildOptionen& o) {
    const Konfiguration k = Bau(o).bauen();
    AusgabedateiSchreiben(QString::fromStdString(o.ausgabe), KonfigurationSchreiben(k));
}

} // namespace

void registriereBuild(CLI::App& app) {
    auto o = std::make_shared<BuildOptionen>();
    CLI::App* cmd = app.add_subcommand("build", "Konfigurationsdatei (.vkl) aus einer TOML-Quelle bauen");
    cmd->add_option("SOURCE", o->quelle, "TOML-Quelle (Format: docs/config-format.md)")->required();
    cmd->add_option("--students", o->schueler,
                    "Schülerliste als TOML ([[Schueler]]) oder CSV (Name;Vorname;APOVersion;Sprachen); "
                    "macht eine Datei im Listenmodus");
    cmd->add_option("-o,--output", o->ausgabe, "die zu schreibende Konfigurationsdatei")->required();
    cmd->callback([o] { build(*o); });
}
