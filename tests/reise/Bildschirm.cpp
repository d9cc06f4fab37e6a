#include "reise/Bildschirm.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Takt = 100;

int Zahl(const QString& shell, const QString& name) {
    for (const QString& zeile : shell.split(u'\n'))
        if (zeile.startsWith(name + u"="_s))
            return zeile.mid(name.size() + 1).toInt();
    return 0;
}

} // namespace

Bildschirm::Bildschirm(QDeadlineTimer wache, QSize groesse) : zWache(wache) {
    if (QByteArray(VORKA_XVFB).isEmpty() || QByteArray(VORKA_XDOTOOL).isEmpty())
        throw Reisefehler(u"Xvfb oder xdotool fehlt; scripts/setup.sh installiert beide."_s);
    // -displayfd: the server picks a free display and names it on its standard output.
    zServer.start(QString::fromUtf8(VORKA_XVFB),
                  {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s,
                   u"%1x%2x24"_s.arg(groesse.width()).arg(groesse.height()), u"-nolisten"_s, u"tcp"_s});
    if (!zServer.waitForStarted(Rest(10000)))
        throw Reisefehler(u"Xvfb startet nicht: "_s + zServer.errorString());
    while (!zServer.canReadLine() && zServer.state() == QProcess::Running)
        zServer.waitForReadyRead(Rest(10000));
    const QByteArray nummer = zServer.readLine().trimmed();
    if (nummer.isEmpty())
        throw Reisefehler(u"Xvfb nennt keine Anzeige: "_s +
                          QString::fromUtf8(zServer.readAllStandardError()));
    zAnzeige = u":"_s + QString::fromLatin1(nummer);
}

Bildschirm::~Bildschirm() {
    zServer.terminate();
    if (!zServer.waitForFinished(5000))
        zServer.kill();
    zServer.waitForFinished();
}

int Bildschirm::Rest(int ms) const {
    const qint64 rest = zWache.remainingTime();
    if (rest == 0)
        throw Reisefehler(u"Die Wache hat die Reise beendet: die Zeit ist abgelaufen."_s);
    return rest < 0 ? ms : static_cast<int>(std::min<qint64>(ms, rest));
}

void Bildschirm::Pruefen(const QString& was) const {
    if (zProgramm && zProgramm->state() == QProcess::NotRunning)
        throw Reisefehler(
            u"Das Programm hat sich beendet (Code %1), während %2.%3"_s.arg(zProgramm->exitCode())
                .arg(was, Ausgabe()));
}

QString Bildschirm::Ausgabe() const {
    if (!zProgramm)
        return {};
    // Without an event loop the output stays in the pipe until it is waited for.
    zProgramm->waitForReadyRead(200);
    const QString text = QString::fromUtf8(zProgramm->readAll()).trimmed();
    return Rechenzeit() + (text.isEmpty() ? QString() : u"\nDas Programm schrieb:\n"_s + text);
}

// Whether a program that shows nothing is stuck or starved on a loaded machine: the processor
// time it has had (fields 14 and 15 of /proc/PID/stat, in clock ticks).
QString Bildschirm::Rechenzeit() const {
    QFile stat(u"/proc/%1/stat"_s.arg(zProgramm->processId()));
    if (zProgramm->state() != QProcess::Running || !stat.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> felder = stat.readAll().split(' ');
    if (felder.size() < 15)
        return {};
    const double sekunden = (felder.at(13).toDouble() + felder.at(14).toDouble()) / sysconf(_SC_CLK_TCK);
    return u"\nDas Programm läuft und hatte bisher %1 s Rechenzeit."_s.arg(sekunden, 0, 'f', 1);
}

QString Bildschirm::Xdotool(const QStringList& argumente) const {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"DISPLAY"_s, zAnzeige);
    p.setProcessEnvironment(umgebung);
    p.start(QString::fromUtf8(VORKA_XDOTOOL), argumente);
    if (!p.waitForFinished(Rest(10000))) {
        p.kill();
        p.waitForFinished();
        throw Reisefehler(u"xdotool antwortet nicht: "_s + argumente.join(u' '));
    }
    // «search» ends with 1 when nothing matches; anything on the error output is a real fault,
    // such as a display that cannot be reached.
    const QString fehler = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (!fehler.isEmpty())
        throw Reisefehler(u"xdotool %1: %2"_s.arg(argumente.join(u' '), fehler));
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::vector<Fenster> Bildschirm::SichtbareFenster() const {
    std::vector<Fenster> fenster;
    const QStringList ids = Xdotool({u"search"_s, u"--onlyvisible"_s, u"--class"_s, u"VORKAlite"_s})
                                .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        QString name, ort;
        try {
            name = Xdotool({u"getwindowname"_s, id}).chopped(1);
            ort = Xdotool({u"getwindowgeometry"_s, u"--shell"_s, id});
        } catch (const Reisefehler& fehler) {
            // A window that closed since the search, such as a menu: no longer there to see.
            if (QString::fromUtf8(fehler.what()).contains(u"BadWindow"_s))
                continue;
            throw;
        }
        fenster.push_back(
            {id, name,
             QRect(Zahl(ort, u"X"_s), Zahl(ort, u"Y"_s), Zahl(ort, u"WIDTH"_s), Zahl(ort, u"HEIGHT"_s))});
    }
    return fenster;
}

