#include "session/Wahlsitzung.h"
#include "student/WahlDatei.h"
#include "ui/SeitenFixture.h"
#include "ui/shell/DialogAnbieter.h"
#include "ui/shell/Modales.h"
#include "ui/wizard/FaecherPalette.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <random>

using namespace Qt::Literals::StringLiterals;

// A few thousand random clicks, keys, page changes, undos and redos on the wizard, with a fixed
// seed so that a failure comes back. Every few hundred events the choice is saved: the file must
// load, saving what was loaded must give the same bytes, and undoing a burst of edits made after
// the save must bring back exactly the saved career. The run ends after a fixed time on a slow
// machine, so it stays a soak and never becomes a hang.
namespace {

constexpr unsigned Saat = 20261213;
constexpr int Ereignisse = 3000;
constexpr int SichernAlle = 300;
constexpr int Schub = 40;
constexpr qint64 HoechstensMs = 90'000;
// The last page saves, sends, prints and opens the mail program: outside, not part of the soak.
constexpr int Arbeitsseiten = 5;

// Answers every dialog as the student who cancels: nothing is chosen, asked or printed. Messages are
// counted, never a failure: refusing a click is the program's right.
class Abbrecher final : public DialogAnbieter {
public:
    explicit Abbrecher(DialogAnbieter& vorher) : zVorher(vorher) { Modales::AnbieterSetzen(this); }
    ~Abbrecher() override { Modales::AnbieterSetzen(&zVorher); }
    Abbrecher(const Abbrecher&) = delete;
    Abbrecher& operator=(const Abbrecher&) = delete;

    void Warnung(const QString&) override { ++meldungen; }
    bool JaNein(const QString&, const QString&, const QString&, Vorgabe) override { return false; }
    QString DateiOeffnen(const Dateidialog&) override { return {}; }
    QString DateiSpeichern(const Dateidialog&) override { return {}; }
    QAction* Menue(QMenu&, const QPoint&) override { return nullptr; }
    bool Drucker(QPrinter&) override { return false; }

    int meldungen = 0;

private:
    DialogAnbieter& zVorher;
};

class Dauerlauf : public Seiten {
protected:
    int zufall(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zZufall); }
    bool jeder(int n) { return zufall(n) == 0; }

    template <typename T> T* eines(const QList<T*>& liste) {
        return liste.isEmpty() ? nullptr : liste.at(zufall(static_cast<int>(liste.size())));
    }

