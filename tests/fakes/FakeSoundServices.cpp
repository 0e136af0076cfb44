/*
 * Answers the sound calls from a device count, an optional fake clock and a small music state, and
 * logs each wave and device command with its outcome, refused ones included. A wave that starts
 * under a clock sets m_playingUntilMs, which isSoundPlaying compares with the clock to refuse the
 * next one.
 */
#include "FakeSoundServices.h"

#include "FakeClock.h"
#include "MciCommand.h"
#include "WaveFormat.h"

#include <filesystem>

uint32_t FakeSoundServices::waveOutGetNumDevs()
{
    ++m_deviceQueries;
    return m_deviceCount;
}

bool FakeSoundServices::isSoundPlaying() const
{
    // At the exact end time the sound is over: 500 ms started at 1000 block a call at 1499 but not
    // one at 1500.
    return m_clock && m_clock->millisecondsSinceEpoch() < m_playingUntilMs;
}

bool FakeSoundServices::sndPlaySoundA(const uint8_t *data, size_t size, uint32_t flags)
{
    SoundCall call;
    if (data)
        call.bytes.assign(data, data + size);
    call.flags = flags;
    const std::optional<int64_t> durationMs = waveDurationMs(data, size);
    // flags must be SND_MEMORY alone: a further bit makes the call fail.
    call.played = m_deviceCount > 0 && flags == SND_MEMORY && durationMs && !isSoundPlaying();
    if (call.played && m_clock)
        m_playingUntilMs = m_clock->millisecondsSinceEpoch() + *durationMs;
    m_soundCalls.push_back(std::move(call));
    return m_soundCalls.back().played;
}

std::vector<std::vector<uint8_t>> FakeSoundServices::playedSounds() const
{
    std::vector<std::vector<uint8_t>> played;
    for (const SoundCall &call : m_soundCalls) {
        if (call.played)
            played.push_back(call.bytes);
    }
    return played;
}

uint32_t FakeSoundServices::mciSendStringA(
    const std::string &command, char *reply, uint32_t replyLength, uint32_t)
{
    // The reply is an empty string whatever the command.
    if (reply && replyLength > 0)
        reply[0] = '\0';
    const MciCommand parsed = parseMciCommand(command);
    uint32_t result = 0;
    switch (parsed.kind) {
    case MciCommand::Kind::CloseAll:
        m_musicOpen = false;
        m_musicPlaying = false;
        m_musicPath.clear();
        break;
    case MciCommand::Kind::Open: {
        std::error_code error;
        // An open alias is reported before the file is looked at, and the music already open stays
        // as it is.
        if (m_musicOpen)
            result = MCIERR_DUPLICATE_ALIAS;
        else if (m_deviceCount == 0 || !std::filesystem::is_regular_file(parsed.path, error))
            result = MCIERR_FILE_NOT_FOUND;
        else {
            m_musicOpen = true;
            m_musicPath = parsed.path;
        }
        break;
    }
    case MciCommand::Kind::Play:
        if (m_musicOpen)
            m_musicPlaying = true;
        else
            result = MCIERR_INVALID_DEVICE_NAME;
        break;
    case MciCommand::Kind::Refused:
        result = MCIERR_UNRECOGNIZED_COMMAND;
        break;
    }
    m_mciCalls.push_back(MciCall { command, result });
    return result;
}

std::vector<std::string> FakeSoundServices::mciCommands() const
{
    std::vector<std::string> commands;
    for (const MciCall &call : m_mciCalls)
        commands.push_back(call.command);
    return commands;
}

void FakeSoundServices::clear()
{
    // Only the records go: the music state, the device count and the end time of a sounding wave
    // stay.
    m_deviceQueries = 0;
    m_soundCalls.clear();
    m_mciCalls.clear();
}
