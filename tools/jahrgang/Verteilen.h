#pragma once

#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Runs `arbeit(werkzeug, i)` for every i from 0 to anzahl - 1, shared out among the processor's
// cores. Each worker makes its own `werkzeug` with `neu()` (run lists and decoded grids are not
// shared between threads); `fortschritt` hears (done, total) after each i, one call at a time.
template <typename Neu, typename Arbeit>
void Verteilen(int anzahl, Neu neu, Arbeit arbeit, const std::function<void(int, int)>& fortschritt = {}) {
    std::atomic<int> naechste{0};
    std::mutex meldung;
    int fertig = 0;
    const auto arbeiten = [&] {
        auto werkzeug = neu();
        for (int i = naechste++; i < anzahl; i = naechste++) {
            arbeit(werkzeug, i);
            const std::lock_guard sperre(meldung);
            ++fertig;
            if (fortschritt)
                fortschritt(fertig, anzahl);
        }
    };
    const int helfer = std::clamp(QThread::idealThreadCount(), 1, 16) - 1;
    std::vector<std::jthread> threads;
    for (int i = 0; i < std::min(helfer, anzahl - 1); ++i)
        threads.emplace_back(arbeiten);
    arbeiten();
}
