#include "output/SmtpsTestserver.h"
#include "reise/Bildschirm.h"
#include "support/Spaltenbreiten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A student's whole journey through the built program, as a separate process on an X server of
// its own, driven with mouse and keyboard from outside; the results are read back from outside
// too. Positions are the window layout's: the wizard is 847 × 688 below its menu bar.
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int WacheMs = 58000;
constexpr int AssistentHoehe = 688;
constexpr int AuswahlHoehe = 720;
const QString Assistent = u" Wahl-Assistent für Anna Becker"_s;
const QString SpeicherDialog = u"Wahl-Datei speichern"_s;

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Kopieren(const QString& von, const QString& nach) {
    QFile::remove(nach);
    if (!QFile::copy(von, nach))
        throw Reisefehler(u"%1 lässt sich nicht nach %2 kopieren"_s.arg(von, nach));
}

// The program under test, started as a desktop starts it, in the student's home folder.
class Programm {
public:
    Programm(const Bildschirm& schirm, const QString& home, const QString& binaer,
             const QStringList& argumente) {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(u"DISPLAY"_s, schirm.Anzeige());
        u.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        u.insert(u"HOME"_s, home);
        u.insert(u"XDG_RUNTIME_DIR"_s, home + u"/.laufzeit"_s);
        u.insert(u"XDG_CONFIG_HOME"_s, home + u"/.config"_s);
        // Whatever the machine's language: the program speaks German and writes «34,0».
        u.insert(u"LC_ALL"_s, u"C"_s);
        u.remove(u"LANGUAGE"_s);
        u.remove(u"QT_QPA_PLATFORMTHEME"_s);
        QDir(home).mkpath(u".laufzeit"_s);
        QFile::setPermissions(home + u"/.laufzeit"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        zProzess.setProcessEnvironment(u);
        zProzess.setProcessChannelMode(QProcess::MergedChannels);
        zProzess.setWorkingDirectory(home);
        zProzess.start(binaer, argumente);
        if (!zProzess.waitForStarted(10000))
            throw Reisefehler(u"Das Programm startet nicht: "_s + zProzess.errorString());
    }
    ~Programm() {
        if (zProzess.state() != QProcess::NotRunning) {
            zProzess.kill();
            zProzess.waitForFinished(5000);
        }
    }
    QProcess& Prozess() { return zProzess; }

    // Waits for the program to end on its own; its exit code.
    int Ende(int ms) {
        if (!zProzess.waitForFinished(ms))
            throw Reisefehler(u"Das Programm endet nicht nach „Beenden“."_s);
        return zProzess.exitStatus() == QProcess::NormalExit ? zProzess.exitCode() : -1;
    }

private:
    QProcess zProzess;
};

// The splash screen closes at a click; then the program looks for its configuration. A loaded
// machine may take its time to start a program.
void StartbildWegklicken(const Bildschirm& schirm) {
    const Fenster bild = schirm.Warten(
        u"das Startbild"_s,
        [](const Fenster& f) { return f.name == u"VORKAlite"_s && f.ort.size() == QSize(400, 316); }, 30000);
    schirm.Klick(bild.ort.center());
}

// "Ich bin ...": the first student of the list, then "Weiter" by its Return key.
void ErstenSchuelerWaehlen(const Bildschirm& schirm) {
    const Fenster auswahl = schirm.WartenAuf(u"Ich bin ..."_s);
    const int menue = auswahl.ort.height() - AuswahlHoehe;
    schirm.Klick(auswahl.ort.topLeft() + QPoint(60, menue + 8));
    schirm.Fokus(auswahl);
    schirm.Tasten({u"Return"_s});
}

// The wizard's window coordinates of the layout, below its menu bar.
class Assistentfenster {
public:
    Assistentfenster(const Bildschirm& schirm, Fenster fenster)
        : zSchirm(schirm), zFenster(std::move(fenster)) {}

