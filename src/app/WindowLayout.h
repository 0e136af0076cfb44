#pragma once

// The main window's outer size in twips.
constexpr int kMainWindowWidthTwips = 16065;
constexpr int kMainWindowHeightTwips = 12945;

// The digit block lies on the background picture and partly on the face. Stacked behind them,
// both would cover it; in front, the four dark-red digits show HH:MM under the strip of the
// face.
constexpr bool kDigitsInFront = true;
