#include "config/Konfigurationsdatei.h"
#include "output/CurlMailversand.h"
#include "output/Mailversand.h"
#include "output/SmtpsTestserver.h"
#include "session/Wahlsitzung.h"
#include "student/WahlDatei.h"
#include "ui/SkriptDialoge.h"
#include "ui/UiFixture.h"
#include "ui/shell/Menue.h"
#include "ui/wizard/Assistentneu.h"
#include "ui/wizard/SeiteAbschluss.h"
#include "ui/wizard/SeiteBasisdaten.h"
#include "ui/wizard/Verweis.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Warnung = u"Beim Versenden der Nachricht ist ein Fehler aufgetreten!\nDer Mailserver hat die "
                        u"Anmeldung abgelehnt; das Mailkonto auf diesem Rechner stimmt nicht.\nSag deinen "
                        u"Beratungslehrern Bescheid; deine Wahldatei ist gespeichert."_s;

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes the links the program hands to the desktop, in place of a mail program.
class Mailprogramm : public QObject {
    Q_OBJECT

public:
    Mailprogramm() { QDesktopServices::setUrlHandler(u"mailto"_s, this, "Oeffnen"); }
    ~Mailprogramm() override { QDesktopServices::unsetUrlHandler(u"mailto"_s); }

    QList<QUrl> links;

public slots:
    void Oeffnen(const QUrl& link) { links << link; }
};

// The wizard on page "Abschluss" over a configuration in a folder of its own, loaded the way the
// start-up loads it.
class Abschluss : public testing::Test {
protected:
    void TearDown() override {
        fenster.reset();
        uifixture::aufraeumen();
    }

    SeiteAbschluss& Oeffnen(const Konfiguration& k) {
        konfiguration = uifixture::schreiben(k, ordner.path());
        geladen = uifixture::laden(konfiguration);
        fenster = std::make_unique<Assistentneu>(*geladen.schueler, geladen.einstellungen, versand);
        fenster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->Phasen()->setCurrentIndex(5);
        return *fenster->Abschluss();
    }
    Schueler& S() const { return *geladen.schueler; }
    QString Datei(const QString& name) const { return ordner.filePath(name); }
    // What the student is told about a file in the missing folder «fehlt»: which file, and why.
    QString FehltGrund(const QString& name) const {
        return u"Die Datei %1 kann nicht geschrieben werden: Den Ordner %2 gibt es nicht."_s.arg(
            Datei(u"fehlt/"_s + name), Datei(u"fehlt"_s));
    }
    // Waits for the outcome of a mail, which comes as a message box of its own.
    bool WarteAufMeldung(qsizetype anzahl) {
        return QTest::qWaitFor([&] { return dialoge.Warnungen().size() >= anzahl; }, 60000);
    }

    SkriptDialoge dialoge;
    uifixture::Geladen geladen;
    QTemporaryDir ordner;
    QString konfiguration;
    CurlMailversand versand;
    std::unique_ptr<Assistentneu> fenster;
};

TEST_F(Abschluss, ZwischenspeichernSchreibtDieKonfigurationMitDemHaekchen) {
    SeiteAbschluss& seite = Oeffnen(uifixture::einzel());
    fenster->Sitzung().SprachenBestaetigen(false, false);
    S().Geaendert();

    QTest::mouseClick(seite.PushZwischenSpeichern(), Qt::LeftButton);

    EXPECT_TRUE(dialoge.Warnungen().isEmpty());
    EXPECT_FALSE(S().istGeaendert);
    const Konfiguration k = KonfigurationLesen(Lesen(konfiguration));
    EXPECT_FALSE(k.mitListe);
    EXPECT_FALSE(k.sprachenKorrekt);
    EXPECT_EQ(k.derSchueler->GUID, S().GUID);
}

TEST_F(Abschluss, EineVerschwundeneKonfigurationWirdGemeldet) {
    SeiteAbschluss& seite = Oeffnen(uifixture::einzel());
    ASSERT_TRUE(QFile::remove(konfiguration));
    QTest::mouseClick(seite.PushZwischenSpeichern(), Qt::LeftButton);
    EXPECT_EQ(
        dialoge.Warnungen(),
        QStringList{u"Die Datei konnte nicht angelegt werden.\nDie Datei %1 kann nicht geschrieben werden: "
                    u"Es gibt sie nicht mehr."_s.arg(konfiguration)});
    EXPECT_FALSE(QFile::exists(konfiguration));
}

