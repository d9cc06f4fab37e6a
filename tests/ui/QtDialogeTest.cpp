/*
 * Drives QtDialoge through every dialog it opens, answering each one through its widgets. An
 * EchteDialoge object is built before the call and holds a sequence of Schritt callbacks. Each
 * dialog that opens is handed, in order, to the next callback: a message box, a frame holding the
 * file browser, a menu or a print dialog. Helpers find buttons by their visible text and find the
 * embedded QFileDialog with its name field. The Echt fixture gives each test a fresh provider and
 * an empty temporary folder.
 */
#include "ui/shell/QtDialoge.h"
#include "ui/EchteDialoge.h"
#include "ui/shell/Menueplatz.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Every operation of the real dialog provider, each dialog opened for real and answered through
// its widgets with keys and clicks, as the student answers it.
namespace {

using Schritt = EchteDialoge::Schritt;

void Taste(QWidget* w, Qt::Key taste) {
    // Keys go to the widget holding focus, so Return and Escape reach the dialog as a pressed key
    // would. A widget with no focus child gets them itself.
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, taste);
}

QPushButton* KnopfMitText(QWidget* dialog, const QString& text) {
    // The '&' of a mnemonic is removed before comparing, so "&Ja" matches "Ja". Gives nullptr when
    // no button matches.
    for (QPushButton* k : dialog->findChildren<QPushButton*>())
        if (k->text().remove(u'&') == text)
            return k;
    return nullptr;
}

QStringList Knopftexte(QWidget* dialog) {
    QStringList texte;
    // Only visible buttons count, so buttons a dialog keeps hidden stay out of the list.
    for (QPushButton* k : dialog->findChildren<QPushButton*>())
        if (k->isVisible())
            texte << k->text().remove(u'&');
    return texte;
}

// The file browser inside the frame of an open or save dialog, with what the student sees of it.
struct Dateibrowser {
    QFileDialog* dialog = nullptr;
    QLineEdit* name = nullptr;

    explicit Dateibrowser(QWidget* rahmen) {
        // The browser is searched for anywhere below the frame. The name field is looked up by its
        // object name and stays null when there is no browser.
        dialog = rahmen->findChild<QFileDialog*>();
        if (dialog)
            name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    }
};

// Checks that the frame shows a usable file browser below the question, then types `pfad` into
// the name field and presses Return.
Schritt PfadEintippen(const QString& pfad, const QString& frage) {
    return [pfad, frage](QWidget* rahmen) {
        const Dateibrowser b(rahmen);
        // Frame and browser must each be at least 300 × 200 pixels.
        EXPECT_GE(rahmen->width(), 300);
        EXPECT_GE(rahmen->height(), 200);
        ASSERT_NE(b.dialog, nullptr) << "kein Dateibrowser im Dialog";
        EXPECT_TRUE(b.dialog->isVisible());
        EXPECT_FALSE(b.dialog->isWindow()) << "der Dateibrowser ist ein eigenes Fenster";
        EXPECT_GE(b.dialog->width(), 300);
        EXPECT_GE(b.dialog->height(), 200);
        if (!frage.isEmpty()) {
            // Only a label that is a direct child of the frame counts as the question, not the
            // labels inside the browser. Its bottom must lie above the browser's top.
            const QLabel* hinweis = rahmen->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_NE(hinweis, nullptr);
            EXPECT_EQ(hinweis->text(), frage);
            EXPECT_LT(hinweis->geometry().bottom(), b.dialog->geometry().top());
        }
        ASSERT_NE(b.name, nullptr);
        b.name->setFocus();
        // Selecting all first makes the typed path replace any suggested name instead of joining
        // it.
        b.name->selectAll();
        QTest::keyClicks(b.name, pfad);
        QTest::keyClick(b.name, Qt::Key_Return);
    };
}

Schritt Abbrechen() {
    return [](QWidget* rahmen) { QTest::keyClick(rahmen, Qt::Key_Escape); };
}

