/*
 * Runs the registered benchmarks under Qt; the platform is set first, since QGuiApplication picks
 * it when constructed.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "driver/driver.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    qx::useOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
