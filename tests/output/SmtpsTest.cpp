/*
 * Sends real mails through CurlMailversand to a local SMTPS test server and checks what arrives.
 * The server stores each accepted message as JSON and as a raw .eml file in its folder, and the
 * tests read both back. The Smtps fixture starts the server in SetUp. Its Senden helper connects
 * to Beendet, queues every mail, then runs the event loop until one result per mail has come. The
 * other tests cover a wrong password, an untrusted or mismatched certificate, a stopped server, a
 * malformed recipient, and a silent server whose transfer must end when the sender is destroyed.
 */
#include "output/CurlMailversand.h"
#include "output/Mailversand.h"
#include "output/SmtpsTestserver.h"
#include "output/Wahldateiname.h"
#include "output/Wahlsicherung.h"
#include "support/KatalogFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Postfach = SmtpsTestserver::Postfach;
const QString Beratung = u"beratung@schule.example"_s;

// Returns an empty array when the file cannot be opened, so a missing file simply fails the
// comparison it feeds.
QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Smtps : public testing::Test {
protected:
    // Starten's own ASSERTs only return from Starten, so ASSERT_NO_FATAL_FAILURE is what stops the
    // test when the server did not come up.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(server.Starten()); }

    Mailkonto Konto() const { return server.Konto(); }

    // Sends one mail after the other and waits for each outcome; each must come on this thread.
    std::vector<Versandergebnis> Senden(const Mailkonto& konto, const std::vector<Mailnachricht>& mails) {
        // The sender lives only for this call, so every result must arrive before the call
        // returns.
        CurlMailversand versand;
        std::vector<Versandergebnis> ergebnisse;
        QObject::connect(&versand, &Mailversand::Beendet, [&](const Versandergebnis& e) {
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            ergebnisse.push_back(e);
        });
        for (const Mailnachricht& m : mails)
            versand.Senden(konto, m);
        // Senden must return at once; a result already present here would mean the transfer ran
        // before the call returned.
        EXPECT_TRUE(ergebnisse.empty()) << "Senden wartet nicht auf den Server";
        // qWaitFor runs the event loop, which delivers Beendet. The 60 seconds cover all mails
        // together.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ergebnisse.size() == mails.size(); }, 60000));
        return ergebnisse;
    }

    Versandergebnis Senden(const Mailkonto& konto, const Mailnachricht& mail) {
        const auto ergebnisse = Senden(konto, std::vector<Mailnachricht>{mail});
        // On a timeout the list is empty and a default-constructed result is returned, so callers
        // still have a value to check.
        return ergebnisse.empty() ? Versandergebnis{} : ergebnisse.front();
    }

    QStringList Empfangen() const { return server.Empfangen(); }
    QJsonObject Nachricht(int nummer) const { return server.Nachricht(nummer); }

    SmtpsTestserver server;
};

// Saves a real choice file for a student from the catalogue fixture and mails it. The test then
// checks the login, the envelope, the headers and the three parts as the server parsed them.
TEST_F(Smtps, DieWahldateiKommtMitAllenTeilenAn) {
    QTemporaryDir ablage;
    const auto katalog = fixture::katalog();
    Schueler s(*katalog, 1);
    s.Basis.Name = u"Müller"_s;
    s.Basis.Vorname = u"Jörg"_s;
    const QString pfad = ablage.filePath(WahlDateiVorschlag(s.Basis));
    ASSERT_TRUE(WahlDateiSichern(pfad, s, true));
    const QByteArray wahl = Lesen(pfad);

    const Versandergebnis e =
        Senden(Konto(), LaufbahnMail(s.Basis, Beratung, QFileInfo(pfad).fileName(), wahl));
    ASSERT_TRUE(e.versandt) << e.text.toStdString();
    EXPECT_EQ(e.code, 250);
    EXPECT_EQ(Meldung(e), u"Die Mail wurde erfolgreich versandt!"_s);

    ASSERT_EQ(Empfangen().size(), 1);
    const QJsonObject m = Nachricht(1);
    EXPECT_EQ(m[u"login"_s].toString(), Postfach);
    EXPECT_EQ(m[u"mail_from"_s].toString(), Postfach);
    EXPECT_EQ(m[u"rcpt_tos"_s].toArray(), QJsonArray{Beratung});
    EXPECT_EQ(m[u"subject"_s].toString(), u"Laufbahn von Müller, Jörg"_s);
    EXPECT_EQ(m[u"from"_s].toString(), Postfach);
    EXPECT_EQ(m[u"to"_s].toString(), Beratung);
    EXPECT_EQ(m[u"x_mailer"_s].toString(), u"VORKA SMTP"_s);
    EXPECT_EQ(m[u"content_type"_s].toString(), u"multipart/mixed"_s);

    const QJsonArray teile = m[u"parts"_s].toArray();
    ASSERT_EQ(teile.size(), 3);
    EXPECT_EQ(teile[0][u"content_type"_s].toString(), u"text/plain"_s);
    // The plain-text part carries no text; the greeting appears only in the HTML part.
    EXPECT_EQ(teile[0][u"text"_s].toString().trimmed(), QString());
    EXPECT_EQ(teile[1][u"content_type"_s].toString(), u"text/html"_s);
    EXPECT_EQ(teile[1][u"text"_s].toString(), u"Herzlicher Gru&szlig; von Joerg Mueller"_s);
    const QJsonValue anhang = teile[2];
    EXPECT_EQ(anhang[u"content_type"_s].toString(), u"application/base64"_s);
    EXPECT_EQ(anhang[u"disposition"_s].toString(), u"attachment"_s);
    EXPECT_EQ(anhang[u"transfer_encoding"_s].toString(), u"base64"_s);
    EXPECT_EQ(anhang[u"filename"_s].toString(), u"VORKAlite Mueller,Joerg.vkw"_s);
    // The server writes the decoded attachment to the file named in "datei", so its bytes are
    // compared with the saved choice file.
    EXPECT_EQ(Lesen(anhang[u"datei"_s].toString()), wahl);

    // On the wire the header is 7-bit: the subject travels as encoded words.
    const QByteArray roh = Lesen(server.Datei(u"1.eml"_s));
    // The header ends at the first empty line, CR LF CR LF.
    const QByteArray kopf = roh.left(roh.indexOf("\r\n\r\n"));
    // Subject either follows a CR LF or is the very first header line.
    EXPECT_TRUE(kopf.contains("\r\nSubject: =?UTF-8?B?") || kopf.startsWith("Subject: =?UTF-8?B?"));
    for (const char c : kopf)
        EXPECT_TRUE(c == '\r' || c == '\n' || c == '\t' || (c >= 0x20 && c < 0x7F));
}

