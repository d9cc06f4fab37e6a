#include "ui/wizard/SeiteAbschluss.h"

#include "config/Daten.h"
#include "output/CurlMailversand.h"
#include "output/DruckerModul.h"
#include "output/Laufbahndruck.h"
#include "output/Mailkonto.h"
#include "output/Mailnachricht.h"
#include "output/MailtoLink.h"
#include "output/Wahldateiname.h"
#include "output/Wahlsicherung.h"
#include "student/Schueler.h"
#include "ui/shell/FileTypes.h"
#include "ui/shell/Modales.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/Assistentneu.h"
#include "ui/wizard/SeiteBasisdaten.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Achtung =
    u"ACHTUNG! Bevor du deine Wahldaten endgültig abgibst, solltest du noch einmal durch alle "
    u"Stufen der Dateneingabe blättern, damit du sicher sein kannst, dass alles in Ordnung "
    u"ist."_s;

// Rows below "Zwischenspeichern" move up by this much when that row is not offered.
constexpr int ZeileZwischenspeichern = 80;

} // namespace

SeiteAbschluss::SeiteAbschluss(Assistentneu& assistent, Schueler& schueler)
    : Seite(assistent), zAssistent(assistent), zSchueler(schueler) {
    Ueberschrift7 = Ueberschrift(u"Abschluss"_s, Schriften::System(20, true));
    Abschluss1 = Mehrzeilig(u"Jetzt solltest du deine Daten sichern!\n"
                            u"Wenn du das Programm erneut startest, stehen dir die Daten dann wieder zur "
                            u"Verfügung.\n"_s +
                                Achtung + u" \n"_s,
                            {39, 100, 777, 98}, Schriften::Arial(13));
    ZwischenSpeichernText = Mehrzeilig(u"Ich habe die Wahl meiner Laufbahn noch nicht abgeschlossen. \n"
                                       u"Meine bisherigen Eintragungen sollen vorläufig gesichert werden."_s,
                                       {49, 220, 537, 60}, Schriften::System());
    PushZwischenSpeichern = Knopf(u"Zwischenspeichern"_s, {607, 220, 200, 30});
    VersendenText = Mehrzeilig({}, {49, 300, 537, 63}, Schriften::System());
    PushVersenden = Knopf(u"Speichern und Versenden"_s, {607, 300, 200, 30});
    SpeichernText = Mehrzeilig({}, {49, 380, 537, 60}, Schriften::System());
    PushSpeichern = Knopf(u"Speichern"_s, {606, 380, 200, 30});
    Abschluss2 = Mehrzeilig({}, {40, 470, 767, 79}, Schriften::System());
    txtEMail = Platziere(new QLabel(this), {40, 570, 518, 20});
    txtEMail->setFont(Schriften::Arial(13, true));
    txtEMail->setTextFormat(Qt::PlainText);
    txtEMail->setCursor(Qt::PointingHandCursor);
    txtEMail->installEventFilter(this);
    PushDrucken = Knopf(u"Laufbahn drucken"_s, {606, 590, 200, 30});
    SMTPSocket1 = new CurlMailversand(this);

    connect(PushZwischenSpeichern, &QPushButton::clicked, this, &SeiteAbschluss::VORKAliteDateiErzeugen);
    connect(PushSpeichern, &QPushButton::clicked, this, &SeiteAbschluss::Speichern);
    connect(PushVersenden, &QPushButton::clicked, this, &SeiteAbschluss::Versenden);
    connect(PushDrucken, &QPushButton::clicked, this, &SeiteAbschluss::Drucken);
    connect(SMTPSocket1, &Mailversand::Beendet, this, &SeiteAbschluss::Versandt);
}

QPushButton* SeiteAbschluss::Knopf(const QString& text, const QRect& ort) {
    auto* knopf = Platziere(new QPushButton(text, this), ort);
    knopf->setFont(Schriften::Arial(13));
    return knopf;
}

void SeiteAbschluss::TexteSetzen(bool zuvor) {
    // The name the save dialog will suggest, so the text names the file the student finds.
    const QString datei = DateinamenSicher(zSchueler.Basis.NameKorrigiert()) + u","_s +
                          DateinamenSicher(zSchueler.Basis.VornameKorrigiert()) + u".vkw«"_s;
    Abschluss2->setText(u"Wenn du die Mailadresse unten anklickst, öffnet sich das Mailprogramm auf deinem "
                        u"Rechner und du kannst selbst eine Mail an deine Beratungslehrer schicken.\n"
                        u"Du kannst auch auf diesem Weg die Wahldatei verschicken. Dabei musst du allerdings "
                        u"selbst die "_s +
                        (zuvor ? u"zuvor "_s : QString()) +
                        u"auf der Festplatte gespeicherte Datei »VORKAlite "_s + datei +
                        u" als Mailanhang hinzufügen."_s);
    VersendenText->setText(u"Ich bin mit meiner Laufbahnwahl zufrieden und möchte die Daten direkt an meine "
                           u"Beratungslehrer schicken. Zuvor werden diese Wahldaten unter dem Namen "
                           u"»VORKAlite\u00a0"_s +
                           datei + u" gespeichert."_s);
    SpeichernText->setText(u"Ich bin mit meiner Laufbahnwahl zufrieden, möchte die Wahldaten aber nicht "
                           u"verschicken, sondern unter dem Namen »VORKAlite\u00a0"_s +
                           datei + u" auf der Festplatte sichern."_s);
    txtEMail->setText(Daten::EMailAdresse);
}

