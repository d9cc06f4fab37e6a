#include "ui/wizard/Assistentneu.h"

#include "config/Daten.h"
#include "session/Abgabe.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/shell/Menue.h"
#include "ui/shell/ModaleRueckfragen.h"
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

} // namespace

Assistentneu::Assistentneu(Schueler& schueler, Mailversand& versand)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      zSitzung(new Wahlsitzung(schueler, Daten::sprachenKorrekt, this)),
      zRueckfragen(std::make_unique<ModaleRueckfragen>()),
      zAbgabe(new Abgabe(*zSitzung, versand, *zRueckfragen, this)) {
    FensterBauen();
    Zentrieren();
    TitelSetzen();
    Abschluss->TexteSetzen(false);
    if (BasisEinstellungen::MehrfachNutzung)
        Abschluss->GemeinsameNutzung();
    Basisdaten->Vorbereiten();
    connect(zSitzung, &Wahlsitzung::Geaendert, this, &Assistentneu::Geaendert);
    connect(zSitzung, &Wahlsitzung::Mitteilung, this, [](const QString& text) { Modales::Warnung(text); });
    connect(Phasen, &QTabWidget::currentChanged, this, &Assistentneu::Phasen_Change);
}

Assistentneu::~Assistentneu() = default;

void Assistentneu::FensterBauen() {
    setObjectName(u"Assistentneu"_s);
    setWindowTitle(u"Namenlos"_s);
    Menueleiste = new Menue(this);
    Menueleiste->BeendenUebernehmen([this] { Beenden(); });
    Menueleiste->DruckenUebernehmen([this] { zAbgabe->Drucken(); });
    Menueleiste->VerlaufUebernehmen(
        zSitzung->Verlauf(), [this] { zSitzung->Rueckgaengig(); }, [this] { zSitzung->Wiederholen(); });
    setMenuBar(Menueleiste);

    auto* flaeche = new QWidget(this);
    flaeche->setFixedSize(Breite, Hoehe);
    setCentralWidget(flaeche);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Phasen = new QTabWidget(flaeche);
    Phasen->setObjectName(u"Phasen"_s);
    Phasen->setGeometry(20, 12, 807, 656);
    Phasen->setFont(Schriften::System());
    Basisdaten = new SeiteBasisdaten(*flaeche, *zSitzung);
    Faecherwahl = new SeiteFaecherwahl(*flaeche, *zSitzung);
    Klausuren = new SeiteKlausuren(*flaeche, *zSitzung);
    Abiturfaecher = new SeiteAbiturfaecher(*flaeche, *zSitzung);
    Laufbahn = new SeiteLaufbahn(*flaeche, *zSitzung);
    Abschluss = new SeiteAbschluss(*flaeche, *zSitzung, *zAbgabe);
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

void Assistentneu::TitelSetzen() {
    const auto& basis = zSitzung->DerSchueler().Basis;
    setWindowTitle(u" Wahl-Assistent für "_s + basis.Vorname + u" "_s + basis.Name);
}

void Assistentneu::Geaendert(const Aenderung& aenderung) {
    if (aenderung.namen)
        TitelSetzen();
}

void Assistentneu::Phasen_Change(int index) {
    static_cast<Seite*>(Phasen->widget(index))->Betreten();
}

void Assistentneu::Beenden() {
    if (zSitzung->Ungesichert() &&
        !Modales::JaNein(QString(), u"Soll das Programm wirklich beendet werden?"_s,
                         u"Die Daten wurden noch nicht gesichert!"_s)) {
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
