// Photographs the selection window and every page of the wizard, as the program shows them for a
// list-mode configuration, into PNG files: bildschirmfotos <configuration> <folder>.

#include "config/Daten.h"
#include "rules/Pruefungen.h"
#include "student/Schueler.h"
#include "ui/shell/Schuelerauswahl.h"
#include "ui/wizard/Assistentneu.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

bool foto(QWidget& fenster, const QString& datei) {
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster))
        return false;
    QTest::qWait(50);
    return fenster.grab().save(datei);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: bildschirmfotos <VORKAlite.vkl> <folder>\n", stderr);
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[2]));
    Pruefungen::Init();
    if (Daten::Geoeffnet(QString::fromLocal8Bit(argv[1])) != Daten::Oeffnen::Ok)
        return 1;
    Daten::Laden();
    if (!Daten::mitListe || Daten::dieSchuelerliste->Max() < 1)
        return 1;

    Schuelerauswahl auswahl([] {});
    auswahl.Liste->selectRow(1);
    if (!foto(auswahl, ordner.filePath(u"schuelerauswahl.png"_s)))
        return 1;

    Daten::derSchueler = Daten::dieSchuelerliste->Zeigen(1);
    Assistentneu assistent(*Daten::derSchueler);
    for (int seite = 0; seite < assistent.Phasen->count(); ++seite) {
        assistent.Phasen->setCurrentIndex(seite);
        const QString name = assistent.Phasen->tabText(seite).toLower().replace(u"ä"_s, u"ae"_s);
        if (!foto(assistent, ordner.filePath(u"assistent-"_s + name + u".png"_s)))
            return 1;
    }
    return 0;
}
