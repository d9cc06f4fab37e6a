#pragma once

#include "ui/wizard/Seite.h"

class Abgabe;
class QLabel;
class QPushButton;
class Wahlsitzung;

// Page "Abschluss": the buttons that keep, save, send and print the choice.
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

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QPushButton* Knopf(const QString& text, const QRect& ort);

    const Wahlsitzung& zSitzung;
    Abgabe& zAbgabe;
};