    QPoint Ort(int x, int y) const {
        return zFenster.ort.topLeft() + QPoint(x, y + zFenster.ort.height() - AssistentHoehe);
    }
    void Klick(int x, int y) const { zSchirm.Klick(Ort(x, y)); }
    void Klick(QPoint wo) const { Klick(wo.x(), wo.y()); }
    // The next page, by the tab panel's own key.
    void NaechsteSeite() const {
        zSchirm.Fokus(zFenster);
        zSchirm.Tasten({u"ctrl+Tab"_s});
    }
    const Fenster& Hauptfenster() const { return zFenster; }

private:
    const Bildschirm& zSchirm;
    Fenster zFenster;
};

// A window that is neither the wizard nor already known: a pop-up menu, a question, a message.
Fenster NeuesFenster(const Bildschirm& schirm, const QString& was) {
    return schirm.Warten(was, [](const Fenster& f) { return f.name != Assistent; });
}

void NeuesFensterWeg(const Bildschirm& schirm, const QString& was) {
    schirm.WartenBisWeg(was, [](const Fenster& f) { return f.name != Assistent; });
}

QJsonObject Dump(const QStringList& argumente) {
    QProcess werkzeug;
    werkzeug.start(QString::fromUtf8(VORKA_TOOL_PATH), QStringList{u"dump"_s} + argumente);
    if (!werkzeug.waitForFinished(30000) || werkzeug.exitCode() != 0)
        throw Reisefehler(u"vorka-tool dump %1: %2"_s.arg(
            argumente.join(u' '), QString::fromUtf8(werkzeug.readAllStandardError())));
    return QJsonDocument::fromJson(werkzeug.readAllStandardOutput()).object();
}

QStringList Kommaliste(const QJsonValue& menge) {
    return menge.toString().split(u',', Qt::SkipEmptyParts);
}

// The subjects the student picks, and where the pages show them: read from the demo school's
// catalogue with vorka-tool, so the journey follows the catalogue as it grows.
class Reiseplan {
public:
    inline static const QStringList Gewaehlt = {u"D"_s, u"E"_s,  u"F"_s,  u"KU"_s, u"GE"_s, u"SW"_s,
                                                u"M"_s, u"BI"_s, u"CH"_s, u"KR"_s, u"SP"_s, u"VM"_s};

    explicit Reiseplan(const QJsonObject& konfiguration) {
        const QJsonObject katalog = konfiguration[u"APODaten"_s].toObject();
        const QStringList ef1 = Kommaliste(katalog[u"zHalbjahre"_s][1][u"erlaubteFaecher"_s]);
        QStringList version;
        for (const QJsonValue g : katalog[u"APO"_s][0][u"zBasisFachgruppen"_s].toArray())
            if (g[u"Bezeichnung"_s].toString() == u"alle Fächer"_s)
                version = Kommaliste(g[u"Faecher"_s]);
        for (const QJsonValue f : katalog[u"zFaecher"_s].toArray()) {
            const QString k = f[u"Kuerzel"_s].toString();
            zNamen << f[u"Bezeichnung"_s].toString();
            if (ef1.contains(k) && version.contains(k))
                zGitter << k;
            if (Gewaehlt.contains(k))
                zLaufbahn << k;
        }
    }

    const QStringList& Laufbahn() const { return zLaufbahn; }
    // The career's rows on pages "Klausuren", "Abiturfächer" and "Laufbahn": the catalogue's order.
    int Zeile(const QString& fach) const { return static_cast<int>(zLaufbahn.indexOf(fach)); }

