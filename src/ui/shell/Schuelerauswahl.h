#pragma once

#include <QMainWindow>
#include <functional>

class QPushButton;
class QTableWidget;
class Schuelerliste;

// "Ich bin ...": in list mode the student picks their own name or starts as a new student.
// Then the window closes and hands the choice over to `weiter`: the position in the list, or Neu.
class Schuelerauswahl final : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int Neu = -1;

    Schuelerauswahl(const Schuelerliste& liste, std::function<void(int)> weiter);

    // Where a row keeps the student's identifier and regulation version.
    static constexpr int Kennung = Qt::UserRole;
    static constexpr int Version = Qt::UserRole + 1;

    QTableWidget* Liste() const { return zListe; }
    QPushButton* NeuButton() const { return zNeuButton; }
    QPushButton* WeiterButton() const { return zWeiterButton; }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void ListeFuellen(const Schuelerliste& liste);
    void GroesseSetzen();
    void Weiter();
    void NeuerSchueler();
    void Uebergeben(int schueler);

    std::function<void(int)> zWeiter;
    QTableWidget* zListe;
    QPushButton* zNeuButton;
    QPushButton* zWeiterButton;
};
