#include "ui/wizard/SeiteAbschluss.h"

#include "output/Wahldateiname.h"
#include "session/Abgabe.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/shell/Schriften.h"
#include "ui/wizard/Verweis.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Achtung =
    u"ACHTUNG! Bevor du deine Wahldaten endgültig abgibst, solltest du noch einmal durch alle "
    u"Stufen der Dateneingabe blättern, damit du sicher sein kannst, dass alles in Ordnung "
    u"ist."_s;

constexpr int Knopfbreite = 200;
constexpr int Knopfhoehe = 30;

} // namespace

SeiteAbschluss::SeiteAbschluss(const Wahlsitzung& sitzung, Abgabe& abgabe)
    : zSitzung(sitzung), zAbgabe(abgabe) {
    zUeberschrift7 = Ueberschrift(u"Abschluss"_s, Schriften::System(20, true));
    zAbschluss1 = Mehrzeilig(u"Jetzt solltest du deine Daten sichern!\n"
                             u"Wenn du das Programm erneut startest, stehen dir die Daten dann wieder zur "
                             u"Verfügung.\n"_s +
                                 Achtung + u" \n"_s,
                             Schriften::Arial(13));
    zZwischenSpeichernText = Mehrzeilig(u"Ich habe die Wahl meiner Laufbahn noch nicht abgeschlossen. \n"
                                        u"Meine bisherigen Eintragungen sollen vorläufig gesichert werden."_s,
                                        Schriften::System());
    zPushZwischenSpeichern = Knopf(u"Zwischenspeichern"_s);
    zVersendenText = Mehrzeilig({}, Schriften::System());
    zPushVersenden = Knopf(u"Speichern und Versenden"_s);
    zSpeichernText = Mehrzeilig({}, Schriften::System());
    zPushSpeichern = Knopf(u"Speichern"_s);
    zGesichert = Mehrzeilig({}, Schriften::Arial(13, true));
    zGesichert->setAccessibleName(u"Gesichert"_s);
    zGesichert->hide();
    zAbschluss2 = Mehrzeilig({}, Schriften::System());
    ztxtEMail = new Verweis(Flaeche());
    QFont link = Schriften::Arial(13, true);
    link.setUnderline(true);
    ztxtEMail->setFont(link);
    zPushPdf = Knopf(u"Als PDF speichern"_s);
    zPushDrucken = Knopf(u"Laufbahn drucken"_s);

    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(20);
    raster->setVerticalSpacing(14);
    raster->addWidget(zAbschluss1, 0, 0, 1, 2);
    const std::pair<QLabel*, QPushButton*> zeilen[] = {{zZwischenSpeichernText, zPushZwischenSpeichern},
                                                       {zVersendenText, zPushVersenden},
                                                       {zSpeichernText, zPushSpeichern}};
    int zeile = 1;
    for (const auto& [text, knopf] : zeilen) {
        raster->addWidget(text, zeile, 0);
        raster->addWidget(knopf, zeile++, 1, Qt::AlignTop);
    }
    raster->addWidget(zGesichert, zeile++, 0, 1, 2);
    raster->addWidget(zAbschluss2, zeile++, 0, 1, 2);
    auto* unten = new QHBoxLayout;
    unten->addWidget(zPushPdf);
    unten->addWidget(zPushDrucken);
    raster->addWidget(ztxtEMail, zeile, 0, Qt::AlignLeft | Qt::AlignTop);
    raster->addLayout(unten, zeile, 1, Qt::AlignRight | Qt::AlignTop);
    raster->setColumnStretch(0, 1);
    Einspaltig(zUeberschrift7, raster);

    connect(zPushZwischenSpeichern, &QPushButton::clicked, &zAbgabe, &Abgabe::Zwischenspeichern);
    connect(zPushSpeichern, &QPushButton::clicked, &zAbgabe, &Abgabe::Speichern);
    connect(zPushVersenden, &QPushButton::clicked, &zAbgabe, &Abgabe::Versenden);
    connect(zPushDrucken, &QPushButton::clicked, &zAbgabe, &Abgabe::Drucken);
    connect(zPushPdf, &QPushButton::clicked, &zAbgabe, &Abgabe::PdfSpeichern);
    connect(ztxtEMail, &QPushButton::clicked, &zAbgabe, &Abgabe::MailprogrammOeffnen);
    connect(&zAbgabe, &Abgabe::Gesichert, this, &SeiteAbschluss::GesichertZeigen);
}

QPushButton* SeiteAbschluss::Knopf(const QString& text) {
    auto* knopf = new QPushButton(text, Flaeche());
    knopf->setFont(Schriften::Arial(13));
    knopf->setMinimumSize(Knopfbreite, Knopfhoehe);
    return knopf;
}

void SeiteAbschluss::GesichertZeigen(const QString& datei) {
    const QFileInfo info(datei);
    zGesichert->setText(u"Gespeichert: »"_s + info.fileName() + u"« im Ordner »"_s +
                        QDir::toNativeSeparators(info.absolutePath()) + u"«."_s);
    zGesichert->show();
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
    const QString& adresse = zSitzung.EinstellungenZeigen().eMailAdresse;
    ztxtEMail->setText(adresse);
    ztxtEMail->setAccessibleName(u"Mail an "_s + adresse + u" schreiben"_s);
    ztxtEMail->setToolTip(u"Öffnet dein Mailprogramm mit einer Mail an deine Beratungslehrer."_s);
}

void SeiteAbschluss::GemeinsameNutzung() {
    zPushZwischenSpeichern->hide();
    zZwischenSpeichernText->hide();
    zAbschluss1->setText(u"\n"_s + Achtung);
}

void SeiteAbschluss::Betreten() {
    if (zSitzung.DerSchueler().Neu)
        TexteSetzen(true);
}
