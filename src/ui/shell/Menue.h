#pragma once

#include <QMenuBar>
#include <functional>

class QUndoStack;

// The menu bar "Ablage" of every window. "Über VORKA lite..." always works; printing and saving as
// a PDF wait for a window that can print, and quitting ends the program unless a window takes the command
// over. A window that edits a choice adds the menu "Bearbeiten" with undo and redo.
class Menue final : public QMenuBar {
    Q_OBJECT

public:
    explicit Menue(QWidget* fenster);

    void DruckenUebernehmen(std::function<void()> handler);
    void PdfUebernehmen(std::function<void()> handler);
    void BeendenUebernehmen(std::function<void()> handler);
    // "Rückgängig" and "Wiederholen", named after the step they take back or bring again.
    void VerlaufUebernehmen(const QUndoStack& verlauf, std::function<void()> rueckgaengig,
                            std::function<void()> wiederholen);

    QAction* AblageUeberVORKA() const { return zAblageUeberVORKA; }
    QAction* AblageDrucken() const { return zAblageDrucken; }
    QAction* AblagePdf() const { return zAblagePdf; }
    QAction* AblageBeenden() const { return zAblageBeenden; }
    QAction* BearbeitenRueckgaengig() const { return zBearbeitenRueckgaengig; }
    QAction* BearbeitenWiederholen() const { return zBearbeitenWiederholen; }
    // "Laufbahn vervollständigen" below undo and redo.
    void VervollstaendigenUebernehmen(std::function<void()> handler);
    QAction* BearbeitenVervollstaendigen() const { return zBearbeitenVervollstaendigen; }

private:
    QAction* zAblageUeberVORKA;
    QAction* zAblageDrucken;
    QAction* zAblagePdf;
    QAction* zAblageBeenden;
    QAction* zBearbeitenRueckgaengig = nullptr;
    QAction* zBearbeitenWiederholen = nullptr;
    QAction* zBearbeitenVervollstaendigen = nullptr;
};
