// Photographs the selection window and every page of the wizard, as the program shows them for a
// list-mode configuration, into PNG files: bildschirmfotos <configuration> <folder> [<single>].
// With a single-student configuration the pages "Klausuren", "Abiturfächer" and "Laufbahn" are
// photographed once more, on that student's full career.

#include "config/Daten.h"
#include "config/Konfigurationsdatei.h"
#include "output/CurlMailversand.h"
#include "rules/Pruefungen.h"
#include "student/Schueler.h"
#include "ui/shell/Deutsch.h"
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

QString seitenname(const Assistentneu& assistent, int seite) {
    return assistent.Phasen()->tabText(seite).toLower().replace(u"ä"_s, u"ae"_s);
}

bool laden(const char* datei) {
    Daten::Zuruecksetzen();
    if (Daten::Geoeffnet(QString::fromLocal8Bit(datei)) != Daten::Oeffnen::Ok)
        return false;
    Daten::Laden();
    return true;
}

// The pages that show a career, of the single student.
bool laufbahnseiten(const QDir& ordner) {
    CurlMailversand versand;
    Assistentneu assistent(*Daten::derSchueler, versand);
    for (int seite = 2; seite <= 4; ++seite) {
        assistent.Phasen()->setCurrentIndex(seite);
        if (!foto(assistent, ordner.filePath(u"assistent-"_s + seitenname(assistent, seite) + u".png"_s)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program: German dialogs and numbers («34,0»).
    DeutschEinrichten(app);
    if (argc != 3 && argc != 4) {
        std::fputs("usage: bildschirmfotos <VORKAlite.vkl> <folder> [<single-student .vkl>]\n", stderr);
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[2]));
    Pruefungen::Init();
    if (!laden(argv[1]))
        return 1;
    if (!Daten::mitListe || Daten::dieSchuelerliste->Max() < 1)
        return 1;

    Schuelerauswahl auswahl([] {});
    auswahl.Liste()->selectRow(1);
    if (!foto(auswahl, ordner.filePath(u"schuelerauswahl.png"_s)))
        return 1;

    Daten::derSchueler = Daten::dieSchuelerliste->Zeigen(1);
    {
        CurlMailversand versand;
        Assistentneu assistent(*Daten::derSchueler, versand);
        for (int seite = 0; seite < assistent.Phasen()->count(); ++seite) {
            assistent.Phasen()->setCurrentIndex(seite);
            if (!foto(assistent, ordner.filePath(u"assistent-"_s + seitenname(assistent, seite) + u".png"_s)))
                return 1;
        }
    }
    if (argc == 4 && !(laden(argv[3]) && !Daten::mitListe && laufbahnseiten(ordner)))
        return 1;
    return 0;
}