// The two dialogs of the program, as the start-up and "Speichern" ask them.
Dateidialog Oeffnen(const QString& ordner) {
    // Opening asks a question above the browser and suggests no name. Saving asks no question and
    // suggests the student's file name.
    return {.titel = u"VORKAlite-Datei öffnen"_s,
            .hinweis = u"Wo ist die Konfigurationsdatei VORKAlite.vkl?"_s,
            .aktion = u"Öffnen"_s,
            .abbrechen = u"Abbrechen"_s,
            .filter = u"VORKALite-Datei (*.vkl)"_s,
            .ordner = ordner,
            .vorschlag = {}};
}

Dateidialog Speichern(const QString& ordner) {
    return {.titel = u"Wahl-Datei speichern"_s,
            .hinweis = {},
            .aktion = u"Speichern"_s,
            .abbrechen = u"Abbrechen"_s,
            .filter = u"VORKAlite-WahlDatei (*.vkw)"_s,
            .ordner = ordner,
            .vorschlag = u"VORKAlite Mueller,Joerg.vkw"_s};
}

void Anlegen(const QString& pfad) {
    QFile f(pfad);
    // One byte is enough for the file to exist on disk for the open and overwrite tests.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// Each test gets its own provider and its own empty temporary folder, which is removed with the
// fixture.
class Echt : public testing::Test {
protected:
    QtDialoge echte;
    QTemporaryDir ordner;
};

TEST_F(Echt, WarnungZeigtDenTextUndSchliesstMitReturn) {
    QString gesehen;
    EchteDialoge antwort({[&](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr);
        gesehen = box->text();
        // A warning carries no title and only an OK button, and Return closes it.
        EXPECT_EQ(box->windowTitle(), QString());
        EXPECT_EQ(Knopftexte(box), QStringList{u"OK"_s});
        Taste(box, Qt::Key_Return);
    }});
    echte.Warnung(u"Zeile eins\nZeile zwei"_s);
    EXPECT_EQ(gesehen, u"Zeile eins\nZeile zwei"_s);
}

TEST_F(Echt, JaNeinAntwortetNachKnopfUndReturnNimmtDieVorgabe) {
    struct Fall {
        Vorgabe vorgabe;
        Qt::Key taste;
        QString knopf; // clicked instead of the key when set
        bool erwartet;
    };
    // Return takes the default button given by Vorgabe. Escape answers false even when Ja is the
    // default. A click on a named button wins whatever the default is, and Key_unknown marks the
    // cases answered by a click.
    const Fall faelle[] = {
        {Vorgabe::Ja, Qt::Key_Return, {}, true},          {Vorgabe::Nein, Qt::Key_Return, {}, false},
        {Vorgabe::Ja, Qt::Key_Escape, {}, false},         {Vorgabe::Nein, Qt::Key_unknown, u"Ja"_s, true},
        {Vorgabe::Ja, Qt::Key_unknown, u"Nein"_s, false},
    };
    for (const Fall& f : faelle) {
        // Each case builds its own answerer inside the loop, so each JaNein call is answered by
        // its own single step.
        EchteDialoge antwort({[&](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), u"Titel"_s);
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            EXPECT_EQ(box->text(), u"Frage?"_s);
            EXPECT_EQ(box->informativeText(), u"Erklärung"_s);
            EXPECT_EQ(box->defaultButton()->text(), f.vorgabe == Vorgabe::Ja ? u"Ja"_s : u"Nein"_s);
            if (f.knopf.isEmpty())
                Taste(box, f.taste);
            else
                QTest::mouseClick(KnopfMitText(box, f.knopf), Qt::LeftButton);
        }});
        EXPECT_EQ(echte.JaNein(u"Titel"_s, u"Frage?"_s, u"Erklärung"_s, f.vorgabe), f.erwartet)
            << static_cast<int>(f.vorgabe) << " " << f.taste << " " << f.knopf.toStdString();
    }
}

