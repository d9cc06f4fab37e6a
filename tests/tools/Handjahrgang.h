#pragma once

#include "Werkzeug.h"

#include "config/Konfiguration.h"
#include "marking/Markierungsnamen.h"
#include "regulation/APOGost.h"
#include "student/Schueler.h"
#include "student/WahlDatei.h"

#include <QTemporaryDir>
#include <functional>
#include <map>

namespace jahrgangtest {

using namespace Qt::Literals::StringLiterals;

// A small year group with known courses: four choice files of four students made from the bundled
// catalogue's demo student (data/demo-single.toml: advanced courses M and E, Abitur subjects GE and KR,
// Biology written up to Q2.1, Social Sciences without exams) and one truncated file.
//   beispiel.vkw   the demo student
//   ohne-bi.vkw    without Biology; her name is a script tag
//   bi-lk.vkw      Biology instead of English as the second advanced course
//   zusatz.vkw     Social Sciences as Zusatzkurs in Q2
//   kaputt.vkw     cut off after 30 bytes
class Handjahrgang {
public:
    Handjahrgang() {
        QDir(ordner.path()).mkpath(u"jahrgang"_s);
        schreiben(u"beispiel.vkw"_s, {}, {});
        schreiben(u"ohne-bi.vkw"_s, Skriptname, [](Schueler& s) {
            s.Laufbahn.FachdatenLoeschen(s.Laufbahn.FindeFachdatenNummer(u"BI"_s));
        });
        schreiben(u"bi-lk.vkw"_s, u"Leistung"_s, [](Schueler& s) {
            s.Laufbahn.FindeFachdaten(u"E"_s)->FachmarkierungLoeschen(2, *s.AktuelleAPO());
            s.Laufbahn.FindeFachdaten(u"BI"_s)->FachmarkierungSetzen(2, *s.AktuelleAPO());
        });
        schreiben(u"zusatz.vkw"_s, u"Zusatz"_s, [](Schueler& s) {
            s.Laufbahn.FindeFachdaten(u"SW"_s)->FachmarkierungSetzen(*Zusatzkurs(*s.AktuelleAPO()),
                                                                     *s.AktuelleAPO());
        });
        werkzeug::schreiben(pfad(u"kaputt.vkw"_s), WahlDateiSchreiben(*demo.derSchueler, true).left(30));
    }

    static inline const QString Skriptname = u"<script>document.title='gehackt'</script>"_s;

    QString konfig() const { return QString::fromUtf8(VORKA_DEMO_EINZEL); }
    QString jahrgang() const { return ordner.filePath(u"jahrgang"_s); }
    QString pfad(const QString& datei) const { return ordner.filePath(u"jahrgang/"_s + datei); }

    // The demo student as a choice file, renamed and changed.
    QByteArray wahl(const QString& vorname, const std::function<void(Schueler&)>& aendern) const {
        auto s = WahlDateiLesen(WahlDateiSchreiben(*demo.derSchueler, true), *demo.APODaten).derSchueler;
        // Every student of the year group carries an ID of their own: files with one ID are one
        // student's resubmissions.
        if (!vorname.isEmpty()) {
            s->Basis.Vorname = vorname;
            s->GUID = QString::number(qHash(vorname), 16).rightJustified(17, u'0');
        }
        if (aendern)
            aendern(*s);
        s->AktualisiereAbiturDaten();
        return WahlDateiSchreiben(*s, true);
    }

    Konfiguration demo = KonfigurationLesen(werkzeug::lesen(QString::fromUtf8(VORKA_DEMO_EINZEL)));
    QTemporaryDir ordner;

private:
    void schreiben(const QString& datei, const QString& vorname,
                   const std::function<void(Schueler&)>& aendern) {
        werkzeug::schreiben(pfad(datei), wahl(vorname, aendern));
    }
};

// The sections of `kurse`' CSV by their title line (up to the first parenthesis), each a table
// whose first row is the heading.
inline std::map<QString, QList<QStringList>> csvAbschnitte(QByteArray csv) {
    if (csv.startsWith("\xEF\xBB\xBF"))
        csv = csv.mid(3);
    std::map<QString, QList<QStringList>> abschnitte;
    for (const QString& block : QString::fromUtf8(csv).split(u"\r\n\r\n"_s)) {
        QStringList zeilen = block.split(u"\r\n"_s, Qt::SkipEmptyParts);
        if (zeilen.isEmpty())
            continue;
        QList<QStringList>& t = abschnitte[zeilen.takeFirst().section(u" ("_s, 0, 0)];
        for (const QString& z : zeilen)
            t << z.split(u';');
    }
    return abschnitte;
}

} // namespace jahrgangtest
