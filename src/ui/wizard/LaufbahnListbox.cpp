#include "ui/wizard/LaufbahnListbox.h"

#include "regulation/APODatei.h"
#include "session/Wahlbarkeit.h"
#include "student/Schueler.h"
#include "ui/wizard/Laufbahnzellen.h"
#include "ui/wizard/Zellennamen.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

LaufbahnListbox::LaufbahnListbox(QWidget* parent, const Schueler& schueler, int fachspalte)
    : Zellenliste(parent, {fachspalte, 40, 40, 40, 40, 40, 40}, Gitter::SpaltenGepunktet),
      zSchueler(schueler) {}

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

void LaufbahnListbox::ZelleMalen(QPainter& g, const QRect& zelle, int reihe, int spalte) const {
    if (reihe > zSchueler.Laufbahn.FachdatenMax())
        return;
    const FachDaten& fach = *zSchueler.Laufbahn.FachdatenZeigen(reihe);
    if (spalte == 0) {
        FachzelleMalen(g, zelle, zSchueler.Katalog(), fach);
        return;
    }
    KurszelleMalen(g, zelle, zSchueler.Katalog(), fach, spalte);
    if (Wahlbarkeit::Gesperrt(zSchueler, fach, spalte, zKlausurmodus))
        SchraffurMalen(g, zelle);
    if (!Klickfolge(reihe, spalte).empty())
        FehlereckeMalen(g, zelle);
}

QString LaufbahnListbox::Zellentipp(int reihe, int spalte) const {
    if (reihe > zSchueler.Laufbahn.FachdatenMax())
        return {};
    const FachDaten& fach = *zSchueler.Laufbahn.FachdatenZeigen(reihe);
    QString name = zSchueler.Katalog().FachNameVonKuerzel(fach.Fachkuerzel);
    if (spalte == 0)
        return name;
    if (Wahlbarkeit::Gesperrt(zSchueler, fach, spalte, zKlausurmodus))
        return Wahlbarkeit::Hinweis(zSchueler, fach, zKlausurmodus);
    const std::vector<Pruefmeldung>& folge = Klickfolge(reihe, spalte);
    if (folge.size() == 1)
        return folge.front().text.mid(2);
    QStringList fehler;
    for (const Pruefmeldung& m : folge)
        fehler << u"• "_s + m.text.mid(2);
    if (!fehler.isEmpty())
        return fehler.join(u'\n');
    return name + u", "_s + zSchueler.Katalog().HalbjahrKuerzel(spalte);
}

QString LaufbahnListbox::Zellenname(int reihe, int spalte) const {
    if (reihe > zSchueler.Laufbahn.FachdatenMax())
        return {};
    const FachDaten& fach = *zSchueler.Laufbahn.FachdatenZeigen(reihe);
    return spalte == 0 ? Fachansage(zSchueler, fach) : Kursansage(zSchueler, fach, spalte);
}

bool LaufbahnListbox::Bedienbar(int, int spalte) const {
    return spalte > 0;
}