    // Fächerwahl: the codes allowed in EF.1, ten a row in the catalogue's order, at 39, 250 in
    // cells of 40 × 20 inside a one-pixel frame.
    QPoint Gitterzelle(const QString& fach) const {
        const int i = static_cast<int>(zGitter.indexOf(fach));
        if (i < 0)
            throw Reisefehler(u"%1 steht nicht im Gitter der Fächerwahl"_s.arg(fach));
        return {39 + 1 + 40 * (i % 10) + 20, 250 + 1 + 20 * (i / 10) + 10};
    }
    // Klausuren: the list at 40, 250; the box column after the code (40) and the name column.
    QPoint Klausurkasten(const QString& fach) const {
        return {40 + 1 + 40 + 160 + spaltenbreiten::namensspalteBreiter(zNamen) + 15,
                250 + 1 + 20 * Zeile(fach) + 10};
    }
    // Abiturfächer: the list at 39, 250.
    QPoint Abiturfach(const QString& fach) const { return {39 + 100, 250 + 1 + 20 * Zeile(fach) + 10}; }
    // Laufbahn: the grid at 39, 274; the half-year's column right of the subject column.
    QPoint Kurs(const QString& fach, int halbjahr) const {
        return {39 + 1 + 220 + spaltenbreiten::fachspalteBreiter(zNamen) + 40 * (halbjahr - 1) + 20,
                274 + 1 + 20 * Zeile(fach) + 10};
    }

private:
    QStringList zNamen, zGitter, zLaufbahn;
};

void FaecherWaehlen(const Assistentfenster& a, const Reiseplan& plan) {
    for (const QString& fach : Reiseplan::Gewaehlt)
        a.Klick(plan.Gitterzelle(fach));
}

void KlausurenAnkreuzen(const Assistentfenster& a, const Reiseplan& plan) {
    for (const QString& fach : {u"D"_s, u"E"_s, u"GE"_s, u"M"_s, u"BI"_s})
        a.Klick(plan.Klausurkasten(fach));
}

// A click on the subject opens its menu of markings, answered by keys: the n-th item. M, E, D
// and BI are offered all four Abitur subjects.
void AbiturfaecherWaehlen(const Bildschirm& schirm, const Assistentfenster& a, const Reiseplan& plan) {
    const std::pair<QString, int> wahl[] = {{u"M"_s, 1}, {u"E"_s, 2}, {u"D"_s, 3}, {u"BI"_s, 4}};
    for (const auto& [fach, eintrag] : wahl) {
        a.Klick(plan.Abiturfach(fach));
        NeuesFenster(schirm, u"das Menü der Abiturfächer für "_s + fach);
        QStringList tasten;
        for (int i = 0; i < eintrag; ++i)
            tasten << u"Down"_s;
        schirm.Tasten(tasten << u"Return"_s);
        NeuesFensterWeg(schirm, u"das Menü der Abiturfächer"_s);
    }
}

void KurseAbwaehlen(const Assistentfenster& a, const Reiseplan& plan) {
    const std::pair<QString, int> kurse[] = {{u"VM"_s, 3}, {u"VM"_s, 4}, {u"VM"_s, 5},
                                             {u"VM"_s, 6}, {u"F"_s, 5},  {u"F"_s, 6}};
    for (const auto& [fach, halbjahr] : kurse)
        a.Klick(plan.Kurs(fach, halbjahr));
}

// The save dialog: a real file browser, a path typed into it, Return.
void SpeichernUnter(const Bildschirm& schirm, const QString& pfad) {
    const Fenster dialog = schirm.WartenAuf(SpeicherDialog);
    EXPECT_GE(dialog.ort.width(), 300);
    EXPECT_GE(dialog.ort.height(), 200);
    schirm.Fokus(dialog);
    schirm.Tasten({u"ctrl+a"_s});
    schirm.Tippen(pfad);
    schirm.Tasten({u"Return"_s});
    schirm.WartenBisWeg(u"der Speicherdialog"_s, [](const Fenster& f) { return f.name == SpeicherDialog; });
    schirm.WartenBis(pfad + u" ist geschrieben"_s, [&] { return QFile::exists(pfad); });
}

int MarkierungsID(const QJsonObject& konfiguration, const QString& name) {
    const QJsonObject apo = konfiguration[u"APODaten"_s][u"APO"_s][0].toObject();
    for (const QJsonValue m : apo[u"zMarkierungen"_s].toArray())
        if (m[u"Bezeichnung"_s].toString() == name)
            return m[u"ID"_s].toInt();
    throw Reisefehler(u"keine Markierung "_s + name);
}

QJsonObject FachIn(const QJsonArray& laufbahn, const QString& kuerzel) {
    for (const QJsonValue f : laufbahn)
        if (f[u"Fachkuerzel"_s].toString() == kuerzel)
            return f.toObject();
    return {};
}

bool Markiert(const QString& menge, int id) {
    return menge.split(u',', Qt::SkipEmptyParts).contains(QString::number(id));
}

// The choice file holds what was clicked.
void WahlPruefen(const QJsonObject& wahl, const Reiseplan& plan, int klausur) {
    const QJsonObject s = wahl[u"derSchueler"_s].toObject();
    EXPECT_EQ(s[u"Basis"_s][u"Name"_s].toString(), u"Becker"_s);
    EXPECT_EQ(s[u"Basis"_s][u"Vorname"_s].toString(), u"Anna"_s);
    const QJsonArray laufbahn = s[u"Laufbahn"_s].toArray();
    QStringList faecher;
    for (const QJsonValue f : laufbahn)
        faecher << f[u"Fachkuerzel"_s].toString();
    EXPECT_EQ(faecher, plan.Laufbahn());
    const std::pair<QString, int> abitur[] = {{u"M"_s, 1}, {u"E"_s, 2}, {u"D"_s, 3}, {u"BI"_s, 4}};
    for (const auto& [fach, nummer] : abitur)
        EXPECT_TRUE(Markiert(FachIn(laufbahn, fach)[u"Fachmarkierung"_s].toString(), nummer))
            << fach.toStdString();
    const auto vorhanden = [&](const QString& fach, int halbjahr) {
        return FachIn(laufbahn, fach)[u"zKurs"_s][halbjahr - 1][u"vorhanden"_s].toBool();
    };
    for (int h = 1; h <= 6; ++h) {
        EXPECT_EQ(vorhanden(u"VM"_s, h), h <= 2) << "VM " << h;
        EXPECT_EQ(vorhanden(u"F"_s, h), h <= 4) << "F " << h;
        EXPECT_TRUE(vorhanden(u"D"_s, h)) << "D " << h;
    }
    const auto ef1 = [&](const QString& fach) {
        return FachIn(laufbahn, fach)[u"zKurs"_s][0][u"Markierung"_s].toString();
    };
    EXPECT_TRUE(Markiert(ef1(u"GE"_s), klausur));
    EXPECT_FALSE(Markiert(ef1(u"KU"_s), klausur));
}

class Reise : public testing::Test {
protected:
    void SetUp() override {
        home = ordner.filePath(u"home"_s);
        schule = ordner.filePath(u"schule"_s);
        QDir(ordner.path()).mkpath(u"home/Documents"_s);
        QDir(ordner.path()).mkpath(u"schule"_s);
        konfiguration = schule + u"/VORKAlite.vkl"_s;
        Kopieren(QStringLiteral(VORKA_DEMO_SCHULE), konfiguration);
    }