void SeiteAbschluss::GemeinsameNutzung() {
    PushZwischenSpeichern->hide();
    ZwischenSpeichernText->hide();
    for (QWidget* zeile : {static_cast<QWidget*>(PushVersenden), static_cast<QWidget*>(VersendenText),
                           static_cast<QWidget*>(PushSpeichern), static_cast<QWidget*>(SpeichernText),
                           static_cast<QWidget*>(Abschluss2), static_cast<QWidget*>(txtEMail),
                           static_cast<QWidget*>(PushDrucken)})
        Verschiebe(zeile, -ZeileZwischenspeichern);
    Abschluss1->setText(u"\n"_s + Achtung);
}

void SeiteAbschluss::Betreten() {
    if (zSchueler.Neu)
        TexteSetzen(true);
}

bool SeiteAbschluss::Sprachbestaetigung() const {
    return zAssistent.Basisdaten->CheckBoxSprachen->isChecked();
}

void SeiteAbschluss::VORKAliteDateiErzeugen() {
    const QString meldung = Meldung(KonfigurationSichern(zSchueler, Sprachbestaetigung()));
    if (!meldung.isEmpty())
        Modales::Warnung(meldung);
}

QString SeiteAbschluss::WahlDateiWaehlen() const {
    Dateidialog dialog;
    dialog.titel = u"Wahl-Datei speichern"_s;
    dialog.aktion = u"Speichern"_s;
    dialog.abbrechen = u"Abbrechen"_s;
    dialog.filter = FileTypes::VORKAWahlDatei().Filter();
    dialog.ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog.vorschlag = WahlDateiVorschlag(zSchueler.Basis);
    return Modales::DateiSpeichern(dialog);
}

void SeiteAbschluss::Speichern() {
    VORKAliteDateiErzeugen();
    const QString datei = WahlDateiWaehlen();
    if (datei.isEmpty())
        Modales::Warnung(u"Die Wahldatei wurde nicht gespeichert."_s);
    else if (!WahlDateiSichern(datei, zSchueler, Sprachbestaetigung()))
        Modales::Warnung(u"Beim Erzeugen der Wahldatei ist ein Fehler aufgetreten!"_s);
}

void SeiteAbschluss::Versenden() {
    if (!Modales::JaNein(QString(), u"Können die Daten verschickt werden?"_s,
                         u"Hast du geprüft, ob die Daten vollständig eingegeben sind?"_s))
        return;
    VORKAliteDateiErzeugen();
    const QString datei = WahlDateiWaehlen();
    if (datei.isEmpty()) {
        Modales::Warnung(u"Die Datei wurde nicht gespeichert."_s);
        return;
    }
    // The new file replaces an existing one only once it is complete, so it is not deleted first.
    if (!WahlDateiSichern(datei, zSchueler, Sprachbestaetigung())) {
        Modales::Warnung(u"Fehler beim Erzeugen der Datei!"_s);
        return;
    }
    Senden(datei);
}

void SeiteAbschluss::Senden(const QString& datei) {
    const auto konto =
        MailkontoLaden(MailkontoOrte(Daten::DatenFolder, QCoreApplication::applicationDirPath()));
    if (!konto) {
        Modales::Warnung(MailNichtEingerichtet());
        return;
    }
    QFile anhang(datei);
    if (!anhang.open(QIODevice::ReadOnly)) {
        Modales::Warnung(Meldung(Versandergebnis{}));
        return;
    }
    SMTPSocket1->Senden(*konto, LaufbahnMail(zSchueler.Basis, Daten::EMailAdresse,
                                             QFileInfo(datei).fileName(), anhang.readAll()));
}

void SeiteAbschluss::Versandt(const Versandergebnis& ergebnis) {
    Modales::Warnung(Meldung(ergebnis));
}

void SeiteAbschluss::Drucken() {
    // A fresh printer each time, so the page-setup dialog opens with the defaults; at the
    // printer's full resolution.
    QPrinter drucker(QPrinter::HighResolution);
    if (!Modales::Drucker(drucker))
        return;
    QPainter g;
    if (!g.begin(&drucker)) {
        Modales::Warnung(u"Die Laufbahn konnte nicht gedruckt werden."_s);
        return;
    }
    LaufbahnDrucken(g, zSchueler, DruckerModul::WasserzeichenText(QDate::currentDate()));
}

void SeiteAbschluss::MailprogrammOeffnen() {
    QDesktopServices::openUrl(MailtoLink(Daten::EMailAdresse, LaufbahnBetreff(zSchueler.Basis)));
}

bool SeiteAbschluss::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == txtEMail && ereignis->type() == QEvent::MouseButtonPress)
        MailprogrammOeffnen();
    return Seite::eventFilter(objekt, ereignis);
}
