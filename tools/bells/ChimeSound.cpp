#include "ChimeSound.h"

#include "BellStrike.h"

#include <array>

namespace {

constexpr std::array<double, 4> bellHz { 415.30, 369.99, 329.63, 246.94 };
// The treble to the left, the big bell to the right, as if standing before the frame.
constexpr std::array<double, 4> bellPan { -0.45, -0.15, 0.15, 0.45 };
constexpr double quarterRingSeconds = 13.0;

constexpr std::array<std::array<int, 4>, westminsterChangeCount> changes { {
    { 1, 2, 3, 4 },
    { 3, 1, 2, 4 },
    { 3, 2, 1, 3 },
    { 1, 3, 2, 4 },
    { 4, 2, 1, 3 },
} };

// Three even blows and a long fourth: a change takes five beats, the last blow two of them.
constexpr double beatSeconds = 0.7;
constexpr std::array<int, 4> blowBeats { 0, 1, 2, 3 };
constexpr int changeBeats = 5;

} // namespace

std::vector<int> changeBells(int change)
{
    const auto &bells = changes.at(change - 1);
    return { bells.begin(), bells.end() };
}

double quarterBellHz(int bell)
{
    return bellHz.at(bell - 1);
}

StereoSignal chimeSound(const std::vector<int> &changeList, size_t totalFrames)
{
    std::array<StereoSignal, 4> blows;
    for (size_t bell = 0; bell < blows.size(); ++bell)
        blows[bell]
            = strikeBell(BellTone { bellHz[bell], quarterRingSeconds, bellPan[bell] }, totalFrames);

    StereoSignal chime(totalFrames);
    const double beatFrames = beatSeconds * bellSampleRate;
    for (size_t c = 0; c < changeList.size(); ++c) {
        const std::vector<int> bells = changeBells(changeList[c]);
        for (size_t b = 0; b < bells.size(); ++b) {
            const double beat = static_cast<double>(c * changeBeats + blowBeats[b]);
            chime.mixIn(blows[bells[b] - 1], static_cast<size_t>(beat * beatFrames));
        }
    }
    return chime;
}
