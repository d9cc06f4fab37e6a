#include "ui/wizard/LaufbahnListbox.h"

#include "marking/Markierungsnamen.h"
#include "regulation/APODatei.h"
#include "session/Wahlbarkeit.h"
#include "student/Schueler.h"
#include "ui/wizard/Laufbahnzellen.h"
#include "ui/wizard/Zellennamen.h"

#include <QMouseEvent>

using namespace Qt::Literals::StringLiterals;

LaufbahnListbox::LaufbahnListbox(QWidget* parent, const Schueler& schueler, int fachspalte)
    : Zellenliste(parent, {fachspalte, 40, 40, 40, 40, 40, 40}, Gitter::SpaltenGepunktet),
      zSchueler(schueler) {
    setMouseTracking(true);
}

void LaufbahnListbox::KlausurmodusSetzen(bool klausurmodus) {
    zKlausurmodus = klausurmodus;
    update();
}

void LaufbahnListbox::KlickfolgenSetzen(int reihe, Klickfolgen::Reihe folgen) {
    if (reihe < 0 || reihe >= Zeilen())
        return;
    if (zKlickfolgen.size() <= static_cast<std::size_t>(reihe))
        zKlickfolgen.resize(reihe + 1);
    zKlickfolgen[reihe] = std::move(folgen);
    ZeileNeuZeichnen(reihe);
}

void LaufbahnListbox::KlickfolgenVergessen() {
    zKlickfolgen.clear();
    update();
}

const std::vector<Pruefmeldung>& LaufbahnListbox::Klickfolge(int reihe, int halbjahr) const {
    static const std::vector<Pruefmeldung> keine;
    if (reihe < 0 || static_cast<std::size_t>(reihe) >= zKlickfolgen.size() || halbjahr < 1 || halbjahr > 6)
        return keine;
    return zKlickfolgen[reihe][halbjahr - 1];
}

void LaufbahnListbox::VorschauZeigen(std::shared_ptr<const Schueler> vorschau) {
    zVorschau = std::move(vorschau);
    zKlickfolgen.clear();
    update();
}

void LaufbahnListbox::VorschauBeenden() {
    zVorschau.reset();
    update();
}

const FachDaten* LaufbahnListbox::Zeilenfach(int reihe) const {
    const LaufbahnDaten& laufbahn = Angezeigt().Laufbahn;
    return reihe >= 0 && reihe <= laufbahn.FachdatenMax() ? laufbahn.FachdatenZeigen(reihe) : nullptr;
}

bool LaufbahnListbox::VorschauFuegtHinzu(int reihe, int spalte) const {
    const FachDaten* neu = zVorschau ? Zeilenfach(reihe) : nullptr;
    if (!neu)
        return false;
    const FachDaten* alt = zSchueler.Laufbahn.FindeFachdaten(neu->Fachkuerzel);
    if (spalte == 0 || !alt)
        return !alt || !MengenOperationen::Teilmenge(neu->Fachmarkierung, alt->Fachmarkierung);
    if (!neu->KursVorhanden(spalte))
        return false;
    if (!alt->KursVorhanden(spalte))
        return true;
    const auto klausur = Klausurkurs(*zSchueler.AktuelleAPO());
    return klausur && neu->KursZeigen(spalte)->IstMarkiert(*klausur) &&
           !alt->KursZeigen(spalte)->IstMarkiert(*klausur);
}

void LaufbahnListbox::ZelleMalen(QPainter& g, const QRect& zelle, int reihe, int spalte) const {
    const FachDaten* fach = Zeilenfach(reihe);
    if (!fach)
        return;
    const APODatei& katalog = zSchueler.Katalog();
    if (spalte == 0)
        FachzelleMalen(g, zelle, katalog, *fach);
    else
        KurszelleMalen(g, zelle, katalog, *fach, spalte);
    if (zVorschau) {
        if (VorschauFuegtHinzu(reihe, spalte))
            VorschaumarkeMalen(g, zelle);
        return;
    }
    if (spalte == 0)
        return;
    if (Wahlbarkeit::Gesperrt(zSchueler, *fach, spalte, zKlausurmodus))
        SchraffurMalen(g, zelle);
    if (!Klickfolge(reihe, spalte).empty() && Angesehen(reihe, spalte))
        FehlereckeMalen(g, zelle);
}

