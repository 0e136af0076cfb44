/*
 * Turns a score into samples in two passes. The first walks the notes with a running beat count
 * and adds each one into a shared buffer of doubles, where the release of one note may overlap the
 * start of the next. The second finds the loudest point of the whole mix and scales everything by
 * one gain, which keeps the balance between notes and fits the result into 16 bits.
 */
#include "BrassVoice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<double, 10> harmonicLevels { 1.0, 0.75, 0.55, 0.42, 0.32, 0.24, 0.17, 0.12,
    0.08, 0.05 };
constexpr double attackSeconds = 0.035;
constexpr double releaseSeconds = 0.09;
constexpr double sustainLevel = 0.8;
constexpr double vibratoHz = 5.2;
constexpr double vibratoDepth = 0.004; // share of the frequency
constexpr double vibratoDelaySeconds = 0.25;
constexpr double articulationGapSeconds = 0.03;
constexpr double peakLevel = 0.85;

// Equal temperament around key 69 at 440 Hz: key 81 gives 880 Hz and key 60 about 261.6 Hz.
double keyHz(int midiKey)
{
    return 440.0 * std::pow(2.0, (midiKey - 69) / 12.0);
}

// Adds one note of soundingSeconds (plus its release) at startFrame.
void addNote(std::vector<double> &out, size_t startFrame, int midiKey, double soundingSeconds)
{
    const double hz = keyHz(midiKey);
    const auto frames = static_cast<size_t>((soundingSeconds + releaseSeconds) * tuneSampleRate);
    double phase = 0;
    for (size_t i = 0; i < frames && startFrame + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / tuneSampleRate;
        double envelope;
        if (t < attackSeconds)
            envelope = t / attackSeconds;
        else if (t < soundingSeconds)
            envelope = sustainLevel + (1 - sustainLevel) * std::exp(-(t - attackSeconds) / 0.08);
        else
            envelope = sustainLevel * std::exp(-(t - soundingSeconds) / (releaseSeconds / 4));
        // Brass grows brighter as it gets louder: the upper harmonics follow the envelope.
        const double brightness = std::clamp(envelope, 0.0, 1.0);
        const double vibrato = t > vibratoDelaySeconds
            ? vibratoDepth * std::sin(2 * M_PI * vibratoHz * (t - vibratoDelaySeconds))
            : 0.0;
        // Adding up the phase frame by frame keeps the wave continuous while vibrato shifts the
        // frequency.
        phase += 2 * M_PI * hz * (1 + vibrato) / tuneSampleRate;
        const double brightnessStep = std::sqrt(brightness);
        double harmonicShare = 1.0;
        double sample = 0;
        for (size_t h = 0; h < harmonicLevels.size(); ++h) {
            // Harmonics at or above half the sample rate would fold back as false tones. For a
            // 3000 Hz note the eighth, at 24000 Hz, is the first left out.
            if (hz * (h + 1) >= tuneSampleRate / 2.0)
                break;
            sample += harmonicLevels[h] * harmonicShare * std::sin((h + 1) * phase);
            harmonicShare *= brightnessStep;
        }
        out[startFrame + i] += sample * envelope;
    }
}

} // namespace

std::vector<int16_t> renderBrass(const TuneScore &score, double tailSeconds)
{
    const double secondsPerBeat = 60.0 / score.beatsPerMinute;
    std::vector<double> mix(
        static_cast<size_t>((score.seconds() + tailSeconds) * tuneSampleRate), 0.0);
    double beatClock = 0;
    for (const TuneNote &note : score.notes) {
        const double startSeconds = beatClock * secondsPerBeat;
        beatClock += note.beats;
        if (note.midiKey == TuneNote::restKey)
            continue;
        // At 120 beats per minute a one-beat note takes 0.5 s and sounds for 0.47 s. The floor of
        // 0.05 s keeps even the shortest note longer than its attack.
        const double sounding
            = std::max(0.05, note.beats * secondsPerBeat - articulationGapSeconds);
        addNote(mix, static_cast<size_t>(startSeconds * tuneSampleRate), note.midiKey, sounding);
    }

    double peak = 0;
    for (double sample : mix)
        peak = std::max(peak, std::fabs(sample));
    // A score of rests alone has a peak of 0, and the zero gain avoids dividing by it.
    const double gain = peak > 0 ? peakLevel / peak : 0.0;
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<int16_t>(std::lround(mix[i] * gain * 32767));
    return samples;
}
