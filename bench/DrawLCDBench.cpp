#include "DrawLCD.h"

#include <benchmark/benchmark.h>

namespace {

// A ROM that lights about half the dots of every glyph, so the lit pass does real work.
LCDRom busyRom()
{
    LCDRom rom;
    for (size_t offset = 0; offset < rom.bytes.size(); ++offset)
        rom.bytes[offset] = (offset * 2654435761u >> 7) & 1;
    return rom;
}

void drawPanel(benchmark::State &state, const LCDLines &lines, bool ringing)
{
    const LCDRom rom = busyRom();
    PixelBuffer image(261, 52);
    LCDPanelState panel;
    for (auto _ : state) {
        DrawLCD(panel, image, lines, ringing, 150, rom);
        benchmark::DoNotOptimize(image.pixels.data());
        benchmark::ClobberMemory();
    }
}

void BM_DrawLCDTime(benchmark::State &state)
{
    drawPanel(state, { "Time:14:05:09   ", "" }, false);
}

void BM_DrawLCDRinging(benchmark::State &state)
{
    drawPanel(state, { "Wake up, it is seven", "     Alarm!" }, true);
}

} // namespace

BENCHMARK(BM_DrawLCDTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawLCDRinging)->Unit(benchmark::kMicrosecond);
