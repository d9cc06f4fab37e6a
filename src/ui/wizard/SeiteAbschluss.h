#pragma once

#include "ui/wizard/Seite.h"

class Abgabe;
class QLabel;
class QPushButton;
class Wahlsitzung;

// Page "Abschluss": the buttons that keep, save, send and print the choice, or keep the printed
// page as a PDF.
class SeiteAbschluss final : public Seite {
    Q_OBJECT

public:
    SeiteAbschluss(const QWidget& flaeche, const Wahlsitzung& sitzung, Abgabe& abgabe);

    // The texts that name the choice file after the student. `zuvor`: the wording used once the
    // student has had the chance to save.
    void TexteSetzen(bool zuvor);
    // Shared use: the configuration is never written back, so its row goes and the rest moves up.
    void GemeinsameNutzung();
    // A new student's names may have changed since the last visit.
    void Betreten() override;

    QLabel* Ueberschrift7() const { return zUeberschrift7; }
    QLabel* Abschluss1() const { return zAbschluss1; }
    QLabel* ZwischenSpeichernText() const { return zZwischenSpeichernText; }
    QPushButton* PushZwischenSpeichern() const { return zPushZwischenSpeichern; }
    QLabel* VersendenText() const { return zVersendenText; }
    QPushButton* PushVersenden() const { return zPushVersenden; }
    QLabel* SpeichernText() const { return zSpeichernText; }
    QPushButton* PushSpeichern() const { return zPushSpeichern; }
    QLabel* Abschluss2() const { return zAbschluss2; }
    QLabel* txtEMail() const { return ztxtEMail; }
    QPushButton* PushDrucken() const { return zPushDrucken; }
    QPushButton* PushPdf() const { return zPushPdf; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QPushButton* Knopf(const QString& text, const QRect& ort);

    const Wahlsitzung& zSitzung;
    Abgabe& zAbgabe;
    QLabel* zUeberschrift7;
    QLabel* zAbschluss1;
    QLabel* zZwischenSpeichernText;
    QPushButton* zPushZwischenSpeichern;
    QLabel* zVersendenText;
    QPushButton* zPushVersenden;
    QLabel* zSpeichernText;
    QPushButton* zPushSpeichern;
    QLabel* zAbschluss2;
    QLabel* ztxtEMail;
    QPushButton* zPushDrucken;
    QPushButton* zPushPdf;
};
