// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common start of every benchmark program: a QApplication on the
// offscreen platform (no display needed unless one is asked for), then the
// benchmarks, run by `executer` when it needs a window around them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

inline int executerBancs(
    int argc, char **argv, const std::function<void()> &executer = [] { benchmark::RunSpecifiedBenchmarks(); })
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    executer();
    benchmark::Shutdown();
    return 0;
}
