#pragma once

// Where the main window goes at start-up, in twips: its right edge on the screen's right edge
// and its bottom edge 750 twips above the screen's bottom edge. On a screen smaller than the
// window the edges go negative and the window reaches past the screen's left or top edge.
struct TwipsPosition
{
    int left = 0;
    int top = 0;
};

constexpr int kWindowBottomGapTwips = 750;

constexpr TwipsPosition startPosition(
    int screenWidthTwips, int screenHeightTwips, int windowWidthTwips, int windowHeightTwips)
{
    return { screenWidthTwips - windowWidthTwips,
        screenHeightTwips - (windowHeightTwips + kWindowBottomGapTwips) };
}
