#include "ui/wizard/SeiteLaufbahn.h"

#include "regulation/APODatei.h"
#include "session/Laufbahnansicht.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/FaecherPalette.h"
#include "ui/wizard/Klickvorschau.h"
#include "ui/wizard/LaufbahnListbox.h"
#include "ui/wizard/Laufbahnlegende.h"
#include "ui/wizard/Laufbahnzellen.h"
#include "ui/wizard/Prueftextfeld.h"
#include "ui/wizard/Stundenzeile.h"
#include "ui/wizard/Vervollstaendigungsfeld.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

SeiteLaufbahn::SeiteLaufbahn(Wahlsitzung& sitzung) : zSitzung(sitzung) {
    const QFont listenschrift = Schriften::Arial(13);
    const APODatei& katalog = zSitzung.DerSchueler().Katalog();
    zUeberschrift4 = Ueberschrift(u"Planung der Laufbahn"_s, Schriften::System(20, true));
    zText7 =
        Mehrzeilig(u"Zur vollständigen Planung der Laufbahn dient die folgende Übersicht.\n"
                   u"\n"
                   u"Wenn du Fächer hinzufügen oder wieder abwählen willst, klicke auf den Knopf „Fach“. "
                   u"Wenn du einzelne Kurse ab- oder zuwählen willst, klicke auf das entsprechende Feld in "
                   u"der Laufbahn. Ein Fach wählst du von hinten ab: zuerst in der Q2.2, dann in der "
                   u"Q2.1 und so fort.\n"
                   u"Wenn der Knopf „Klausur“ gedrückt ist, kannst du durch einen Klick auf einzelne Kurse "
                   u"einstellen, ob in dem Kurs eine Klausur geschrieben werden soll oder nicht."_s,
                   Schriften::System());
    zText8 =
        Mehrzeilig(u"Wenn die Laufbahn Fehler aufweist oder Hinweise erforderlich sind, werden diese hier "
                   u"angezeigt."_s,
                   Schriften::System());

    zLegende = new Laufbahnlegende(Flaeche(), katalog);
    zLegende->setFont(Schriften::Arial(12));

    zBevFach = Knopf(u"Fach"_s);
    zBevFach->setToolTip(u"Öffnet die Auswahl aller Fächer, um Fächer hinzuzufügen oder abzuwählen."_s);
    zBevFach->setAccessibleDescription(zBevFach->toolTip());
    zKlausurbutton = Knopf(u"Klausur"_s);
    zKlausurbutton->setCheckable(true);
    zKlausurbutton->setToolTip(u"Gedrückt: Ein Klick auf einen Kurs stellt ein, ob darin eine Klausur "
                               u"geschrieben wird."_s);
    zKlausurbutton->setAccessibleDescription(zKlausurbutton->toolTip());

    zLaufbahnliste =
        new LaufbahnListbox(Flaeche(), zSitzung.DerSchueler(), Fachspaltenbreite(katalog, listenschrift));
    zLaufbahnliste->setFont(listenschrift);
    zLaufbahnliste->setAccessibleName(u"Laufbahn"_s);
    QStringList titel{u"Fach"_s};
    for (int h = 1; h <= 6; ++h)
        titel << katalog.HalbjahrKuerzel(h);
    zLaufbahnliste->SpaltentitelSetzen(titel);
    zVorschau = new Klickvorschau(zSitzung, *zLaufbahnliste);
    zStunden = new Stundenzeile(Flaeche(), *zLaufbahnliste);
    zPruefungQualifikation = new Prueftextfeld(Flaeche());
    zPruefungQualifikation->setFont(Schriften::System());
    zPruefungQualifikation->setAccessibleName(u"Meldungen zur Laufbahn"_s);
    zVervollstaendigen = new QPushButton(u"Laufbahn vervollständigen"_s, Flaeche());
    zVervollstaendigen->setFont(Schriften::Arial(12));
    zVervollstaendigen->setToolTip(
        u"Ergänzt deine Laufbahn zu einer gültigen und behält alles, was du gewählt "
        u"hast. Du siehst die Änderungen, bevor du sie übernimmst."_s);
    zVervollstaendigen->setAccessibleDescription(zVervollstaendigen->toolTip());
    zVervollstaendigung = new Vervollstaendigungsfeld(Flaeche(), zSitzung);
    zVervollstaendigung->setFont(Schriften::System());

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(0);
    knoepfe->addWidget(zBevFach);
    knoepfe->addWidget(zKlausurbutton);
    knoepfe->addStretch();
    knoepfe->addWidget(zVervollstaendigen);
    auto* editor = new QVBoxLayout;
    editor->setSpacing(2);
    editor->addLayout(knoepfe);
    editor->addWidget(zLaufbahnliste);
    editor->addWidget(zStunden);
    // The completion's preview takes the panel's place while it is shown.
    auto* panel = new QWidget(Flaeche());
    panel->setAccessibleName(u"Meldungen und Vervollständigung"_s);
    auto* panelspalte = new QVBoxLayout(panel);
    panelspalte->setContentsMargins(0, 0, 0, 0);
    panelspalte->addWidget(zPruefungQualifikation);
    panelspalte->addWidget(zVervollstaendigung);
    Spalten(zUeberschrift4, zText7, editor, zText8, panel, zLaufbahnliste->sizeHint().width(), zLegende);

    zPruefungQualifikation->Verfolgen(zSitzung, Panel::Qualifikation);
    connect(zVervollstaendigen, &QPushButton::clicked, &zSitzung, &Wahlsitzung::VervollstaendigungSuchen);
    connect(&zSitzung, &Wahlsitzung::VervollstaendigungFortschritt, this, [this](double anteil) {
        if (anteil == 0.0)
            VorschauZeigen(true);
    });
    connect(&zSitzung, &Wahlsitzung::VervollstaendigungGefunden, this, [this] { VorschauZeigen(true); });
    connect(&zSitzung, &Wahlsitzung::VervollstaendigungVorbei, this, [this] { VorschauZeigen(false); });
    connect(zBevFach, &QToolButton::clicked, this, &SeiteLaufbahn::BevFach_Action);
    connect(zKlausurbutton, &QToolButton::toggled, this, [this](bool an) {
        zLaufbahnliste->KlausurmodusSetzen(an);
        zVorschau->Neu();
    });
    connect(zLaufbahnliste, &Zellenliste::ZelleGeklickt, this, &SeiteLaufbahn::Laufbahnliste_CellClick);
    connect(&zSitzung, &Wahlsitzung::Geaendert, this, &SeiteLaufbahn::Geaendert);
    connect(&zSitzung, &Wahlsitzung::Bewertet, this,
            [this](const Bewertung& b) { zStunden->Anzeigen(b.stunden); });
    // Until the first edit, the hours of the choice as it was loaded.
    zStunden->Anzeigen(zSitzung.AktuelleBewertung().stunden);
}

