// Writes the sixteen built-in bell sounds as <id>.wav into the folder given as the argument.

#include "BellStrike.h"
#include "ChimeSound.h"
#include "SoundTable.h"
#include "TollSound.h"
#include "WaveFile.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr size_t strokeSpacingFrames = 71656; // 6.50 s
constexpr int longestRegularToll = 11;
constexpr float peakLevel = 0.92f;
constexpr size_t fadeFrames = bellSampleRate / 2;

// The half-hour and quarter chimes carry two zero bytes after their RIFF form.
size_t trailingZeroBytes(int16_t soundId)
{
    return soundId == 13 || soundId == 14 ? 2 : 0;
}

size_t frameCount(const BuiltInSound &sound)
{
    return (sound.resourceBytes - waveHeaderBytes - trailingZeroBytes(sound.soundId)) / 2;
}

// The Westminster changes that each chime rings: one for the quarter, two for the half, three
// for the three-quarter and four before the hour.
std::vector<int> chimeChanges(int16_t soundId)
{
    switch (soundId) {
    case 13:
        return { 1 };
    case 14:
        return { 2, 3 };
    case 15:
        return { 4, 5, 1 };
    default:
        return { 2, 3, 4, 5 };
    }
}

float gainFor(const std::map<int16_t, StereoSignal> &signals)
{
    float peak = 0.0f;
    for (const auto &[id, signal] : signals)
        peak = std::max(peak, signal.peak());
    return peak > 0.0f ? peakLevel / peak : 1.0f;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];

    // One stroke of the tenor serves every toll: strokes never ring longer than two spacings
    // audibly, so that much is enough to carry the tail of one under the next.
    const StereoSignal stroke = tenorStroke(2 * strokeSpacingFrames);
    std::map<int16_t, StereoSignal> tolls;
    std::map<int16_t, StereoSignal> chimes;
    for (const BuiltInSound &sound : builtInSounds()) {
        const size_t frames = frameCount(sound);
        if (sound.soundId <= longestRegularToll) {
            tolls[sound.soundId] = tollSound(stroke, sound.soundId, strokeSpacingFrames, frames);
        } else if (sound.soundId == 12) {
            // Twelve strokes closer together fit the twelve-stroke toll's shorter length.
            tolls[sound.soundId] = tollSound(stroke, 12, frames / 12, frames);
        } else {
            chimes[sound.soundId] = chimeSound(chimeChanges(sound.soundId), frames);
        }
    }

    // One gain for each family keeps all tolls, and all chimes, equally loud.
    const float tollGain = gainFor(tolls);
    const float chimeGain = gainFor(chimes);
    for (const BuiltInSound &sound : builtInSounds()) {
        const bool isToll = tolls.count(sound.soundId) > 0;
        StereoSignal &signal = isToll ? tolls[sound.soundId] : chimes[sound.soundId];
        signal.fadeOut(fadeFrames);
        const std::vector<uint8_t> bytes = encodeWave8(signal, isToll ? tollGain : chimeGain,
            trailingZeroBytes(sound.soundId), static_cast<uint32_t>(sound.soundId));
        if (bytes.size() != sound.resourceBytes) {
            std::fprintf(stderr, "sound %d: %zu bytes, expected %u\n", sound.soundId, bytes.size(),
                sound.resourceBytes);
            return 1;
        }
        const std::string path = folder + "/" + std::to_string(sound.soundId) + ".wav";
        if (!writeWholeFile(path, bytes)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
