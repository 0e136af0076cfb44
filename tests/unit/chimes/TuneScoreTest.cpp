/*
 * Tests the reading of note names and score files, and the MIDI bytes made from a score. A small
 * MIDI reader walks those bytes independently of the writer, adding up time and counting notes, so
 * that the result can be held against the score's own length and note count.
 */
#include "TuneScore.h"
#include "MidiFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

const std::string scoreFolder = BELFRY_TUNE_SCORES_DIR;

// Advances pos past the bytes it reads; at() throws if the file ends early.
uint32_t readBigEndian(const std::vector<uint8_t> &bytes, size_t &pos, int count)
{
    uint32_t value = 0;
    while (count-- > 0)
        value = (value << 8) | bytes.at(pos++);
    return value;
}

// Seven bits come from each byte, and a set top bit means another follows: 0x81 0x48 gives 1 * 128
// + 72 = 200.
uint32_t readVariableLength(const std::vector<uint8_t> &bytes, size_t &pos)
{
    uint32_t value = 0;
    uint8_t byte;
    do {
        byte = bytes.at(pos++);
        value = (value << 7) | (byte & 0x7f);
    } while (byte & 0x80);
    return value;
}

// Walks the single track of a format-0 file and returns its length in seconds at its one
// tempo, counting the notes switched on.
double midiSeconds(const std::vector<uint8_t> &bytes, int &notesOn)
{
    // Ticks per beat, from the last two bytes of the 14-byte file header.
    const uint32_t division = (bytes.at(12) << 8) | bytes.at(13);
    size_t pos = 14;
    EXPECT_EQ(readBigEndian(bytes, pos, 4), 0x4d54726bu); // "MTrk"
    const uint32_t trackBytes = readBigEndian(bytes, pos, 4);
    const size_t trackEnd = pos + trackBytes;
    uint64_t ticks = 0;
    // The tempo MIDI assumes until a tempo event sets another, 120 beats a minute.
    uint32_t microsecondsPerBeat = 500000;
    notesOn = 0;
    while (pos < trackEnd) {
        ticks += readVariableLength(bytes, pos);
        // Every event must carry its own status byte; the short form that reuses the previous
        // status is not understood here.
        const uint8_t status = bytes.at(pos++);
        if (status == 0xff) {
            const uint8_t type = bytes.at(pos++);
            const uint32_t length = readVariableLength(bytes, pos);
            if (type == 0x51)
                microsecondsPerBeat
                    = (bytes.at(pos) << 16) | (bytes.at(pos + 1) << 8) | bytes.at(pos + 2);
            pos += length;
            if (type == 0x2f)
                break;
        } else if ((status & 0xf0) == 0xc0) {
            // A program change has one data byte, where the note events have two.
            pos += 1;
        } else {
            notesOn += (status & 0xf0) == 0x90;
            pos += 2;
        }
    }
    EXPECT_EQ(pos, trackEnd) << "the track ends with its end-of-track event";
    // With 480 ticks a beat and 600000 microseconds a beat, 960 ticks last 960 * 0.6 / 480 = 1.2
    // s.
    return ticks * (microsecondsPerBeat / 1e6) / division;
}

} // namespace

TEST(TuneScore, NoteNamesGiveMidiKeys)
{
    struct Row
    {
        const char *name;
        int key;
    };
    // C4 is 60 and an octave is 12 keys, so Bb3 is 60 - 12 + 10 = 58. An unknown letter, a missing
    // or two-digit octave and a small letter are refused.
    const Row rows[] = { { "C4", 60 }, { "A4", 69 }, { "F#4", 66 }, { "Bb3", 58 }, { "C#5", 73 },
        { "H4", -1 }, { "C", -1 }, { "C44", -1 }, { "c4", -1 } };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(midiKeyOf(row.name).value_or(-1), row.key);
    }
}

TEST(TuneScore, BadNoteLineIsRefused)
{
    const std::string path = testing::TempDir() + "/bad-score.txt";
    // The first note is sound and the second has no number for its length; one bad note refuses
    // the whole score.
    std::ofstream(path) << "tempo 100\nC4:1 D4:x\n";
    EXPECT_FALSE(readTuneScore(path).has_value());
    std::remove(path.c_str());
}

// The sample alarm tune is a few bars long, and its MIDI form lasts exactly as long as its
// score, note for note.
TEST(TuneScore, AlarmTuneMidiLastsAsLongAsItsScore)
{
    const std::optional<TuneScore> score = readTuneScore(scoreFolder + "/OdeToJoy.txt");
    ASSERT_TRUE(score.has_value());
    const std::vector<uint8_t> bytes = midiFile(*score);
    // The file header takes 14 bytes and the track header 8, so anything longer holds track data.
    ASSERT_GT(bytes.size(), 22u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "MThd");
    EXPECT_EQ(bytes[9], 0); // format 0
    int notesOn = 0;
    const double seconds = midiSeconds(bytes, notesOn);
    EXPECT_NEAR(seconds, score->seconds(), 0.01);
    EXPECT_GE(seconds, 15.0);
    EXPECT_LE(seconds, 40.0);
    EXPECT_EQ(notesOn, static_cast<int>(score->notes.size()));
}
