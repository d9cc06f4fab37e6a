#include "regulation/APODatei.h"
#include "regulation/APOGost.h"
#include "regulation/Markierung.h"
#include "rules/Auswertung.h"
#include "rules/Panels.h"
#include "student/Schueler.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/DeutscheKommandozeile.h"
#include "tools/gemeinsam/Panelvorschlaege.h"
#include "tools/gemeinsam/Schuelerdatei.h"
#include "vorschlag/Vervollstaendigung.h"

#include <CLI/CLI.hpp>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct CheckOptionen {
    std::string config;
    std::string datei;
    int schueler = -1;
    bool text = false;
    bool vorschlaege = false;
    bool vervollstaendigen = false;
};

QJsonObject alsJson(const Einzelaenderung& a, const APOGost& apo) {
    QJsonObject o{{u"fach"_s, a.fach}, {u"halbjahr"_s, a.halbjahr}, {u"art"_s, Artname(a.art)}};
    if (const Markierung* m = a.markierung ? apo.MarkierungSuchen(a.markierung) : nullptr)
        o.insert(u"markierung"_s, m->Bezeichnung);
    return o;
}

QJsonArray alsJson(const std::vector<Einzelaenderung>& aenderungen, const APOGost& apo) {
    QJsonArray liste;
    for (const Einzelaenderung& a : aenderungen)
        liste.append(alsJson(a, apo));
    return liste;
}

QJsonArray alsJson(const std::vector<Vorschlag>& vorschlaege, const APOGost& apo) {
    QJsonArray liste;
    for (const Vorschlag& v : vorschlaege)
        liste.append(QJsonObject{{u"nummer"_s, v.meldung.nummer},
                                 {u"meldung"_s, v.meldung.text},
                                 {u"text"_s, v.Text()},
                                 {u"aenderungen"_s, alsJson(v.Aenderungen(), apo)}});
    return liste;
}

QJsonObject alsJson(const Vervollstaendigung& v, const APOGost& apo) {
    QJsonArray hindernisse;
    for (const Hindernis& h : v.hindernisse)
        hindernisse.append(QJsonObject{
            {u"wahl"_s, h.wahl}, {u"meldung"_s, h.meldung}, {u"aenderungen"_s, alsJson(h.aufheben, apo)}});
    QJsonArray restfehler;
    for (const Pruefmeldung& m : v.restfehler)
        restfehler.append(QJsonObject{{u"nummer"_s, m.nummer}, {u"text"_s, m.text}});
    return QJsonObject{{u"gueltig"_s, v.gueltig},
                       {u"aenderungen"_s, alsJson(v.aenderungen, apo)},
                       {u"text"_s, QJsonArray::fromStringList(v.zeilen)},
                       {u"hindernisse"_s, hindernisse},
                       {u"restfehler"_s, restfehler}};
}

// A changed copy judged by the panels.
Pruefer panelPruefer(const Panelpruefer& panels) {
    return [&panels](Schueler& kopie) { return panels.AlleMeldungen(kopie); };
}

