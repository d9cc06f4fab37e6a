#pragma once

#include <QString>
#include <memory>

class QPagedPaintDevice;

// What handing in the choice asks of the student on the way. The windows answer with their
// dialogs; tests answer from a script.
class Rueckfragen {
public:
    virtual ~Rueckfragen() = default;

    virtual void Mitteilen(const QString& text) = 0;
    // True exactly when the student answered "Ja".
    virtual bool JaNein(const QString& titel, const QString& meldung, const QString& erklaerung) = 0;
    // Where the choice file goes, suggesting the file name `vorschlag`; empty when cancelled.
    virtual QString WahlDateiWaehlen(const QString& vorschlag) = 0;
    // Where the plan as a PDF goes, suggesting `vorschlag`; empty when cancelled.
    virtual QString PdfDateiWaehlen(const QString& vorschlag) = 0;
    // A printer page, once the student has been through the page-setup and print dialogs; none
    // when the student cancelled. What is drawn goes to the printer when the page is let go.
    virtual std::unique_ptr<QPagedPaintDevice> Druckseite() = 0;
};
