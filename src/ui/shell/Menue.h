#pragma once

#include <QMenuBar>
#include <functional>

// The menu bar "Ablage" of every window. "Über VORKA lite..." always works; printing waits for a
// window that can print, and quitting ends the program unless a window takes the command over.
class Menue final : public QMenuBar {
    Q_OBJECT

public:
    explicit Menue(QWidget* fenster);

    void DruckenUebernehmen(std::function<void()> handler);
    void BeendenUebernehmen(std::function<void()> handler);

    QAction* AblageUeberVORKA;
    QAction* AblageDrucken;
    QAction* AblageBeenden;
};
