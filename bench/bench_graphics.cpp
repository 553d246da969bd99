// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the picture store that the program fills before its window first shows, so a
// change to the artwork can be weighed against the start-up it costs.
#include "art/CupArt.h"
#include "art/DiceArt.h"
#include "art/LogoArt.h"
#include "art/PictureStore.h"
#include "art/WoodArt.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace quorvane {
namespace {

// The device pixel ratio of each run, in hundredths: 100 for an ordinary screen, 200 for
// the store's default.
qreal ratioOf(const benchmark::State& state) {
    return static_cast<qreal>(state.range(0)) / 100;
}

// Every picture and the icon, as the title screen's idle turns draw them.
void wholeStore(benchmark::State& state) {
    for (auto _ : state) {
        const PictureStore store(ratioOf(state));
        benchmark::DoNotOptimize(store.appIcon());
        while (store.drawNext()) {
        }
        benchmark::DoNotOptimize(&store);
    }
}
BENCHMARK(wholeStore)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void allDieFrames(benchmark::State& state) {
    for (auto _ : state) {
        for (int frame = 1; frame <= 24; ++frame)
            benchmark::DoNotOptimize(art::dieFrameImage(frame, ratioOf(state)));
    }
}
BENCHMARK(allDieFrames)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void wood(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(art::woodImage(ratioOf(state)));
}
BENCHMARK(wood)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void allCups(benchmark::State& state) {
    for (auto _ : state) {
        for (const art::CupPose pose :
             {art::CupPose::Standing, art::CupPose::Centre, art::CupPose::Left, art::CupPose::Right,
              art::CupPose::Throw})
            benchmark::DoNotOptimize(art::cupImage(pose, ratioOf(state)));
    }
}
BENCHMARK(allCups)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void logoAndIcon(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(art::logoImage(ratioOf(state)));
        benchmark::DoNotOptimize(art::iconImage(art::kIconSize.width(), ratioOf(state)));
    }
}
BENCHMARK(logoAndIcon)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvane

int main(int argc, char** argv) {
    // Pictures need a GUI application, though never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
