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
    return u"<%1>%2</%1>"_s.arg(tag, HtmlText(text));
}

QString zeile(const QString& tag, const QStringList& zellen, const QString& attribute) {
    QString html = attribute.isEmpty() ? u"<tr>"_s : u"<tr "_s + attribute + u">"_s;
    for (const QString& z : zellen)
        html += zelle(tag, z);
    return html + u"</tr>\n"_s;
}

} // namespace

QString HtmlText(const QString& text) {
    return Anzeigbar(text).toHtmlEscaped();
}

namespace {

QString tabelle(const QString& kopf, Tabelle::const_iterator von, Tabelle::const_iterator bis,
                const QString& klasse, const std::function<QString(const QStringList&)>& zeilenattribute) {
    QString html = klasse.isEmpty() ? u"<table>\n"_s : u"<table class=\"%1\">\n"_s.arg(klasse);
    html += u"<thead>"_s + kopf + u"</thead>\n<tbody>\n"_s;
    for (auto it = von; it != bis; ++it)
        html += zeile(u"td"_s, *it, zeilenattribute ? zeilenattribute(*it) : QString());
    return html + u"</tbody>\n</table>\n"_s;
}

} // namespace

QString HtmlTabelle(const Tabelle& t, const QString& klasse,
                    const std::function<QString(const QStringList&)>& zeilenattribute) {
    if (t.empty())
        return {};
    return tabelle(zeile(u"th"_s, t.front(), {}), t.begin() + 1, t.end(), klasse, zeilenattribute);
}

QString HtmlTabelleMitKopf(const QString& kopf, const Tabelle& zeilen, const QString& klasse) {
    return tabelle(kopf, zeilen.begin(), zeilen.end(), klasse, {});
}
