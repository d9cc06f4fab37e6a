#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <map>

// A faulty career of the bundled catalogue (tests/tools/katalog-nrw): a student's head (names,
// languages) and only the subjects in which it differs from the demo career
// (data/demo-single.toml), which supplies every other subject. A subject written with
// «Kurse = []» is left out of the career.
namespace katalogfall {

using namespace Qt::Literals::StringLiterals;

// A student source cut at its subject tables: what stands before the first one, and the tables
// by subject.
struct Schuelerteile {
    QString kopf;
    std::map<QString, QString> faecher;
};

inline Schuelerteile zerlegen(const QString& text) {
    static const QString marke = u"[[Schueler.Fach]]"_s;
    static const QRegularExpression kuerzel(uR"re(Fachkuerzel\s*=\s*"([^"]+)")re"_s);
    const QStringList stuecke = text.split(marke);
    Schuelerteile t{stuecke.front(), {}};
    for (qsizetype i = 1; i < stuecke.size(); ++i)
        t.faecher[kuerzel.match(stuecke[i]).captured(1)] = marke + stuecke[i];
    return t;
}

// The whole student source of a case, from the texts of the demo career and of the case file.
inline QString quelle(const QString& demo, const QString& fall) {
    const Schuelerteile basis = zerlegen(demo);
    const Schuelerteile eigen = zerlegen(fall);
    QString text = eigen.kopf;
    for (const auto& [fach, tabelle] : basis.faecher)
        if (!eigen.faecher.contains(fach))
            text += tabelle;
    for (const auto& [fach, tabelle] : eigen.faecher)
        if (!tabelle.contains(u"Kurse = []"_s))
            text += tabelle;
    return text;
}

} // namespace katalogfall
