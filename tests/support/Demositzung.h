#pragma once

#include "config/Einstellungen.h"
#include "config/Konfigurationsdatei.h"
#include "session/Wahlsitzung.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

// Loads a configuration file the way the program does; fails the test when it cannot.
inline std::unique_ptr<GeladeneKonfiguration> KonfigurationLaden(const QString& datei) {
    Konfigurationsdatei::Geladen g = Konfigurationsdatei::Laden(datei);
    EXPECT_EQ(g.ergebnis, Konfigurationsdatei::Oeffnen::Ok) << datei.toStdString();
    return std::move(g.konfiguration);
}

// A session on the bundled catalogue's single demo student, loaded as the program loads it: twelve
// subjects (D E F KU GE SW M BI CH KR SP VM) and no message on any panel. Skipped when the build
// has not made the demo configuration (target demo_config).
class Demositzung : public testing::Test {
protected:
    void SetUp() override {
        if (!QFile::exists(QStringLiteral(VORKA_DEMO_EINZEL)))
            GTEST_SKIP() << "the demo configuration is built by the demo_config target";
        geladen = KonfigurationLaden(QStringLiteral(VORKA_DEMO_EINZEL));
        ASSERT_TRUE(geladen);
        sitzung = std::make_unique<Wahlsitzung>(schueler(), EinstellungenFuer(*geladen, false));
    }

    Schueler& schueler() const { return *geladen->inhalt.derSchueler; }

    std::unique_ptr<GeladeneKonfiguration> geladen;
    std::unique_ptr<Wahlsitzung> sitzung;
};
