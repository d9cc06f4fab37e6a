#!/usr/bin/env python3
"""A real SMTPS server for the mail tests.

TLS from the first byte with a certificate made here by openssl for the name "localhost", AUTH
required with one login, every accepted message stored in a folder: N.eml as received, N.json with
the envelope and the message as a mail reader sees it, N-anhang-K.bin with the decoded attachments.
Prints the port it listens on (127.0.0.1, chosen by the system) and runs until its standard input
closes, so it never outlives the test that started it.
"""

import argparse
import asyncio
import email
import email.policy
import json
import logging
import os
import ssl
import subprocess
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def zertifikat(ordner):
    cert = os.path.join(ordner, "server-cert.pem")
    key = os.path.join(ordner, "server-key.pem")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=localhost",
         "-addext", "subjectAltName=DNS:localhost"],
        check=True, capture_output=True)
    return cert, key


def teile(nachricht, ordner, nummer):
    ergebnis = []
    for teil in nachricht.walk():
        if teil.is_multipart():
            continue
        eintrag = {
            "content_type": teil.get_content_type(),
            "disposition": teil.get_content_disposition(),
            "filename": teil.get_filename(),
            "transfer_encoding": teil.get("Content-Transfer-Encoding"),
        }
        if teil.get_content_maintype() == "text":
            eintrag["text"] = teil.get_content()
        else:
            datei = os.path.join(ordner, "%d-anhang-%d.bin" % (nummer, len(ergebnis)))
            with open(datei, "wb") as f:
                f.write(teil.get_payload(decode=True))
            eintrag["datei"] = datei
        ergebnis.append(eintrag)
    return ergebnis


class Ablage:
    def __init__(self, ordner):
        self.ordner = ordner
        self.anzahl = 0

    async def handle_DATA(self, server, session, envelope):
        self.anzahl += 1
        nummer = self.anzahl
        roh = envelope.original_content or envelope.content
        with open(os.path.join(self.ordner, "%d.eml" % nummer), "wb") as f:
            f.write(roh)
        nachricht = email.message_from_bytes(roh, policy=email.policy.default)
        daten = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "login": session.auth_data.login.decode() if session.authenticated else None,
            "header_names": [n.lower() for n in nachricht.keys()],
            "subject": str(nachricht["subject"]),
            "from": str(nachricht["from"]),
            "to": str(nachricht["to"]),
            "x_mailer": str(nachricht["x-mailer"]),
            "content_type": nachricht.get_content_type(),
            "parts": teile(nachricht, self.ordner, nummer),
        }
        # Written under a temporary name: the test may look while the server still writes.
        ziel = os.path.join(self.ordner, "%d.json" % nummer)
        with open(ziel + ".tmp", "w", encoding="utf-8") as f:
            json.dump(daten, f, ensure_ascii=False)
        os.replace(ziel + ".tmp", ziel)
        return "250 OK"


def pruefer(benutzer, passwort):
    def authenticator(server, session, envelope, mechanism, auth_data):
        gueltig = (isinstance(auth_data, LoginPassword)
                   and auth_data.login == benutzer.encode()
                   and auth_data.password == passwort.encode())
        # Not handled: the server itself answers 235 or 535.
        return AuthResult(success=gueltig, handled=False, auth_data=auth_data if gueltig else None)
    return authenticator


async def dienen(args):
    cert, key = zertifikat(args.ordner)
    kontext = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    kontext.minimum_version = ssl.TLSVersion.TLSv1_2
    kontext.load_cert_chain(cert, key)
    ablage = Ablage(args.ordner)
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(ablage, hostname="localhost", authenticator=pruefer(args.benutzer, args.passwort),
                     auth_required=True, auth_require_tls=False),
        host="127.0.0.1", port=0, ssl=kontext)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)
    server.close()


def main():
    # The connection is TLS from the first byte, so AUTH needs no STARTTLS; say nothing about it.
    warnings.simplefilter("ignore")
    logging.getLogger("mail.log").setLevel(logging.ERROR)
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--ordner", required=True, help="folder for the certificate and the messages")
    parser.add_argument("--benutzer", required=True)
    parser.add_argument("--passwort", required=True)
    asyncio.run(dienen(parser.parse_args()))


if __name__ == "__main__":
    main()
