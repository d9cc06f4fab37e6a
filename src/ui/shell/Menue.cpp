#include "ui/shell/Menue.h"

#include "ui/shell/UeberVORKA.h"

#include <QCoreApplication>
#include <QMenu>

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