TEST_F(Echt, OeffnenZeigtDieFrageUeberDemDateibrowserUndNimmtDenGetipptenPfad) {
    const QString datei = ordner.filePath(u"schule.vkl"_s);
    Anlegen(datei);
    EchteDialoge antwort({[&](QWidget* rahmen) {
        EXPECT_EQ(rahmen->windowTitle(), u"VORKAlite-Datei öffnen"_s);
        const Dateibrowser b(rahmen);
        ASSERT_NE(b.dialog, nullptr);
        EXPECT_EQ(b.dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(b.dialog->nameFilters(), QStringList{u"VORKALite-Datei (*.vkl)"_s});
        // Canonical paths are compared so that links in the temporary folder's path do not make
        // equal folders differ.
        EXPECT_EQ(QDir(b.dialog->directory()).canonicalPath(), QDir(ordner.path()).canonicalPath());
        const QStringList knoepfe = Knopftexte(b.dialog);
        EXPECT_TRUE(knoepfe.contains(u"Öffnen"_s)) << knoepfe.join(u", "_s).toStdString();
        EXPECT_TRUE(knoepfe.contains(u"Abbrechen"_s)) << knoepfe.join(u", "_s).toStdString();
        PfadEintippen(datei, u"Wo ist die Konfigurationsdatei VORKAlite.vkl?"_s)(rahmen);
    }});
    EXPECT_EQ(echte.DateiOeffnen(Oeffnen(ordner.path())), datei);
}

TEST_F(Echt, OeffnenAbgebrochenGibtNichts) {
    // Escape on the frame cancels, and an empty QString means nothing was chosen.
    EchteDialoge antwort({Abbrechen()});
    EXPECT_EQ(echte.DateiOeffnen(Oeffnen(ordner.path())), QString());
}

TEST_F(Echt, SpeichernSchlaegtDenNamenVorUndHaengtDieEndungAn) {
    QString vorschlag;
    EchteDialoge antwort({[&](QWidget* rahmen) {
        EXPECT_EQ(rahmen->windowTitle(), u"Wahl-Datei speichern"_s);
        const Dateibrowser b(rahmen);
        ASSERT_NE(b.name, nullptr);
        EXPECT_EQ(b.dialog->acceptMode(), QFileDialog::AcceptSave);
        // The suggested name is read before the typed path replaces it.
        vorschlag = b.name->text();
        EXPECT_TRUE(Knopftexte(b.dialog).contains(u"Speichern"_s));
        b.name->selectAll();
        QTest::keyClicks(b.name, ordner.filePath(u"meine Wahl"_s));
        QTest::keyClick(b.name, Qt::Key_Return);
    }});
    // The typed name has no extension, so ".vkw" is appended: "meine Wahl" becomes "meine
    // Wahl.vkw".
    EXPECT_EQ(echte.DateiSpeichern(Speichern(ordner.path())), ordner.filePath(u"meine Wahl.vkw"_s));
    EXPECT_EQ(vorschlag, u"VORKAlite Mueller,Joerg.vkw"_s);
}

TEST_F(Echt, SpeichernUeberEineVorhandeneDateiFragtErst) {
    const QString datei = ordner.filePath(u"VORKAlite Mueller,Joerg.vkw"_s);
    Anlegen(datei);
    QString frage;
    const Schritt ueberschreiben = [&](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr) << "keine Frage vor dem Überschreiben";
        frage = box->text();
        QTest::mouseClick(KnopfMitText(box, u"Ja"_s), Qt::LeftButton);
    };
    // "Nein" leaves the dialog open; cancelling it then chooses nothing.
    const Schritt behalten = [](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(KnopfMitText(box, u"Nein"_s), Qt::LeftButton);
    };

    {
        // The first run types the name of a file that exists, so a confirmation box follows the
        // browser. Ja accepts it and the path is returned. The block ends this answerer before the
        // next one is made.
        EchteDialoge antwort({PfadEintippen(datei, QString()), ueberschreiben});
        EXPECT_EQ(echte.DateiSpeichern(Speichern(ordner.path())), datei);
    }
    EXPECT_TRUE(frage.contains(u"existiert bereits"_s)) << frage.toStdString();
    // The second run answers Nein, which leaves the browser open, so a third step has to cancel
    // it.
    EchteDialoge antwort({PfadEintippen(datei, QString()), behalten, Abbrechen()});
    EXPECT_EQ(echte.DateiSpeichern(Speichern(ordner.path())), QString());
}

