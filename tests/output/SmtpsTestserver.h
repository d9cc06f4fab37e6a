#pragma once

#include "output/Mailkonto.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The real SMTPS server of smtps_testserver.py on a port of its own, with a certificate made for
// the name "localhost" and one mailbox. It stores what it accepts in its folder.
class SmtpsTestserver {
public:
    inline static const QString Postfach = QStringLiteral("vorkalite@schule.example");
    inline static const QString Passwort = QStringLiteral("Ge;heim-2024");

    SmtpsTestserver() = default;
    ~SmtpsTestserver() { Anhalten(); }
    SmtpsTestserver(const SmtpsTestserver&) = delete;
    SmtpsTestserver& operator=(const SmtpsTestserver&) = delete;

    // Call with ASSERT_NO_FATAL_FAILURE.
    void Starten() {
        ASSERT_FALSE(QByteArray(VORKA_TEST_PYTHON).isEmpty())
            << "Kein Python mit aiosmtpd (python3-aiosmtpd)";
        zServer.start(QString::fromUtf8(VORKA_TEST_PYTHON),
                      {QString::fromUtf8(VORKA_SMTPS_SERVER), QStringLiteral("--ordner"), zOrdner.path(),
                       QStringLiteral("--benutzer"), Postfach, QStringLiteral("--passwort"), Passwort});
        ASSERT_TRUE(zServer.waitForStarted(10000));
        QElapsedTimer uhr;
        uhr.start();
        while (!zServer.canReadLine() && zServer.state() == QProcess::Running && uhr.elapsed() < 30000)
            zServer.waitForReadyRead(500);
        zPort = zServer.readLine().trimmed().toInt();
        ASSERT_GT(zPort, 0) << zServer.readAllStandardError().toStdString();
    }

    // The server ends when its input closes.
    void Anhalten() {
        if (zServer.state() == QProcess::NotRunning)
            return;
        zServer.closeWriteChannel();
        if (!zServer.waitForFinished(10000))
            zServer.kill();
        zServer.waitForFinished();
    }

    Mailkonto Konto() const {
        Mailkonto k;
        k.server = QStringLiteral("localhost");
        k.port = zPort;
        k.postfach = Postfach;
        k.passwort = Passwort;
        k.caDatei = Zertifikat();
        return k;
    }

    // The account as an INI file in the folder, the way a school sets it up.
    void KontoDatei(const QString& ordner, const QString& passwort = Passwort) const {
        QFile ini(QDir(ordner).filePath(QString::fromLatin1(MailkontoDateiname)));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Mailkonto]\nServer=localhost\nPort=" + QByteArray::number(zPort) +
                  "\nPostfach=" + Postfach.toUtf8() + "\nPasswort=\"" + passwort.toUtf8() +
                  "\"\nCADatei=" + Zertifikat().toUtf8() + "\n");
    }

    QString Zertifikat() const { return zOrdner.filePath(QStringLiteral("server-cert.pem")); }
    QString Datei(const QString& name) const { return zOrdner.filePath(name); }
    QStringList Empfangen() const {
        return QDir(zOrdner.path()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    }
    // The n-th accepted message (from 1) as a mail reader sees it.
    QJsonObject Nachricht(int n) const {
        QFile f(zOrdner.filePath(QStringLiteral("%1.json").arg(n)));
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }

private:
    QTemporaryDir zOrdner;
    QProcess zServer;
    int zPort = 0;
};
