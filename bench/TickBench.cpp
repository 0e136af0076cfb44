/*
 * Times one System_Timer call on an LCD_GUI built over fake services, moving the fake clock on by
 * one second before each call so that no two ticks in a row see the same time.
 */
#include "FakeServices.h"
#include "LCD_GUI.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_SystemTickVisible(benchmark::State &state)
{
    FakeServices fakes;
    fakes.clock.set(2026, 12, 19, 10, 0, 5);
    LCD_GUI gui(fakes.services());
    gui.Form_Load();
    gui.config().menu.AutoHideLCD = false;
    fakes.tray.deliver(WM_MOUSEMOVE);
    for (auto _ : state) {
        fakes.clock.advanceMs(1000);
        gui.System_Timer();
    }
}
BENCHMARK(BM_SystemTickVisible)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication is constructed, because Qt chooses its platform plugin
    // there; "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
