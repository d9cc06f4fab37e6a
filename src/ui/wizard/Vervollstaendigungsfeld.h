#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class Wahlsitzung;
struct Vervollstaendigung;

// Where the career page shows "Laufbahn vervollständigen" at work and its result: a progress bar
// while the search takes longer than a moment, then what the completion would change, with
// "Übernehmen" (one edit) and "Abbrechen". Everything it shows comes from the session.
class Vervollstaendigungsfeld final : public QWidget {
    Q_OBJECT

public:
    Vervollstaendigungsfeld(QWidget* parent, Wahlsitzung& sitzung);

    QLabel* Kopf() const { return zKopf; }
    QProgressBar* Fortschritt() const { return zFortschritt; }
    QTextBrowser* Liste() const { return zListe; }
    QPushButton* Uebernehmen() const { return zUebernehmen; }
    QPushButton* Abbrechen() const { return zAbbrechen; }

private:
    void Suchen();
    void Gefunden(const Vervollstaendigung& v);

    Wahlsitzung& zSitzung;
    QLabel* zKopf;
    QProgressBar* zFortschritt;
    QTextBrowser* zListe;
    QPushButton* zUebernehmen;
    QPushButton* zAbbrechen;
};