    QTemporaryDir ordner;
    QString home, schule, konfiguration;
};

TEST_F(Reise, EineSchuelerinWaehltSpeichertVersendetDrucktUndEinZweiterStartFragtNachDerDatei) {
    SmtpsTestserver server;
    ASSERT_NO_FATAL_FAILURE(server.Starten());
    ASSERT_NO_FATAL_FAILURE(server.KontoDatei(schule));
    const QString wahl = home + u"/wahl.vkw"_s;
    const QString versandt = home + u"/versandt.vkw"_s;
    try {
        Bildschirm schirm{QDeadlineTimer(WacheMs)};

        const Reiseplan plan(Dump({konfiguration}));

        // 1. The program on a copy of the demo school, named on its command line.
        Programm programm(schirm, home, QStringLiteral(VORKA_PROGRAMM), {konfiguration});
        schirm.Beobachten(&programm.Prozess());
        StartbildWegklicken(schirm);
        ErstenSchuelerWaehlen(schirm);
        const Assistentfenster a(schirm, schirm.WartenAuf(Assistent));

        // 2. The pages, one after the other.
        a.NaechsteSeite();
        FaecherWaehlen(a, plan);
        a.NaechsteSeite();
        KlausurenAnkreuzen(a, plan);
        a.NaechsteSeite();
        AbiturfaecherWaehlen(schirm, a, plan);
        a.NaechsteSeite();
        KurseAbwaehlen(a, plan);
        a.NaechsteSeite();

        // 3. "Speichern" through the real save dialog.
        a.Klick(706, 395);
        SpeichernUnter(schirm, wahl);

        // 4. "Speichern und Versenden": Return answers the question with "Ja"; then the mail's
        // outcome is told.
        a.Klick(707, 315);
        schirm.Fokus(NeuesFenster(schirm, u"die Frage vor dem Versenden"_s));
        schirm.Tasten({u"Return"_s});
        SpeichernUnter(schirm, versandt);
        schirm.WartenBis(u"die Mail beim Server ist"_s, [&] { return !server.Empfangen().isEmpty(); });
        schirm.Fokus(NeuesFenster(schirm, u"die Meldung über die Mail"_s));
        schirm.Tasten({u"Return"_s});
        NeuesFensterWeg(schirm, u"die Meldung über die Mail"_s);

        // 5. "Laufbahn drucken": page setup and print dialog, both confirmed; the print dialog
        // prints into a PDF file in the working folder when no printer is installed.
        a.Klick(706, 605);
        schirm.Fokus(schirm.WartenAuf(u"Seite einrichten"_s));
        schirm.Tasten({u"Return"_s});
        schirm.Fokus(schirm.WartenAuf(u"Drucken"_s));
        schirm.Tasten({u"Return"_s});
        const QString pdf = home + u"/print.pdf"_s;
        schirm.WartenBis(u"der Plan gedruckt ist"_s, [&] { return QFileInfo(pdf).size() > 0; });

        // 6. Everything is saved: "Beenden" quits without a question.
        schirm.Fokus(a.Hauptfenster());
        schirm.Tasten({u"ctrl+q"_s});
        EXPECT_EQ(programm.Ende(10000), 0);
        schirm.Beobachten(nullptr);

        // 7. A second start with no configuration beside the program: the real open dialog.
        const QString ohne = ordner.filePath(u"programm"_s);
        QDir().mkpath(ohne);
        Kopieren(QStringLiteral(VORKA_PROGRAMM), ohne + u"/VORKAlite"_s);
        QFile::setPermissions(ohne + u"/VORKAlite"_s, QFile::ReadOwner | QFile::ExeOwner);
        const QString zweite = ordner.filePath(u"zweite.vkl"_s);
        Kopieren(QStringLiteral(VORKA_DEMO_SCHULE), zweite);
        Programm zweiter(schirm, home, ohne + u"/VORKAlite"_s, {});
        schirm.Beobachten(&zweiter.Prozess());
        StartbildWegklicken(schirm);
        const Fenster oeffnen = schirm.WartenAuf(u"VORKAlite-Datei öffnen"_s);
        EXPECT_GE(oeffnen.ort.width(), 300);
        EXPECT_GE(oeffnen.ort.height(), 200);
        schirm.Fokus(oeffnen);
        schirm.Tippen(zweite);
        schirm.Tasten({u"Return"_s});
        schirm.Fokus(schirm.WartenAuf(u"Ich bin ..."_s));
        schirm.Tasten({u"ctrl+q"_s});
        EXPECT_EQ(zweiter.Ende(10000), 0);
        schirm.Beobachten(nullptr);

        // 8. From outside: the choice file, the rewritten configuration, the mail, the plan.
        const QJsonObject einzel = Dump({konfiguration});
        const QJsonObject gespeichert = Dump({u"--config"_s, konfiguration, wahl});
        WahlPruefen(gespeichert, plan, MarkierungsID(einzel, u"Klausurkurs"_s));
        EXPECT_FALSE(einzel[u"mitListe"_s].toBool());
        EXPECT_EQ(einzel[u"derSchueler"_s][u"Laufbahn"_s], gespeichert[u"derSchueler"_s][u"Laufbahn"_s]);

        ASSERT_EQ(server.Empfangen().size(), 1);
        const QJsonObject mail = server.Nachricht(1);
        EXPECT_EQ(mail[u"rcpt_tos"_s].toArray(), QJsonArray{einzel[u"EMailAdresse"_s]});
        EXPECT_EQ(mail[u"subject"_s].toString(), u"Laufbahn von Becker, Anna"_s);
        QByteArray anhang;
        for (const QJsonValue teil : mail[u"parts"_s].toArray())
            if (teil[u"filename"_s].toString() == u"versandt.vkw"_s)
                anhang = Lesen(teil[u"datei"_s].toString());
        EXPECT_EQ(anhang, Lesen(versandt));
        EXPECT_EQ(Lesen(versandt), Lesen(wahl));

        QProcess text;
        text.start(QString::fromUtf8(VORKA_PDFTOTEXT), {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString gedruckt = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& gesucht : {u"Laufbahnplanung für Becker, Anna"_s, u"Deutsch"_s, u"Mathematik"_s,
                                       u"Biologie"_s, u"Vertiefungskurs Mathematik"_s, u"106,0"_s})
            EXPECT_TRUE(gedruckt.contains(gesucht)) << gesucht.toStdString() << "\n"
                                                    << gedruckt.toStdString();
    } catch (const Reisefehler& fehler) {
        FAIL() << fehler.what();
    }
}

} // namespace
