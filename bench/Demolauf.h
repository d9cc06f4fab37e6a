#pragma once

#include <QString>
#include <benchmark/benchmark.h>

// Runs the benchmarks of a program that works on the demo configuration. A path given after the
// benchmark flags takes the place of the one the build made.
inline void DemoBenchmarksLaufen(int argc, char** argv, QString& konfigurationsPfad) {
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        konfigurationsPfad = QString::fromLocal8Bit(argv[1]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
