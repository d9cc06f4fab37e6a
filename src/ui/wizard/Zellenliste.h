#pragma once

#include <QWidget>
#include <vector>

// A list box of fixed 20-pixel rows and fixed columns whose cells the list's owner paints. It
// holds no data: its owner knows what each row shows. A press on a cell is reported as a click and
// never selects anything. The height is the owner's to set; HoeheFuer tells what fits the rows.
//
// From the keyboard: the arrow keys move a cell cursor over the cells that react to a click, Space
// clicks the cell under it, and in a list whose click opens a menu so do Return and the menu key.
// A screen reader sees the list as a table whose cells carry the names the owner gives them.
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

    // What a screen reader says for a cell: the subject and what the cell shows of it.
    virtual QString Zellenname(int reihe, int spalte) const = 0;
    // Cells that do nothing on a click are passed over by the cell cursor.
    virtual bool Bedienbar(int reihe, int spalte) const;

    // The cell under the cursor; -1, -1 while there is none.
    int CursorReihe() const { return zCursor.y(); }
    int CursorSpalte() const { return zCursor.x(); }
    void CursorSetzen(int reihe, int spalte);
    // A click without the mouse, from the keyboard or a screen reader: the cursor goes to the cell
    // and a menu the click opens appears under it. Cells that are not Bedienbar ignore it.
    void Betaetigen(int reihe, int spalte);
    // Where a menu opened by the cell's click goes: under the cell when the keyboard clicked it,
    // else at the mouse.
    QPoint Menueort(int reihe, int spalte) const;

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

    // Return and the menu key click the cell too: the list's click opens a menu.
    void MenuetastenAnnehmen() { zMenuetasten = true; }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void GitterMalen(QPainter& g) const;
    void CursorMalen(QPainter& g) const;
    void CursorNeuZeichnen();
    // The next cell from the cursor in the direction that reacts to a click; the cursor itself
    // when there is none.
    QPoint Naechste(int dReihe, int dSpalte) const;
    QPoint ErsteBedienbare() const;

    std::vector<int> zBreiten;
    Gitter zGitter;
    int zZeilen = 0;
    QPoint zCursor{-1, -1}; // x the column, y the row
    bool zMenuetasten = false;
    bool zPerTaste = false;
};
