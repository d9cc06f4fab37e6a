#pragma once

#include <QObject>

class Mailversand;
class Rueckfragen;
class Wahlsitzung;
struct Versandergebnis;

// Where the choice leaves the program: kept in the configuration file for the next start, saved
// as a choice file, mailed to the counselling teachers, printed on one page or kept as a PDF of that
// page, or handed to the
// student's own mail program. Asks and tells the student through `Rueckfragen`; mails go out
// through the sender it is given.
class Abgabe final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Abgabe)

public:
    Abgabe(Wahlsitzung& sitzung, Mailversand& versand, Rueckfragen& fragen, QObject* parent = nullptr);

    // "Zwischenspeichern": the student's state into the configuration file, unless in shared use.
    void Zwischenspeichern();
    // "Speichern": the configuration, then the choice file where the student wants it.
    void Speichern();
    // "Speichern und Versenden": after a confirmation, as "Speichern", then the choice file by mail.
    void Versenden();
    // "Laufbahn drucken" and the print command: one page through the printer dialogs.
    void Drucken();
    // "Als PDF speichern": the printed page as a PDF file where the student wants it.
    void PdfSpeichern();
    // The counsellor's address: a new message in the student's own mail program.
    void MailprogrammOeffnen();

signals:
    // A file of the choice is written: the choice file or the PDF of the printed page.
    void Gesichert(const QString& datei);

private:
    // The configuration, then the choice file where the student wants it; its path, or empty when
    // none was written (the student has been told why).
    QString WahlDateiSpeichern();
    void Senden(const QString& datei);
    void Versandt(const Versandergebnis& ergebnis);

    Wahlsitzung& zSitzung;
    Mailversand& zVersand;
    Rueckfragen& zFragen;
};
