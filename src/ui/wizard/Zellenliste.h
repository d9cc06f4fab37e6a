#pragma once

#include <QWidget>
#include <vector>

// A list box of fixed 20-pixel rows and fixed columns whose cells the list's owner paints. It
// holds no data: its owner knows what each row shows. A press on a cell is reported as a click and
// never selects anything. The height is the owner's to set; HoeheFuer tells what fits the rows.
class Zellenliste : public QWidget {
    Q_OBJECT

public:
    enum class Gitter { Keins, SpaltenGepunktet, Voll };

    static constexpr int Zeilenhoehe = 20;
    // The frame around the rows.
    static constexpr int Rand = 1;

    Zellenliste(QWidget* parent, std::vector<int> spaltenbreiten, Gitter gitter);

    static int HoeheFuer(int zeilen) { return zeilen * Zeilenhoehe + 2 * Rand; }

    int Zeilen() const { return zZeilen; }
    void ZeilenSetzen(int zeilen);
    int Spalten() const { return static_cast<int>(zBreiten.size()); }
    QRect ZellenRechteck(int reihe, int spalte) const;
    void ZeileNeuZeichnen(int reihe);
    void ZeilenNeuZeichnen(const std::vector<int>& reihen);

    // The room a cell keeps free after its text.
    static constexpr int Textrand = 5;

    // Text with its baseline at y 14 of the cell, x pixels from the cell's left edge; a text too
    // long for the cell ends in "…" rather than in half a letter.
    static void TextMalen(QPainter& g, const QRect& zelle, int x, const QString& text);

signals:
    void ZelleGeklickt(int reihe, int spalte);

protected:
    // Paints one cell into its rectangle; the painter is clipped to it and set to the list's font.
    virtual void ZelleMalen(QPainter& g, const QRect& zelle, int reihe, int spalte) const = 0;
    // What the pointer resting on a cell tells; nothing by default.
    virtual QString Zellentipp(int reihe, int spalte) const;
    // The cell under a point of the list; -1 outside the rows or the columns.
    int ReiheBei(int y) const;
    int SpalteBei(int x) const;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void GitterMalen(QPainter& g) const;

    std::vector<int> zBreiten;
    Gitter zGitter;
    int zZeilen = 0;
};
