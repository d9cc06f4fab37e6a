/*
 * Checks the parts that build a career-path mail, without any network. It covers header encoding,
 * the file name parameter, the mail built from a student's names, the address check, the mailto
 * link, the user-facing message for each send result, and the lookup of the account INI file.
 * Dekodiert reverses KopfwertKodieren, so each encoded value can be compared with its input. The
 * Mailkontodatei fixture writes account files into a "schule" folder, which holds the
 * configuration, and a "programm" folder. The tests show that a complete file beside the
 * configuration wins and that an incomplete one there is passed over.
 */
#include "output/Kopfkodierung.h"
#include "output/Mailkonto.h"
#include "output/Mailnachricht.h"
#include "output/MailtoLink.h"
#include "output/Mailversand.h"
#include "student/Basisdaten.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sets only the two names on a Basisdaten built with the argument 1, since the names are all these
// tests vary.
Basisdaten Basis(const QString& name, const QString& vorname) {
    Basisdaten b(1);
    b.Name = name;
    b.Vorname = vorname;
    return b;
}

// Reads a header value back the way a mail reader does: unfolds it and decodes the encoded words.
QString Dekodiert(const QByteArray& kopfwert) {
    QString ergebnis;
    QByteArray utf8;
    // A fold puts the next encoded word on its own line, so splitting at LF and trimming the CR
    // and the leading space leaves one word per piece.
    for (const QByteArray& wort : kopfwert.split('\n')) {
        const QByteArray w = wort.trimmed();
        // A piece that is not a whole UTF-8 base64 encoded word means the value went out as plain
        // text, so the raw bytes come back as Latin-1. An empty value splits into one empty piece
        // and also ends here, giving an empty string.
        if (!w.startsWith("=?UTF-8?B?") || !w.endsWith("?="))
            return QString::fromLatin1(kopfwert);
        // The prefix "=?UTF-8?B?" is 10 bytes and the suffix "?=" is 2, so mid(10, size - 12) is
        // the payload. Decoded bytes are joined before turning into text, so a character split
        // across two words still comes out whole.
        utf8 += QByteArray::fromBase64(w.mid(10, w.size() - 12));
    }
    return QString::fromUtf8(utf8);
}

// Every case must fold with CR LF plus a space, keep each line within 75 characters and printable
// ASCII, and decode back to the exact input. The cases cover umlauts, plain ASCII, an embedded CR
// LF with a Bcc line, long text with emoji outside the BMP, and the empty string.
TEST(Kopfkodierung, JederWertBleibtEinSiebenBitKopfUndLiestSichZurueck) {
    const QString faelle[] = {
        u"Laufbahn von Müller, Jörg"_s,
        u"Laufbahn von Mustermann, Erika"_s,
        u"Laufbahn von Zoë\r\nBcc: boese@example.org, X"_s,
        u"Laufbahn von X\r\nBcc: boese@example.org, Y"_s,
        u"Laufbahn von "_s + QString(40, u'ü') + u"😀😀😀😀😀😀😀😀😀😀"_s,
        QString(),
    };
    for (const QString& text : faelle) {
        const QByteArray kodiert = KopfwertKodieren(text);
        const QList<QByteArray> zeilen = kodiert.split('\n');
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            QByteArray zeile = zeilen.at(i);
            // Every line but the last ends in the CR of a fold, every line but the first starts
            // with the space of one: no line can start a header of its own.
            if (i + 1 < zeilen.size()) {
                ASSERT_TRUE(zeile.endsWith('\r')) << kodiert.constData();
                // The CR is removed so that the printable-ASCII check below does not count it.
                zeile.chop(1);
            }
            if (i > 0) {
                EXPECT_TRUE(zeile.startsWith(' ')) << kodiert.constData();
            }
            // 75 is the size limit for one encoded word, and trimmed() drops the fold's leading
            // space before measuring.
            EXPECT_LE(zeile.trimmed().size(), 75) << kodiert.constData();
            for (const char c : zeile)
                EXPECT_TRUE(c >= 0x20 && c < 0x7F) << kodiert.constData();
        }
        EXPECT_EQ(Dekodiert(kodiert), text);
    }
    // Pure ASCII without line breaks comes back unchanged, with no encoded words.
    EXPECT_EQ(KopfwertKodieren(u"Laufbahn von Mustermann, Erika"_s),
              QByteArray("Laufbahn von Mustermann, Erika"));
}

