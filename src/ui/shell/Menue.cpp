#include "ui/shell/Menue.h"

#include "ui/shell/UeberVORKA.h"

#include <QCoreApplication>
#include <QMenu>
#include <QUndoStack>

using namespace Qt::Literals::StringLiterals;

Menue::Menue(QWidget* fenster) : QMenuBar(fenster) {
    setObjectName(u"Menue"_s);
    QMenu* ablage = addMenu(u"Ablage"_s);
    ablage->setObjectName(u"Ablage"_s);

    AblageUeberVORKA = ablage->addAction(u"Über VORKA lite..."_s);
    AblageUeberVORKA->setObjectName(u"AblageUeberVORKA"_s);
    AblageUeberVORKA->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    AblageUeberVORKA->setMenuRole(QAction::AboutRole);
    connect(AblageUeberVORKA, &QAction::triggered, this, [] { UeberVORKA::Zeigen(); });

    AblageDrucken = ablage->addAction(u"Drucken"_s);
    AblageDrucken->setObjectName(u"AblageDrucken"_s);
    AblageDrucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    AblageDrucken->setEnabled(false);

    ablage->addSeparator()->setObjectName(u"UntitledMenu0"_s);

    AblageBeenden = ablage->addAction(u"Beenden"_s);
    AblageBeenden->setObjectName(u"AblageBeenden"_s);
    AblageBeenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    AblageBeenden->setMenuRole(QAction::QuitRole);
    connect(AblageBeenden, &QAction::triggered, this, [] { QCoreApplication::exit(0); });
}

void Menue::DruckenUebernehmen(std::function<void()> handler) {
    disconnect(AblageDrucken, &QAction::triggered, nullptr, nullptr);
    connect(AblageDrucken, &QAction::triggered, this, std::move(handler));
    AblageDrucken->setEnabled(true);
}

void Menue::BeendenUebernehmen(std::function<void()> handler) {
    disconnect(AblageBeenden, &QAction::triggered, nullptr, nullptr);
    connect(AblageBeenden, &QAction::triggered, this, std::move(handler));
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
    BearbeitenRueckgaengig = verlaufsEintrag(bearbeiten, u"BearbeitenRueckgaengig"_s, u"Rückgängig"_s,
                                             {QKeySequence(Qt::CTRL | Qt::Key_Z)}, std::move(rueckgaengig));
    BearbeitenWiederholen =
        verlaufsEintrag(bearbeiten, u"BearbeitenWiederholen"_s, u"Wiederholen"_s,
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                        std::move(wiederholen));
    connect(&verlauf, &QUndoStack::canUndoChanged, BearbeitenRueckgaengig, &QAction::setEnabled);
    connect(&verlauf, &QUndoStack::canRedoChanged, BearbeitenWiederholen, &QAction::setEnabled);
    connect(&verlauf, &QUndoStack::undoTextChanged, BearbeitenRueckgaengig,
            [this](const QString& schritt) { benennen(BearbeitenRueckgaengig, u"Rückgängig"_s, schritt); });
    connect(&verlauf, &QUndoStack::redoTextChanged, BearbeitenWiederholen,
            [this](const QString& schritt) { benennen(BearbeitenWiederholen, u"Wiederholen"_s, schritt); });
}
