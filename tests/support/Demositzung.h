#pragma once

#include "config/Daten.h"
#include "config/Konfigurationsdatei.h"
#include "session/Wahlsitzung.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

// A session on the bundled catalogue's single demo student, loaded as the program loads it: twelve
// subjects (D E F KU GE SW M BI CH KR SP VM) and no message on any panel. Skipped when the build
// has not made the demo configuration (target demo_config).
class Demositzung : public testing::Test {
protected:
    void SetUp() override {
        if (!QFile::exists(QStringLiteral(VORKA_DEMO_EINZEL)))
            GTEST_SKIP() << "the demo configuration is built by the demo_config target";
        ASSERT_EQ(Daten::Geoeffnet(QStringLiteral(VORKA_DEMO_EINZEL)), Daten::Oeffnen::Ok);
        Daten::Laden();
        sitzung = std::make_unique<Wahlsitzung>(*Daten::derSchueler, Daten::sprachenKorrekt);
    }

    void TearDown() override {
        sitzung.reset();
        Daten::Zuruecksetzen();
    }

    std::unique_ptr<Wahlsitzung> sitzung;
};
