// Cost of one frame step of each keyboard effect on the 6 x 22 grid, and of packing one
// frame into colour reports. The fastest frame period is 8 ms.
#include "lightdealmain.h"
#include "lightticker.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

colorInfoData record(int type, bool colorful, int direction)
{
    colorInfoData c;
    c.ledType = type;
    c.ledBrightness = 2; // darkened: the costlier output path
    c.ledSpeed = 4;
    c.ledModeR = 255;
    c.ledModeG = 80;
    c.ledModeB = 0;
    c.ledDirection = direction;
    c.ledModeType = colorful ? 1 : 0;
    return c;
}

void frameStep(benchmark::State &state)
{
    const int type = int(state.range(0));
    const bool colorful = state.range(1) != 0;
    const int direction = int(state.range(2));
    ManualLightTickerFactory tickers;
    lightDealMain engine(nullptr, &tickers);
    engine.setSpeedAndBrightnessLevels(4, 4, 4, 4);
    engine.setKeyCount(104);
    engine.setKeyboardLightConfig(record(type, colorful, direction));
    // Presses keep the reactive effects busy.
    for (int c = 0; c < 22; c += 3)
        engine.triggerKeyReactive(c % 6, c);
    ManualLightTicker *ticker = tickers.ticker("key");
    int frame = 0;
    for (auto _ : state) {
        ticker->fire();
        if (++frame % 16 == 0)
            engine.triggerKeyReactive(frame % 6, frame % 22);
    }
}

// A ripple effect with its queue kept full: 20 live ripples (or bursts) every frame.
void rippleFrame(benchmark::State &state)
{
    const int type = int(state.range(0));
    const bool diamond = state.range(1) != 0;
    ManualLightTickerFactory tickers;
    lightDealMain engine(nullptr, &tickers);
    engine.setSpeedAndBrightnessLevels(4, 4, 4, 4);
    if (diamond)
        engine.setModelName("VCA084000100020003");
    engine.setKeyboardLightConfig(record(type, true, 0));
    ManualLightTicker *ticker = tickers.ticker("key");
    int press = 0;
    for (auto _ : state) {
        while (engine.liveRipples() < lightDealMain::RippleSlots) {
            engine.triggerKeyReactive(press % 6, (press * 7) % 22);
            ++press;
        }
        ticker->fire();
    }
    state.counters["live"] = engine.liveRipples();
}

void packFrame(benchmark::State &state)
{
    ManualLightTickerFactory tickers;
    lightDealMain engine(nullptr, &tickers);
    engine.setHidName("VKX05");
    engine.setKeyboardLightConfig(record(0, false, 0));
    tickers.ticker("key")->fire();
    for (auto _ : state)
        engine.sendFrameToDevice();
}

// Arguments: effect code, colourful, direction.
void steadyEffects(benchmark::internal::Benchmark *b)
{
    b->ArgNames({ "code", "colourful", "dir" });
    for (int type : { 0, 1, 3, 9, 10 }) {
        b->Args({ type, 0, 0 });
        b->Args({ type, 1, 0 });
    }
}

// Reactive, streak and layout effects, both modes; Wave in the line and spread layouts.
void reactiveAndLayoutEffects(benchmark::internal::Benchmark *b)
{
    b->ArgNames({ "code", "colourful", "dir" });
    for (int type : { 6, 11, 12, 15, 5, 4 }) {
        b->Args({ type, 0, 0 });
        b->Args({ type, 1, 0 });
    }
    for (int dir : { 0, 4 }) {
        b->Args({ 2, 0, dir });
        b->Args({ 2, 1, dir });
    }
}

} // namespace

BENCHMARK(frameStep)->Apply(steadyEffects);
BENCHMARK(frameStep)->Apply(reactiveAndLayoutEffects);
BENCHMARK(rippleFrame)->ArgNames({ "code", "diamond" })->Args({ 8, 1 })->Args({ 16, 0 });
BENCHMARK(packFrame);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