TEST_F(Echt, DerDateibrowserSprichtDeutsch) {
    QStringList texte;
    EchteDialoge antwort({[&](QWidget* rahmen) {
        const Dateibrowser b(rahmen);
        ASSERT_NE(b.dialog, nullptr);
        for (auto beschriftung : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType})
            texte << b.dialog->labelText(beschriftung).remove(u'&');
        Abbrechen()(rahmen);
    }});
    // With aktion and abbrechen cleared, the browser's labels must still be in German.
    Dateidialog ohneBeschriftung = Speichern(ordner.path());
    ohneBeschriftung.aktion.clear();
    ohneBeschriftung.abbrechen.clear();
    // The result is not checked: the step cancels, and only the labels read along the way matter.
    echte.DateiSpeichern(ohneBeschriftung);
    EXPECT_EQ(texte, (QStringList{u"Suchen in:"_s, u"Dateiname:"_s, u"Dateien des Typs:"_s}));
}

TEST_F(Echt, MenueGibtDenGewaehltenEintragOderNichts) {
    QMenu menue;
    menue.addAction(u"LK1"_s);
    QAction* zweiter = menue.addAction(u"LK2"_s);
    {
        EchteDialoge antwort({[](QWidget* m) {
            // The two Down presses followed by Return choose the second entry, zweiter.
            QTest::keyClick(m, Qt::Key_Down);
            QTest::keyClick(m, Qt::Key_Down);
            QTest::keyClick(m, Qt::Key_Return);
        }});
        EXPECT_EQ(echte.Menue(menue, QPoint(100, 100)), zweiter);
    }
    EchteDialoge antwort({[](QWidget* m) { QTest::keyClick(m, Qt::Key_Escape); }});
    // Escape closes the menu without a choice, which Menue reports as nullptr.
    EXPECT_EQ(echte.Menue(menue, QPoint(100, 100)), nullptr);
}

// A menu taller than the screen opens inside the screen's free area as one scrolling column: its
// last entry is reached with the keyboard, also when it was asked for near the bottom edge. A short
// menu opens where it was asked for.
TEST_F(Echt, EinLangesMenueBleibtImFreienBereichUndRollt) {
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    // The offscreen platform keeps a window's frame of 2 pixels on the screen, so a menu at the
    // screen's top edge comes down by those.
    const QRect erlaubt = frei.adjusted(0, 0, 0, 2);
    struct Fall {
        int eintraege;
        QPoint wunsch;
    };
    // Two menus of 80 entries, asked for near the bottom and near the top edge, must fit the free
    // area. A menu of 3 entries must open exactly where it was asked for.
    for (const Fall& fall :
         {Fall{80, frei.bottomLeft() + QPoint(10, -30)}, Fall{80, frei.topLeft() + QPoint(10, 40)},
          Fall{3, frei.topLeft() + QPoint(10, 40)}}) {
        QMenu menue;
        for (int i = 1; i <= fall.eintraege; ++i)
            menue.addAction(u"Sprache %1"_s.arg(i));
        QRect lage;
        EchteDialoge antwort({[&lage](QWidget* m) {
            // The geometry is taken while the menu is open, before the keys close it.
            lage = m->geometry();
            // End then Return picks the last entry, which shows it can be reached within the
            // fitted height.
            QTest::keyClick(m, Qt::Key_End);
            QTest::keyClick(m, Qt::Key_Return);
        }});
        EXPECT_EQ(echte.Menue(menue, fall.wunsch), menue.actions().back()) << fall.eintraege;
        EXPECT_LE(lage.height(), frei.height());
        // erlaubt extends only the bottom, by the 2 frame pixels, so lage must otherwise lie
        // inside the free area.
        EXPECT_TRUE(erlaubt.contains(lage)) << lage.top() << ".." << lage.bottom() << " in " << frei.height();
        if (fall.eintraege < 10) {
            EXPECT_EQ(lage.topLeft(), fall.wunsch);
        }
    }
}

