#include "tools/Ausgabedatei.h"

#include "tools/Befehle.h"
#include "tools/Dateigrund.h"

#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

void AusgabedateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.commit())
        throw Abbruch{ExitEingabe, u"Die Datei %1 kann nicht geschrieben werden: %2"_s.arg(
                                       pfad, SchreibgrundVon(pfad, datei))};
}