    // The controls of the page on view (or of the open palette) that a student can reach.
    template <typename T> QList<T*> sichtbare(QWidget* wurzel) {
        QList<T*> gefunden;
        for (T* w : wurzel->findChildren<T*>())
            if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0)
                gefunden << w;
        return gefunden;
    }

    void zellenklick(QWidget* wurzel) {
        Zellenliste* liste = eines(sichtbare<Zellenliste>(wurzel));
        if (!liste || liste->Zeilen() == 0 || liste->Spalten() == 0)
            return;
        static const Qt::KeyboardModifiers tasten[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                       Qt::ControlModifier};
        const QPoint mitte =
            liste->ZellenRechteck(zufall(liste->Zeilen()), zufall(liste->Spalten())).center();
        if (jeder(8))
            QTest::mouseClick(liste, Qt::RightButton, {}, mitte);
        else
            QTest::mouseClick(liste, Qt::LeftButton, tasten[zufall(4)], mitte);
    }

    void irgendwohin(QWidget* wurzel) {
        QWidget* w = eines(sichtbare<QWidget>(wurzel));
        if (w)
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(zufall(w->width()), zufall(w->height())));
    }

    void taste() {
        static const Qt::Key tasten[] = {Qt::Key_Tab,    Qt::Key_Backtab,   Qt::Key_Space,  Qt::Key_Up,
                                         Qt::Key_Down,   Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Home,
                                         Qt::Key_End,    Qt::Key_Backspace, Qt::Key_A,      Qt::Key_Z,
                                         Qt::Key_Eacute, Qt::Key_5,         Qt::Key_Return, Qt::Key_Escape};
        QWidget* ziel = QApplication::focusWidget();
        QTest::keyClick(ziel ? ziel : fenster.get(), tasten[zufall(std::size(tasten))]);
    }

    // One event on the wizard as the student might make it.
    void ereignis(bool nurBearbeiten) {
        QWidget* seite = fenster->Phasen()->currentWidget();
        const int wurf = zufall(100);
        if (nurBearbeiten || wurf < 55)
            wurf % 3 == 0 ? taste() : zellenklick(seite);
        else if (wurf < 65)
            betreten(zufall(Arbeitsseiten));
        else if (wurf < 75)
            fenster->Sitzung().Rueckgaengig();
        else if (wurf < 80)
            fenster->Sitzung().Wiederholen();
        else if (wurf < 90)
            irgendwohin(seite);
        else
            taste();
    }

    // The palette is modal: while it is open, its own loop runs, and this takes the student's part
    // there. Anything else modal that opens is closed.
    void modalBedienen() {
        QWidget* modal = QApplication::activeModalWidget();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (!modal)
            return;
        ++zGezaehlt;
        auto* palette = qobject_cast<FaecherPalette*>(modal);
        if (!palette)
            modal->close();
        else if (zuEnde() || jeder(12))
            (jeder(2) ? palette->UebernahmeButton() : palette->AbbrechenButton())->click();
        else
            zellenklick(palette);
    }

    bool zuEnde() const { return zGezaehlt >= Ereignisse || zUhr.elapsed() > HoechstensMs; }

    QByteArray sichern(const QString& name) {
        const QString pfad = zOrdner.filePath(name);
        const Schreibergebnis e = fenster->Sitzung().WahlDateiSichern(pfad);
        EXPECT_TRUE(e) << e.fehler.toStdString();
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        return datei.readAll();
    }

    // The saved file loads, saves the same bytes again, and survives a burst of edits taken back.
    void pruefen(int runde) {
        SCOPED_TRACE(runde);
        const QByteArray gesichert = sichern(u"runde.vkw"_s);
        WahlDatei wieder;
        ASSERT_NO_THROW(wieder = WahlDateiLesen(gesichert, katalog()));
        EXPECT_EQ(WahlDateiSchreiben(*wieder.derSchueler, wieder.sprachenKorrekt), gesichert);

        QUndoStack& verlauf = fenster->Sitzung().Verlauf();
        verlauf.setClean();
        betreten(1 + zufall(Arbeitsseiten - 1)); // names typed would merge with the saved step
        for (int i = 0; i < Schub; ++i)
            ereignis(true);
        for (int schritte = 0; !verlauf.isClean() && schritte < Schub; ++schritte)
            fenster->Sitzung().Rueckgaengig();
        EXPECT_TRUE(verlauf.isClean());
        EXPECT_EQ(sichern(u"zurueck.vkw"_s), gesichert);
        ++zRunden;
    }

    std::mt19937 zZufall{Saat};
    QElapsedTimer zUhr;
    QTemporaryDir zOrdner;
    int zGezaehlt = 0;
    int zRunden = 0;
};

} // namespace

TEST_F(Dauerlauf, TausendeZufaelligeEreignisseSichernImmerEineLadbareLaufbahn) {
    Abbrecher abbrecher(dialoge);
    zUhr.start();
    QTimer modalTakt;
    QObject::connect(&modalTakt, &QTimer::timeout, [this] { modalBedienen(); });
    modalTakt.start(0);

    QEventLoop schleife;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (zuEnde() || testing::Test::HasFatalFailure()) {
            schleife.quit();
            return;
        }
        ereignis(false);
        if (++zGezaehlt % SichernAlle == 0 && !QApplication::activeModalWidget())
            pruefen(zGezaehlt / SichernAlle);
    });
    takt.start(0);
    schleife.exec();
    takt.stop();
    modalTakt.stop();

    pruefen(zRunden + 1);
    EXPECT_GE(zRunden, 2) << "not one save within the time: " << zGezaehlt << " events";
    std::printf("%d events, %d rounds saved and checked, %d messages, %lld ms\n", zGezaehlt, zRunden,
                abbrecher.meldungen, static_cast<long long>(zUhr.elapsed()));
}
