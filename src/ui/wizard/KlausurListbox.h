#pragma once

#include "session/Laufbahnansicht.h"
#include "ui/wizard/Zellenliste.h"

#include <vector>

// The exam list of page "Klausuren": code, name and a check box per subject, the box only where
// the regulation allows exams in the subject's first half-year.
class KlausurListbox final : public Zellenliste {
    Q_OBJECT

public:
    static constexpr int Kastenspalte = 2;

    static constexpr int Kuerzelspalte = 40;
    static constexpr int Kastenbreite = 30;

    KlausurListbox(QWidget* parent, int namensspalte);
    // The name column for names up to `namensbreite` pixels wide: at least 160, at most 360.
    static int Namensspalte(int namensbreite);

    void Fuellen(std::vector<Laufbahnansicht::Klausurzeile> zeilen);
    const std::vector<Laufbahnansicht::Klausurzeile>& Inhalt() const { return zInhalt; }

    QString Zellenname(int reihe, int spalte) const override;
    // The boxes.
    bool Bedienbar(int reihe, int spalte) const override;

signals:
    // The student clicked a box to tick or clear it.
    void KlausurGeaendert(const QString& kuerzel, bool angehakt);

protected:
    void ZelleMalen(QPainter& g, const QRect& zelle, int reihe, int spalte) const override;
    // The subject's full name, on the code and the name, which may be cut short.
    QString Zellentipp(int reihe, int spalte) const override;

private:
    void Klick(int reihe, int spalte);

    std::vector<Laufbahnansicht::Klausurzeile> zInhalt;
};