// Where a menu goes when the free area leaves out a taskbar at the top or the bottom.
TEST(Menueplatz, EinMenueBleibtImFreienBereich) {
    const QRect frei(0, 40, 1366, 728); // a taskbar of 40 rows at the top of a 1366 × 768 screen
    struct Fall {
        QSize groesse;
        QPoint wunsch;
        QRect erwartet;
    };
    // Eingepasst moves the rectangle only as far as the edges demand. With the bottom edge at 40 +
    // 728 = 768, a top at 700 goes to 768 − 300 = 468. A top at 10 goes to the taskbar's 40, and a
    // left of 1300 goes to 1366 − 200 = 1166. A height of 1500 is cut to the area's 728, starting
    // at its top.
    for (const Fall& fall : {
             Fall{{200, 300}, {100, 100}, {100, 100, 200, 300}},   // fits where asked for
             Fall{{200, 300}, {100, 700}, {100, 468, 200, 300}},   // moved up above the bottom edge
             Fall{{200, 300}, {100, 10}, {100, 40, 200, 300}},     // not under the taskbar
             Fall{{200, 300}, {1300, 100}, {1166, 100, 200, 300}}, // moved left of the right edge
             Fall{{200, 1500}, {100, 600}, {100, 40, 200, 728}},   // taller than the area: all of it
         })
        EXPECT_EQ(Menueplatz::Eingepasst(fall.groesse, fall.wunsch, frei), fall.erwartet) << fall.wunsch.y();
}

// The print dialog prints into the file named in its own field when no printer is installed.
Schritt InDateiDrucken(const QString& pdf, QStringList& knoepfe) {
    return [pdf, &knoepfe](QWidget* d) {
        // The button list is taken by reference and filled when the dialog opens, so it must
        // outlive the step.
        auto* druck = qobject_cast<QPrintDialog*>(d);
        ASSERT_NE(druck, nullptr) << "kein Druckdialog";
        knoepfe = Knopftexte(druck);
        // The file field is found by its object name. The typed PDF path replaces what it held,
        // then Drucken is clicked.
        auto* datei = druck->findChild<QLineEdit*>(u"filename"_s);
        ASSERT_NE(datei, nullptr);
        datei->selectAll();
        QTest::keyClicks(datei, pdf);
        QTest::mouseClick(KnopfMitText(druck, u"Drucken"_s), Qt::LeftButton);
    };
}

TEST_F(Echt, DruckerFragtEinrichtungUndDruckUndDrucktInDieGewaehlteDatei) {
    const QString pdf = ordner.filePath(u"plan.pdf"_s);
    QStringList einrichtungsknoepfe, druckknoepfe;
    QPrinter drucker(QPrinter::HighResolution);
    {
        // Drucker opens the page setup first and the print dialog second. Return accepts the
        // setup, and the second step prints into the file.
        EchteDialoge antwort({[&](QWidget* d) {
                                  ASSERT_NE(qobject_cast<QPageSetupDialog*>(d), nullptr)
                                      << "keine Seiteneinrichtung";
                                  einrichtungsknoepfe = Knopftexte(d);
                                  Taste(d, Qt::Key_Return);
                              },
                              InDateiDrucken(pdf, druckknoepfe)});
        ASSERT_TRUE(echte.Drucker(drucker));
    }
    EXPECT_TRUE(einrichtungsknoepfe.contains(u"Abbrechen"_s))
        << einrichtungsknoepfe.join(u", "_s).toStdString();
    EXPECT_TRUE(druckknoepfe.contains(u"Abbrechen"_s)) << druckknoepfe.join(u", "_s).toStdString();
    // A printer answered this way writes PDF into the typed file.
    EXPECT_EQ(drucker.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(drucker.outputFileName(), pdf);

    // Pass 0 cancels the page setup itself. Pass 1 accepts the setup with Return and then cancels
    // the print dialog. Either way Drucker gives false.
    for (int abgebrochen = 0; abgebrochen < 2; ++abgebrochen) {
        std::deque<Schritt> schritte;
        if (abgebrochen == 1)
            schritte.push_back([](QWidget* d) { Taste(d, Qt::Key_Return); });
        schritte.push_back([](QWidget* d) { Taste(d, Qt::Key_Escape); });
        EchteDialoge antwort(std::move(schritte));
        QPrinter neu(QPrinter::HighResolution);
        EXPECT_FALSE(echte.Drucker(neu)) << abgebrochen;
    }
}

} // namespace