QString LaufbahnListbox::Zellentipp(int reihe, int spalte) const {
    const FachDaten* zeile = Zeilenfach(reihe);
    if (!zeile)
        return {};
    const FachDaten& fach = *zeile;
    QString name = zSchueler.Katalog().FachNameVonKuerzel(fach.Fachkuerzel);
    if (zVorschau)
        return VorschauFuegtHinzu(reihe, spalte) ? name + u": kommt mit der Vervollständigung dazu"_s : name;
    if (spalte == 0)
        return name;
    if (Wahlbarkeit::Gesperrt(zSchueler, fach, spalte, zKlausurmodus))
        return Wahlbarkeit::Hinweis(zSchueler, fach, zKlausurmodus);
    const QStringList fehler = Klickfehler(reihe, spalte);
    if (fehler.size() == 1)
        return fehler.front();
    if (!fehler.isEmpty())
        return u"• "_s + fehler.join(u"\n• "_s);
    return name + u", "_s + zSchueler.Katalog().HalbjahrKuerzel(spalte);
}

QString LaufbahnListbox::Zellenbeschreibung(int reihe, int spalte) const {
    if (zVorschau || spalte == 0 || reihe > zSchueler.Laufbahn.FachdatenMax())
        return {};
    const FachDaten& fach = *zSchueler.Laufbahn.FachdatenZeigen(reihe);
    if (Wahlbarkeit::Gesperrt(zSchueler, fach, spalte, zKlausurmodus))
        return Wahlbarkeit::Hinweis(zSchueler, fach, zKlausurmodus);
    const QStringList fehler = Klickfehler(reihe, spalte);
    return fehler.isEmpty() ? QString() : u"Ein Klick brächte: "_s + fehler.join(u' ');
}

QStringList LaufbahnListbox::Klickfehler(int reihe, int halbjahr) const {
    QStringList fehler;
    for (const Pruefmeldung& m : Klickfolge(reihe, halbjahr))
        fehler << m.text.mid(2);
    return fehler;
}

bool LaufbahnListbox::Angesehen(int reihe, int spalte) const {
    const QPoint zelle(spalte, reihe);
    return zMaus == zelle || (hasFocus() && QPoint(CursorSpalte(), CursorReihe()) == zelle);
}

void LaufbahnListbox::MausZelleSetzen(QPoint zelle) {
    if (zelle == zMaus)
        return;
    for (const QPoint p : {zMaus, zelle})
        if (p.y() >= 0 && p.x() >= 0)
            update(ZellenRechteck(p.y(), p.x()));
    zMaus = zelle;
}

void LaufbahnListbox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const int reihe = ReiheBei(p.y());
    const int spalte = SpalteBei(p.x());
    MausZelleSetzen(reihe >= 0 && spalte >= 0 ? QPoint(spalte, reihe) : QPoint(-1, -1));
    Zellenliste::mouseMoveEvent(event);
}

void LaufbahnListbox::leaveEvent(QEvent* event) {
    MausZelleSetzen({-1, -1});
    Zellenliste::leaveEvent(event);
}

QString LaufbahnListbox::Zellenname(int reihe, int spalte) const {
    const FachDaten* fach = Zeilenfach(reihe);
    if (!fach)
        return {};
    const QString ansage =
        spalte == 0 ? Fachansage(Angezeigt(), *fach) : Kursansage(Angezeigt(), *fach, spalte);
    return VorschauFuegtHinzu(reihe, spalte) ? ansage + u", kommt dazu"_s : ansage;
}

bool LaufbahnListbox::Bedienbar(int, int spalte) const {
    return spalte > 0 && !zVorschau;
}
