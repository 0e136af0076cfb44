/*
 * Checks the generated bell sounds on disk, first as wave files byte by byte and then as audio.
 * The format table supplies the exact sizes for the header and level tests. For the stroke and
 * chime tests the stereo samples are folded into one centred signal, whose loudness and pitch are
 * measured just before and just after the moment a blow is due. Ids 1 to 12 are tolls with that
 * many strokes, and 13 to 16 are the chimes.
 */
#include "SoundFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Samples start here: 12 bytes of RIFF and WAVE, 24 of the format chunk, 12 of the fact chunk and
// 8 of the data chunk's own header.
constexpr size_t headerBytes = 56;
constexpr double sampleRate = 11025;

struct SoundFormatRow
{
    int soundId;
    size_t fileBytes;
    // Zero bytes after the data chunk, which neither the data size nor the RIFF size counts.
    size_t trailingZeroBytes;
};

// Tolls 1 to 11 grow by 143312 bytes a stroke, two bytes for each of 71656 frames: three strokes
// make 56 + 3 * 143312 = 429992. Toll 12 uses the closer spacing of 60632 frames, 56 + 12 * 121264
// = 1455224.
const SoundFormatRow soundFormats[] = {
    { 1, 143368, 0 },
    { 2, 286680, 0 },
    { 3, 429992, 0 },
    { 4, 573304, 0 },
    { 5, 716616, 0 },
    { 6, 859928, 0 },
    { 7, 1003240, 0 },
    { 8, 1146552, 0 },
    { 9, 1289864, 0 },
    { 10, 1433176, 0 },
    { 11, 1576488, 0 },
    { 12, 1455224, 0 },
    { 13, 331008, 2 },
    { 14, 331596, 2 },
    { 15, 415812, 0 },
    { 16, 441184, 0 },
};

bool textAt(const std::vector<uint8_t> &bytes, size_t offset, const char *text)
{
    // Compares exactly four bytes, so offset + 4 must lie within the file; the caller checks the
    // file's size first.
    return std::memcmp(bytes.data() + offset, text, 4) == 0;
}

// Left and right summed, centred on zero.
std::vector<double> monoSamples(const std::vector<uint8_t> &bytes)
{
    // The data size counts bytes, and a frame is one byte left and one right. Silence is 128 on
    // both sides, so it comes out as 128 + 128 - 256 = 0.
    const size_t frames = readLittle32(bytes, 52) / 2;
    std::vector<double> mono(frames);
    for (size_t i = 0; i < frames; ++i)
        mono[i] = bytes[headerBytes + 2 * i] + bytes[headerBytes + 2 * i + 1] - 256.0;
    return mono;
}

double meanLevel(const std::vector<double> &mono, size_t from, size_t count)
{
    double sum = 0;
    for (size_t i = from; i < from + count && i < mono.size(); ++i)
        sum += std::fabs(mono[i]);
    // Divides by the full count even when the range runs past the end, so missing samples weigh as
    // silence.
    return sum / count;
}

// The strength of one frequency over a stretch of samples (Goertzel).
double toneLevel(const std::vector<double> &mono, size_t from, size_t count, double hz)
{
    const double coefficient = 2 * std::cos(2 * M_PI * hz / sampleRate);
    double s1 = 0, s2 = 0;
    for (size_t i = from; i < from + count && i < mono.size(); ++i) {
        const double s0 = mono[i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The result grows with the number of samples, so compare only stretches of equal length.
    // Rounding can push the sum slightly below zero, hence the clamp before the root.
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2));
}

} // namespace

TEST(BellSoundFiles, EveryFileIsACompleteWaveOfItsExactSize)
{
    for (const SoundFormatRow &row : soundFormats) {
        SCOPED_TRACE(row.soundId);
        const std::vector<uint8_t> bytes = readSoundFile(row.soundId);
        ASSERT_EQ(bytes.size(), row.fileBytes);
        EXPECT_TRUE(textAt(bytes, 0, "RIFF"));
        // The RIFF size leaves out its own 8-byte header and the trailing zeros: for sound 13,
        // 331008 - 8 - 2 = 330998.
        EXPECT_EQ(readLittle32(bytes, 4), row.fileBytes - 8 - row.trailingZeroBytes);
        EXPECT_TRUE(textAt(bytes, 8, "WAVE"));
        EXPECT_TRUE(textAt(bytes, 12, "fmt "));
        EXPECT_EQ(readLittle32(bytes, 16), 16u);
        EXPECT_EQ(readLittle16(bytes, 20), 1); // PCM
        EXPECT_EQ(readLittle16(bytes, 22), 2);
        EXPECT_EQ(readLittle32(bytes, 24), 11025u);
        EXPECT_EQ(readLittle32(bytes, 28), 22050u);
        EXPECT_EQ(readLittle16(bytes, 32), 2);
        EXPECT_EQ(readLittle16(bytes, 34), 8);
        EXPECT_TRUE(textAt(bytes, 36, "fact"));
        EXPECT_EQ(readLittle32(bytes, 40), 4u);
        EXPECT_TRUE(textAt(bytes, 48, "data"));
        const uint32_t dataBytes = readLittle32(bytes, 52);
        EXPECT_EQ(headerBytes + dataBytes + row.trailingZeroBytes, row.fileBytes);
        // The fact chunk holds the number of frames, half the data bytes.
        EXPECT_EQ(readLittle32(bytes, 44), dataBytes / 2);
        for (size_t i = bytes.size() - row.trailingZeroBytes; i < bytes.size(); ++i)
            EXPECT_EQ(bytes[i], 0) << "trailing byte " << i;
    }
}

