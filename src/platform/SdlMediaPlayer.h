#pragma once

#include "MediaPlayer.h"

#include <memory>
#include <string>

class Mp3Stream;
class SdlAudio;

// The start-up tune's player: the MP3 is decoded as it plays, beside the bells and the alarm
// music, and given back when it has played. A missing or unplayable file plays nothing and
// says nothing.
class SdlMediaPlayer : public MediaPlayer
{
public:
    explicit SdlMediaPlayer(SdlAudio &audio);
    ~SdlMediaPlayer() override;
    SdlMediaPlayer(const SdlMediaPlayer &) = delete;
    SdlMediaPlayer &operator=(const SdlMediaPlayer &) = delete;

    void setURL(const std::string &path) override;
    void play() override;

    // The tune is playing (or loaded and about to play).
    bool isPlaying() const { return m_stream != nullptr; }

private:
    void stop();
    void releaseIfFinished();

    SdlAudio &m_audio;
    int m_releaseHandler = 0;
    std::string m_url;
    std::unique_ptr<Mp3Stream> m_stream;
};
