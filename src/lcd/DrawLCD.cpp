#include "DrawLCD.h"

#include "DotLevel.h"

#include <algorithm>

namespace {

constexpr int kLines = 2;
constexpr int kCellsPerLine = 16;
constexpr int kDotColumns = 5;
constexpr int kDotRows = 8;
constexpr int kBlank = 32;

// Fills one dot of S x S pixels, clipped to the image. The rows are written straight into the
// pixel vector: this runs 2560 times a drawing, on every tick and every ringing step.
void fillDot(PixelBuffer &image, int left, int top, int32_t S, uint32_t colour)
{
    const int x0 = std::max(left, 0);
    const int x1 = static_cast<int>(std::min<int64_t>(int64_t(left) + S, image.width));
    const int y0 = std::max(top, 0);
    const int y1 = static_cast<int>(std::min<int64_t>(int64_t(top) + S, image.height));
    if (x0 >= x1 || y0 >= y1)
        return;
    for (int y = y0; y < y1; ++y) {
        uint32_t *row = image.pixels.data() + static_cast<size_t>(y) * image.width;
        std::fill(row + x0, row + x1, colour);
    }
}

// The glyph of cell P (1 to 32). While the alarm rings line 2 shows LCDFlashText as if it were
// appended to LCDText, so the cells of line 2 that still fall within LCDText show blanks.
int characterCode(int P, const LCDLines &lines, bool AlarmRinging)
{
    const int n = static_cast<int>(lines.LCDText.size());
    const int f = static_cast<int>(lines.LCDFlashText.size());
    unsigned char character;
    if (P - 1 >= n + f)
        return 0;
    if (AlarmRinging && P > kCellsPerLine) {
        if (P <= n)
            return kBlank;
        character = static_cast<unsigned char>(lines.LCDFlashText[static_cast<size_t>(P - n - 1)]);
    } else if (P - 1 < n) {
        character = static_cast<unsigned char>(lines.LCDText[static_cast<size_t>(P - 1)]);
    } else {
        return 0;
    }
    // The ROM has glyphs for codes 0 to 128 only. Any other byte (accented letters, pieces of a
    // multi-byte character) shows glyph 0, as an empty cell does, so it reads as a gap.
    return character < kLCDRomCodes ? character : 0;
}

} // namespace

int lcdDotX(int32_t DotSize, int cell, int column)
{
    return cell * (6 * DotSize + 4) + column * (DotSize + 1) + 2;
}

int lcdDotY(int32_t DotSize, int line, int row)
{
    return line * (9 * DotSize + 7) + row * (DotSize + 1) + 3;
}

std::optional<LCDSizing> DrawLCD(LCDPanelState &state, PixelBuffer &image, const LCDLines &lines,
    bool AlarmRinging, int16_t LCDDotLevel, const LCDRom &rom)
{
    const int32_t S = state.DotSize;

    image.fill(fromBgr(kLCDBackColour));

    const uint32_t unlit = fromBgr(kLCDUnlitColour);
    for (int L = 0; L < kLines; ++L)
        for (int C = 0; C < kCellsPerLine; ++C)
            for (int R = 0; R < kDotRows; ++R)
                for (int K = 0; K < kDotColumns; ++K)
                    fillDot(image, lcdDotX(S, C, K), lcdDotY(S, L, R), S, unlit);

    std::optional<LCDSizing> sizing;
    if (state.LCDNeedsSizing == -1) {
        // 96S + 67 and 18S + 18 are one step past the last dot column and row. The width's
        // factor is 15.25 twips, not 15, so the panel comes out a little wider than its dots.
        sizing = LCDSizing { (96.0 * S + 67) * 15.25, (18.0 * S + 18) * 15 };
        state.LCDNeedsSizing = 0;
    }

    const uint8_t grey = drawnGrey(LCDDotLevel);
    const uint32_t lit = rgb(grey, grey, grey);
    int P = 0;
    for (int L = 0; L < kLines; ++L) {
        for (int C = 0; C < kCellsPerLine; ++C) {
            ++P;
            const int code = characterCode(P, lines, AlarmRinging);
            for (int R = 0; R < kDotRows; ++R)
                for (int K = 0; K < kDotColumns; ++K)
                    if (rom.at(code, K, R) == 1)
                        fillDot(image, lcdDotX(S, C, K), lcdDotY(S, L, R), S, lit);
        }
    }
    return sizing;
}
