/*
 * Puts the clock's hands on its dial in either of two ways. drawHands lays down the whole dial
 * afresh, while FaceHands puts back just the pixels its last redraw covered. Both get their angles
 * from handAngles and draw the minute hand last, so it lies on top.
 */
#include "FaceDrawing.h"

#include "BmpRotate.h"
#include "HandAngles.h"

#include <algorithm>

namespace {

void clearToDial(PixelBuffer &face, const PixelBuffer &bareDial)
{
    // Where the face is larger than the dial, this colour remains; the copy below covers their
    // overlap.
    face.fill(fromBgr(kFaceBackColour));
    const int width = std::min(face.width, bareDial.width);
    const int height = std::min(face.height, bareDial.height);
    for (int y = 0; y < height; ++y) {
        const auto from = bareDial.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bareDial.width;
        std::copy(
            from, from + width, face.pixels.begin() + static_cast<std::ptrdiff_t>(y) * face.width);
    }
}

} // namespace

void drawHands(PixelBuffer &face, const PixelBuffer &bareDial, const PixelBuffer &hourHand,
    const PixelBuffer &minuteHand, int H, int M)
{
    clearToDial(face, bareDial);
    const HandAngles angles = handAngles(H, M);
    bmp_rotate(hourHand, face, angles.hour);
    bmp_rotate(minuteHand, face, angles.minute);
}

void FaceHands::redraw(
    PixelBuffer &face, const PixelBuffer &hourHand, const PixelBuffer &minuteHand, int H, int M)
{
    // Backwards, so that a pixel drawn over twice gets the dial's colour last.
    for (auto pixel = m_underHands.rbegin(); pixel != m_underHands.rend(); ++pixel)
        face.pixels[pixel->first] = pixel->second;
    // Both hands of this redraw share the list, so the entries already put back must go first.
    m_underHands.clear();
    const HandAngles angles = handAngles(H, M);
    bmp_rotate(hourHand, face, angles.hour, &m_underHands);
    bmp_rotate(minuteHand, face, angles.minute, &m_underHands);
}
