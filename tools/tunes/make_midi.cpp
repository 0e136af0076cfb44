// Writes a score from resources/tunes/ as a Standard MIDI File: make_midi SCORE OUTPUT.mid

#include "MidiFile.h"
#include "TuneScore.h"

#include <cstdio>
#include <fstream>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCORE OUTPUT.mid\n", argv[0]);
        return 2;
    }
    const std::optional<TuneScore> score = readTuneScore(argv[1]);
    if (!score || score->notes.empty())
        return 1;
    const std::vector<uint8_t> bytes = midiFile(*score);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(
        reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
