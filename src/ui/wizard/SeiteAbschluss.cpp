#include "ui/wizard/SeiteAbschluss.h"

#include "config/Daten.h"
#include "output/Wahldateiname.h"
#include "session/Abgabe.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/shell/Schriften.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Achtung =
    u"ACHTUNG! Bevor du deine Wahldaten endgültig abgibst, solltest du noch einmal durch alle "
    u"Stufen der Dateneingabe blättern, damit du sicher sein kannst, dass alles in Ordnung "
    u"ist."_s;

// Rows below "Zwischenspeichern" move up by this much when that row is not offered.
constexpr int ZeileZwischenspeichern = 80;

} // namespace

SeiteAbschluss::SeiteAbschluss(const QWidget& flaeche, const Wahlsitzung& sitzung, Abgabe& abgabe)
    : Seite(flaeche), zSitzung(sitzung), zAbgabe(abgabe) {
    zUeberschrift7 = Ueberschrift(u"Abschluss"_s, Schriften::System(20, true));
    zAbschluss1 = Mehrzeilig(u"Jetzt solltest du deine Daten sichern!\n"
                             u"Wenn du das Programm erneut startest, stehen dir die Daten dann wieder zur "
                             u"Verfügung.\n"_s +
                                 Achtung + u" \n"_s,
                             {39, 100, 777, 98}, Schriften::Arial(13));
    zZwischenSpeichernText = Mehrzeilig(u"Ich habe die Wahl meiner Laufbahn noch nicht abgeschlossen. \n"
                                        u"Meine bisherigen Eintragungen sollen vorläufig gesichert werden."_s,
                                        {49, 220, 537, 60}, Schriften::System());
    zPushZwischenSpeichern = Knopf(u"Zwischenspeichern"_s, {607, 220, 200, 30});
    zVersendenText = Mehrzeilig({}, {49, 300, 537, 63}, Schriften::System());
    zPushVersenden = Knopf(u"Speichern und Versenden"_s, {607, 300, 200, 30});
    zSpeichernText = Mehrzeilig({}, {49, 380, 537, 60}, Schriften::System());
    zPushSpeichern = Knopf(u"Speichern"_s, {606, 380, 200, 30});
    zAbschluss2 = Mehrzeilig({}, {40, 470, 767, 79}, Schriften::System());
    ztxtEMail = Platziere(new QLabel(this), {40, 570, 518, 20});
    ztxtEMail->setFont(Schriften::Arial(13, true));
    ztxtEMail->setTextFormat(Qt::PlainText);
    ztxtEMail->setCursor(Qt::PointingHandCursor);
    ztxtEMail->installEventFilter(this);
    zPushPdf = Knopf(u"Als PDF speichern"_s, {396, 590, 200, 30});
    zPushDrucken = Knopf(u"Laufbahn drucken"_s, {606, 590, 200, 30});

    connect(zPushZwischenSpeichern, &QPushButton::clicked, &zAbgabe, &Abgabe::Zwischenspeichern);
    connect(zPushSpeichern, &QPushButton::clicked, &zAbgabe, &Abgabe::Speichern);
    connect(zPushVersenden, &QPushButton::clicked, &zAbgabe, &Abgabe::Versenden);
    connect(zPushDrucken, &QPushButton::clicked, &zAbgabe, &Abgabe::Drucken);
    connect(zPushPdf, &QPushButton::clicked, &zAbgabe, &Abgabe::PdfSpeichern);
}

QPushButton* SeiteAbschluss::Knopf(const QString& text, const QRect& ort) {
    auto* knopf = Platziere(new QPushButton(text, this), ort);
    knopf->setFont(Schriften::Arial(13));
    return knopf;
}

void SeiteAbschluss::TexteSetzen(bool zuvor) {
    // The name the save dialog will suggest, so the text names the file the student finds.
    const Basisdaten& basis = zSitzung.DerSchueler().Basis;
    const QString datei = DateinamenSicher(basis.NameKorrigiert()) + u","_s +
                          DateinamenSicher(basis.VornameKorrigiert()) + u".vkw«"_s;
    zAbschluss2->setText(
        u"Wenn du die Mailadresse unten anklickst, öffnet sich das Mailprogramm auf deinem "
        u"Rechner und du kannst selbst eine Mail an deine Beratungslehrer schicken.\n"
        u"Du kannst auch auf diesem Weg die Wahldatei verschicken. Dabei musst du allerdings "
        u"selbst die "_s +
        (zuvor ? u"zuvor "_s : QString()) + u"auf der Festplatte gespeicherte Datei »VORKAlite "_s + datei +
        u" als Mailanhang hinzufügen."_s);
    zVersendenText->setText(u"Ich bin mit meiner Laufbahnwahl zufrieden und möchte die Daten direkt an meine "
                            u"Beratungslehrer schicken. Zuvor werden diese Wahldaten unter dem Namen "
                            u"»VORKAlite\u00a0"_s +
                            datei + u" gespeichert."_s);
    zSpeichernText->setText(u"Ich bin mit meiner Laufbahnwahl zufrieden, möchte die Wahldaten aber nicht "
                            u"verschicken, sondern unter dem Namen »VORKAlite\u00a0"_s +
                            datei + u" auf der Festplatte sichern."_s);
    ztxtEMail->setText(Daten::EMailAdresse);
}

void SeiteAbschluss::GemeinsameNutzung() {
    zPushZwischenSpeichern->hide();
    zZwischenSpeichernText->hide();
    for (QWidget* zeile : {static_cast<QWidget*>(zPushVersenden), static_cast<QWidget*>(zVersendenText),
                           static_cast<QWidget*>(zPushSpeichern), static_cast<QWidget*>(zSpeichernText),
                           static_cast<QWidget*>(zAbschluss2), static_cast<QWidget*>(ztxtEMail),
                           static_cast<QWidget*>(zPushPdf), static_cast<QWidget*>(zPushDrucken)})
        Verschiebe(zeile, -ZeileZwischenspeichern);
    zAbschluss1->setText(u"\n"_s + Achtung);
}

void SeiteAbschluss::Betreten() {
    if (zSitzung.DerSchueler().Neu)
        TexteSetzen(true);
}

bool SeiteAbschluss::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == ztxtEMail && ereignis->type() == QEvent::MouseButtonPress)
        zAbgabe.MailprogrammOeffnen();
    return Seite::eventFilter(objekt, ereignis);
}
