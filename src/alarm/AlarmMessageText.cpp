/*
 * Copies a message into one limited line, character by character.
 */
#include "AlarmMessageText.h"

#include "AlarmEntry.h"

std::string oneLineAlarmMessage(const std::string &text)
{
    std::string line;
    for (size_t at = 0; at < text.size() && line.size() < kAlarmMessageLimit; ++at) {
        const char c = text[at];
        // Only the CR is skipped; the LF after it then becomes the blank, so the pair uses one
        // place of the limit.
        if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        line += c == '\r' || c == '\n' ? ' ' : c;
    }
    return line;
}
