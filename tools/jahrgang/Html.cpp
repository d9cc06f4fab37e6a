#include "tools/jahrgang/Html.h"

#include "core/Dateipfad.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

bool istZahl(const QString& text) {
    static const QRegularExpression zahl(u"^-?[0-9]+(,[0-9]+)?$"_s);
    return zahl.match(text).hasMatch();
}

QString zelle(const QString& tag, const QString& text) {
    if (tag == u"td"_s && istZahl(text))
        return u"<td class=\"zahl\">"_s + text + u"</td>"_s;
    return u"<%1 dir=\"auto\">%2</%1>"_s.arg(tag, HtmlText(text));
}

QString zeile(const QString& tag, const QStringList& zellen, const QString& attribute) {
    QString html = attribute.isEmpty() ? u"<tr>"_s : u"<tr "_s + attribute + u">"_s;
    for (const QString& z : zellen)
        html += zelle(tag, z);
    return html + u"</tr>\n"_s;
}

QString tabelle(const QString& kopf, Tabelle::const_iterator von, Tabelle::const_iterator bis,
                const QString& klasse, const std::function<QString(const QStringList&)>& zeilenattribute) {
    QString html = klasse.isEmpty() ? u"<table>\n"_s : u"<table class=\"%1\">\n"_s.arg(klasse);
    html += u"<thead>"_s + kopf + u"</thead>\n<tbody>\n"_s;
    for (auto it = von; it != bis; ++it)
        html += zeile(u"td"_s, *it, zeilenattribute ? zeilenattribute(*it) : QString());
    return html + u"</tbody>\n</table>\n"_s;
}

} // namespace

QString HtmlText(const QString& text) {
    return Anzeigbar(text).toHtmlEscaped();
}

QString HtmlIsoliert(const QString& text) {
    return u"<bdi>"_s + HtmlText(text) + u"</bdi>"_s;
}

QString SvgText(const QString& text) {
    return HtmlText(QChar(0x2068) + text + QChar(0x2069));
}

QString Gekuerzt(const QString& text, qsizetype zeichen) {
    if (text.size() <= zeichen || zeichen < 1)
        return text;
    qsizetype bis = zeichen - 1;
    if (bis > 0 && text.at(bis - 1).isHighSurrogate())
        --bis;
    return text.left(bis) + u'…';
}

QString HtmlTabelle(const Tabelle& t, const QString& klasse,
                    const std::function<QString(const QStringList&)>& zeilenattribute) {
    if (t.empty())
        return {};
    return tabelle(zeile(u"th"_s, t.front(), {}), t.begin() + 1, t.end(), klasse, zeilenattribute);
}

QString HtmlTabelleMitKopf(const QString& kopf, const Tabelle& zeilen, const QString& klasse) {
    return tabelle(kopf, zeilen.begin(), zeilen.end(), klasse, {});
}

QString HtmlZeile(const QStringList& zellen, const QString& attribute) {
    return zeile(u"td"_s, zellen, attribute);
}
