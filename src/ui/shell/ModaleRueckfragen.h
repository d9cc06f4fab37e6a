#pragma once

#include "session/Rueckfragen.h"

// The questions of handing in the choice, asked with the program's modal dialogs.
class ModaleRueckfragen final : public Rueckfragen {
public:
    void Mitteilen(const QString& text) override;
    bool JaNein(const QString& titel, const QString& meldung, const QString& erklaerung) override;
    // VORKAliteWahlSichernDialog: the save dialog in the documents folder.
    QString WahlDateiWaehlen(const QString& vorschlag) override;
    // The same save dialog for a PDF.
    QString PdfDateiWaehlen(const QString& vorschlag) override;
    std::unique_ptr<QPagedPaintDevice> Druckseite() override;
};
