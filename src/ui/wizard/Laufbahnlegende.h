#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class APODatei;

// The key to the career grid on page "Laufbahn": a sample cell for each thing a cell can show,
// drawn as the grid draws it, with a word beside it. The course letters and their styles come
// from the catalogue's display codes.
class Laufbahnlegende final : public QWidget {
    Q_OBJECT

public:
    Laufbahnlegende(QWidget* parent, const APODatei& katalog);

    // The words beside the samples, in the order they are shown.
    QStringList Begriffe() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Eintrag {
        std::function<void(QPainter&, const QRect&)> muster;
        QString begriff;
    };

    std::vector<Eintrag> zEintraege;
};
