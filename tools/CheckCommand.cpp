#include "config/Daten.h"
#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "rules/Aktualisieren.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Pruefliste.h"
#include "rules/Rasterspeicher.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"
#include "tools/Befehle.h"
#include "tools/DeutscheKommandozeile.h"

#include <CLI/CLI.hpp>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace {

struct CheckOptionen {
    std::string config;
    std::string datei;
    int schueler = -1;
    bool text = false;
};

// What the wizard's four panels show for one student.
struct Tafel {
    int id = 0;
    QString name;
    QString fehlermenge;
    std::vector<Pruefmeldung> meldungen;
};

// Keeps the configuration alive as long as the student taken from it.
struct Quelle {
    Konfiguration konfiguration;
    std::unique_ptr<Schueler> wahl;
    Schueler* schueler = nullptr;
};

bool istWahlDatei(const QString& pfad) {
    return QFileInfo(pfad).suffix().compare(u"vkw"_s, Qt::CaseInsensitive) == 0;
}

Schueler* schuelerDerListe(const Konfiguration& k, int n) {
    const int nummer = n < 0 ? 0 : n;
    Schueler* s = k.dieSchuelerliste->Zeigen(nummer);
    if (!s)
        throw Abbruch{
            ExitEingabe,
            u"Die Schülerliste hat keinen Schüler mit der Nummer %1 (es gibt %2, gezählt ab 0)."_s.arg(nummer)
                .arg(k.dieSchuelerliste->Max() + 1)};
    return s;
}

Quelle lesen(const CheckOptionen& o) {
    const QString pfad = QString::fromStdString(o.datei);
    Quelle q;
    if (istWahlDatei(pfad)) {
        if (o.config.empty())
            throw Abbruch{
                ExitEingabe,
                u"Eine Wahldatei lässt sich nur mit ihrer Konfiguration prüfen: --config angeben."_s};
        q.konfiguration = KonfigurationLesen(DateiLesen(QString::fromStdString(o.config)));
        q.wahl = WahlDateiLesen(DateiLesen(pfad), *q.konfiguration.APODaten).derSchueler;
        q.schueler = q.wahl.get();
    } else {
        q.konfiguration = KonfigurationLesen(DateiLesen(pfad));
        if (q.konfiguration.mitListe)
            q.schueler = schuelerDerListe(q.konfiguration, o.schueler);
        else
            q.schueler = q.konfiguration.derSchueler.get();
    }
    if (o.schueler >= 0 && !q.konfiguration.mitListe)
        throw Abbruch{ExitEingabe, u"--student gilt nur für eine Konfiguration mit Schülerliste."_s};
    return q;
}

std::vector<Tafel> pruefen(Schueler& schueler) {
    const APOGost* apo = schueler.AktuelleAPO();
    if (!apo)
        throw Konfigurationsfehler(
            u"Die APO-Version %1 des Schülers gibt es in der Konfiguration nicht."_s.arg(
                schueler.Basis.APOVersion));
    const auto lauflisten = PanelLauflisten(*apo);
    Rasterspeicher speicher(*apo);
    std::vector<Tafel> tafeln;
    for (std::size_t i = 0; i < lauflisten.size(); ++i) {
        Tafel t;
        t.id = PanelListen[i];
        t.name = apo->PrueflistenZeigenByID(t.id)->Bezeichnung;
        t.meldungen = Aktualisieren(schueler, *lauflisten[i], &speicher);
        t.fehlermenge = schueler.Basis.Fehlermenge.Ausgeben();
        tafeln.push_back(std::move(t));
    }
    schueler.ErmittleStundenStatistik();
    return tafeln;
}

QJsonObject alsJson(const std::vector<Tafel>& tafeln, const Stundenstatistik& stunden) {
    QJsonArray panels;
    for (const Tafel& t : tafeln) {
        QJsonArray meldungen;
        for (const Pruefmeldung& m : t.meldungen)
            meldungen.append(
                QJsonObject{{u"nummer"_s, m.nummer}, {u"text"_s, m.text}, {u"warnung"_s, m.warnung}});
        panels.append(
            QJsonObject{{u"Id"_s, t.id}, {u"Fehlermenge"_s, t.fehlermenge}, {u"messages"_s, meldungen}});
    }
    QJsonArray zahl;
    for (int h = 1; h <= 6; ++h)
        zahl.append(stunden.Stundenzahl[h]);
    const QJsonObject s{{u"Stundenzahl"_s, zahl},
                        {u"StundenEPH"_s, stunden.StundenEPH},
                        {u"StundenQ1"_s, stunden.StundenQ1},
                        {u"StundenQ2"_s, stunden.StundenQ2},
                        {u"StundenAlle"_s, stunden.StundenAlle}};
    return QJsonObject{{u"panels"_s, panels}, {u"Stunden"_s, s}};
}

QString komma(double x) {
    return QString::number(x, 'f', 1).replace(u'.', u',');
}

// The panels as the student reads them: the message without its two leading characters.
QString alsText(const std::vector<Tafel>& tafeln, const Schueler& schueler) {
    QString text;
    for (const Tafel& t : tafeln) {
        text += u"%1 (Prüfliste %2):\n"_s.arg(t.name).arg(t.id);
        if (t.meldungen.empty())
            text += u"  keine Meldungen\n"_s;
        for (const Pruefmeldung& m : t.meldungen)
            text += u"  %1 %2: %3\n"_s.arg(m.warnung ? u"Warnung"_s : u"Fehler"_s)
                        .arg(m.nummer)
                        .arg(m.text.mid(2));
    }
    const Stundenstatistik& st = schueler.Stunden;
    QStringList halbjahre;
    for (int h = 1; h <= 6; ++h)
        halbjahre << u"%1 %2"_s.arg(schueler.Katalog().HalbjahrKuerzel(h)).arg(st.Stundenzahl[h]);
    text += u"Wochenstunden: %1\n"_s.arg(halbjahre.join(u", "_s));
    text += u"Durchschnitt: Einführungsphase %1, Q1 %2, Q2 %3, zusammen %4\n"_s.arg(
        komma(st.StundenEPH), komma(st.StundenQ1), komma(st.StundenQ2), komma(st.StundenAlle));
    return text;
}

void check(const CheckOptionen& o) {
    Quelle q = lesen(o);
    const std::vector<Tafel> tafeln = pruefen(*q.schueler);
    if (o.text)
        Ausgeben(alsText(tafeln, *q.schueler).toUtf8());
    else
        Ausgeben(QJsonDocument(alsJson(tafeln, q.schueler->Stunden)).toJson(QJsonDocument::Indented));
}

} // namespace

void registriereCheck(CLI::App& app) {
    auto o = std::make_shared<CheckOptionen>();
    CLI::App* cmd =
        app.add_subcommand("check", "einen Schüler gegen die vier Prüflisten des Assistenten prüfen");
    cmd->add_option("--config", o->config, "Konfigurationsdatei, mit der eine Wahldatei geschrieben wurde");
    cmd->add_option("--student", o->schueler, "Nummer des Schülers in einer Schülerliste, gezählt ab 0")
        ->check(DeutscheKommandozeile::AbNull());
    cmd->add_flag("--text", o->text, "lesbare deutsche Zeilen statt JSON ausgeben");
    cmd->add_option("FILE", o->datei, "Konfigurationsdatei (.vkl) oder Wahldatei (.vkw)")->required();
    cmd->callback([o] { check(*o); });
}
