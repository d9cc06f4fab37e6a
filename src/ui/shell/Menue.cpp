#include "ui/shell/Menue.h"

#include "ui/shell/UeberVORKA.h"

#include <QCoreApplication>
#include <QMenu>
#include <QUndoStack>

using namespace Qt::Literals::StringLiterals;

Menue::Menue(QWidget* fenster) : QMenuBar(fenster) {
    setObjectName(u"Menue"_s);
    setAccessibleName(u"Menüleiste"_s);
    QMenu* ablage = addMenu(u"Ablage"_s);
    ablage->setObjectName(u"Ablage"_s);

    zAblageUeberVORKA = ablage->addAction(u"Über VORKA lite..."_s);
    zAblageUeberVORKA->setObjectName(u"AblageUeberVORKA"_s);
    zAblageUeberVORKA->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    zAblageUeberVORKA->setMenuRole(QAction::AboutRole);
    connect(zAblageUeberVORKA, &QAction::triggered, this, [] { UeberVORKA::Zeigen(); });

    zAblageDrucken = ablage->addAction(u"Drucken"_s);
    zAblageDrucken->setObjectName(u"AblageDrucken"_s);
    zAblageDrucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    zAblageDrucken->setEnabled(false);

    zAblagePdf = ablage->addAction(u"Als PDF speichern..."_s);
    zAblagePdf->setObjectName(u"AblagePdf"_s);
    zAblagePdf->setEnabled(false);

    ablage->addSeparator()->setObjectName(u"UntitledMenu0"_s);

    zAblageBeenden = ablage->addAction(u"Beenden"_s);
    zAblageBeenden->setObjectName(u"AblageBeenden"_s);
    zAblageBeenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    zAblageBeenden->setMenuRole(QAction::QuitRole);
    connect(zAblageBeenden, &QAction::triggered, this, [] { QCoreApplication::exit(0); });
}

namespace {

void uebernehmen(QAction* eintrag, QObject* kontext, std::function<void()> handler) {
    QObject::disconnect(eintrag, &QAction::triggered, nullptr, nullptr);
    QObject::connect(eintrag, &QAction::triggered, kontext, std::move(handler));
    eintrag->setEnabled(true);
}

} // namespace

void Menue::DruckenUebernehmen(std::function<void()> handler) {
    uebernehmen(zAblageDrucken, this, std::move(handler));
}

void Menue::PdfUebernehmen(std::function<void()> handler) {
    uebernehmen(zAblagePdf, this, std::move(handler));
}

void Menue::BeendenUebernehmen(std::function<void()> handler) {
    disconnect(zAblageBeenden, &QAction::triggered, nullptr, nullptr);
    connect(zAblageBeenden, &QAction::triggered, this, std::move(handler));
}

namespace {

QAction* verlaufsEintrag(QMenu* menue, const QString& name, const QString& text,
                         const QList<QKeySequence>& kuerzel, std::function<void()> handler) {
    QAction* a = menue->addAction(text);
    a->setObjectName(name);
    a->setShortcuts(kuerzel);
    a->setEnabled(false);
    QObject::connect(a, &QAction::triggered, menue, std::move(handler));
    return a;
}

void benennen(QAction* eintrag, const QString& text, const QString& schritt) {
    eintrag->setText(schritt.isEmpty() ? text : text + u": "_s + schritt);
}

} // namespace

void Menue::VerlaufUebernehmen(const QUndoStack& verlauf, std::function<void()> rueckgaengig,
                               std::function<void()> wiederholen) {
    QMenu* bearbeiten = addMenu(u"Bearbeiten"_s);
    bearbeiten->setObjectName(u"Bearbeiten"_s);
    zBearbeitenRueckgaengig = verlaufsEintrag(bearbeiten, u"BearbeitenRueckgaengig"_s, u"Rückgängig"_s,
                                              {QKeySequence(Qt::CTRL | Qt::Key_Z)}, std::move(rueckgaengig));
    zBearbeitenWiederholen =
        verlaufsEintrag(bearbeiten, u"BearbeitenWiederholen"_s, u"Wiederholen"_s,
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                        std::move(wiederholen));
    connect(&verlauf, &QUndoStack::canUndoChanged, zBearbeitenRueckgaengig, &QAction::setEnabled);
    connect(&verlauf, &QUndoStack::canRedoChanged, zBearbeitenWiederholen, &QAction::setEnabled);
    connect(&verlauf, &QUndoStack::undoTextChanged, zBearbeitenRueckgaengig,
            [this](const QString& schritt) { benennen(zBearbeitenRueckgaengig, u"Rückgängig"_s, schritt); });
    connect(&verlauf, &QUndoStack::redoTextChanged, zBearbeitenWiederholen,
            [this](const QString& schritt) { benennen(zBearbeitenWiederholen, u"Wiederholen"_s, schritt); });
}

void Menue::VervollstaendigenUebernehmen(std::function<void()> handler) {
    QMenu* bearbeiten = findChild<QMenu*>(u"Bearbeiten"_s);
    if (!bearbeiten)
        return;
    bearbeiten->addSeparator();
    zBearbeitenVervollstaendigen = bearbeiten->addAction(u"Laufbahn vervollständigen"_s);
    zBearbeitenVervollstaendigen->setObjectName(u"BearbeitenVervollstaendigen"_s);
    connect(zBearbeitenVervollstaendigen, &QAction::triggered, this, std::move(handler));
}
