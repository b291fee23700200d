#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

// The main of a benchmark program that builds widgets: offscreen, with a data folder of its
// own that goes away afterwards. `prepare` runs once the application exists, before the
// benchmarks.
inline int runWidgetBenchmarks(int argc, char **argv, const std::function<void()> &prepare = {})
{
    QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        qputenv(name, QFile::encodeName(home.path() + "/" + name));
    QApplication app(argc, argv);
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
