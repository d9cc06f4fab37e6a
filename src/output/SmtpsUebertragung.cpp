#include "output/SmtpsUebertragung.h"

#include "output/Kopfkodierung.h"

#include <QDateTime>
#include <QUrl>
#include <QUuid>
#include <curl/curl.h>
#include <memory>
#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr long VerbindungsFrist = 20; // seconds to reach the server and finish the handshake
constexpr long AntwortFrist = 30;     // seconds for each reply of the server
constexpr long GesamtFrist = 120;     // seconds for the whole mail

struct CurlFrei {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
    void operator()(curl_slist* s) const { curl_slist_free_all(s); }
};
template <typename T> using CurlZeiger = std::unique_ptr<T, CurlFrei>;

void CurlStarten() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

curl_slist* Anhaengen(curl_slist* liste, const QByteArray& zeile) {
    return curl_slist_append(liste, zeile.constData());
}

CurlZeiger<curl_slist> Kopfzeilen(const Mailkonto& konto, const Mailnachricht& n) {
    const QByteArray kennung = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    curl_slist* k = nullptr;
    k = Anhaengen(k, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
    k = Anhaengen(k, "From: <" + konto.postfach.toLatin1() + '>');
    k = Anhaengen(k, "To: <" + n.empfaenger.toLatin1() + '>');
    k = Anhaengen(k, "Subject: " + KopfwertKodieren(n.betreff));
    k = Anhaengen(k, "Message-ID: <" + kennung + "@vorkalite.invalid>");
    k = Anhaengen(k, QByteArray("X-Mailer: ") + MailerKennung);
    return CurlZeiger<curl_slist>(k);
}

void Textteil(curl_mime* alternativen, const QByteArray& daten, const char* typ) {
    curl_mimepart* teil = curl_mime_addpart(alternativen);
    curl_mime_data(teil, daten.constData(), static_cast<size_t>(daten.size()));
    curl_mime_type(teil, typ);
    curl_mime_encoder(teil, "quoted-printable");
}

CurlZeiger<curl_mime> Nachricht(CURL* curl, const Mailnachricht& n) {
    CurlZeiger<curl_mime> mime(curl_mime_init(curl));

    curl_mime* alternativen = curl_mime_init(curl);
    Textteil(alternativen, QByteArray(), "text/plain; charset=utf-8");
    Textteil(alternativen, n.html.toUtf8(), "text/html; charset=utf-8");
    curl_mimepart* text = curl_mime_addpart(mime.get());
    curl_mime_subparts(text, alternativen); // the message owns it from here
    curl_mime_type(text, "multipart/alternative");
    curl_mime_headers(text, curl_slist_append(nullptr, "Content-Disposition: inline"), 1);

    curl_mimepart* anhang = curl_mime_addpart(mime.get());
    curl_mime_data(anhang, n.anhang.constData(), static_cast<size_t>(n.anhang.size()));
    curl_mime_encoder(anhang, "base64");
    curl_slist* kopf = Anhaengen(nullptr, "Content-Type: application/base64; " +
                                              DateinameParameter(u"name"_s, n.anhangName));
    kopf = Anhaengen(kopf,
                     "Content-Disposition: attachment; " + DateinameParameter(u"filename"_s, n.anhangName));
    curl_mime_headers(anhang, kopf, 1);
    return mime;
}

int Fortschritt(void* abbruch, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic_bool*>(abbruch)->load() ? 1 : 0;
}

Versandergebnis Fehlschlag(const QString& text) {
    return {false, 0, text, Versandfehler::Sonstiger};
}

// SMTP's reply 535: the credentials were refused.
constexpr long AnmeldungAbgelehnt = 535;

Versandfehler FehlerVon(CURLcode rc, long antwort) {
    switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return Versandfehler::KeineVerbindung;
    case CURLE_OPERATION_TIMEDOUT:
        return Versandfehler::Zeitueberschreitung;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return Versandfehler::Zertifikat;
    case CURLE_LOGIN_DENIED:
        return Versandfehler::Anmeldung;
    default:
        return antwort == AnmeldungAbgelehnt ? Versandfehler::Anmeldung : Versandfehler::Sonstiger;
    }
}

} // namespace

Versandergebnis SmtpsSenden(const Mailkonto& konto, const Mailnachricht& nachricht,
                            const std::atomic_bool& abbruch) {
    if (!MailadresseGueltig(nachricht.empfaenger))
        return Fehlschlag(u"Die Empfängeradresse ist ungültig."_s);
    if (!MailadresseGueltig(konto.postfach))
        return Fehlschlag(u"Die Adresse des Mailkontos ist ungültig."_s);
    QUrl url;
    url.setScheme(u"smtps"_s);
    url.setHost(konto.server);
    url.setPort(konto.port);
    if (!url.isValid() || url.host().isEmpty())
        return Fehlschlag(u"Der Mailserver des Kontos ist ungültig."_s);

    CurlStarten();
    CurlZeiger<CURL> curl(curl_easy_init());
    if (!curl)
        return Fehlschlag(u"Die Mailverbindung konnte nicht vorbereitet werden."_s);
    CURL* c = curl.get();
    const QByteArray adresse = url.toEncoded();
    const QByteArray absender = "<" + konto.postfach.toLatin1() + '>';
    const QByteArray benutzer = konto.postfach.toUtf8();
    const QByteArray passwort = konto.passwort.toUtf8();
    const QByteArray caDatei = konto.caDatei.toLocal8Bit();
    CurlZeiger<curl_slist> empfaenger(Anhaengen(nullptr, "<" + nachricht.empfaenger.toLatin1() + '>'));
    CurlZeiger<curl_slist> kopf = Kopfzeilen(konto, nachricht);
    CurlZeiger<curl_mime> mime = Nachricht(c, nachricht);
    char fehlertext[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_URL, adresse.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtps");
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caDatei.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caDatei.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, benutzer.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, passwort.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, absender.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, empfaenger.get());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopf.get());
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, VerbindungsFrist);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, AntwortFrist);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, GesamtFrist);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, static_cast<curl_xferinfo_callback>(&Fortschritt));
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic_bool*>(&abbruch));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlertext);

    const CURLcode rc = curl_easy_perform(c);
    long antwort = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &antwort);
    if (rc == CURLE_OK)
        return {true, static_cast<int>(antwort), {}, Versandfehler::Sonstiger};
    const QString text =
        fehlertext[0] != '\0' ? QString::fromUtf8(fehlertext) : QString::fromUtf8(curl_easy_strerror(rc));
    return {false, static_cast<int>(antwort), text, FehlerVon(rc, antwort)};
}