// Names with CR LF and header lines must not add recipients or headers. The envelope keeps one
// recipient, the server sees none of the inserted header names, and the attachment name loses its
// line break and colon.
TEST_F(Smtps, NamenKoennenKeineKopfzeilenEinschleusen) {
    Basisdaten basis(1);
    basis.Name = u"Zoë\r\nBcc: boese@example.org"_s;
    basis.Vorname = u"X\r\nX-Boese: 1"_s;
    const QString anhangName = u"Wahl Zoë\r\nX-Anhang: 1.vkw"_s;

    const Versandergebnis e = Senden(Konto(), LaufbahnMail(basis, Beratung, anhangName, "Wahl"));
    ASSERT_TRUE(e.versandt) << e.text.toStdString();

    const QJsonObject m = Nachricht(1);
    EXPECT_EQ(m[u"rcpt_tos"_s].toArray(), QJsonArray{Beratung});
    const QJsonArray namen = m[u"header_names"_s].toArray();
    for (const QString& boese : {u"bcc"_s, u"x-boese"_s, u"x-anhang"_s})
        EXPECT_FALSE(namen.contains(boese)) << boese.toStdString();
    EXPECT_TRUE(m[u"subject"_s].toString().contains(u"Zoë"_s));
    const QJsonValue anhang = m[u"parts"_s].toArray()[2];
    EXPECT_EQ(anhang[u"filename"_s].toString(), u"Wahl ZoëX-Anhang 1.vkw"_s);
    EXPECT_EQ(Lesen(anhang[u"datei"_s].toString()), QByteArray("Wahl"));
}

// One CurlMailversand takes two mails queued back to back. Both succeed and the server stores two
// messages.
TEST_F(Smtps, ZweiMailsNacheinanderKommenBeideAn) {
    const Basisdaten basis(1);
    const auto ergebnisse = Senden(Konto(), {LaufbahnMail(basis, Beratung, u"a.vkw"_s, "A"),
                                             LaufbahnMail(basis, Beratung, u"b.vkw"_s, "B")});
    ASSERT_EQ(ergebnisse.size(), 2u);
    EXPECT_TRUE(ergebnisse[0].versandt && ergebnisse[1].versandt);
    EXPECT_EQ(Empfangen().size(), 2);
}

// A wrong password gives code 535 and the Anmeldung kind, the result text does not contain the
// password, and nothing is stored.
TEST_F(Smtps, EinAbgewiesenesLoginGibtDieWarnung) {
    Mailkonto konto = Konto();
    konto.passwort = u"falsch"_s;
    const Versandergebnis e = Senden(konto, LaufbahnMail(Basisdaten(1), Beratung, u"a.vkw"_s, "A"));
    EXPECT_FALSE(e.versandt);
    EXPECT_EQ(e.code, 535);
    EXPECT_EQ(e.fehler, Versandfehler::Anmeldung);
    EXPECT_TRUE(Meldung(e).contains(u"die Anmeldung abgelehnt"_s)) << Meldung(e).toStdString();
    EXPECT_FALSE(e.text.contains(u"falsch"_s));
    EXPECT_TRUE(Empfangen().isEmpty());
}

