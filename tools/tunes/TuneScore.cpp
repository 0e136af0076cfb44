/*
 * Parses a text score line by line into a TuneScore and works out its playing time. The first word
 * of a line decides whether it is a setting or a row of notes, and each note word is split at its
 * colon into a name and a length. A word that cannot be read travels up as an empty optional, and
 * the line reader then reports the line and gives up the whole score.
 */
#include "TuneScore.h"

#include <cstdio>
#include <fstream>
#include <sstream>

double TuneScore::seconds() const
{
    double beats = 0;
    for (const TuneNote &note : notes)
        beats += note.beats;
    return beats * 60.0 / beatsPerMinute;
}

std::optional<int> midiKeyOf(const std::string &name)
{
    // Semitones above C, indexed from the letter A, since octave numbers change at C.
    static constexpr int semitones[] = { 9, 11, 0, 2, 4, 5, 7 }; // A to G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        return std::nullopt;
    int key = semitones[name[0] - 'A'];
    size_t pos = 1;
    if (name[pos] == '#' || name[pos] == 'b') {
        key += name[pos] == '#' ? 1 : -1;
        ++pos;
    }
    if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '9')
        return std::nullopt;
    // Octave -1 starts at key 0, hence the added 1: "Bb3" is 11 - 1 + 12 * 4 = 58.
    return key + 12 * (name[pos] - '0' + 1);
}

namespace {

std::optional<TuneNote> readNote(const std::string &word)
{
    const size_t colon = word.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    TuneNote note;
    try {
        size_t used = 0;
        note.beats = std::stod(word.substr(colon + 1), &used);
        // stod stops quietly at the first character it cannot use, so the count of used characters
        // rejects "1.5x".
        if (used != word.size() - colon - 1 || note.beats <= 0)
            return std::nullopt;
    } catch (const std::exception &) {
        return std::nullopt;
    }
    const std::string name = word.substr(0, colon);
    // The note keeps its default midiKey, which is restKey.
    if (name == "R")
        return note;
    const std::optional<int> key = midiKeyOf(name);
    if (!key)
        return std::nullopt;
    note.midiKey = *key;
    return note;
}

} // namespace

std::optional<TuneScore> readTuneScore(const std::string &path)
{
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "%s: cannot read\n", path.c_str());
        return std::nullopt;
    }
    TuneScore score;
    std::string line;
    for (int lineNumber = 1; std::getline(file, line); ++lineNumber) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#')
            continue;
        bool ok = true;
        if (word == "tempo") {
            ok = static_cast<bool>(words >> score.beatsPerMinute) && score.beatsPerMinute > 0;
        } else if (word == "program") {
            ok = static_cast<bool>(words >> score.program) && score.program >= 0
                && score.program < 128;
        } else {
            // The first word has already been taken from the line, so it is handled before another
            // is read. On a bar mark, continue jumps to the loop condition, which fetches the next
            // word.
            do {
                if (word == "|")
                    continue;
                const std::optional<TuneNote> note = readNote(word);
                ok = note.has_value();
                if (ok)
                    score.notes.push_back(*note);
            } while (ok && words >> word);
        }
        if (!ok) {
            std::fprintf(
                stderr, "%s:%d: cannot read \"%s\"\n", path.c_str(), lineNumber, line.c_str());
            return std::nullopt;
        }
    }
    return score;
}