QToolButton* SeiteLaufbahn::Knopf(const QString& text) {
    auto* knopf = new QToolButton(Flaeche());
    knopf->setText(text);
    knopf->setFont(Schriften::Arial(12));
    return knopf;
}

void SeiteLaufbahn::Betreten() {
    FaecherEintragen();
    zPruefungQualifikation->Anzeigen(zSitzung.AktuelleBewertung().Meldungen(Panel::Qualifikation));
    zVorschau->Neu();
}

void SeiteLaufbahn::VorschauZeigen(bool an) {
    const auto& vorschau = zSitzung.Vervollstaendigungsvorschau();
    if (an && vorschau)
        zLaufbahnliste->VorschauZeigen(vorschau->ergebnis);
    else if (!an)
        zLaufbahnliste->VorschauBeenden();
    zPruefungQualifikation->setVisible(!an);
    zVervollstaendigen->setEnabled(!an);
    zKlausurbutton->setEnabled(!an);
    zBevFach->setEnabled(!an);
    FaecherEintragen();
    if (!an)
        zVorschau->Neu();
}

void SeiteLaufbahn::FaecherEintragen() {
    const Schueler& s = zLaufbahnliste->Angezeigt();
    zLaufbahnliste->KlickfolgenVergessen();
    zLaufbahnliste->TrennlinienSetzen(Laufbahnansicht::Aufgabenfeldzeilen(s, false));
    zLaufbahnliste->ZeilenSetzen(s.Laufbahn.FachdatenMax() + 1);
    zStunden->Anzeigen(zLaufbahnliste->ZeigtVorschau() ? s.StundenBerechnen()
                                                       : zSitzung.AktuelleBewertung().stunden);
}

void SeiteLaufbahn::Laufbahnliste_CellClick(int reihe, int spalte) {
    const Schueler& s = zSitzung.DerSchueler();
    if (zLaufbahnliste->ZeigtVorschau() || reihe > s.Laufbahn.FachdatenMax() || spalte == 0)
        return;
    zSitzung.KursKlicken(QString(s.Laufbahn.FachdatenZeigen(reihe)->Fachkuerzel), spalte,
                         zKlausurbutton->isChecked());
}

void SeiteLaufbahn::BevFach_Action() {
    // Beside the button, at the height of the window's top.
    const QPoint knopf = zBevFach->mapToGlobal(QPoint(zBevFach->width(), 0));
    FaecherPalette palette(window()->geometry().top(), knopf.x(), zSitzung, window());
    palette.Einrichten(zSitzung.AlleFaecher());
    zSitzung.SammlungBeginnen(palette.windowTitle());
    if (palette.exec() == QDialog::Accepted)
        zSitzung.SammlungAbschliessen();
    else
        zSitzung.SammlungVerwerfen();
}

void SeiteLaufbahn::Geaendert(const Aenderung& aenderung) {
    if (aenderung.faecher)
        FaecherEintragen();
    else
        zLaufbahnliste->ZeilenNeuZeichnen(
            Laufbahnansicht::Reihen(zSitzung.DerSchueler(), aenderung.geaenderteFaecher));
}
