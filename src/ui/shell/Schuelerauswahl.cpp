#include "ui/shell/Schuelerauswahl.h"

#include "config/Daten.h"
#include "regulation/APODatei.h"
#include "student/Schueler.h"
#include "ui/shell/Menue.h"
#include "ui/shell/Modales.h"
#include "ui/shell/Schriften.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int Breite = 370;
constexpr int Hoehe = 720;
constexpr int ZeilenHoehe = 16;

void zentrieren(QWidget* fenster) {
    const QRect schirm = fenster->screen()->geometry();
    fenster->move(schirm.x() + (schirm.width() - fenster->width()) / 2,
                  schirm.y() + (schirm.height() - fenster->height()) / 2);
}
} // namespace

Schuelerauswahl::Schuelerauswahl(std::function<void()> weiter)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint),
      zWeiter(std::move(weiter)) {
    setObjectName(u"Schuelerauswahl"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Ich bin ..."_s);
    setMenuBar(new Menue(this));

    auto* flaeche = new QWidget(this);
    setCentralWidget(flaeche);

    zListe = new QTableWidget(0, 3, flaeche);
    zListe->setObjectName(u"Liste"_s);
    zListe->setGeometry(0, 0, Breite, 672);
    zListe->setFont(Schriften::Arial(12));
    zListe->horizontalHeader()->hide();
    zListe->verticalHeader()->hide();
    zListe->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    zListe->verticalHeader()->setMinimumSectionSize(ZeilenHoehe);
    zListe->verticalHeader()->setDefaultSectionSize(ZeilenHoehe);
    zListe->setColumnWidth(0, Breite);
    // Identifier and regulation version ride along unseen.
    zListe->setColumnHidden(1, true);
    zListe->setColumnHidden(2, true);
    zListe->setShowGrid(false);
    zListe->setSelectionMode(QAbstractItemView::SingleSelection);
    zListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    zListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zListe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zListe->viewport()->installEventFilter(this);

    zNeuButton = new QPushButton(u"Neuer Schüler"_s, flaeche);
    zNeuButton->setObjectName(u"NeuButton"_s);
    zNeuButton->setGeometry(20, 680, 120, 22);
    connect(zNeuButton, &QPushButton::clicked, this, &Schuelerauswahl::NeuerSchueler);

    zWeiterButton = new QPushButton(u"Weiter"_s, flaeche);
    zWeiterButton->setObjectName(u"WeiterButton"_s);
    zWeiterButton->setGeometry(230, 681, 120, 22);
    zWeiterButton->setDefault(true);
    connect(zWeiterButton, &QPushButton::clicked, this, &Schuelerauswahl::Weiter);
    // A main window has no default button of its own; Return is bound here instead.
    for (const int taste : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(taste), this), &QShortcut::activated, this,
                &Schuelerauswahl::Weiter);

    flaeche->setMinimumSize(Breite, 64);
    setMinimumWidth(Breite);
    setMaximumWidth(Breite);
    setMaximumHeight(32000);
    resize(Breite, Hoehe + menuBar()->sizeHint().height());
    zentrieren(this);
    ListeFuellen();
}

void Schuelerauswahl::ListeFuellen() {
    const Schuelerliste* liste = Daten::dieSchuelerliste.get();
    const int max = liste ? liste->Max() : -1;
    zListe->setRowCount(max + 1);
    for (int i = 0; i <= max; ++i) {
        const Schueler* s = liste->Zeigen(i);
        zListe->setItem(i, 0, new QTableWidgetItem(s->Basis.Name + u", "_s + s->Basis.Vorname));
        zListe->setItem(i, 1, new QTableWidgetItem(s->GUID));
        zListe->setItem(i, 2, new QTableWidgetItem(QString::number(s->Basis.APOVersion)));
    }
}

void Schuelerauswahl::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const int hoehe = centralWidget()->height();
    zListe->setGeometry(0, 0, Breite, hoehe - (Hoehe - 672));
    zNeuButton->move(zNeuButton->x(), hoehe - 40);
    zWeiterButton->move(zWeiterButton->x(), hoehe - 40);
}

bool Schuelerauswahl::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == zListe->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Weiter();
        return true;
    }
    return QMainWindow::eventFilter(objekt, event);
}

void Schuelerauswahl::Weiter() {
    const QList<QTableWidgetItem*> gewaehlt = zListe->selectedItems();
    if (gewaehlt.isEmpty()) {
        Modales::Warnung(u"Bitte wähle deinen Namen aus."_s);
        return;
    }
    Daten::derSchueler = Daten::dieSchuelerliste->Zeigen(gewaehlt.first()->row());
    Uebergeben();
}

void Schuelerauswahl::NeuerSchueler() {
    Daten::eigenerSchueler =
        std::make_unique<Schueler>(*Daten::APODaten, BasisEinstellungen::standardAPOVersion);
    Daten::derSchueler = Daten::eigenerSchueler.get();
    Daten::sprachenKorrekt = false;
    Uebergeben();
}

void Schuelerauswahl::Uebergeben() {
    close();
    zWeiter();
}