TEST_F(Abschluss, SpeichernFragtNachDerWahldateiUndSchreibtBeide) {
    SeiteAbschluss& seite = Oeffnen(uifixture::einzel());
    fenster->Sitzung().SprachenBestaetigen(true, false);
    S().Geaendert();
    const QString wahl = Datei(u"meine Wahl.vkw"_s);
    dialoge.dateien.push_back(wahl);

    QTest::mouseClick(seite.PushSpeichern(), Qt::LeftButton);

    ASSERT_EQ(dialoge.dateidialoge.size(), 1u);
    const Dateidialog& d = dialoge.dateidialoge[0];
    EXPECT_EQ(d.titel, u"Wahl-Datei speichern"_s);
    EXPECT_EQ(d.aktion, u"Speichern"_s);
    EXPECT_EQ(d.abbrechen, u"Abbrechen"_s);
    EXPECT_EQ(d.filter, u"VORKAlite-WahlDatei (*.vkw)"_s);
    EXPECT_EQ(d.vorschlag, u"VORKAlite Muessig,Joerg.vkw"_s);
    EXPECT_EQ(d.ordner, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_TRUE(dialoge.Warnungen().isEmpty());
    EXPECT_FALSE(S().istGeaendert);

    const QByteArray bytes = Lesen(wahl);
    ASSERT_GT(bytes.size(), 4);
    EXPECT_EQ(bytes.at(3), 1);
    EXPECT_EQ(WahlDateiLesen(bytes, S().Katalog()).derSchueler->GUID, S().GUID);
    EXPECT_TRUE(KonfigurationLesen(Lesen(konfiguration)).sprachenKorrekt);
}

TEST_F(Abschluss, SpeichernAbgebrochenOderMisslungen) {
    SeiteAbschluss& seite = Oeffnen(uifixture::einzel());
    dialoge.dateien.push_back(QString());
    QTest::mouseClick(seite.PushSpeichern(), Qt::LeftButton);
    dialoge.dateien.push_back(Datei(u"fehlt/wahl.vkw"_s));
    QTest::mouseClick(seite.PushSpeichern(), Qt::LeftButton);
    EXPECT_EQ(dialoge.Warnungen(),
              (QStringList{u"Die Wahldatei wurde nicht gespeichert."_s,
                           u"Beim Erzeugen der Wahldatei ist ein Fehler aufgetreten!\n"_s +
                               FehltGrund(u"wahl.vkw"_s)}));
}

TEST_F(Abschluss, InGemeinsamerNutzungNurDieWahldatei) {
    SeiteAbschluss& seite = Oeffnen(uifixture::liste({u"Anna"_s, u"Ben"_s}));
    const QByteArray vorher = Lesen(konfiguration);
    EXPECT_FALSE(seite.PushZwischenSpeichern()->isVisible());
    dialoge.dateien.push_back(Datei(u"wahl.vkw"_s));

    QTest::mouseClick(seite.PushSpeichern(), Qt::LeftButton);

    EXPECT_TRUE(dialoge.Warnungen().isEmpty());
    EXPECT_EQ(Lesen(konfiguration), vorher);
    EXPECT_TRUE(QFile::exists(Datei(u"wahl.vkw"_s)));
}

TEST_F(Abschluss, VersendenMitNeinTutNichts) {
    SeiteAbschluss& seite = Oeffnen(uifixture::einzel());
    S().Geaendert();
    const QByteArray vorher = Lesen(konfiguration);
    dialoge.antworten.push_back(false);

    QTest::mouseClick(seite.PushVersenden(), Qt::LeftButton);

    ASSERT_EQ(dialoge.fragen.size(), 1u);
    EXPECT_EQ(dialoge.fragen[0].titel, QString());
    EXPECT_EQ(dialoge.fragen[0].meldung, u"Können die Daten verschickt werden?"_s);
    EXPECT_EQ(dialoge.fragen[0].erklaerung, u"Hast du geprüft, ob die Daten vollständig eingegeben sind?"_s);
    EXPECT_EQ(dialoge.fragen[0].vorgabe, Vorgabe::Ja);
    EXPECT_TRUE(dialoge.dateidialoge.empty());
    EXPECT_TRUE(dialoge.Warnungen().isEmpty());
    EXPECT_EQ(Lesen(konfiguration), vorher);
    EXPECT_TRUE(S().istGeaendert);
}

TEST_F(Abschluss, VersendenAbgebrochenOderMisslungen) {
    SeiteAbschluss& seite = Oeffnen(uifixture::einzel());
    dialoge.antworten = {true, true};
    dialoge.dateien = {QString(), Datei(u"fehlt/wahl.vkw"_s)};
    QTest::mouseClick(seite.PushVersenden(), Qt::LeftButton);
    QTest::mouseClick(seite.PushVersenden(), Qt::LeftButton);
    EXPECT_EQ(dialoge.Warnungen(),
              (QStringList{u"Die Wahldatei wurde nicht gespeichert."_s,
                           u"Beim Erzeugen der Wahldatei ist ein Fehler aufgetreten!\n"_s +
                               FehltGrund(u"wahl.vkw"_s)}));
}

TEST_F(Abschluss, VersendenSchicktDieGespeicherteWahldatei) {
    SmtpsTestserver server;
    ASSERT_NO_FATAL_FAILURE(server.Starten());
    ASSERT_NO_FATAL_FAILURE(server.KontoDatei(ordner.path()));
    SeiteAbschluss& seite = Oeffnen(uifixture::einzel());
    const QString wahl = Datei(u"VORKAlite Muessig,Joerg.vkw"_s);
    dialoge.antworten.push_back(true);
    dialoge.dateien.push_back(wahl);

    QTest::mouseClick(seite.PushVersenden(), Qt::LeftButton);

    ASSERT_TRUE(WarteAufMeldung(1));
    EXPECT_EQ(dialoge.Warnungen(), QStringList{u"Die Mail wurde erfolgreich versandt!"_s});
    ASSERT_EQ(server.Empfangen().size(), 1);
    const QJsonObject m = server.Nachricht(1);
    EXPECT_EQ(m[u"rcpt_tos"_s].toArray(), QJsonArray{u"beratung@schule.example"_s});
    EXPECT_EQ(m[u"subject"_s].toString(), u"Laufbahn von Müßig, Jörg"_s);
    const QJsonValue anhang = m[u"parts"_s].toArray()[2];
    EXPECT_EQ(anhang[u"filename"_s].toString(), u"VORKAlite Muessig,Joerg.vkw"_s);
    EXPECT_EQ(Lesen(anhang[u"datei"_s].toString()), Lesen(wahl));
    EXPECT_TRUE(QFile::exists(wahl));
}

TEST_F(Abschluss, EinAbgewiesenesLoginWirdGemeldetDieDateiBleibt) {
    SmtpsTestserver server;
    ASSERT_NO_FATAL_FAILURE(server.Starten());
    ASSERT_NO_FATAL_FAILURE(server.KontoDatei(ordner.path(), u"falsch"_s));
    SeiteAbschluss& seite = Oeffnen(uifixture::einzel());
    dialoge.antworten.push_back(true);
    dialoge.dateien.push_back(Datei(u"wahl.vkw"_s));

    QTest::mouseClick(seite.PushVersenden(), Qt::LeftButton);

    ASSERT_TRUE(WarteAufMeldung(1));
    EXPECT_EQ(dialoge.Warnungen(), QStringList{Warnung});
    EXPECT_TRUE(server.Empfangen().isEmpty());
    EXPECT_TRUE(QFile::exists(Datei(u"wahl.vkw"_s)));
}

TEST_F(Abschluss, OhneMailkontoWirdDieDateiGespeichertUndDasGesagt) {
    SeiteAbschluss& seite = Oeffnen(uifixture::einzel());
    dialoge.antworten.push_back(true);
    dialoge.dateien.push_back(Datei(u"wahl.vkw"_s));

    QTest::mouseClick(seite.PushVersenden(), Qt::LeftButton);

    EXPECT_EQ(dialoge.Warnungen(), QStringList{MailNichtEingerichtet()});
    EXPECT_TRUE(QFile::exists(Datei(u"wahl.vkw"_s)));
}

TEST_F(Abschluss, DieMailadresseOeffnetDasMailprogramm) {
    Mailprogramm mailprogramm;
    SeiteAbschluss& seite = Oeffnen(uifixture::einzel());
    EXPECT_EQ(seite.txtEMail()->text(), u"beratung@schule.example"_s);

    QTest::mouseClick(seite.txtEMail(), Qt::LeftButton);

    ASSERT_EQ(mailprogramm.links.size(), 1);
    EXPECT_EQ(
        mailprogramm.links[0].toEncoded(),
        QByteArray("mailto:beratung@schule.example?subject=Laufbahn%20von%20M%C3%BC%C3%9Fig%2C%20J%C3%B6rg"));
}

// The page goes to a PDF, the way "print to file" of the print dialog does.
TEST_F(Abschluss, DruckenUeberKnopfUndMenue) {
    SeiteAbschluss& seite = Oeffnen(uifixture::einzel());
    const QString knopf = Datei(u"knopf.pdf"_s), menue = Datei(u"menue.pdf"_s);
    dialoge.drucke = {knopf, menue, QString()};

    QTest::mouseClick(seite.PushDrucken(), Qt::LeftButton);
    ASSERT_TRUE(fenster->Menueleiste()->AblageDrucken()->isEnabled());
    fenster->Menueleiste()->AblageDrucken()->trigger();
    fenster->Menueleiste()->AblageDrucken()->trigger(); // cancelled: nothing, no message

    EXPECT_TRUE(dialoge.drucke.empty());
    EXPECT_TRUE(dialoge.Warnungen().isEmpty());
    for (const QString& pdf : {knopf, menue}) {
        QProcess pdftotext;
        pdftotext.start(QString::fromUtf8(VORKA_PDFTOTEXT), {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
        ASSERT_TRUE(pdftotext.waitForFinished(30000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        EXPECT_TRUE(text.contains(u"Laufbahnplanung für Müßig, Jörg"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Erstellt mit VORKAlite"_s));
    }
}

// "Als PDF speichern" asks where through the save dialog and writes the printed page there; a
// cancelled dialog says nothing, a file that cannot be written is said so.
TEST_F(Abschluss, AlsPdfSpeichernUeberKnopfUndMenue) {
    SeiteAbschluss& seite = Oeffnen(uifixture::einzel());
    const QString knopf = Datei(u"knopf.pdf"_s), menue = Datei(u"menue.pdf"_s), druck = Datei(u"druck.pdf"_s);
    dialoge.dateien = {knopf, menue, QString(), Datei(u"fehlt/plan.pdf"_s)};
    dialoge.drucke = {druck};
    S().Geaendert();

    QTest::mouseClick(seite.PushPdf(), Qt::LeftButton);
    ASSERT_TRUE(fenster->Menueleiste()->AblagePdf()->isEnabled());
    fenster->Menueleiste()->AblagePdf()->trigger();
    fenster->Menueleiste()->AblagePdf()->trigger();
    QTest::mouseClick(seite.PushPdf(), Qt::LeftButton);
    QTest::mouseClick(seite.PushDrucken(), Qt::LeftButton);

    EXPECT_EQ(dialoge.Warnungen(),
              QStringList{u"Die PDF-Datei konnte nicht gespeichert werden.\n"_s + FehltGrund(u"plan.pdf"_s)});
    ASSERT_EQ(dialoge.dateidialoge.size(), 4u);
    const Dateidialog& d = dialoge.dateidialoge[0];
    EXPECT_EQ(d.titel, u"Als PDF speichern"_s);
    EXPECT_EQ(d.aktion, u"Speichern"_s);
    EXPECT_EQ(d.filter, u"PDF-Dokument (*.pdf)"_s);
    EXPECT_EQ(d.vorschlag, u"Laufbahn Muessig,Joerg.pdf"_s);
    EXPECT_EQ(d.ordner, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const auto text = [](const QString& pdf) {
        QProcess pdftotext;
        pdftotext.start(QString::fromUtf8(VORKA_PDFTOTEXT), {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    };
    EXPECT_TRUE(text(knopf).contains(u"Laufbahnplanung für Müßig, Jörg"_s)) << text(knopf).toStdString();
    EXPECT_EQ(text(knopf), text(druck));
    EXPECT_EQ(text(menue), text(druck));
    // A PDF is no saved choice: the question before quitting still comes.
    EXPECT_TRUE(S().istGeaendert);
}

// A printer that cannot take the page is said so, instead of the page silently going nowhere.
TEST_F(Abschluss, EinDruckerDerNichtDruckenKannWirdGemeldet) {
    SeiteAbschluss& seite = Oeffnen(uifixture::einzel());
    dialoge.drucke = {Datei(u"fehlt/laufbahn.pdf"_s)};
    QTest::mouseClick(seite.PushDrucken(), Qt::LeftButton);
    EXPECT_EQ(dialoge.Warnungen(), QStringList{u"Die Laufbahn konnte nicht gedruckt werden."_s});
}

} // namespace

#include "AbschlussTest.moc"
