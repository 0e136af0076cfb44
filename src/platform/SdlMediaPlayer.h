#pragma once

#include "MediaPlayer.h"

#include <QTimer>

#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;
class SdlAudio;

// The start-up tune's player: the file is decoded whole on a thread of its own, since a minute
// of MP3 takes long to decode and start-up must not wait, then played once on the tune's
// mixer channel. A missing or unplayable file plays nothing and says nothing.
class SdlMediaPlayer : public MediaPlayer
{
public:
    explicit SdlMediaPlayer(SdlAudio &audio);
    ~SdlMediaPlayer() override;
    SdlMediaPlayer(const SdlMediaPlayer &) = delete;
    SdlMediaPlayer &operator=(const SdlMediaPlayer &) = delete;

    void setURL(const std::string &path) override;
    void play() override;

    // Waits for the decoding to end; true when the tune started.
    bool waitUntilStarted();

private:
    void stop();
    void releaseIfFinished();

    SdlAudio &m_audio;
    std::string m_url;
    std::thread m_loader;
    std::mutex m_mutex;
    Mix_Chunk *m_chunk = nullptr; // guarded by m_mutex
    bool m_decodeDone = true; // guarded by m_mutex
    QTimer m_finishedCheck;
};
