#pragma once

#include "ui/wizard/Seite.h"

class Mailversand;
class QLabel;
class QPushButton;
class Schueler;
struct Dateidialog;
struct Versandergebnis;

// Page "Abschluss": keeping, saving, sending and printing the choice.
class SeiteAbschluss final : public Seite {
    Q_OBJECT

public:
    SeiteAbschluss(Assistentneu& assistent, Schueler& schueler);

    // The texts that name the choice file after the student. `zuvor`: the wording used once the
    // student has had the chance to save.
    void TexteSetzen(bool zuvor);
    // Shared use: the configuration is never written back, so its row goes and the rest moves up.
    void GemeinsameNutzung();
    // A new student's names may have changed since the last visit.
    void Betreten() override;

    // "Zwischenspeichern": the student's state into the configuration file, unless in shared use.
    void VORKAliteDateiErzeugen();
    // "Speichern": the configuration, then the choice file where the student wants it.
    void Speichern();
    // "Speichern und Versenden": after a confirmation, as "Speichern", then the choice file by mail.
    void Versenden();
    // "Laufbahn drucken" and the print command: the page-setup and print dialogs, then one page.
    void Drucken();
    // The counsellor's address: a new message in the student's own mail program.
    void MailprogrammOeffnen();

    QLabel* Ueberschrift7;
    QLabel* Abschluss1;
    QLabel* ZwischenSpeichernText;
    QPushButton* PushZwischenSpeichern;
    QLabel* VersendenText;
    QPushButton* PushVersenden;
    QLabel* SpeichernText;
    QPushButton* PushSpeichern;
    QLabel* Abschluss2;
    QLabel* txtEMail;
    QPushButton* PushDrucken;
    // Sends in the background; its outcome is told to the student when it arrives.
    Mailversand* SMTPSocket1;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QPushButton* Knopf(const QString& text, const QRect& ort);
    // The check box "Die Fremdsprachendaten sind korrekt!" at the moment of writing.
    bool Sprachbestaetigung() const;
    // VORKAliteWahlSichernDialog: the chosen file, empty when cancelled.
    QString WahlDateiWaehlen() const;
    void Senden(const QString& datei);
    void Versandt(const Versandergebnis& ergebnis);

    Assistentneu& zAssistent;
    Schueler& zSchueler;
};
