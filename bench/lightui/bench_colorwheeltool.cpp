// The lighting panel on a profile file of ten full profiles: an effect switch (the
// effect's load with all the change notices it fires, each written to the file) and one
// slider step (one change notice and its write).
#include "colorwheeltool.h"
#include "profilefixture.h"
#include "slidertoolarea.h"
#include "xmlinterface.h"
#include "widgetbench.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct PanelOnFullProfile
{
    PanelOnFullProfile()
    {
        path = QFile::encodeName(dir.filePath("quorexProFile.xml"));
        profilefixture::buildFullProfileFile(path);
        tool.setDeviceKind(0);
        tool.setSpeedAndBrightnessMaxNum(4, 4);
        tool.setSideLightSpeedAndBrightnessMaxNum(4, 4);
        tool.loadCustomColors(path.constData(), &xml, 5);
        tool.selectLightZone(0, 2, 0);
    }
    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;
    ColorWheelTool tool;
};

void BM_EffectSwitch(benchmark::State &state)
{
    PanelOnFullProfile panel;
    // Effects with different settings, so every switch moves controls and fires notices.
    const int effects[] = { 2, 4, 7, 12, 1, 5 };
    int i = 0;
    for (auto _ : state)
        panel.tool.setLedType(effects[i++ % 6], 0);
    state.counters["fileKiB"] = QFile(QFile::decodeName(panel.path)).size() / 1024.0;
}
BENCHMARK(BM_EffectSwitch)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_SliderStep(benchmark::State &state)
{
    PanelOnFullProfile panel;
    panel.tool.setLedType(1, 0);
    int value = 0;
    for (auto _ : state)
        panel.tool.brightnessSlider()->setValue(value++ % 5);
}
BENCHMARK(BM_SliderStep)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