Fenster Bildschirm::Warten(const QString& was, const std::function<bool(const Fenster&)>& passt,
                           int ms) const {
    QElapsedTimer uhr;
    uhr.start();
    std::vector<Fenster> zuletzt;
    while (uhr.elapsed() < Rest(ms)) {
        Pruefen(u"auf "_s + was + u" gewartet wurde"_s);
        zuletzt = SichtbareFenster();
        const auto f = std::find_if(zuletzt.begin(), zuletzt.end(), passt);
        if (f != zuletzt.end())
            return *f;
        QThread::msleep(Takt);
    }
    QStringList sichtbar;
    for (const Fenster& f : zuletzt)
        sichtbar << u"»%1« %2×%3"_s.arg(f.name).arg(f.ort.width()).arg(f.ort.height());
    throw Reisefehler(u"%1 erschien nicht in %2 s; zu sehen war: %3%4"_s.arg(was).arg(ms / 1000).arg(
        sichtbar.isEmpty() ? u"nichts"_s : sichtbar.join(u", "_s), Ausgabe()));
}

Fenster Bildschirm::WartenAuf(const QString& name, int ms) const {
    return Warten(
        u"das Fenster »"_s + name + u"«"_s, [&](const Fenster& f) { return f.name == name; }, ms);
}

void Bildschirm::WartenBisWeg(const QString& was, const std::function<bool(const Fenster&)>& passt,
                              int ms) const {
    WartenBis(
        was + u" schließt sich"_s,
        [&] {
            const std::vector<Fenster> fenster = SichtbareFenster();
            return std::none_of(fenster.begin(), fenster.end(), passt);
        },
        ms);
}

void Bildschirm::WartenBis(const QString& was, const std::function<bool()>& bedingung, int ms) const {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < Rest(ms)) {
        if (bedingung())
            return;
        Pruefen(u"gewartet wurde, bis "_s + was);
        QThread::msleep(Takt);
    }
    throw Reisefehler(u"Nach %1 s noch nicht geschehen: %2%3"_s.arg(ms / 1000).arg(was, Ausgabe()));
}

void Bildschirm::Klick(QPoint wo) const {
    Xdotool({u"mousemove"_s, QString::number(wo.x()), QString::number(wo.y()), u"click"_s, u"1"_s});
}

void Bildschirm::Tasten(const QStringList& tasten) const {
    Xdotool(QStringList{u"key"_s, u"--delay"_s, u"40"_s} + tasten);
}

void Bildschirm::Tippen(const QString& text) const {
    Xdotool({u"type"_s, u"--delay"_s, u"15"_s, text});
}

void Bildschirm::Fokus(const Fenster& fenster) const {
    Xdotool({u"windowfocus"_s, fenster.id});
    WartenBis(
        u"»"_s + fenster.name + u"« die Tastatur hat"_s,
        [&] { return Xdotool({u"getwindowfocus"_s}).trimmed() == fenster.id; }, 5000);
}
