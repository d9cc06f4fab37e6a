/*
 * Hands in a student's course choice from a session by saving the choice file, mailing it,
 * printing, writing a PDF or opening the mail program. Every question and message reaches the user
 * through Rueckfragen, and the session supplies the student and the settings. The mail goes out
 * through Mailversand, whose end is reported back through Versandt. Gesichert carries the path of
 * each file that was written successfully.
 */
#include "session/Abgabe.h"

#include "core/Eingabedatei.h"
#include "output/DruckerModul.h"
#include "output/LaufbahnPdf.h"
#include "output/Laufbahndruck.h"
#include "output/Mailkonto.h"
#include "output/Mailnachricht.h"
#include "output/MailtoLink.h"
#include "output/Mailversand.h"
#include "output/Wahldateiname.h"
#include "session/Rueckfragen.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"

#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

Abgabe::Abgabe(Wahlsitzung& sitzung, Mailversand& versand, Rueckfragen& fragen, QObject* parent)
    : QObject(parent), zSitzung(sitzung), zVersand(versand), zFragen(fragen) {
    // Each finished sending is reported to the user, whatever its result.
    connect(&zVersand, &Mailversand::Beendet, this, &Abgabe::Versandt);
}

void Abgabe::Zwischenspeichern() {
    // An empty message means there is nothing to report.
    const QString meldung = Meldung(zSitzung.KonfigurationSichern());
    if (!meldung.isEmpty())
        zFragen.Mitteilen(meldung);
}

// The new file replaces an existing one only once it is complete, so it is not deleted first.
QString Abgabe::WahlDateiSpeichern() {
    // The configuration is saved each time before the choice file.
    Zwischenspeichern();
    QString datei = zFragen.WahlDateiWaehlen(WahlDateiVorschlag(zSitzung.DerSchueler().Basis));
    // An empty name means the user cancelled the choice.
    if (datei.isEmpty()) {
        zFragen.Mitteilen(u"Die Wahldatei wurde nicht gespeichert."_s);
        return {};
    }
    // A failed write shows its error text and returns an empty path, as a cancel does, so that
    // Versenden does not send.
    if (const Schreibergebnis e = zSitzung.WahlDateiSichern(datei); !e) {
        zFragen.Mitteilen(u"Beim Erzeugen der Wahldatei ist ein Fehler aufgetreten!\n"_s + e.fehler);
        return {};
    }
    emit Gesichert(datei);
    return datei;
}

void Abgabe::Speichern() {
    // The path is not needed here.
    WahlDateiSpeichern();
}

void Abgabe::Versenden() {
    // Nothing is saved or sent unless the user confirms.
    if (!zFragen.JaNein(QString(), u"Können die Daten verschickt werden?"_s,
                        u"Hast du geprüft, ob die Daten vollständig eingegeben sind?"_s))
        return;
    const QString datei = WahlDateiSpeichern();
    if (!datei.isEmpty())
        Senden(datei);
}

void Abgabe::Senden(const QString& datei) {
    // The account is searched in places derived from the settings file and the program's folder;
    // without one, the user is told that mail is not set up.
    const auto konto = MailkontoLaden(
        MailkontoOrte(zSitzung.EinstellungenZeigen().datei, QCoreApplication::applicationDirPath()));
    if (!konto) {
        zFragen.Mitteilen(MailNichtEingerichtet());
        return;
    }
    // Read like any file from outside: the name could have become a FIFO since it was written.
    const Eingabedatei anhang = EingabedateiLesen(datei);
    // Any problem in reading the file is reported with the message of an empty sending result.
    if (anhang.problem != Eingabedatei::Problem::Keins) {
        zFragen.Mitteilen(Meldung(Versandergebnis{}));
        return;
    }
    // Only the file name goes into the mail, without its folder, together with the content read
    // above.
    zVersand.Senden(*konto,
                    LaufbahnMail(zSitzung.DerSchueler().Basis, zSitzung.EinstellungenZeigen().eMailAdresse,
                                 QFileInfo(datei).fileName(), anhang.inhalt));
}

void Abgabe::Versandt(const Versandergebnis& ergebnis) {
    zFragen.Mitteilen(Meldung(ergebnis));
}

void Abgabe::Drucken() {
    const std::unique_ptr<QPagedPaintDevice> seite = zFragen.Druckseite();
    // No page means the printing was cancelled, so nothing is said.
    if (!seite)
        return;
    QPainter g;
    if (!g.begin(seite.get())) {
        zFragen.Mitteilen(u"Die Laufbahn konnte nicht gedruckt werden."_s);
        return;
    }
    // The watermark carries today's date, as the PDF does.
    LaufbahnDrucken(g, zSitzung.DerSchueler(), DruckerModul::WasserzeichenText(QDate::currentDate()));
}

void Abgabe::PdfSpeichern() {
    const QString datei = zFragen.PdfDateiWaehlen(PdfDateiVorschlag(zSitzung.DerSchueler().Basis));
    // Cancelled, as with printing: nothing to say.
    if (datei.isEmpty())
        return;
    // A failure is shown with its error text; a success is reported only through Gesichert.
    if (const Schreibergebnis e = LaufbahnPdfSchreiben(datei, zSitzung.DerSchueler(),
                                                       DruckerModul::WasserzeichenText(QDate::currentDate()));
        !e)
        zFragen.Mitteilen(u"Die PDF-Datei konnte nicht gespeichert werden.\n"_s + e.fehler);
    else
        emit Gesichert(datei);
}

void Abgabe::MailprogrammOeffnen() {
    // The link carries the configured address and the subject line built from the student's data.
    QDesktopServices::openUrl(MailtoLink(zSitzung.EinstellungenZeigen().eMailAdresse,
                                         LaufbahnBetreff(zSitzung.DerSchueler().Basis)));
}