// A plain ASCII name is quoted as it is. A name with non-ASCII or quote characters gets the
// percent-encoded UTF-8 filename* form first, then a quoted fallback in which ë and each quote
// become an underscore while the comma stays.
TEST(Kopfkodierung, DateinamenParameter) {
    EXPECT_EQ(DateinameParameter(u"filename"_s, u"VORKAlite Mueller,Joerg.vkw"_s),
              QByteArray("filename=\"VORKAlite Mueller,Joerg.vkw\""));
    EXPECT_EQ(DateinameParameter(u"filename"_s, u"VORKAlite Zoë,\"A\".vkw"_s),
              QByteArray("filename*=UTF-8''VORKAlite%20Zo%C3%AB%2C%22A%22.vkw; "
                         "filename=\"VORKAlite Zo_,_A_.vkw\""));
}

// The subject keeps the names as typed, while the HTML greeting spells umlauts out (ü as ue, ö as
// oe) and puts the first name before the surname.
TEST(Laufbahnmail, BetreffMitDenNamenWieEingegebenGrussMitDenUmschriebenen) {
    const Mailnachricht m =
        LaufbahnMail(Basis(u"Müller"_s, u"Jörg"_s), u"beratung@schule.example"_s, u"a.vkw"_s, "123");
    EXPECT_EQ(m.betreff, u"Laufbahn von Müller, Jörg"_s);
    EXPECT_EQ(m.html, u"Herzlicher Gru&szlig; von Joerg Mueller"_s);
    EXPECT_EQ(m.empfaenger, u"beratung@schule.example"_s);
    EXPECT_EQ(m.anhangName, u"a.vkw"_s);
    // The attachment's name is a plain file name whatever the file system allowed.
    EXPECT_EQ(LaufbahnMail(Basisdaten(1), {}, u"Wahl\r\nX: 1/2.vkw"_s, {}).anhangName, u"WahlX 12.vkw"_s);
    EXPECT_EQ(m.anhang, QByteArray("123"));

    // The names are text, never markup.
    EXPECT_EQ(LaufbahnMail(Basis(u"<b>Weiß</b>"_s, u"A&B"_s), {}, {}, {}).html,
              u"Herzlicher Gru&szlig; von A&amp;B &lt;b&gt;Weiss&lt;/b&gt;"_s);
}

// Only a bare address passes. A display name, a list, a second @, a line break, a trailing >, a
// non-ASCII local part, a domain starting with a hyphen and an empty string are all rejected.
TEST(Laufbahnmail, NurEineSchlichteAdresseIstGueltig) {
    const std::pair<QString, bool> faelle[] = {
        {u"beratung@schule.example"_s, true},
        {u"vorname.name+laufbahn@gymnasium-nrw.de"_s, true},
        {u"postmaster@localhost"_s, true},
        {u""_s, false},
        {u"beratung"_s, false},
        {u"a@b@c"_s, false},
        {u"Beratung <beratung@schule.example>"_s, false},
        {u"a@schule.example, b@schule.example"_s, false},
        {u"a@schule.example\r\nRCPT TO:<b@x.example>"_s, false},
        {u"a@schule.example\n"_s, false},
        {u"a@schule.example\r"_s, false},
        {u"a@schule.example>"_s, false},
        {u"ä@schule.example"_s, false},
        {u"a@-schule.example"_s, false},
    };
    for (const auto& [adresse, gueltig] : faelle)
        EXPECT_EQ(MailadresseGueltig(adresse), gueltig) << adresse.toStdString();
}

// The subject is percent-encoded as UTF-8, with spaces as %20 and the comma as %2C, and QUrlQuery
// decodes it back to the original.
TEST(MailtoLink, BetreffUndAdresseSindProzentKodiert) {
    const QUrl link =
        MailtoLink(u"beratung@schule.example"_s, LaufbahnBetreff(Basis(u"Müller"_s, u"Jörg"_s)));
    EXPECT_EQ(
        link.toEncoded(),
        QByteArray("mailto:beratung@schule.example?subject=Laufbahn%20von%20M%C3%BCller%2C%20J%C3%B6rg"));
    EXPECT_EQ(QUrlQuery(link).queryItemValue(u"subject"_s, QUrl::FullyDecoded),
              u"Laufbahn von Müller, Jörg"_s);

    // A name cannot add recipients, fields or a fragment.
    const QString boese = u"Laufbahn von X&cc=boese@example.org#?body=y, Z"_s;
    const QUrl sicher = MailtoLink(u"beratung@schule.example"_s, boese);
    EXPECT_EQ(sicher.path(), u"beratung@schule.example"_s);
    EXPECT_FALSE(sicher.hasFragment());
    const QUrlQuery felder(sicher);
    // Exactly one query item means the & and the cc= in the subject stayed inside its value, and
    // the # did not open a fragment.
    EXPECT_EQ(felder.queryItems().size(), 1);
    EXPECT_EQ(felder.queryItemValue(u"subject"_s, QUrl::FullyDecoded), boese);
}

