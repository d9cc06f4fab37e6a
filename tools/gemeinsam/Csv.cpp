#include "tools/gemeinsam/Csv.h"

#include "core/Dateipfad.h"
#include "tools/Befehle.h"
#include "tools/gemeinsam/Ausgabedatei.h"
#include "tools/gemeinsam/Eingaben.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString zelle(const QString& roh) {
    QString text = Anzeigbar(roh);
    static const QString formelanfang = u"=+-@\t\r"_s;
    if (!text.isEmpty() && formelanfang.contains(text.front()))
        text.prepend(u'\'');
    if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        return u"\""_s + text.replace(u"\""_s, u"\"\""_s) + u"\""_s;
    return text;
}

} // namespace

QString CsvText(const Tabelle& tabelle) {
    QString text;
    for (const QStringList& zeile : tabelle) {
        for (qsizetype i = 0; i < zeile.size(); ++i) {
            if (i > 0)
                text += u';';
            text += zelle(zeile[i]);
        }
        text += u"\r\n"_s;
    }
    return text;
}

void CsvAusgeben(const QString& csv, const std::string& ausgabe) {
    const QByteArray utf8 = csv.toUtf8();
    if (ausgabe.empty())
        Ausgeben(utf8);
    else
        AusgabedateiSchreiben(Pfadargument(ausgabe), "\xEF\xBB\xBF" + utf8);
}
