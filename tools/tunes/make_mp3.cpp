// Renders a score from resources/tunes/ with the brass voice and writes it as MP3:
// make_mp3 SCORE OUTPUT.mp3

#include "BrassVoice.h"
#include "Mp3Encoder.h"
#include "TuneScore.h"

#include <cstdio>
#include <fstream>

namespace {

// Silence kept after the last beat; the final note's short release fades out inside it.
constexpr double tailSeconds = 1.5;
constexpr int bitrateKbps = 128;

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCORE OUTPUT.mp3\n", argv[0]);
        return 2;
    }
    const std::optional<TuneScore> score = readTuneScore(argv[1]);
    if (!score || score->notes.empty())
        return 1;
    // Encoding is finished before the output is opened, because opening truncates it: when the
    // encoder fails, an MP3 already at that path is left as it was. The rate passed here must be
    // the one renderBrass used, or pitch and tempo would shift.
    const std::vector<uint8_t> mp3
        = encodeMp3(renderBrass(*score, tailSeconds), tuneSampleRate, bitrateKbps);
    if (mp3.empty()) {
        std::fprintf(stderr, "%s: the MP3 encoder failed\n", argv[2]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
    return out ? 0 : 1;
}
