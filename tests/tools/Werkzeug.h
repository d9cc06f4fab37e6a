#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Runs the built vorka-tool as a school would, and finds the small source files next to the tests.
namespace werkzeug {

using namespace Qt::Literals::StringLiterals;

struct Lauf {
    int status;
    QByteArray ausgabe;
    QString fehler;
    QJsonObject json() const { return QJsonDocument::fromJson(ausgabe).object(); }
};

inline Lauf starten(const QStringList& argumente) {
    QProcess p;
    p.start(QString::fromUtf8(VORKA_TOOL_PATH), argumente);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

// A file of the source tree, wherever the tests run from (ctest runs them in the build tree).
inline QString quelle(const QString& relativ) {
    return QDir(QString::fromUtf8(VORKA_QUELLEN)).filePath(relativ);
}

inline QString daten(const QString& name) {
    return quelle(u"tests/tools/data/"_s + name);
}

inline QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return f.readAll();
}

inline void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write(inhalt);
}

} // namespace werkzeug
