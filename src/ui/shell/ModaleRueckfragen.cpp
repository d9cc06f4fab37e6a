#include "ui/shell/ModaleRueckfragen.h"

#include "ui/shell/FileTypes.h"
#include "ui/shell/Modales.h"

#include <QPrinter>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

void ModaleRueckfragen::Mitteilen(const QString& text) {
    Modales::Warnung(text);
}

bool ModaleRueckfragen::JaNein(const QString& titel, const QString& meldung, const QString& erklaerung) {
    return Modales::JaNein(titel, meldung, erklaerung);
}

namespace {

QString speichern(const QString& titel, const QString& filter, const QString& vorschlag) {
    Dateidialog dialog;
    dialog.titel = titel;
    dialog.aktion = u"Speichern"_s;
    dialog.abbrechen = u"Abbrechen"_s;
    dialog.filter = filter;
    dialog.ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog.vorschlag = vorschlag;
    return Modales::DateiSpeichern(dialog);
}

} // namespace

QString ModaleRueckfragen::WahlDateiWaehlen(const QString& vorschlag) {
    return speichern(u"Wahl-Datei speichern"_s, FileTypes::VORKAWahlDatei().Filter(), vorschlag);
}

QString ModaleRueckfragen::PdfDateiWaehlen(const QString& vorschlag) {
    return speichern(u"Als PDF speichern"_s, u"PDF-Dokument (*.pdf)"_s, vorschlag);
}

std::unique_ptr<QPagedPaintDevice> ModaleRueckfragen::Druckseite() {
    // A fresh printer each time, so the page-setup dialog opens with the defaults; at the
    // printer's full resolution.
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!Modales::Drucker(*drucker))
        return nullptr;
    return drucker;
}
