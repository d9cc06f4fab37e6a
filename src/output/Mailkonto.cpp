#include "output/Mailkonto.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<Mailkonto> AusDatei(const QString& ini) {
    QSettings einstellungen(ini, QSettings::IniFormat);
    einstellungen.beginGroup(u"Mailkonto"_s);
    Mailkonto konto;
    konto.server = einstellungen.value(u"Server"_s).toString().trimmed();
    konto.port = einstellungen.value(u"Port"_s, 465).toInt();
    konto.postfach = einstellungen.value(u"Postfach"_s).toString().trimmed();
    konto.passwort = einstellungen.value(u"Passwort"_s).toString();
    const QString ca = einstellungen.value(u"CADatei"_s).toString().trimmed();
    if (!ca.isEmpty())
        konto.caDatei = QFileInfo(ini).absoluteDir().absoluteFilePath(ca);
    if (einstellungen.status() != QSettings::NoError || konto.server.isEmpty() || konto.postfach.isEmpty() ||
        konto.passwort.isEmpty() || konto.port <= 0 || konto.port > 65535)
        return std::nullopt;
    return konto;
}

} // namespace

QStringList MailkontoOrte(const QString& konfigurationsdatei, const QString& programmOrdner) {
    const QString name = QString::fromLatin1(MailkontoDateiname);
    QStringList orte;
    if (!konfigurationsdatei.isEmpty())
        orte << QFileInfo(konfigurationsdatei).absoluteDir().absoluteFilePath(name);
    if (!programmOrdner.isEmpty())
        orte << QDir(programmOrdner).absoluteFilePath(name);
    orte.removeDuplicates();
    return orte;
}

std::optional<Mailkonto> MailkontoLaden(const QStringList& orte) {
    for (const QString& ini : orte)
        if (QFileInfo(ini).isFile())
            if (auto konto = AusDatei(ini))
                return konto;
    return std::nullopt;
}
