#include "ui/UiFixture.h"

#include "ui/wizard/Assistentneu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace uifixture {

Konfiguration mitLauflisten(Konfiguration k) {
    APOGost* apo = k.APODaten->APOZeigen(0);
    for (int id : {311, 55, 56})
        apo->PrueflistenEintragen(std::make_unique<Pruefliste>(QStringLiteral("Liste %1").arg(id), id));
    return k;
}

Konfiguration einzel() {
    return mitLauflisten(fixture::einzel());
}

Konfiguration liste(const QStringList& namen) {
    Konfiguration k = mitLauflisten(fixture::liste(static_cast<int>(namen.size())));
    for (int i = 0; i < namen.size(); ++i) {
        Schueler* s = k.dieSchuelerliste->Zeigen(i);
        s->Basis.Name = namen.at(i);
        s->Basis.Vorname = QStringLiteral("Vorname %1").arg(i);
        s->GUID = QStringLiteral("GUID%1").arg(i, 13, 10, QLatin1Char('0'));
    }
    return k;
}

QString schreiben(const Konfiguration& k, const QString& ordner, const QString& name) {
    const QString pfad = QDir(ordner).filePath(name);
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(KonfigurationSchreiben(k));
    return pfad;
}

void Geladen::NeuerSchueler() {
    neuer = std::make_unique<Schueler>(*konfiguration->inhalt.APODaten, 1);
    schueler = neuer.get();
    einstellungen = EinstellungenFuer(*konfiguration, true);
}

Geladen laden(const Konfiguration& k) {
    static QTemporaryDir ordner;
    static int nummer = 0;
    return laden(schreiben(k, ordner.path(), QStringLiteral("VORKAlite%1.vkl").arg(++nummer)));
}

Geladen laden(const QString& datei) {
    Konfigurationsdatei::Geladen g = Konfigurationsdatei::Laden(datei);
    EXPECT_EQ(g.ergebnis, Konfigurationsdatei::Oeffnen::Ok);
    Geladen geladen;
    geladen.konfiguration = std::move(g.konfiguration);
    const Konfiguration& inhalt = geladen.konfiguration->inhalt;
    geladen.schueler = inhalt.mitListe ? inhalt.dieSchuelerliste->Zeigen(0) : inhalt.derSchueler.get();
    geladen.einstellungen = EinstellungenFuer(*geladen.konfiguration, false);
    return geladen;
}

void aufraeumen() {
    // Menus are windows of their own but belong to their buttons; only the outermost go.
    QList<QPointer<QWidget>> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            fenster << w;
    for (const QPointer<QWidget>& w : fenster)
        delete w.data();
}

int beendetMit(const std::function<void()>& aktion) {
    QTimer::singleShot(0, QCoreApplication::instance(), aktion);
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    wache.start(2000);
    return QCoreApplication::exec();
}

QList<Assistentneu*> offeneAssistenten() {
    QList<Assistentneu*> offen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<Assistentneu*>(w); a && a->isVisible())
            offen << a;
    return offen;
}

} // namespace uifixture
