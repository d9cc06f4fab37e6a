// Writes the fixture configurations and a choice file into a folder: the seed corpus of the
// fuzzers and a quick way to get files to look at.
#include "student/WahlDatei.h"
#include "support/KatalogFixture.h"

#include <QDir>
#include <QFile>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {
bool schreibe(const QDir& ordner, const QString& name, const QByteArray& bytes) {
    QFile f(ordner.filePath(name));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: vorka_fuzz_seeds ORDNER\n");
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(ordner.path());
    Konfiguration einzel = fixture::einzel();
    const bool ok = schreibe(ordner, u"einzel.vkl"_s, KonfigurationSchreiben(einzel)) &&
                    schreibe(ordner, u"liste.vkl"_s, KonfigurationSchreiben(fixture::liste(3))) &&
                    schreibe(ordner, u"wahl.vkw"_s, WahlDateiSchreiben(*einzel.derSchueler, true));
    return ok ? 0 : 1;
}