TEST(BellSoundFiles, SoundsAreLoudWithoutClippingAndEndInSilence)
{
    for (const SoundFormatRow &row : soundFormats) {
        SCOPED_TRACE(row.soundId);
        const std::vector<uint8_t> bytes = readSoundFile(row.soundId);
        const auto samples = std::vector<uint8_t>(
            bytes.begin() + headerBytes, bytes.end() - row.trailingZeroBytes);
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        EXPECT_GT(*low, 0);
        EXPECT_LT(*high, 255);
        // Unsigned 8-bit samples swing around 128, so the larger swing to either side must pass 90
        // of about 128.
        EXPECT_GT(std::max(128 - *low, *high - 128), 90);
        EXPECT_EQ(samples.back(), 128);
    }
}

// The envelope rises at every stroke, and only there.
TEST(BellSoundFiles, TollStrokesComeAtEvenSpacing)
{
    for (int strokes = 1; strokes <= 12; ++strokes) {
        SCOPED_TRACE(strokes);
        const std::vector<double> mono = monoSamples(readSoundFile(strokes));
        const size_t spacing = strokes == 12 ? 60632 : 71656;
        ASSERT_GE(mono.size(), strokes * spacing);
        constexpr size_t window = 1024;
        // The first stroke has no earlier sound to compare with, so it is held to a fixed level.
        EXPECT_GT(meanLevel(mono, 0, window), 20);
        for (int k = 1; k < strokes; ++k) {
            const size_t stroke = k * spacing;
            EXPECT_GT(
                meanLevel(mono, stroke, window), 1.5 * meanLevel(mono, stroke - window, window))
                << "stroke " << k;
            // Halfway between two strokes the sound should be dying away; the factor 1.1 leaves
            // room for small ripples.
            const size_t between = stroke - spacing / 2;
            EXPECT_LT(
                meanLevel(mono, between, window), 1.1 * meanLevel(mono, between - window, window))
                << "between strokes " << k - 1 << " and " << k;
        }
    }
}

// Each chime rings Westminster changes: every blow raises the envelope, and the pitch that
// rises most is the bell of that place in the change.
TEST(BellSoundFiles, ChimesRingTheWestminsterChangesInOrder)
{
    // Index 0 is a filler, here and in the changes below, so that bells and changes count from 1.
    const double bellHz[] = { 0, 415.30, 369.99, 329.63, 246.94 }; // G#4 F#4 E4 B3
    const std::vector<std::vector<int>> changes = {
        {},
        { 1, 2, 3, 4 },
        { 3, 1, 2, 4 },
        { 3, 2, 1, 3 },
        { 1, 3, 2, 4 },
        { 4, 2, 1, 3 },
    };
    struct Row
    {
        int soundId;
        std::vector<int> changes;
    };
    const Row rows[]
        = { { 13, { 1 } }, { 14, { 2, 3 } }, { 15, { 4, 5, 1 } }, { 16, { 2, 3, 4, 5 } } };
    // Blows come every 0.7 s; a change takes five beats, its last blow held for two.
    constexpr double beatFrames = 0.7 * sampleRate;
    constexpr size_t window = 2048;
    for (const Row &row : rows) {
        const std::vector<double> mono = monoSamples(readSoundFile(row.soundId));
        for (size_t c = 0; c < row.changes.size(); ++c) {
            const std::vector<int> &bells = changes[row.changes[c]];
            for (size_t b = 0; b < bells.size(); ++b) {
                SCOPED_TRACE(testing::Message()
                    << "sound " << row.soundId << " change " << c << " blow " << b);
                // Change 1, blow 2 falls on beat 1 * 5 + 2 = 7, at frame 7 * 7717.5, cut to 54022.
                const auto blow = static_cast<size_t>((c * 5 + b) * beatFrames);
                // True for the opening blow alone, as a beat is longer than the window. Without
                // this case the unsigned blow - window would wrap around.
                const bool first = blow < window;
                const double before = first ? 0 : meanLevel(mono, blow - window / 2, window / 2);
                EXPECT_GT(meanLevel(mono, blow, window / 2), 1.5 * before);
                int loudestBell = 0;
                double loudestRise = 0;
                for (int bell = 1; bell <= 4; ++bell) {
                    // Earlier bells are still ringing, so the loudest pitch may belong to an old
                    // blow; the growth in level singles out the new one.
                    const double rise = toneLevel(mono, blow, window, bellHz[bell])
                        - (first ? 0 : toneLevel(mono, blow - window, window, bellHz[bell]));
                    if (rise > loudestRise) {
                        loudestRise = rise;
                        loudestBell = bell;
                    }
                }
                EXPECT_EQ(loudestBell, bells[b]);
            }
        }
    }
}
