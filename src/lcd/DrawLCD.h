#pragma once

#include "LCDLines.h"
#include "LCDRom.h"
#include "PixelBuffer.h"

#include <cstdint>
#include <optional>

// The panel's own state: the side of one dot in pixels, and whether the next drawing still has
// to size the panel and its frame (-1) or not (0).
struct LCDPanelState
{
    int32_t DotSize = 2;
    int16_t LCDNeedsSizing = -1;
};

// The outer size the panel takes on its first drawing. The main window applies it and makes the
// frame 300 twips wider and 400 twips taller than the panel then reports.
struct LCDSizing
{
    double lcdWidthTwips;
    double lcdHeightTwips;
};

// The panel's colours, written 0x00BBGGRR.
constexpr uint32_t kLCDBackColour = 0x00C0FFC0u;
constexpr uint32_t kLCDUnlitColour = 0x0000FF00u;

// The whole panel, two lines of 16 cells of 5 x 8 dots, drawn into the panel's inner area. The
// caller sizes the image; points outside it are not drawn. Returns the sizing on the first call
// while LCDNeedsSizing is -1, and nothing afterwards.
std::optional<LCDSizing> DrawLCD(LCDPanelState &state, PixelBuffer &image, const LCDLines &lines,
    bool AlarmRinging, int16_t LCDDotLevel, const LCDRom &rom);

// The pixel of dot column K, dot row R of cell C on line L, at its top-left (DX = DY = 0).
int lcdDotX(int32_t DotSize, int cell, int column);
int lcdDotY(int32_t DotSize, int line, int row);
