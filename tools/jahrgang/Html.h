#pragma once

#include "tools/gemeinsam/Csv.h"

#include <QString>
#include <functional>

// Text as HTML (and inline SVG) shows it, in element content and in attributes in double quotes:
// markup characters become entities, so a name such as «<script>» stays text.
QString HtmlText(const QString& text);

// A text from a file in running HTML: escaped and isolated (<bdi>), so that a right-to-left name or
// a direction override in it cannot reorder the text around it.
QString HtmlIsoliert(const QString& text);

// A text from a file in an SVG text element or an attribute: escaped, between the Unicode
// isolates FSI and PDI, which end any embedding or override the text opens.
QString SvgText(const QString& text);

// At most `zeichen` characters, the last of them «…» where the text was longer; never cuts a
// character of two UTF-16 units in half.
QString Gekuerzt(const QString& text, qsizetype zeichen);

// The table's first row as the heading, numbers right-aligned, every other cell with the direction
// of its own text. `zeilenattribute` gives the attributes of a body row's <tr> (already escaped),
// for instance data-* for whoever reads the page.
QString HtmlTabelle(const Tabelle& tabelle, const QString& klasse = {},
                    const std::function<QString(const QStringList&)>& zeilenattribute = {});
// The same with a heading of its own (ready <tr> rows); every row of `zeilen` is a body row.
QString HtmlTabelleMitKopf(const QString& kopf, const Tabelle& zeilen, const QString& klasse);
// One body row, for tables written row by row.
QString HtmlZeile(const QStringList& zellen, const QString& attribute = {});
