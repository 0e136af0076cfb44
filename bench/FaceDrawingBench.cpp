#include "BmpRotate.h"
#include "BmpRotateLiteral.h"
#include "FaceDrawing.h"
#include "HandAngles.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

const uint32_t kWhite = rgb(255, 255, 255);

// A hand of the real size: a dark bar from the pivot to the top, on white.
PixelBuffer handBitmap(int width, int height)
{
    PixelBuffer hand(width, height, kWhite);
    const int pivotX = rotationCentre(width);
    const int pivotY = rotationCentre(height);
    for (int y = 0; y <= pivotY; ++y)
        for (int x = pivotX - 3; x <= pivotX + 3; ++x)
            hand.set(x, y, rgb(20, 20, 30));
    return hand;
}

void BM_Command1ClickDrawing(benchmark::State &state)
{
    const PixelBuffer dial(531, 521, rgb(230, 220, 190));
    const PixelBuffer hourHand = handBitmap(55, 234);
    const PixelBuffer minuteHand = handBitmap(36, 463);
    PixelBuffer face(kFaceWidth, kFaceHeight);
    int minute = 0;
    for (auto _ : state) {
        drawHands(face, dial, hourHand, minuteHand, 10, minute);
        minute = (minute + 7) % 60;
        benchmark::DoNotOptimize(face.pixels.data());
        benchmark::ClobberMemory();
    }
}

// The same redraw with the yardstick loop, which works out every angle and distance on every
// step: the measure of what the table-driven rotation saves.
void BM_Command1ClickDrawingLiteral(benchmark::State &state)
{
    const PixelBuffer dial(531, 521, rgb(230, 220, 190));
    const PixelBuffer hourHand = handBitmap(55, 234);
    const PixelBuffer minuteHand = handBitmap(36, 463);
    PixelBuffer face(kFaceWidth, kFaceHeight);
    int minute = 0;
    for (auto _ : state) {
        face.fill(fromBgr(kFaceBackColour));
        for (int y = 0; y < kFaceHeight; ++y)
            std::copy_n(dial.pixels.begin() + y * dial.width, kFaceWidth,
                face.pixels.begin() + y * kFaceWidth);
        const HandAngles angles = handAngles(10, minute);
        bmpRotateLiteral(hourHand, face, angles.hour);
        bmpRotateLiteral(minuteHand, face, angles.minute);
        minute = (minute + 7) % 60;
        benchmark::DoNotOptimize(face.pixels.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_Command1ClickDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Command1ClickDrawingLiteral)->Unit(benchmark::kMillisecond);