QJsonObject alsJson(const Bewertung& bewertung) {
    QJsonArray panels;
    for (const Panel p : AllePanels) {
        QJsonArray meldungen;
        for (const Pruefmeldung& m : bewertung.Meldungen(p))
            meldungen.append(
                QJsonObject{{u"nummer"_s, m.nummer}, {u"text"_s, m.text}, {u"warnung"_s, m.warnung}});
        panels.append(QJsonObject{{u"Id"_s, PanelListen[Index(p)]},
                                  {u"Fehlermenge"_s, bewertung.fehlermengen[Index(p)].Ausgeben()},
                                  {u"messages"_s, meldungen}});
    }
    const Stundenstatistik& stunden = bewertung.stunden;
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

// The panels as the student reads them: the message without its two leading characters, and
// below it the suggestion for it, if any.
QString alsText(const Panelpruefer& panels, const Bewertung& bewertung, const Schueler& schueler,
                const std::vector<Vorschlag>& vorschlaege) {
    QString text;
    for (const Panel p : AllePanels) {
        text += u"%1 (Prüfliste %2):\n"_s.arg(panels.Name(p)).arg(PanelListen[Index(p)]);
        if (bewertung.Meldungen(p).empty())
            text += u"  keine Meldungen\n"_s;
        for (const Pruefmeldung& m : bewertung.Meldungen(p)) {
            text += u"  %1 %2: %3\n"_s.arg(m.warnung ? u"Warnung"_s : u"Fehler"_s)
                        .arg(m.nummer)
                        .arg(m.text.mid(2));
            for (const Vorschlag& v : vorschlaege)
                if (v.meldung.text == m.text)
                    text += u"    Vorschlag: %1\n"_s.arg(v.Text());
        }
    }
    const Stundenstatistik& st = bewertung.stunden;
    QStringList halbjahre;
    for (int h = 1; h <= 6; ++h)
        halbjahre << u"%1 %2"_s.arg(schueler.Katalog().HalbjahrKuerzel(h)).arg(st.Stundenzahl[h]);
    text += u"Wochenstunden: %1\n"_s.arg(halbjahre.join(u", "_s));
    text += u"Durchschnitt: Einführungsphase %1, Q1 %2, Q2 %3, zusammen %4\n"_s.arg(
        komma(st.StundenEPH), komma(st.StundenQ1), komma(st.StundenQ2), komma(st.StundenAlle));
    return text;
}

QString alsText(const Vervollstaendigung& v) {
    QString text = v.gueltig ? u"Vervollständigung: eine gültige Laufbahn\n"_s
                             : u"Vervollständigung: keine gültige Laufbahn gefunden\n"_s;
    for (const Hindernis& h : v.hindernisse)
        text += u"  Nicht möglich: %1 (%2)\n"_s.arg(h.wahl, h.meldung);
    if (v.zeilen.isEmpty())
        text += u"  keine Änderungen\n"_s;
    for (const QString& z : v.zeilen)
        text += u"  %1\n"_s.arg(z);
    for (const Pruefmeldung& m : v.restfehler)
        text += u"  Bleibt: Fehler %1: %2\n"_s.arg(m.nummer).arg(m.text.mid(2));
    return text;
}

void check(const CheckOptionen& o) {
    const Schuelerdatei q =
        SchuelerdateiLesen(QString::fromStdString(o.datei), QString::fromStdString(o.config), o.schueler);
    const Panelpruefer panels(VersionVon(*q.schueler));
    const Bewertung bewertung = panels.Bewerten(*q.schueler);
    const std::vector<Vorschlag> vorschlaege =
        o.vorschlaege ? PanelVorschlaege(*q.schueler, panels, bewertung.AlleMeldungen())
                      : std::vector<Vorschlag>();
    std::optional<Vervollstaendigung> vervollstaendigung;
    if (o.vervollstaendigen)
        vervollstaendigung = Vervollstaendigen(*q.schueler, panelPruefer(panels));
    if (o.text) {
        QString text = alsText(panels, bewertung, *q.schueler, vorschlaege);
        if (vervollstaendigung)
            text += alsText(*vervollstaendigung);
        Ausgeben(text.toUtf8());
        return;
    }
    QJsonObject json = alsJson(bewertung);
    if (o.vorschlaege)
        json.insert(u"vorschlaege"_s, alsJson(vorschlaege, *q.schueler->AktuelleAPO()));
    if (vervollstaendigung)
        json.insert(u"vervollstaendigung"_s, alsJson(*vervollstaendigung, *q.schueler->AktuelleAPO()));
    Ausgeben(QJsonDocument(json).toJson(QJsonDocument::Indented));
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
    cmd->add_flag("--vorschlaege", o->vorschlaege,
                  "zu jeder Fehlermeldung die kleinste Änderung suchen, die sie behebt, ohne einen neuen "
                  "Fehler zu bringen");
    cmd->add_flag("--vervollstaendigen", o->vervollstaendigen,
                  "eine gültige Laufbahn suchen, die alles Gewählte behält, und ihre Änderungen ausgeben");
    cmd->add_option("FILE", o->datei, "Konfigurationsdatei (.vkl) oder Wahldatei (.vkw)")->required();
    cmd->callback([o] { check(*o); });
}
