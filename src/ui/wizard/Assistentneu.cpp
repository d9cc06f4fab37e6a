#include "ui/wizard/Assistentneu.h"

#include "config/Daten.h"
#include "regulation/APOGost.h"
#include "rules/Aktualisieren.h"
#include "rules/Konfigurationsfehler.h"
#include "rules/Pruefliste.h"
#include "rules/Rasterspeicher.h"
#include "student/Schueler.h"
#include "ui/shell/Menue.h"
#include "ui/shell/Modales.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/SeiteAbiturfaecher.h"
#include "ui/wizard/SeiteAbschluss.h"
#include "ui/wizard/SeiteBasisdaten.h"
#include "ui/wizard/SeiteFaecherwahl.h"
#include "ui/wizard/SeiteKlausuren.h"
#include "ui/wizard/SeiteLaufbahn.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int SeiteAbschlussIndex = 5;

const APOGost& version(const Schueler& s) {
    if (!s.AktuelleAPO())
        throw Konfigurationsfehler(
            u"Die APO-Version %1 des Schülers fehlt in der Konfigurationsdatei."_s.arg(s.Basis.APOVersion));
    return *s.AktuelleAPO();
}

} // namespace

Assistentneu::Assistentneu(Schueler& schueler)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      zSchueler(schueler) {
    const APOGost& apo = version(zSchueler);
    zRasterspeicher = std::make_unique<Rasterspeicher>(apo);
    FensterBauen();
    Zentrieren();
    AlleFaecher = apo.ErlaubteFaecherOberstufe();
    PrueflistenBauen();
    TitelSetzen();
    Abschluss->TexteSetzen(false);
    if (BasisEinstellungen::MehrfachNutzung)
        Abschluss->GemeinsameNutzung();
    Basisdaten->Vorbereiten();
    connect(Basisdaten, &SeiteBasisdaten::NameGeaendert, this, &Assistentneu::TitelSetzen);
    connect(Phasen, &QTabWidget::currentChanged, this, &Assistentneu::Phasen_Change);
}

Assistentneu::~Assistentneu() = default;

void Assistentneu::FensterBauen() {
    setObjectName(u"Assistentneu"_s);
    setWindowTitle(u"Namenlos"_s);
    Menueleiste = new Menue(this);
    Menueleiste->BeendenUebernehmen([this] { Beenden(); });
    Menueleiste->DruckenUebernehmen([this] { Abschluss->Drucken(); });
    setMenuBar(Menueleiste);

    auto* flaeche = new QWidget(this);
    flaeche->setFixedSize(Breite, Hoehe);
    setCentralWidget(flaeche);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Phasen = new QTabWidget(flaeche);
    Phasen->setObjectName(u"Phasen"_s);
    Phasen->setGeometry(20, 12, 807, 656);
    Phasen->setFont(Schriften::System());
    Basisdaten = new SeiteBasisdaten(*this, zSchueler);
    Faecherwahl = new SeiteFaecherwahl(*this);
    Klausuren = new SeiteKlausuren(*this);
    Abiturfaecher = new SeiteAbiturfaecher(*this);
    Laufbahn = new SeiteLaufbahn(*this);
    Abschluss = new SeiteAbschluss(*this, zSchueler);
    Phasen->addTab(Basisdaten, u"Basisdaten"_s);
    Phasen->addTab(Faecherwahl, u"Fächerwahl"_s);
    Phasen->addTab(Klausuren, u"Klausuren"_s);
    Phasen->addTab(Abiturfaecher, u"Abiturfächer"_s);
    Phasen->addTab(Laufbahn, u"Laufbahn"_s);
    Phasen->addTab(Abschluss, u"Abschluss"_s);
    Phasen->setCurrentIndex(0);
}

void Assistentneu::Zentrieren() {
    const QRect schirm = screen()->geometry();
    const QSize groesse = sizeHint();
    move(schirm.x() + static_cast<int>(schirm.width() / 2.0 - groesse.width() / 2.0),
         schirm.y() + static_cast<int>(schirm.height() / 2.0 - groesse.height() / 2.0));
}

void Assistentneu::PrueflistenBauen() {
    const APOGost& apo = *zSchueler.AktuelleAPO();
    zFachPruefliste = Hauptliste(apo, 310);
    zKlausurPruefliste = Hauptliste(apo, 311);
    zQualifikationPruefliste = Hauptliste(apo, 55);
    zAbiturPruefliste = Hauptliste(apo, 56);
}

void Assistentneu::TitelSetzen() {
    setWindowTitle(u" Wahl-Assistent für "_s + zSchueler.Basis.Vorname + u" "_s + zSchueler.Basis.Name);
}

void Assistentneu::Phasen_Change(int index) {
    static_cast<Seite*>(Phasen->widget(index))->Betreten();
}

std::vector<Pruefmeldung> Assistentneu::Pruefen(const Pruefliste& laufliste) {
    return Aktualisieren(zSchueler, laufliste, zRasterspeicher.get());
}

void Assistentneu::Beenden() {
    if (zSchueler.istGeaendert &&
        !Modales::JaNein(QString(), u"Soll das Programm wirklich beendet werden?"_s,
                         u"Die Daten wurden noch nicht gesichert!"_s, Vorgabe::Nein)) {
        if (Phasen->currentIndex() < SeiteAbschlussIndex)
            Phasen->setCurrentIndex(SeiteAbschlussIndex);
        return;
    }
    QCoreApplication::exit(0);
}

void Assistentneu::closeEvent(QCloseEvent* event) {
    // Closing the window is quitting, with the same question about unsaved changes.
    event->ignore();
    Beenden();
}
