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
#include <unistd.h>

// Runs the built vorka-tool as a school would, and finds the small source files next to the tests.
namespace werkzeug {

using namespace Qt::Literals::StringLiterals;

struct Lauf {
    int status;
    QByteArray ausgabe;
    QString fehler;
    QJsonObject json() const { return QJsonDocument::fromJson(ausgabe).object(); }
};

inline Lauf ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

inline Lauf starten(const QStringList& argumente) {
    return ausfuehren(QString::fromUtf8(VORKA_TOOL_PATH), argumente);
}

#if defined(__SANITIZE_ADDRESS__)
#define VORKA_MIT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORKA_MIT_ASAN 1
#endif
#endif

// As hostile files are run through the tool: with a 1 MB stack (the default on Windows) and 2 GB of
// memory. A stack overflow or an exhausted memory ends the run with a signal (status -1). Under
// AddressSanitizer, which reserves terabytes of address space for its shadow, the memory is bounded
// by the sanitizer's own limit on the resident size instead of the address space.
inline Lauf startenEng(const QStringList& argumente) {
#ifdef VORKA_MIT_ASAN
    const QString grenzen =
        u"ulimit -s 1024 && ASAN_OPTIONS=\"$ASAN_OPTIONS:hard_rss_limit_mb=2000\" exec \"$0\" \"$@\""_s;
#else
    const QString grenzen = u"ulimit -s 1024 && ulimit -v 2000000 && exec \"$0\" \"$@\""_s;
#endif
    return ausfuehren(u"/bin/sh"_s,
                      QStringList{u"-c"_s, grenzen, QString::fromUtf8(VORKA_TOOL_PATH)} + argumente);
}

// The same, as a user without root's rights when the tests run as root: root reads and writes
// whatever the permissions say, so a missing permission can only be met as somebody else.
inline Lauf startenEngOhneRechte(const QStringList& argumente) {
    if (geteuid() != 0)
        return startenEng(argumente);
    return ausfuehren(u"setpriv"_s,
                      QStringList{u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, u"/bin/sh"_s,
                                  u"-c"_s, u"ulimit -s 1024 && exec \"$0\" \"$@\""_s,
                                  QString::fromUtf8(VORKA_TOOL_PATH)} +
                          argumente);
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

// A table the tool wrote as CSV, one list of cells per line, the byte order mark dropped.
inline QList<QStringList> csvTabelle(QByteArray csv) {
    if (csv.startsWith("\xEF\xBB\xBF"))
        csv = csv.mid(3);
    QList<QStringList> zeilen;
    for (const QString& z : QString::fromUtf8(csv).split(u"\r\n"_s, Qt::SkipEmptyParts))
        zeilen << z.split(u';');
    return zeilen;
}

} // namespace werkzeug
