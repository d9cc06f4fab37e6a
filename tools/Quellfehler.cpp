#include "tools/Quellfehler.h"

#include <QStringList>
#include <algorithm>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

void Fehlerliste::melden(const Fundort& ort, const QString& meldung) {
    zFehler.push_back({ort, meldung});
}

QString Fehlerliste::text() const {
    // Files keep the order in which their first error was found; within a file, errors go by position.
    QStringList dateien;
    for (const Eintrag& e : zFehler)
        if (!dateien.contains(e.ort.datei))
            dateien << e.ort.datei;
    std::vector<Eintrag> sortiert = zFehler;
    std::stable_sort(sortiert.begin(), sortiert.end(), [&](const Eintrag& a, const Eintrag& b) {
        const auto da = dateien.indexOf(a.ort.datei);
        const auto db = dateien.indexOf(b.ort.datei);
        return std::tie(da, a.ort.zeile, a.ort.spalte) < std::tie(db, b.ort.zeile, b.ort.spalte);
    });
    QString t;
    for (const Eintrag& e : sortiert)
        t += u"%1:%2:%3: %4\n"_s.arg(e.ort.datei).arg(e.ort.zeile).arg(e.ort.spalte).arg(e.meldung);
    return t;
}