// Without the school's CA the self-made certificate is not trusted, and under another name than
// "localhost" it does not fit the host: both end before the login.
TEST_F(Smtps, ZertifikatUndHostnameWerdenGeprueft) {
    Mailkonto ohneCA = Konto();
    // Without caDatei the server's certificate has no trusted issuer.
    ohneCA.caDatei.clear();
    Mailkonto andererName = Konto();
    // The certificate is made for "localhost", so the loopback address in numbers fails the host
    // check even with the CA file.
    andererName.server = u"127.0.0.1"_s;
    for (const Mailkonto& konto : {ohneCA, andererName}) {
        const Versandergebnis e = Senden(konto, LaufbahnMail(Basisdaten(1), Beratung, u"a.vkw"_s, "A"));
        EXPECT_FALSE(e.versandt) << konto.server.toStdString();
        EXPECT_FALSE(e.text.isEmpty());
        EXPECT_EQ(e.fehler, Versandfehler::Zertifikat) << e.text.toStdString();
    }
    EXPECT_TRUE(Empfangen().isEmpty());
}

TEST_F(Smtps, EinServerDerNichtLaeuftGibtSofortDieWarnung) {
    // The account still names the old port but nothing listens there, so the connection is
    // refused. The 10-second bound shows no transfer time limit is waited out.
    server.Anhalten();
    QElapsedTimer uhr;
    uhr.start();
    const Versandergebnis e = Senden(Konto(), LaufbahnMail(Basisdaten(1), Beratung, u"a.vkw"_s, "A"));
    EXPECT_FALSE(e.versandt);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.fehler, Versandfehler::KeineVerbindung) << e.text.toStdString();
    EXPECT_LT(uhr.elapsed(), 10000);
}

// The recipient carries > and a CR LF RCPT TO line. The result is the address message itself, not
// a connection failure from port 1.
TEST(Mailversand, EineUnguelitgeEmpfaengeradresseGehtNichtAufDieLeitung) {
    CurlMailversand versand;
    std::optional<Versandergebnis> ergebnis;
    QObject::connect(&versand, &Mailversand::Beendet, [&](const Versandergebnis& e) { ergebnis = e; });
    Mailkonto konto;
    konto.server = u"localhost"_s;
    konto.port = 1;
    konto.postfach = Postfach;
    konto.passwort = SmtpsTestserver::Passwort;
    versand.Senden(konto,
                   LaufbahnMail(Basisdaten(1), u"a@schule.example>\r\nRCPT TO:<b@x.example"_s, {}, {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ergebnis.has_value(); }, 10000));
    EXPECT_FALSE(ergebnis->versandt);
    EXPECT_EQ(ergebnis->text, u"Die Empfängeradresse ist ungültig."_s);
}

// A server that takes the connection and then says nothing: closing the program must not wait
// for the transfer's time limits.
TEST(Mailversand, DasEndeDesVersandsBrichtEineHaengendeVerbindungAb) {
    // A socket that listens but never accepts: the kernel completes connections into the backlog
    // of 4, yet no byte is ever sent, so the server greeting never comes.
    const int stumm = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(stumm, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zeroed port asks the kernel for a free one, which getsockname reads back into adresse.
    ASSERT_EQ(bind(stumm, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ASSERT_EQ(listen(stumm, 4), 0);
    socklen_t laenge = sizeof adresse;
    getsockname(stumm, reinterpret_cast<sockaddr*>(&adresse), &laenge);

    Mailkonto konto;
    konto.server = u"127.0.0.1"_s;
    konto.port = ntohs(adresse.sin_port);
    konto.postfach = Postfach;
    konto.passwort = SmtpsTestserver::Passwort;
    QElapsedTimer uhr;
    {
        CurlMailversand versand;
        bool gemeldet = false;
        QObject::connect(&versand, &Mailversand::Beendet, [&] { gemeldet = true; });
        versand.Senden(konto, LaufbahnMail(Basisdaten(1), Beratung, u"a.vkw"_s, "A"));
        // 300 ms lets the transfer start and hang; no result may have come by then.
        QTest::qWait(300);
        EXPECT_FALSE(gemeldet);
        // The clock starts just before the block ends, so it measures only the destruction of
        // versand. That destruction must cut off the hanging transfer within 5 seconds.
        uhr.start();
    }
    EXPECT_LT(uhr.elapsed(), 5000);
    // The socket is closed only after the sender is gone, so the connection stays silent for the
    // whole measured time.
    close(stumm);
}

} // namespace
