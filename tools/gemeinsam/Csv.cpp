#include "tools/gemeinsam/Csv.h"

#include "tools/Befehle.h"
#include "tools/gemeinsam/Ausgabedatei.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString zelle(QString text) {
    static const QString formelanfang = u"=+-@\t\r"_s;
    if (!text.isEmpty() && formelanfang.contains(text.front()))
        text.prepend(u'\'');
    if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        return u"\""_s + text.replace(u"\""_s, u"\"\""_s) + u"\""_s;
    return text;
}

void zeileAnfuegen(QString& text, const QStringList& zeile) {
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        if (i > 0)
            text += u';';
        text += zelle(zeile[i]);
    }
    text += u"\r\n"_s;
}

constexpr qsizetype Puffergroesse = 1 << 16;

} // namespace

QString CsvText(const Tabelle& tabelle) {
    QString text;
    for (const QStringList& zeile : tabelle)
        zeileAnfuegen(text, zeile);
    return text;
}

void CsvAusgeben(const QString& csv, const std::string& ausgabe) {
    const QByteArray utf8 = csv.toUtf8();
    if (ausgabe.empty())
        Ausgeben(utf8);
    else
        AusgabedateiSchreiben(QString::fromStdString(ausgabe), "\xEF\xBB\xBF" + utf8);
}

QByteArray CsvTeil(const QStringList& zellen) {
    QString text;
    zeileAnfuegen(text, zellen);
    text.chop(2);
    return text.toUtf8();
}

CsvStrom::CsvStrom(const std::string& ausgabe) {
    if (!ausgabe.empty()) {
        zDatei.emplace(QString::fromStdString(ausgabe));
        zPuffer = "\xEF\xBB\xBF";
    }
}

void CsvStrom::zeile(const QStringList& zellen) {
    QString text;
    zeileAnfuegen(text, zellen);
    zPuffer += text.toUtf8();
    if (zPuffer.size() >= Puffergroesse)
        leeren();
}

void CsvStrom::zeile(std::initializer_list<QByteArrayView> teile) {
    bool erstes = true;
    for (const QByteArrayView teil : teile) {
        if (!erstes)
            zPuffer += ';';
        zPuffer += teil;
        erstes = false;
    }
    zPuffer += "\r\n";
    if (zPuffer.size() >= Puffergroesse)
        leeren();
}

void CsvStrom::abschliessen() {
    leeren();
    if (zDatei)
        zDatei->abschliessen();
}

void CsvStrom::leeren() {
    if (zDatei)
        zDatei->schreiben(zPuffer);
    else
        Ausgeben(zPuffer);
    zPuffer.clear();
}
