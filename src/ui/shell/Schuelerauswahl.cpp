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

    Liste = new QTableWidget(0, 3, flaeche);
    Liste->setObjectName(u"Liste"_s);
    Liste->setGeometry(0, 0, Breite, 672);
    Liste->setFont(Schriften::Arial(12));
    Liste->horizontalHeader()->hide();
    Liste->verticalHeader()->hide();
    Liste->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Liste->verticalHeader()->setMinimumSectionSize(ZeilenHoehe);
    Liste->verticalHeader()->setDefaultSectionSize(ZeilenHoehe);
    Liste->setColumnWidth(0, Breite);
    // Identifier and regulation version ride along unseen.
    Liste->setColumnHidden(1, true);
    Liste->setColumnHidden(2, true);
    Liste->setShowGrid(false);
    Liste->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste->viewport()->installEventFilter(this);

    NeuButton = new QPushButton(u"Neuer Schüler"_s, flaeche);
    NeuButton->setObjectName(u"NeuButton"_s);
    NeuButton->setGeometry(20, 680, 120, 22);
    connect(NeuButton, &QPushButton::clicked, this, &Schuelerauswahl::NeuerSchueler);

    WeiterButton = new QPushButton(u"Weiter"_s, flaeche);
    WeiterButton->setObjectName(u"WeiterButton"_s);
    WeiterButton->setGeometry(230, 681, 120, 22);
    WeiterButton->setDefault(true);
    connect(WeiterButton, &QPushButton::clicked, this, &Schuelerauswahl::Weiter);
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
    Liste->setRowCount(max + 1);
    for (int i = 0; i <= max; ++i) {
        const Schueler* s = liste->Zeigen(i);
        Liste->setItem(i, 0, new QTableWidgetItem(s->Basis.Name + u", "_s + s->Basis.Vorname));
        Liste->setItem(i, 1, new QTableWidgetItem(s->GUID));
        Liste->setItem(i, 2, new QTableWidgetItem(QString::number(s->Basis.APOVersion)));
    }
}

void Schuelerauswahl::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const int hoehe = centralWidget()->height();
    Liste->setGeometry(0, 0, Breite, hoehe - (Hoehe - 672));
    NeuButton->move(NeuButton->x(), hoehe - 40);
    WeiterButton->move(WeiterButton->x(), hoehe - 40);
}

bool Schuelerauswahl::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == Liste->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Weiter();
        return true;
    }
    return QMainWindow::eventFilter(objekt, event);
}

void Schuelerauswahl::Weiter() {
    const QList<QTableWidgetItem*> gewaehlt = Liste->selectedItems();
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
