#pragma once

#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class SdlLibrary;

// A sound that the device pulls piece by piece after the mixer's channels and music, for a
// long sound that would cost too much memory decoded whole. Called on the device's own thread.
class StreamSource
{
public:
    virtual ~StreamSource() = default;
    // Adds the next len bytes of sound, in the device's format, to out; false once it has
    // nothing more to add.
    virtual bool mixInto(uint8_t *out, int len) = 0;
};

// The one sound device of the program, shared by the bells, the start-up tune and the alarm
// music. A clock that waits all day must not keep a device, its thread and its buffers for
// the few minutes of sound a day: the device is opened by the play that needs it and closed
// a short while after the last sound has ended, and every later play opens it afresh, so a
// device that came up after the start is found then.
class SdlAudio
{
public:
    static constexpr int kBellChannel = 0;
    static constexpr std::chrono::milliseconds kDefaultLinger { 3000 };

    explicit SdlAudio(std::chrono::milliseconds linger = kDefaultLinger);
    ~SdlAudio();
    SdlAudio(const SdlAudio &) = delete;
    SdlAudio &operator=(const SdlAudio &) = delete;

    // Opens the device unless it is open; a failure is tried again at the next call.
    bool open();
    bool isOpen() const { return m_open; }
    // The sound libraries, loaded for as long as the device is open.
    const SdlLibrary &library() const { return *m_library; }

    // The output devices there are, asked of the system at each call; 0 when there is none.
    uint32_t deviceCount();

    // Plays source after the mixer until it says it has ended; the device must be open.
    void startStream(StreamSource &source);
    // Stops the source; when this returns the device no longer calls it.
    void stopStream();
    bool isStreamPlaying() const { return m_streamPlaying.load(); }

    // Handlers are called on this thread after a sound has ended and before the device
    // closes; each gives back the memory of whatever of its own no longer plays.
    int addReleaseHandler(std::function<void()> handler);
    void removeReleaseHandler(int id);

    // Gives back what has ended and, once nothing plays, closes the device after the linger:
    // the work that the end of a sound sets off.
    void releaseEnded();

private:
    static void channelFinished(int channel);
    static void musicFinished();
    static void postMix(void *self, uint8_t *stream, int len);
    void soundEnded();
    bool somethingPlays() const;
    void lingerOver();
    void close();

    bool m_open = false;
    std::shared_ptr<const SdlLibrary> m_library;
    uint32_t m_deviceCount = 0;
    QTimer m_linger;
    std::map<int, std::function<void()>> m_releaseHandlers;
    int m_nextHandlerId = 1;
    StreamSource *m_stream = nullptr;
    std::atomic<bool> m_streamPlaying { false };
};
