#include "ui/wizard/Assistentneu.h"

#include "config/Einstellungen.h"
#include "session/Abgabe.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/shell/Menue.h"
#include "ui/shell/ModaleRueckfragen.h"
#include "ui/shell/Modales.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/Reiterzeichen.h"
#include "ui/wizard/SeiteAbiturfaecher.h"
#include "ui/wizard/SeiteAbschluss.h"
#include "ui/wizard/SeiteBasisdaten.h"
#include "ui/wizard/SeiteFaecherwahl.h"
#include "ui/wizard/SeiteKlausuren.h"
#include "ui/wizard/SeiteLaufbahn.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int SeiteAbschlussIndex = 5;

} // namespace

Assistentneu::Assistentneu(Schueler& schueler, const Einstellungen& einstellungen, Mailversand& versand)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
      zSitzung(new Wahlsitzung(schueler, einstellungen, this)),
      zRueckfragen(std::make_unique<ModaleRueckfragen>()),
      zAbgabe(new Abgabe(*zSitzung, versand, *zRueckfragen, this)) {
    FensterBauen();
    GroesseSetzen();
    TitelSetzen();
    zAbschluss->TexteSetzen(false);
    if (einstellungen.mehrfachNutzung)
        zAbschluss->GemeinsameNutzung();
    zBasisdaten->Vorbereiten();
    connect(zSitzung, &Wahlsitzung::Geaendert, this, &Assistentneu::Geaendert);
    connect(zSitzung, &Wahlsitzung::Mitteilung, this, [](const QString& text) { Modales::Warnung(text); });
    connect(zPhasen, &QTabWidget::currentChanged, this, &Assistentneu::Phasen_Change);
}

Assistentneu::~Assistentneu() = default;

void Assistentneu::FensterBauen() {
    setObjectName(u"Assistentneu"_s);
    setWindowTitle(u"Namenlos"_s);
    zMenueleiste = new Menue(this);
    zMenueleiste->BeendenUebernehmen([this] { Beenden(); });
    zMenueleiste->DruckenUebernehmen([this] { zAbgabe->Drucken(); });
    zMenueleiste->PdfUebernehmen([this] { zAbgabe->PdfSpeichern(); });
    zMenueleiste->VerlaufUebernehmen(
        zSitzung->Verlauf(), [this] { zSitzung->Rueckgaengig(); }, [this] { zSitzung->Wiederholen(); });
    setMenuBar(zMenueleiste);

    auto* flaeche = new QWidget(this);
    flaeche->setAccessibleName(u"Wahl-Assistent"_s);
    setCentralWidget(flaeche);
    auto* rahmen = new QVBoxLayout(flaeche);
    rahmen->setContentsMargins(Rand, Rand / 2, Rand, Rand / 2);

    zPhasen = new QTabWidget(flaeche);
    zPhasen->setObjectName(u"Phasen"_s);
    zPhasen->setFont(Schriften::System());
    zPhasen->setAccessibleName(u"Schritte der Wahl"_s);
    zPhasen->setDocumentMode(false);
    rahmen->addWidget(zPhasen);
    zBasisdaten = new SeiteBasisdaten(*zSitzung);
    zFaecherwahl = new SeiteFaecherwahl(*zSitzung);
    zKlausuren = new SeiteKlausuren(*zSitzung);
    zAbiturfaecher = new SeiteAbiturfaecher(*zSitzung);
    zLaufbahn = new SeiteLaufbahn(*zSitzung);
    zAbschluss = new SeiteAbschluss(*zSitzung, *zAbgabe);
    zPhasen->addTab(zBasisdaten, u"Basisdaten"_s);
    zPhasen->addTab(zFaecherwahl, u"Fächerwahl"_s);
    zPhasen->addTab(zKlausuren, u"Klausuren"_s);
    zPhasen->addTab(zAbiturfaecher, u"Abiturfächer"_s);
    zPhasen->addTab(zLaufbahn, u"Laufbahn"_s);
    zPhasen->addTab(zAbschluss, u"Abschluss"_s);
    for (int i = 0; i < zPhasen->count(); ++i)
        static_cast<Seite*>(zPhasen->widget(i))->Benennen(zPhasen->tabText(i));
    zPhasen->setCurrentIndex(0);
    new Reiterzeichen(*zPhasen, *zSitzung,
                      {{zPhasen->indexOf(zFaecherwahl), Panel::Faecher},
                       {zPhasen->indexOf(zKlausuren), Panel::Klausuren},
                       {zPhasen->indexOf(zAbiturfaecher), Panel::Abitur},
                       {zPhasen->indexOf(zLaufbahn), Panel::Qualifikation}});
    zMenueleiste->VervollstaendigenUebernehmen([this] {
        zPhasen->setCurrentWidget(zLaufbahn);
        zSitzung->VervollstaendigungSuchen();
    });
}

QSize Assistentneu::Standardgroesse() const {
    return {std::max(Breite, sizeHint().width()), Hoehe + menuBar()->sizeHint().height()};
}

void Assistentneu::GroesseSetzen() {
    // The default size where the screen has room for it; on a smaller work area as much as it
    // offers, title bar included, and the pages scroll. Centred on the work area.
    const QRect flaeche = screen()->availableGeometry();
    const QSize standard = Standardgroesse();
    const QSize groesse(std::min(standard.width(), flaeche.width() - 2 * Fensterrahmen),
                        std::min(standard.height(), flaeche.height() - Titelleiste - Fensterrahmen));
    resize(groesse);
    move(flaeche.x() + (flaeche.width() - groesse.width()) / 2,
         flaeche.y() + std::max(Titelleiste, (flaeche.height() - groesse.height() + Titelleiste) / 2));
}

void Assistentneu::TitelSetzen() {
    const auto& basis = zSitzung->DerSchueler().Basis;
    const QString name = QString(basis.Vorname + u" "_s + basis.Name).trimmed();
    setWindowTitle(name.isEmpty() ? u" Wahl-Assistent (Name noch nicht eingetragen)"_s
                                  : u" Wahl-Assistent für "_s + name);
}

void Assistentneu::Geaendert(const Aenderung& aenderung) {
    if (aenderung.namen)
        TitelSetzen();
}

void Assistentneu::Phasen_Change(int index) {
    static_cast<Seite*>(zPhasen->widget(index))->Betreten();
    ErstesElementFokussieren(*zPhasen->widget(index));
}

void Assistentneu::ErstesElementFokussieren(QWidget& seite) {
    // On the tabs the keyboard stays there, to go on from page to page.
    if (QApplication::focusWidget() == zPhasen->tabBar())
        return;
    for (QWidget* w = seite.nextInFocusChain(); w != &seite; w = w->nextInFocusChain()) {
        if (seite.isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Assistentneu::Beenden() {
    if (zSitzung->Ungesichert() &&
        !Modales::JaNein(QString(), u"Soll das Programm wirklich beendet werden?"_s,
                         u"Die Daten wurden noch nicht gesichert!"_s, Vorgabe::Nein)) {
        if (zPhasen->currentIndex() < SeiteAbschlussIndex)
            zPhasen->setCurrentIndex(SeiteAbschlussIndex);
        return;
    }
    QCoreApplication::exit(0);
}

void Assistentneu::closeEvent(QCloseEvent* event) {
    // Closing the window is quitting, with the same question about unsaved changes.
    event->ignore();
    Beenden();
}
