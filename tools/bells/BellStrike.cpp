#include "BellStrike.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// The partials of a tuned church bell, as multiples of the prime: hum (an octave below),
// prime, tierce (the minor third that gives a bell its plaintive sound), quint, nominal (an
// octave above), and the upper partials, which real bells place slightly off the exact ratios.
struct Partial
{
    double ratio;
    double amplitude;
    double ringShare; // ring time as a share of the hum's
};

constexpr std::array<Partial, 11> partials { {
    { 0.5, 0.50, 1.00 }, // hum
    { 1.0, 0.45, 0.70 }, // prime
    { 1.19, 0.40, 0.55 }, // tierce
    { 1.51, 0.18, 0.40 }, // quint
    { 2.0, 0.60, 0.38 }, // nominal
    { 2.51, 0.26, 0.24 }, // deciem
    { 2.66, 0.18, 0.20 }, // undeciem
    { 3.01, 0.20, 0.16 }, // duodeciem
    { 4.05, 0.12, 0.11 }, // double octave nominal
    { 5.36, 0.07, 0.06 },
    { 6.10, 0.05, 0.04 },
} };

// Each partial is a close pair of modes (the bell is never perfectly round); the pair beats
// slowly, and playing the second mode in opposite phase on the two channels gives width.
constexpr double doubletSplit = 0.0012;
constexpr double doubletShare = 0.35;

constexpr double attackSeconds = 0.0006;
constexpr double transientSeconds = 0.006;
constexpr double transientLevel = 0.30;

// A fixed linear congruential generator: the same noise on every build.
class NoiseSource
{
public:
    explicit NoiseSource(uint32_t seed) : m_state(seed) { }
    double next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<double>(m_state >> 8) / 8388608.0 - 1.0;
    }

private:
    uint32_t m_state;
};

} // namespace

StereoSignal strikeBell(const BellTone &tone, size_t frames)
{
    StereoSignal signal(frames);
    const double leftGain = std::sqrt(0.5 * (1.0 - tone.pan));
    const double rightGain = std::sqrt(0.5 * (1.0 + tone.pan));
    const double sampleSeconds = 1.0 / bellSampleRate;

    for (const Partial &partial : partials) {
        const double hz = tone.primeHz * partial.ratio;
        if (hz * (1.0 + doubletSplit) >= bellSampleRate / 2.0)
            continue;
        const double ringSeconds = tone.humRingSeconds * partial.ringShare;
        // 60 dB down over ringSeconds, applied as one factor a sample.
        const double decayPerSample = std::exp(std::log(0.001) / (ringSeconds * bellSampleRate));
        // Rotating phasors instead of a sine call a sample keep the whole set quick to make.
        const double step = 2.0 * M_PI * hz * sampleSeconds;
        const double doubletStep = step * (1.0 + doubletSplit);
        const double cosStep = std::cos(step), sinStep = std::sin(step);
        const double cosDoublet = std::cos(doubletStep), sinDoublet = std::sin(doubletStep);
        double re = 1.0, im = 0.0, doubletRe = 1.0, doubletIm = 0.0;
        double envelope = partial.amplitude;
        for (size_t i = 0; i < frames; ++i) {
            const double main = im * envelope;
            const double doublet = doubletIm * envelope * doubletShare;
            signal.left[i] += static_cast<float>((main + doublet) * leftGain);
            signal.right[i] += static_cast<float>((main - doublet) * rightGain);
            const double nextRe = re * cosStep - im * sinStep;
            im = re * sinStep + im * cosStep;
            re = nextRe;
            const double nextDoubletRe = doubletRe * cosDoublet - doubletIm * sinDoublet;
            doubletIm = doubletRe * sinDoublet + doubletIm * cosDoublet;
            doubletRe = nextDoubletRe;
            envelope *= decayPerSample;
        }
    }

    // The clapper's knock: a burst of noise, softened by a one-pole low-pass, over a few ms.
    NoiseSource noise(static_cast<uint32_t>(tone.primeHz * 1000.0));
    const size_t transientFrames = std::min(frames, static_cast<size_t>(bellSampleRate * 0.05));
    double smoothed = 0.0;
    for (size_t i = 0; i < transientFrames; ++i) {
        const double t = i * sampleSeconds;
        smoothed += 0.5 * (noise.next() - smoothed);
        const double knock = smoothed * transientLevel * std::exp(-t / transientSeconds);
        signal.left[i] += static_cast<float>(knock * leftGain);
        signal.right[i] += static_cast<float>(knock * rightGain);
    }

    // A fraction of a millisecond of rise, so the partials do not start with a step.
    const size_t attackFrames = static_cast<size_t>(attackSeconds * 4.0 * bellSampleRate);
    for (size_t i = 0; i < attackFrames && i < frames; ++i) {
        const float rise = static_cast<float>(1.0 - std::exp(-(i * sampleSeconds) / attackSeconds));
        signal.left[i] *= rise;
        signal.right[i] *= rise;
    }
    return signal;
}
