#pragma once

#include "ui/wizard/Seite.h"

class FremdsprachenEditor;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class Wahlsitzung;
struct Aenderung;

// Page "Basisdaten": the student's names (editable for a new student only) and the languages of
// lower secondary school.
class SeiteBasisdaten final : public Seite {
    Q_OBJECT

public:
    SeiteBasisdaten(const QWidget& flaeche, Wahlsitzung& sitzung);

    // Fills the page for the student: introduction, check box, names, languages.
    void Vorbereiten();

    QLabel* Label1;
    QLabel* LabelName;
    QLineEdit* TextFieldName;
    QLabel* LabelVorname;
    QLineEdit* TextFieldVorname;
    QLabel* TextLabelAlt;
    QLabel* TextLabelNeu;
    QCheckBox* CheckBoxSprachen;
    QLabel* LabelFremdsprachen;
    QGroupBox* GroupSekI1;
    FremdsprachenEditor* Sprachen;

private:
    QLabel* Beschriftung(const QString& text, const QRect& ort);
    QLineEdit* Namensfeld(const QRect& ort);
    void Geaendert(const Aenderung& aenderung);

    Wahlsitzung& zSitzung;
};
