#include "ui/shell/Schuelerauswahl.h"

#include "student/Schueler.h"
#include "ui/shell/Menue.h"
#include "ui/shell/Modales.h"
#include "ui/shell/Schriften.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int Breite = 370;
// At most as high as the layout's window; a longer list scrolls.
constexpr int Hoehe = 720;
constexpr int MindestZeilen = 8;
constexpr int ZeilenHoehe = 16;
constexpr int Knopfbreite = 120;
// Room kept free for the window manager's title bar on a small screen.
constexpr int Titelleiste = 32;
} // namespace

Schuelerauswahl::Schuelerauswahl(const Schuelerliste& liste, std::function<void(int)> weiter)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint),
      zWeiter(std::move(weiter)) {
    setObjectName(u"Schuelerauswahl"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Ich bin ..."_s);
    setMenuBar(new Menue(this));

    auto* flaeche = new QWidget(this);
    setCentralWidget(flaeche);

    zListe = new QTableWidget(0, 1, flaeche);
    zListe->setObjectName(u"Liste"_s);
    zListe->setAccessibleName(u"Schülerinnen und Schüler"_s);
    zListe->setFont(Schriften::Arial(12));
    // Shown only to a screen reader, which tells the column by its heading.
    zListe->setHorizontalHeaderLabels({u"Name, Vorname"_s});
    zListe->horizontalHeader()->hide();
    zListe->horizontalHeader()->setStretchLastSection(true);
    zListe->verticalHeader()->hide();
    zListe->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    zListe->verticalHeader()->setMinimumSectionSize(ZeilenHoehe);
    zListe->verticalHeader()->setDefaultSectionSize(ZeilenHoehe);
    zListe->setShowGrid(false);
    zListe->setSelectionMode(QAbstractItemView::SingleSelection);
    zListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    zListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zListe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zListe->setTabKeyNavigation(false);
    zListe->viewport()->installEventFilter(this);

    zNeuButton = new QPushButton(u"Neuer Schüler"_s, flaeche);
    zNeuButton->setObjectName(u"NeuButton"_s);
    zNeuButton->setMinimumWidth(Knopfbreite);
    connect(zNeuButton, &QPushButton::clicked, this, &Schuelerauswahl::NeuerSchueler);

    zWeiterButton = new QPushButton(u"Weiter"_s, flaeche);
    zWeiterButton->setObjectName(u"WeiterButton"_s);
    zWeiterButton->setMinimumWidth(Knopfbreite);
    zWeiterButton->setDefault(true);
    connect(zWeiterButton, &QPushButton::clicked, this, &Schuelerauswahl::Weiter);
    // A main window has no default button of its own; Return is bound here instead, except on
    // "Neuer Schüler", where it presses that button.
    for (const int taste : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(taste), this), &QShortcut::activated, this, [this] {
            if (zNeuButton->hasFocus())
                zNeuButton->click();
            else
                Weiter();
        });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setContentsMargins(20, 0, 20, 0);
    knoepfe->addWidget(zNeuButton);
    knoepfe->addStretch();
    knoepfe->addWidget(zWeiterButton);
    auto* spalte = new QVBoxLayout(flaeche);
    spalte->setContentsMargins(0, 0, 0, 10);
    spalte->setSpacing(8);
    spalte->addWidget(zListe, 1);
    spalte->addLayout(knoepfe);

    ListeFuellen(liste);
    setMinimumWidth(Breite);
    GroesseSetzen();
}

void Schuelerauswahl::GroesseSetzen() {
    // As high as the list needs, within the layout's height and the screen's work area; centred.
    const QRect schirm = screen()->availableGeometry();
    const int zeilen = std::max(zListe->rowCount(), MindestZeilen);
    const int rest =
        menuBar()->sizeHint().height() + zNeuButton->sizeHint().height() + 18 + 2 * zListe->frameWidth();
    const int hoehe = std::min({zeilen * ZeilenHoehe + rest, Hoehe, schirm.height() - Titelleiste});
    resize(Breite, hoehe);
    move(schirm.x() + (schirm.width() - width()) / 2,
         schirm.y() + std::max(Titelleiste, (schirm.height() - hoehe + Titelleiste) / 2));
}

void Schuelerauswahl::ListeFuellen(const Schuelerliste& liste) {
    const int max = liste.Max();
    zListe->setRowCount(max + 1);
    for (int i = 0; i <= max; ++i) {
        const Schueler* s = liste.Zeigen(i);
        // Identifier and regulation version ride along unseen, and unheard.
        auto* zeile = new QTableWidgetItem(s->Basis.Name + u", "_s + s->Basis.Vorname);
        zeile->setData(Kennung, s->GUID);
        zeile->setData(Version, s->Basis.APOVersion);
        zListe->setItem(i, 0, zeile);
    }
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
    Uebergeben(gewaehlt.first()->row());
}

void Schuelerauswahl::NeuerSchueler() {
    Uebergeben(Neu);
}

void Schuelerauswahl::Uebergeben(int schueler) {
    close();
    zWeiter(schueler);
}
