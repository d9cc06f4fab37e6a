// One click on the career grid of the wizard, through the real widgets offscreen, on the full
// career of the bundled catalogue's single demo student (VORKAlite-Einzel.vkl, built by the
// demo_config target): the course switches, the student counts as changed, the hours are counted
// and the career's check panel is refreshed; with argument 1 the repaint the click asks for is
// included (and the first row of the grid's marks, which the event loop works out one row per
// turn); with argument 2 everything until every mark of the grid stands again. Reports the median
// and the 90th percentile of single clicks besides the mean.
//
// Besides: a resize of the wizard on the career page between its default size and a laptop's work
// area, from the new size to the end of the repaint; a frame of a 60 Hz screen is 16 ms.
//
// Usage: bench_laufbahnklick [benchmark flags] [path/to/VORKAlite-Einzel.vkl]

#include "../Demolauf.h"

#include "config/Einstellungen.h"
#include "config/Konfigurationsdatei.h"
#include "output/CurlMailversand.h"
#include "student/Schueler.h"
#include "ui/wizard/Assistentneu.h"
#include "ui/wizard/Klickvorschau.h"
#include "ui/wizard/LaufbahnListbox.h"
#include "ui/wizard/SeiteLaufbahn.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QString konfigurationsPfad = QStringLiteral(VORKA_DEMO_EINZEL);

struct Stand {
    std::unique_ptr<GeladeneKonfiguration> konfiguration;
    std::unique_ptr<CurlMailversand> versand = std::make_unique<CurlMailversand>();
    std::unique_ptr<Assistentneu> fenster;
    LaufbahnListbox* liste = nullptr;
};

// Made on first use and let go before the application, whose widgets it holds.
std::unique_ptr<Stand> gStand;

Stand& stand() {
    if (!gStand)
        gStand = std::make_unique<Stand>([] {
            Stand neu;
            neu.konfiguration = Konfigurationsdatei::Laden(konfigurationsPfad).konfiguration;
            if (!neu.konfiguration)
                return neu;
            neu.fenster =
                std::make_unique<Assistentneu>(*neu.konfiguration->inhalt.derSchueler,
                                               EinstellungenFuer(*neu.konfiguration, false), *neu.versand);
            neu.fenster->show();
            if (!QTest::qWaitForWindowExposed(neu.fenster.get()))
                return Stand{};
            neu.fenster->Phasen()->setCurrentIndex(4);
            QApplication::processEvents();
            neu.liste = neu.fenster->Laufbahn()->Laufbahnliste();
            return neu;
        }());
    return *gStand;
}

double anteil(std::vector<double> zeiten, double p) {
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten.at(static_cast<std::size_t>(p * static_cast<double>(zeiten.size() - 1)));
}

// Argument 0: from the click to the end of the panel's refresh; 1: the repaint included; 2: until
// the grid's marks are complete. Second argument 1: in exam mode, where the click switches the
// exam mark of a course.
void BM_Laufbahnklick(benchmark::State& state) {
    Stand& s = stand();
    if (!s.liste) {
        state.SkipWithError("VORKAlite-Einzel.vkl fehlt (Ziel demo_config)");
        return;
    }
    const int bis = static_cast<int>(state.range(0));
    const bool klausur = state.range(1) == 1;
    QToolButton* modus = s.fenster->Laufbahn()->Klausurbutton();
    const Klickvorschau& vorschau = *s.fenster->Laufbahn()->Vorschau();
    if (modus->isChecked() != klausur)
        modus->click();
    // German in Q1.1: present in the demo career, its exam mark allowed.
    const QPoint zelle = s.liste->ZellenRechteck(0, 3).center();
    std::vector<double> zeiten;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        QTest::mouseClick(s.liste, Qt::LeftButton, {}, zelle);
        if (bis >= 1)
            QApplication::processEvents();
        while (bis == 2 && !vorschau.Fertig())
            QApplication::processEvents();
        const double sekunden = static_cast<double>(uhr.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(sekunden);
        zeiten.push_back(sekunden * 1e3);
    }
    state.counters["median_ms"] = anteil(zeiten, 0.5);
    state.counters["p90_ms"] = anteil(zeiten, 0.9);
    state.SetLabel(s.konfiguration
                       ? std::to_string(s.konfiguration->inhalt.derSchueler->Laufbahn.FachdatenMax() + 1) +
                             " Fächer"
                       : std::string());
}
BENCHMARK(BM_Laufbahnklick)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);

// The window alternately at its default size and at what a 1280 × 720 screen with a title bar
// leaves of it: the layouts redistribute the room, the pages scroll or stop scrolling.
void BM_Groessenaenderung(benchmark::State& state) {
    Stand& s = stand();
    if (!s.liste) {
        state.SkipWithError("VORKAlite-Einzel.vkl fehlt (Ziel demo_config)");
        return;
    }
    const QSize groessen[2] = {{Assistentneu::Breite, Assistentneu::Hoehe}, {1280, 680}};
    std::vector<double> zeiten;
    int i = 0;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        s.fenster->resize(groessen[i++ % 2]);
        QApplication::processEvents();
        s.fenster->repaint();
        const double sekunden = static_cast<double>(uhr.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(sekunden);
        zeiten.push_back(sekunden * 1e3);
    }
    state.counters["median_ms"] = anteil(zeiten, 0.5);
    state.counters["p90_ms"] = anteil(zeiten, 0.9);
}
BENCHMARK(BM_Groessenaenderung)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DemoBenchmarksLaufen(argc, argv, konfigurationsPfad);
    gStand.reset();
    return 0;
}