// Each kind of failure has its own words; only where trying again can help is the student asked to.
TEST(Mailversand, Meldungen) {
    EXPECT_EQ(Meldung(Versandergebnis{true, 250, {}, Versandfehler::Sonstiger}),
              u"Die Mail wurde erfolgreich versandt!"_s);
    QStringList texte;
    for (const Versandfehler f :
         {Versandfehler::Sonstiger, Versandfehler::KeineVerbindung, Versandfehler::Zeitueberschreitung,
          Versandfehler::Zertifikat, Versandfehler::Anmeldung}) {
        const QString text = Meldung(Versandergebnis{false, 0, {}, f});
        EXPECT_TRUE(text.startsWith(u"Beim Versenden der Nachricht ist ein Fehler aufgetreten!\n"_s));
        // Only certificate and login failures leave out the retry hint; the other three kinds end
        // with it.
        const bool nochmal = f != Versandfehler::Zertifikat && f != Versandfehler::Anmeldung;
        EXPECT_EQ(text.endsWith(u"Versuche es erneut!"_s), nochmal) << text.toStdString();
        // Collecting the texts checks that no two failure kinds share one message.
        EXPECT_FALSE(texte.contains(text));
        texte << text;
    }
    EXPECT_TRUE(MailNichtEingerichtet().contains(u"nicht eingerichtet"_s));
}

// Each test gets a fresh QTemporaryDir, so account files never carry over between tests. SetUp
// creates both folders, because Ini can only open a file in a folder that exists.
class Mailkontodatei : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(wurzel.path()).mkpath(u"schule"_s));
        ASSERT_TRUE(QDir(wurzel.path()).mkpath(u"programm"_s));
    }
    void Ini(const QString& ordner, const QByteArray& inhalt) {
        QFile f(QDir(wurzel.filePath(ordner)).filePath(QString::fromLatin1(MailkontoDateiname)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QStringList Orte() const {
        // The configuration file itself is never created. Only its folder, "schule", serves as a
        // place to look.
        return MailkontoOrte(wurzel.filePath(u"schule/VORKAlite.vkl"_s), wurzel.filePath(u"programm"_s));
    }
    QTemporaryDir wurzel;
};

// Both folders hold a complete account, and the one beside the configuration is chosen. The quoted
// password keeps its ; and #, and the relative CADatei is resolved against that folder.
TEST_F(Mailkontodatei, NebenDerKonfigurationVorDemProgramm) {
    Ini(u"programm"_s, "[Mailkonto]\nServer=programm.example\nPostfach=p@programm.example\nPasswort=x\n");
    Ini(u"schule"_s, "[Mailkonto]\nServer=smtp.schule.example\nPort=4650\nPostfach=vorka@schule.example\n"
                     "Passwort=\"ge;heim#1\"\nCADatei=ca/schule.pem\n");
    const auto konto = MailkontoLaden(Orte());
    ASSERT_TRUE(konto);
    EXPECT_EQ(konto->server, u"smtp.schule.example"_s);
    EXPECT_EQ(konto->port, 4650);
    EXPECT_EQ(konto->postfach, u"vorka@schule.example"_s);
    EXPECT_EQ(konto->passwort, u"ge;heim#1"_s);
    EXPECT_EQ(konto->caDatei, QDir(wurzel.filePath(u"schule"_s)).absoluteFilePath(u"ca/schule.pem"_s));
}

// Without Passwort the school file is not an account. The program folder's file then counts, gets
// the default port 465 and names no CA file.
TEST_F(Mailkontodatei, EinUnvollstaendigesKontoZaehltNicht) {
    Ini(u"schule"_s, "[Mailkonto]\nServer=smtp.schule.example\nPostfach=vorka@schule.example\n");
    EXPECT_FALSE(MailkontoLaden(Orte()));
    Ini(u"programm"_s, "[Mailkonto]\nServer=programm.example\nPostfach=p@programm.example\nPasswort=x\n");
    const auto konto = MailkontoLaden(Orte());
    ASSERT_TRUE(konto);
    EXPECT_EQ(konto->server, u"programm.example"_s);
    EXPECT_EQ(konto->port, 465);
    EXPECT_TRUE(konto->caDatei.isEmpty());
}

TEST_F(Mailkontodatei, OhneDateiKeinKonto) {
    EXPECT_FALSE(MailkontoLaden(Orte()));
    // Orte lists both places even when neither holds a file.
    EXPECT_EQ(Orte().size(), 2);
}

} // namespace
