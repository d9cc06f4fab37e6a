#pragma once

#include <QString>

class QAction;
class QMenu;
class QPoint;
class QPrinter;

// What an open or save dialog shows. Empty fields keep the toolkit's defaults.
struct Dateidialog {
    QString titel;
    QString hinweis; // the question above the file list
    QString aktion;  // caption of the accepting button
    QString abbrechen;
    QString filter; // "Name (*.ext)"
    QString ordner;
    QString vorschlag; // suggested file name of a save dialog
};

// Which button of a yes/no question the Return key presses: the one that keeps the student's work
// where "Ja" would throw it away.
enum class Vorgabe { Ja, Nein };

// Everything that waits for the student's answer in a modal loop. The program installs the real
// dialogs; tests install an answerer that records what was asked and answers from a script.
class DialogAnbieter {
public:
    virtual ~DialogAnbieter() = default;

    virtual void Warnung(const QString& text) = 0;
    virtual bool JaNein(const QString& titel, const QString& meldung, const QString& erklaerung,
                        Vorgabe vorgabe) = 0;
    // The chosen file; empty when the dialog was cancelled.
    virtual QString DateiOeffnen(const Dateidialog& dialog) = 0;
    virtual QString DateiSpeichern(const Dateidialog& dialog) = 0;
    // The chosen item of a pop-up menu; none when the menu was dismissed.
    virtual QAction* Menue(QMenu& menue, const QPoint& globalePosition) = 0;
    // The page-setup dialog, then the print dialog for the same printer; false when the student
    // cancelled either.
    virtual bool Drucker(QPrinter& drucker) = 0;
};
