// Photographs the selection window and every page of the wizard, as the program shows them for a
// list-mode configuration, into PNG files: bildschirmfotos <configuration> <folder> [<single>].
// With a single-student configuration the pages "Klausuren", "Abiturfächer" and "Laufbahn" are
// photographed once more, on that student's full career, the career page again with Literatur
// added and the pointer resting on a course the catalogue does not allow, its tip included, and
// the page "Laufbahn" once again with three faults and the suggestions for them. Each picture
// waits for the session's suggestions.

#include "config/Einstellungen.h"
#include "config/Konfigurationsdatei.h"
#include "core/Menge.h"
#include "output/CurlMailversand.h"
#include "session/Laufbahnansicht.h"
#include "session/Wahlsitzung.h"
#include "student/Schueler.h"
#include "ui/shell/Deutsch.h"
#include "ui/shell/Schuelerauswahl.h"
#include "ui/wizard/Assistentneu.h"
#include "ui/wizard/LaufbahnListbox.h"
#include "ui/wizard/SeiteLaufbahn.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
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

// At its default size, whatever room the screen of the platform photographing it has.
bool foto(Assistentneu& assistent, int seite, const QString& datei) {
    assistent.resize(assistent.Standardgroesse());
    assistent.Phasen()->setCurrentIndex(seite);
    if (!QTest::qWaitFor([&] { return !assistent.Sitzung().SuchtVorschlaege(); }, 30'000))
        return false;
    return foto(static_cast<QWidget&>(assistent), datei);
}

QString seitenname(const Assistentneu& assistent, int seite) {
    return assistent.Phasen()->tabText(seite).toLower().replace(u"ä"_s, u"ae"_s);
}

std::unique_ptr<GeladeneKonfiguration> laden(const char* datei) {
    return Konfigurationsdatei::Laden(QString::fromLocal8Bit(datei)).konfiguration;
}

// The window with the tool tip that shows over it: a tip is a window of its own.
bool fotoMitTipp(QWidget& fenster, const QString& datei) {
    QPixmap bild = fenster.grab();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible()) {
            QPainter g(&bild);
            g.drawPixmap(w->pos() - fenster.mapToGlobal(QPoint(0, 0)), w->grab());
        }
    }
    return bild.save(datei);
}

// The career with Literatur, which the first year does not offer, and the pointer on its EF.1.
bool laufbahnhilfe(Assistentneu& assistent, const QString& datei) {
    Wahlsitzung& sitzung = assistent.Sitzung();
    Menge auswahl = Laufbahnansicht::Laufbahnfaecher(sitzung.DerSchueler());
    auswahl.Einfuegen(u"LI"_s);
    sitzung.FaecherUebernehmen(sitzung.AlleFaecher(), auswahl);
    QTest::qWait(50);
    LaufbahnListbox* liste = assistent.Laufbahn()->Laufbahnliste();
    const QRect zelle =
        liste->ZellenRechteck(sitzung.DerSchueler().Laufbahn.FindeFachdatenNummer(u"LI"_s), 1);
    QHelpEvent hover(QEvent::ToolTip, zelle.center(), liste->mapToGlobal(zelle.center()));
    QApplication::sendEvent(liste, &hover);
    QTest::qWait(50);
    const bool ok = fotoMitTipp(assistent, datei);
    QToolTip::hideText();
    return ok;
}

// The pages that show a career, of the single student.
bool laufbahnseiten(const GeladeneKonfiguration& einzel, const QDir& ordner) {
    CurlMailversand versand;
    Assistentneu assistent(*einzel.inhalt.derSchueler, EinstellungenFuer(einzel, false), versand);
    for (int seite = 2; seite <= 4; ++seite)
        if (!foto(assistent, seite,
                  ordner.filePath(u"assistent-"_s + seitenname(assistent, seite) + u".png"_s)))
            return false;
    if (!laufbahnhilfe(assistent, ordner.filePath(u"assistent-laufbahn-hilfe.png"_s)))
        return false;
    assistent.Sitzung().Rueckgaengig();
    // Sport dropped in Q2.1, Geschichte in Q2.1 and Q2.2, no exam in Mathematik in EF.1.
    Wahlsitzung& sitzung = assistent.Sitzung();
    sitzung.KursKlicken(u"SP"_s, 5, false);
    sitzung.KursKlicken(u"GE"_s, 5, false);
    sitzung.KursKlicken(u"GE"_s, 6, false);
    sitzung.KursKlicken(u"M"_s, 1, true);
    return foto(assistent, 4, ordner.filePath(u"assistent-vorschlaege.png"_s));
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
    const std::unique_ptr<GeladeneKonfiguration> schule = laden(argv[1]);
    if (!schule || !schule->inhalt.mitListe || schule->inhalt.dieSchuelerliste->Max() < 1)
        return 1;
    const Schuelerliste& liste = *schule->inhalt.dieSchuelerliste;

    Schuelerauswahl auswahl(liste, [](int) {});
    auswahl.Liste()->selectRow(1);
    if (!foto(auswahl, ordner.filePath(u"schuelerauswahl.png"_s)))
        return 1;

    {
        CurlMailversand versand;
        Assistentneu assistent(*liste.Zeigen(1), EinstellungenFuer(*schule, false), versand);
        for (int seite = 0; seite < assistent.Phasen()->count(); ++seite)
            if (!foto(assistent, seite,
                      ordner.filePath(u"assistent-"_s + seitenname(assistent, seite) + u".png"_s)))
                return 1;
    }
    if (argc == 4) {
        const std::unique_ptr<GeladeneKonfiguration> einzel = laden(argv[3]);
        if (!einzel || einzel->inhalt.mitListe || !laufbahnseiten(*einzel, ordner))
            return 1;
    }
    return 0;
}
