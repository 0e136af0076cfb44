#pragma once

#include <optional>
#include <string>
#include <vector>

// One note of a melody: a MIDI key (60 is middle C), or a rest, held for a number of beats.
struct TuneNote
{
    int midiKey = restKey;
    double beats = 1.0;
    static constexpr int restKey = -1;
};

// A melody as the note files in resources/tunes/ write it.
struct TuneScore
{
    double beatsPerMinute = 120.0;
    int program = 0; // General MIDI program, 0-based
    std::vector<TuneNote> notes;

    double seconds() const;
};

// Reads a score: "tempo BPM" and "program N" lines, and note lines of NAME:BEATS words such as
// "F#4:1.5" or "R:1" (a rest); "|" between words marks a bar, and a line whose first word
// starts with "#" is a comment.
// Returns nothing, after a message on stderr, when a line cannot be read.
std::optional<TuneScore> readTuneScore(const std::string &path);

// The MIDI key of a note name such as "C4" (60), "F#4" or "Bb3", or nothing.
std::optional<int> midiKeyOf(const std::string &name);
