#pragma once

#include <QString>

// The report's style sheet: for the screen and for A4 paper, the overview on landscape pages.
// Long texts wrap wherever they must; a name never runs off the page.
inline const QString Berichtsstil = QStringLiteral(R"css(
:root { color-scheme: light; }
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; font-size: 10.5pt; color: #222;
       max-width: 62rem; margin: 1.5rem auto; padding: 0 1rem; line-height: 1.35; overflow-wrap: anywhere; }
h1 { font-size: 18pt; margin: 0 0 .2rem; }
h2 { font-size: 14pt; border-bottom: 2px solid #4e79a7; margin: 2rem 0 .6rem; padding-bottom: .1rem; }
h3 { font-size: 11pt; margin: 1rem 0 .3rem; }
h2, h3 { break-after: avoid; }
p.unterzeile { color: #555; margin: 0 0 1rem; }
p.hinweis { background: #fff7e0; border-left: 4px solid #e6a700; padding: .3rem .6rem; }
.kacheln { display: flex; gap: .6rem; flex-wrap: wrap; margin-bottom: .6rem; }
.kachel { border: 1px solid #ccd; border-radius: 4px; padding: .4rem .8rem; min-width: 8.5rem; }
.kachel .zahl { display: block; font-size: 20pt; font-weight: bold; }
.kachel.fehler .zahl { color: #8b0000; }
.kachel.warnung .zahl { color: #006400; }
table { border-collapse: collapse; margin: .3rem 0 .8rem; font-size: 9pt; }
th, td { border: 1px solid #ccd; padding: 1px 5px; text-align: left; vertical-align: top; }
td.zahl { text-align: right; font-variant-numeric: tabular-nums; }
thead th { background: #eef2f7; }
thead { display: table-header-group; }
tr, figure, article { break-inside: avoid; }
tr.klein td, tr.grenze td { background: #fde8e6; }
tr.unvollstaendig td { color: #8a5a00; font-style: italic; }
figure { margin: 0 0 1.2rem; }
figcaption { font-size: 9pt; color: #444; }
svg.diagramm { max-width: 100%; height: auto; display: block; }
svg.diagramm text { font-size: 11px; fill: #222; }
article.schueler { margin: 0 0 .7rem; }
article.schueler h3 { margin-bottom: 0; }
p.datei { font-size: 8.5pt; color: #666; margin: 0; }
p.knapp { margin: 0 0 .2rem; }
p.knapp .datei { font-size: 8.5pt; color: #666; }
ul.meldungen { margin: .2rem 0; padding-left: 1.2rem; }
li.fehler { color: #8b0000; }
li.warnung { color: #006400; }
li .art { font-weight: bold; }
li .vorschlag { display: block; color: #14505c; }
ol.meldungstexte li { margin-bottom: .3rem; }
table.konflikte { font-size: 7pt; }
table.konflikte th.kopf { writing-mode: vertical-rl; transform: rotate(180deg); white-space: nowrap; }
table.konflikte td { text-align: center; min-width: 1.4em; padding: 0 2px; }
table.konflikte td.diagonale { background: #eee; font-weight: bold; }
table.uebersicht { font-size: 7.5pt; }
table.uebersicht th { text-align: center; }
table.uebersicht td { max-width: 14rem; }
@page { size: A4; margin: 14mm 12mm; }
@page quer { size: A4 landscape; margin: 10mm; }
@media print {
  body { max-width: none; margin: 0; padding: 0; font-size: 9.5pt; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  section#kurse, section#abitur, section#stunden { break-before: page; }
  section#uebersicht { page: quer; }
}
)css");
