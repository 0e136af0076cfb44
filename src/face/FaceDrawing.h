#pragma once

#include "BmpRotate.h"
#include "PixelBuffer.h"

// The clock face in pixels; the dial picture (531 x 521) is drawn from its top-left corner, so
// its two rightmost columns and four bottom rows fall outside.
constexpr int kFaceWidth = 529;
constexpr int kFaceHeight = 517;
constexpr uint32_t kFaceBackColour = 0x00000000u; // written 0x00BBGGRR

// The redraw of the hands for H:M: the face back to the bare dial, then the hour hand, then the
// minute hand over it. The face keeps its size; the caller makes it kFaceWidth x kFaceHeight.
void drawHands(PixelBuffer &face, const PixelBuffer &bareDial, const PixelBuffer &hourHand,
    const PixelBuffer &minuteHand, int H, int M);

// The same redraw for a face that holds the bare dial or what this object last drew on it: the
// pixels under the hands are put back from what the last redraw kept of them, so that the
// window need not keep a second copy of the whole dial beside its face.
class FaceHands
{
public:
    void redraw(PixelBuffer &face, const PixelBuffer &hourHand, const PixelBuffer &minuteHand,
        int H, int M);

private:
    OverdrawnPixels m_underHands;
};
