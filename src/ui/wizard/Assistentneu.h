#pragma once

#include <QMainWindow>
#include <memory>

class Abgabe;
class Mailversand;
class Menue;
class ModaleRueckfragen;
class QTabWidget;
class Schueler;
class SeiteAbiturfaecher;
class SeiteAbschluss;
class SeiteBasisdaten;
class SeiteFaecherwahl;
class SeiteKlausuren;
class SeiteLaufbahn;
class Wahlsitzung;
struct Aenderung;
struct Einstellungen;

// The wizard: six pages on which the student edits their choice, in any order. Every edit goes
// through the window's session, which the pages follow; undo and redo are in the menu. What it
// needs of the configuration the student came from, it is given; mails go out through the sender
// it is given. Throws Konfigurationsfehler when the student's
// regulation version is missing or its rules cannot work for the student.
class Assistentneu final : public QMainWindow {
    Q_OBJECT

public:
    // The window's default size below its menu bar, where the screen has room for it; wider where
    // the catalogue's subject names make a page's columns wider.
    static constexpr int Breite = 847;
    static constexpr int Hoehe = 688;
    // Room kept free for the window manager's title bar and frame when the screen is small.
    static constexpr int Titelleiste = 32;
    static constexpr int Fensterrahmen = 4;
    // Between the window's edge and the tab panel.
    static constexpr int Rand = 20;
    // The window with its menu bar at the default size, wider where a page's columns need more.
    QSize Standardgroesse() const;

    Assistentneu(Schueler& schueler, const Einstellungen& einstellungen, Mailversand& versand);
    ~Assistentneu() override;

    Wahlsitzung& Sitzung() { return *zSitzung; }
    // The quit command: asks first while there are unsaved changes.
    void Beenden();

    QTabWidget* Phasen() const { return zPhasen; }
    Menue* Menueleiste() const { return zMenueleiste; }
    SeiteBasisdaten* Basisdaten() const { return zBasisdaten; }
    SeiteFaecherwahl* Faecherwahl() const { return zFaecherwahl; }
    SeiteKlausuren* Klausuren() const { return zKlausuren; }
    SeiteAbiturfaecher* Abiturfaecher() const { return zAbiturfaecher; }
    SeiteLaufbahn* Laufbahn() const { return zLaufbahn; }
    SeiteAbschluss* Abschluss() const { return zAbschluss; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FensterBauen();
    void GroesseSetzen();
    void TitelSetzen();
    void Geaendert(const Aenderung& aenderung);
    void Phasen_Change(int index);
    // The keyboard goes on where the page begins, not on a control of the page just left.
    void ErstesElementFokussieren(QWidget& seite);

    Wahlsitzung* zSitzung;
    std::unique_ptr<ModaleRueckfragen> zRueckfragen;
    Abgabe* zAbgabe;
    QTabWidget* zPhasen;
    Menue* zMenueleiste;
    SeiteBasisdaten* zBasisdaten;
    SeiteFaecherwahl* zFaecherwahl;
    SeiteKlausuren* zKlausuren;
    SeiteAbiturfaecher* zAbiturfaecher;
    SeiteLaufbahn* zLaufbahn;
    SeiteAbschluss* zAbschluss;
};
