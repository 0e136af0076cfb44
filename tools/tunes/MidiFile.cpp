/*
 * Builds the whole MIDI file in memory. The track's events come first, because the track header
 * must state their length in bytes, and the headers are then written in front of them. Each event
 * is preceded by its distance in ticks from the event before it, so the note loop carries the tick
 * of the last event along.
 */
#include "MidiFile.h"

#include <cmath>

namespace {

constexpr int ticksPerBeat = 480;
constexpr uint8_t velocity = 100;
// Notes sound for most of their length, so repeated notes stay apart.
constexpr double soundingShare = 0.9;

void putBigEndian(std::vector<uint8_t> &out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xff));
}

// Writes 7 bits per byte, highest group first, with the top bit set on all but the last byte. The
// groups are collected lowest first and sent out backwards: 480 becomes 0x83 0x60. Five groups are
// enough for 32 bits.
void putVariableLength(std::vector<uint8_t> &out, uint32_t value)
{
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7f;
        value >>= 7;
    } while (value != 0);
    while (count-- > 1)
        out.push_back(groups[count] | 0x80);
    out.push_back(groups[0]);
}

} // namespace

std::vector<uint8_t> midiFile(const TuneScore &score)
{
    std::vector<uint8_t> track;
    // The tempo event holds microseconds per beat in three bytes: 120 beats per minute give
    // 500000.
    const auto microsecondsPerBeat
        = static_cast<uint32_t>(std::lround(60e6 / score.beatsPerMinute));
    putVariableLength(track, 0);
    track.insert(track.end(), { 0xff, 0x51, 0x03 });
    putBigEndian(track, microsecondsPerBeat, 3);
    putVariableLength(track, 0);
    track.insert(track.end(), { 0xc0, static_cast<uint8_t>(score.program) });

    // Times are kept in whole ticks from the start, so rounding never adds up along the tune.
    double beatClock = 0;
    uint32_t lastTick = 0;
    for (const TuneNote &note : score.notes) {
        const auto start = static_cast<uint32_t>(std::lround(beatClock * ticksPerBeat));
        beatClock += note.beats;
        // A rest writes no event; lastTick stays put, so the next note's distance spans the rest.
        if (note.midiKey == TuneNote::restKey)
            continue;
        // A one-beat note from tick 0 ends at 432, leaving 48 ticks before the next one at 480.
        const auto end = static_cast<uint32_t>(
            std::lround((beatClock - note.beats * (1 - soundingShare)) * ticksPerBeat));
        const auto key = static_cast<uint8_t>(note.midiKey);
        putVariableLength(track, start - lastTick);
        track.insert(track.end(), { 0x90, key, velocity });
        putVariableLength(track, end - start);
        track.insert(track.end(), { 0x80, key, 0 });
        lastTick = end;
    }
    const auto finalTick = static_cast<uint32_t>(std::lround(beatClock * ticksPerBeat));
    // Puts the end of the track at the end of the last beat, so a closing rest still counts.
    putVariableLength(track, finalTick - lastTick);
    track.insert(track.end(), { 0xff, 0x2f, 0x00 });

    std::vector<uint8_t> file { 'M', 'T', 'h', 'd' };
    putBigEndian(file, 6, 4);
    putBigEndian(file, 0, 2); // format 0
    putBigEndian(file, 1, 2); // one track
    putBigEndian(file, ticksPerBeat, 2);
    file.insert(file.end(), { 'M', 'T', 'r', 'k' });
    putBigEndian(file, static_cast<uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}
