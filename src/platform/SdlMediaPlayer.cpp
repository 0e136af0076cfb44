#include "SdlMediaPlayer.h"

#include "Mp3Stream.h"
#include "SdlAudio.h"

SdlMediaPlayer::SdlMediaPlayer(SdlAudio &audio) : m_audio(audio)
{
    m_releaseHandler = m_audio.addReleaseHandler([this] { releaseIfFinished(); });
}

SdlMediaPlayer::~SdlMediaPlayer()
{
    m_audio.removeReleaseHandler(m_releaseHandler);
    stop();
}

void SdlMediaPlayer::setURL(const std::string &path)
{
    m_url = path;
}

void SdlMediaPlayer::play()
{
    stop();
    // Opening the file and its first frame takes a few milliseconds; the decoding itself goes
    // on in the device's own time, so start-up does not wait for it.
    // A missing or broken file is found out before the device is opened for it.
    if (m_url.empty())
        return;
    std::unique_ptr<Mp3Stream> stream = Mp3Stream::open(m_url);
    if (!stream || !m_audio.open())
        return;
    if (!stream->convertToMixer()) {
        m_audio.releaseEnded();
        return;
    }
    m_stream = std::move(stream);
    m_audio.startStream(*m_stream);
}

void SdlMediaPlayer::releaseIfFinished()
{
    if (m_stream && !m_audio.isStreamPlaying())
        stop();
}

void SdlMediaPlayer::stop()
{
    if (!m_stream)
        return;
    m_audio.stopStream();
    m_stream.reset();
}
